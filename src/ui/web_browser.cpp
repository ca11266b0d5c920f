#include "ui/web_browser.h"

#include "ui/errors.h"
#include "ui/events.h"

namespace ui {
namespace {

constexpr uint32_t E_FAIL = 0x80004005u;

// Runs an engine call; a failure becomes the library's OLE error.
template <typename Call>
auto Engine(Call call) {
  try {
    return call();
  } catch (const platform::Failure& failure) {
    throw EOleSysError(failure.code, failure.description);
  }
}

}  // namespace

TWebBrowser::TWebBrowser(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 300, 150);
}

TWebBrowser::~TWebBrowser() = default;

platform::Page& TWebBrowser::Page() const {
  if (page_ == nullptr) throw EOleSysError(E_FAIL, "");
  return *page_;
}

void TWebBrowser::SetSilent(bool silent) {
  silent_ = silent;
  if (page_ != nullptr) Engine([&] { page_->SetSilent(silent); });
}

// The page's own visibility: its place and size stay as they are, so the
// windowed control's placement is not gone through again.
void TWebBrowser::SetVisible(bool visible) {
  TControl::SetVisible(visible);  // NOLINT(bugprone-parent-virtual-call)
  if (page_ != nullptr) Engine([&] { page_->SetVisible(visible); });
}

void TWebBrowser::SetParentWindow(HWND parent) {
  TWinControl* host = TWinControl::FromHandle(parent);
  if (host == nullptr) throw EOleSysError(0x80070057u, "");
  platform::ChildArea& area = host->NativeArea();
  page_ = Engine([&] { return platform::Current().CreatePage(area, *this); });
  parent_window_ = parent;
  Engine([&] {
    page_->SetSilent(silent_);
    page_->SetVisible(Visible());
    page_->SetBounds(BoundsRect());
  });
}

void TWebBrowser::PlacementChanged() {
  if (page_ != nullptr) Engine([&] { page_->SetBounds(BoundsRect()); });
}

void TWebBrowser::Navigate(const std::u16string& address) {
  Engine([&] { Page().Navigate(address); });
}

void TWebBrowser::Stop() {
  Engine([&] { Page().Stop(); });
}

std::u16string TWebBrowser::LocationName() const {
  return Engine([&] { return Page().LocationName(); });
}

platform::Page* TWebBrowser::NewWindowRequested() {
  IDispatch* answer = nullptr;
  WordBool cancel = false;
  bool handled = false;
  // A handler that raises drops the request, whatever it answered before.
  Guarded([&] {
    if (OnNewWindow2) OnNewWindow2(this, answer, cancel);
    handled = true;
  });
  if (!handled || cancel || answer == nullptr) return nullptr;
  return answer->NativePage();
}

void TWebBrowser::TitleChanged(const std::u16string& title) { Fire(OnTitleChange, this, title); }

}  // namespace ui
