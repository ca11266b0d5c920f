// The one boundary between the class library and the outside world.
// The library calls a Platform for windows, pages, screen facts, message
// boxes and the message loop; a platform calls back through WindowEvents and
// PageEvents. No type of a toolkit or web engine appears here.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// One row piece of a window shape: pixels x0 <= x < x1 of row y belong to it.
struct Span {
  int y = 0;
  int x0 = 0;
  int x1 = 0;
  bool operator==(const Span&) const = default;
};
using Shape = std::vector<Span>;

enum class Button { Left, Right, Middle };

// Bits of the modifier and button state that comes with an input event.
enum Modifier : unsigned {
  kShift = 1u << 0,
  kCtrl = 1u << 1,
  kAlt = 1u << 2,
  kLeftHeld = 1u << 3,
  kRightHeld = 1u << 4,
  kMiddleHeld = 1u << 5,
};

// The modifier bit that says the button is held.
constexpr unsigned HeldBitOf(Button button) {
  switch (button) {
    case Button::Left:
      return kLeftHeld;
    case Button::Right:
      return kRightHeld;
    case Button::Middle:
      return kMiddleHeld;
  }
  return 0;
}

enum class Key { Space, Enter, Tab, BackTab, Other };

// Raised by a platform when a page operation fails: an HRESULT-style code and,
// where the engine gave one, its own description.
struct Failure {
  uint32_t code = 0x80004005u;  // E_FAIL
  std::string description;
};

// What a top-level window reports. Coordinates are window pixels: the
// pointer's root position less the window's position as last set through
// Window::SetBounds, so they stay steady while a drag moves the window.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // clickCount is 2 for the second press of a double-click, else 1.
  virtual void Pressed(Button button, int x, int y, int clickCount, unsigned modifiers) = 0;
  virtual void Released(Button button, int x, int y, unsigned modifiers) = 0;
  virtual void Moved(int x, int y, unsigned modifiers) = 0;
  virtual void PointerLeft() = 0;
  virtual void KeyPressed(Key key, unsigned modifiers) = 0;
  // Paint the whole window into cr, which is clipped to the damaged area and
  // has its origin at the window's top left corner.
  virtual void Paint(cairo_t* cr) = 0;
  // The window system (or the taskbar entry) asks the window to close.
  virtual void CloseRequested() = 0;
};

// A native child area of a top-level window that pages live in; pages are
// placed relative to it and clipped to it.
class ChildArea {
 public:
  virtual ~ChildArea() = default;
  virtual void SetBounds(const Rect& inWindow) = 0;
  virtual void SetVisible(bool visible) = 0;
};

enum class PointerShape { Arrow, Hand };

class Window {
 public:
  virtual ~Window() = default;
  virtual void SetBounds(const Rect& onScreen) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // nullptr removes the shape: the window is its whole rectangle again.
  virtual void SetShape(const Shape* shape) = 0;
  virtual void Invalidate(const Rect& area) = 0;
  virtual void Minimize() = 0;
  // The pointer's look while it is over the window.
  virtual void SetPointerShape(PointerShape shape) = 0;
  virtual std::unique_ptr<ChildArea> CreateChildArea() = 0;
};

class Page;

class PageEvents {
 public:
  virtual ~PageEvents() = default;
  // The page's document asks for a new window. Return the page (made while
  // this call runs) that is to load the request, or nullptr to drop it.
  virtual Page* NewWindowRequested() = 0;
  virtual void TitleChanged(const std::u16string& title) = 0;
};

// One web page. Every operation may throw Failure.
class Page {
 public:
  virtual ~Page() = default;
  virtual void SetBounds(const Rect& inArea) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetSilent(bool silent) = 0;
  virtual void Navigate(const std::u16string& address) = 0;
  virtual void Stop() = 0;
  virtual std::u16string LocationName() const = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual std::unique_ptr<Window> CreateWindow(WindowEvents& events) = 0;
  // May throw Failure.
  virtual std::unique_ptr<Page> CreatePage(ChildArea& parent, PageEvents& events) = 0;

  virtual Size PrimaryScreenSize() = 0;
  // A top-level window by class and name (nullptr name: any name); 0 when
  // there is none. The class "Shell_TrayWnd" stands for the desktop's panel.
  virtual uintptr_t FindTopLevel(const std::string& className, const std::string* windowName) = 0;
  virtual std::optional<Rect> TopLevelBounds(uintptr_t handle) = 0;

  // A modal message box with a stop icon and an OK button.
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;
  // The text and pictures of the program's taskbar entry.
  virtual void SetApplicationTitle(const std::string& title) = 0;
  virtual void SetApplicationIcon(const std::vector<cairo_surface_t*>& images) = 0;

  // The message loop: Post queues a call to run from it; Run carries out
  // input and posted calls until Quit.
  virtual void Post(std::function<void()> call) = 0;
  virtual void Run() = 0;
  virtual void Quit() = 0;
};

// The platform the program runs on; set once at start.
Platform& Current();
void Install(std::unique_ptr<Platform> platform);

}  // namespace platform
