// The platform for tests: no display, everything scripted and recorded.
// Tests set the screen and the taskbar, inject input into windows, make
// pages ask for new windows or fail, read what was recorded and run the
// message loop until it is idle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_child_area.h"
#include "platform/headless/headless_image.h"
#include "platform/headless/headless_page.h"
#include "platform/headless/headless_window.h"
#include "ui/platform.h"

namespace platform::headless {

struct ErrorBox {
  std::string text;
  std::string caption;
  bool operator==(const ErrorBox&) const = default;
};

class HeadlessPlatform : public Platform {
 public:
  // What FindTopLevel returns for the taskbar.
  static constexpr uintptr_t kTaskbarHandle = 0x7a5b;

  HeadlessPlatform() = default;
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  std::unique_ptr<Window> CreateWindow(WindowEvents& events) override;
  // parent must be a HeadlessChildArea.
  std::unique_ptr<Page> CreatePage(ChildArea& parent, PageEvents& events) override;
  Size PrimaryScreenSize() override;
  uintptr_t FindTopLevel(const std::string& className, const std::string* windowName) override;
  std::optional<Rect> TopLevelBounds(uintptr_t handle) override;
  // Records the box and returns at once, as if OK was pressed.
  void ShowError(const std::string& text, const std::string& caption) override;
  void SetApplicationTitle(const std::string& title) override;
  void SetApplicationIcon(const std::vector<cairo_surface_t*>& images) override;
  void Post(std::function<void()> call) override;
  // Runs posted calls until none is left or one of them quits; returns at
  // once when Quit was called before.
  void Run() override;
  void Quit() override;

  // The scripted world.
  void SetScreen(Size size);
  // The taskbar's rectangle on the screen, or none: then it is not found.
  void SetTaskbar(std::optional<Rect> bounds);
  // The taskbar is still found, but its rectangle cannot be read.
  void FailTopLevelBounds(bool fail = true);
  // The next CreatePage throws failure; later ones succeed again.
  void FailNextCreatePage(Failure failure = Failure{});

  // Windows alive now, oldest first.
  const std::vector<HeadlessWindow*>& Windows() const { return windows_; }
  // The newest window alive; throws std::logic_error when there is none.
  HeadlessWindow& LastWindow() const;

  // Every page ever made, oldest first, freed ones included.
  const std::vector<std::shared_ptr<PageRecord>>& Pages() const { return pages_; }
  // The page's document asks for a new window. Returns the page that took
  // the request, or nullptr when it was dropped, and records it with the
  // asking page. As with the real engine, only a page made while the request
  // ran may take it; any other answer throws std::logic_error.
  HeadlessPage* RaiseNewWindow(HeadlessPage& asking);
  void RaiseTitleChange(HeadlessPage& page, const std::u16string& title);

  const std::vector<ErrorBox>& Errors() const { return errors_; }
  const std::string& ApplicationTitle() const { return applicationTitle_; }
  const std::vector<Size>& ApplicationIconSizes() const { return applicationIconSizes_; }

  // Runs posted calls, those posted meanwhile included, until none is left,
  // whether or not Quit was called.
  void RunUntilIdle();
  size_t PendingPosts() const { return posted_.size(); }
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class HeadlessWindow;  // leaves the list when freed
  void Forget(const HeadlessWindow& window);

  HeadlessPage* PageMadeSince(size_t firstPage, const Page* answer) const;
  // Runs the oldest posted call; false when there is none.
  bool RunOnePost();

  Size screen_{1920, 1080};
  std::optional<Rect> taskbar_;
  bool failTopLevelBounds_ = false;
  std::optional<Failure> createPageFailure_;
  std::vector<HeadlessWindow*> windows_;
  std::vector<std::shared_ptr<PageRecord>> pages_;
  std::vector<ErrorBox> errors_;
  std::string applicationTitle_;
  std::vector<Size> applicationIconSizes_;
  std::deque<std::function<void()>> posted_;
  bool quitRequested_ = false;
};

}  // namespace platform::headless
