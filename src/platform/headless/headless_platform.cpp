/*
 * Plays a desktop from scripted values and records what the program does to it. Windows and pages
 * belong to the callers: windows_ holds plain pointers to live windows, pages_ shared records that
 * outlast their pages. Posted calls wait in one queue and run in order, one at a time, inside Run
 * or RunUntilIdle. The Raise methods call straight into a page's events, as a browser engine
 * would.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::headless {

std::unique_ptr<Window> HeadlessPlatform::CreateWindow(WindowEvents& events) {
  auto window = std::make_unique<HeadlessWindow>(*this, events);
  // The list does not own the window, which must leave it through Forget when freed; otherwise
  // LastWindow would return a dangling reference.
  windows_.push_back(window.get());
  return window;
}

std::unique_ptr<Page> HeadlessPlatform::CreatePage(ChildArea& parent, PageEvents& events) {
  // The exchange disarms the failure before it is thrown, so one call fails and the next succeeds.
  // The failed call adds no record to pages_.
  if (std::optional<Failure> failure = std::exchange(createPageFailure_, std::nullopt)) {
    throw *failure;
  }
  auto record = std::make_shared<PageRecord>();
  // For another kind of area the reference cast throws std::bad_cast, before the record is listed.
  record->area = dynamic_cast<HeadlessChildArea&>(parent).Record();
  pages_.push_back(record);
  return std::make_unique<HeadlessPage>(record, events);
}

Size HeadlessPlatform::PrimaryScreenSize() { return screen_; }

uintptr_t HeadlessPlatform::FindTopLevel(const std::string& className,
                                         const std::string* /*windowName*/) {
  return className == "Shell_TrayWnd" && taskbar_ ? kTaskbarHandle : 0;
}

std::optional<Rect> HeadlessPlatform::TopLevelBounds(uintptr_t handle) {
  if (handle != kTaskbarHandle || failTopLevelBounds_) return std::nullopt;
  return taskbar_;
}

void HeadlessPlatform::ShowError(const std::string& text, const std::string& caption) {
  errors_.push_back({text, caption});
}

void HeadlessPlatform::SetApplicationTitle(const std::string& title) { applicationTitle_ = title; }

void HeadlessPlatform::SetApplicationIcon(const std::vector<cairo_surface_t*>& images) {
  applicationIconSizes_.clear();
  for (cairo_surface_t* image : images) {
    applicationIconSizes_.push_back(
        {cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)});
  }
}

void HeadlessPlatform::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

void HeadlessPlatform::Run() {
  // quitRequested_ is tested before a call is taken from the queue. With A, B and C posted and B
  // quitting, C stays queued, and only RunUntilIdle can still run it.
  while (!quitRequested_ && RunOnePost()) {
  }
}

void HeadlessPlatform::Quit() { quitRequested_ = true; }

void HeadlessPlatform::SetScreen(Size size) { screen_ = size; }

void HeadlessPlatform::SetTaskbar(std::optional<Rect> bounds) { taskbar_ = bounds; }

void HeadlessPlatform::FailTopLevelBounds(bool fail) { failTopLevelBounds_ = fail; }

void HeadlessPlatform::FailNextCreatePage(Failure failure) {
  createPageFailure_ = std::move(failure);
}

HeadlessWindow& HeadlessPlatform::LastWindow() const {
  if (windows_.empty()) throw std::logic_error("no window is open");
  return *windows_.back();
}

HeadlessPage* HeadlessPlatform::RaiseNewWindow(HeadlessPage& asking) {
  // Held here: the asking page may be freed while its request runs.
  const std::shared_ptr<PageRecord> record = asking.Record();
  // Must be taken before the event runs. With 3 pages on record it is 3, so only records from
  // index 3 on may answer; pages_ never shrinks, so the index stays right.
  const size_t firstNewPage = pages_.size();
  HeadlessPage* answer = PageMadeSince(firstNewPage, asking.events_.NewWindowRequested());
  record->newWindowAnswers.push_back(answer ? answer->Record() : nullptr);
  return answer;
}

void HeadlessPlatform::RaiseTitleChange(HeadlessPage& page, const std::u16string& title) {
  page.events_.TitleChanged(title);
}

void HeadlessPlatform::RunUntilIdle() {
  while (RunOnePost()) {
  }
}

void HeadlessPlatform::Forget(const HeadlessWindow& window) { std::erase(windows_, &window); }

HeadlessPage* HeadlessPlatform::PageMadeSince(size_t firstPage, const Page* answer) const {
  if (answer == nullptr) return nullptr;
  for (size_t i = firstPage; i < pages_.size(); ++i) {
    // A freed page's record holds nullptr and cannot match, so a page returned from here is alive.
    if (pages_[i]->page == answer) return pages_[i]->page;
  }
  throw std::logic_error("a new-window request was answered with a page not made for it");
}

bool HeadlessPlatform::RunOnePost() {
  if (posted_.empty()) return false;
  // Taken off the queue before it runs, because the call may post more or run the queue itself,
  // and must not be found there again. If it throws, it is already gone.
  std::function<void()> call = std::move(posted_.front());
  posted_.pop_front();
  call();
  return true;
}

}  // namespace platform::headless
