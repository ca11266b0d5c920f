// One page of the web engine, hosted in a parent window that is not its
// class-library parent: only its bounds place it there.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/win_control.h"

namespace ui {

// The page's dispatch handle: what a new-window request is answered with.
class IDispatch {
 public:
  virtual platform::Page* NativePage() = 0;

 protected:
  ~IDispatch() = default;
};

using WordBool = bool;
using TWebBrowserNewWindow2 =
    std::function<void(TObject* Sender, IDispatch*& ppDisp, WordBool& Cancel)>;
using TWebBrowserTitleChange = std::function<void(TObject* Sender, const std::u16string& Text)>;
using TWebBrowserBeforeNavigate2 = std::function<void(
    TObject* Sender, IDispatch* pDisp, std::u16string& URL, int& Flags,
    std::u16string& TargetFrameName, std::string& PostData, std::u16string& Headers,
    WordBool& Cancel)>;

class TWebBrowser : public TWinControl, private platform::PageEvents, private IDispatch {
 public:
  explicit TWebBrowser(TComponent* owner);
  ~TWebBrowser() override;

  bool Silent() const { return silent_; }
  void SetSilent(bool silent);
  // The control's own visibility.
  void SetVisible(bool visible) override;
  // Places the page in that window; the engine's page is made here.
  void SetParentWindow(HWND parent);
  HWND ParentWindow() const { return parent_window_; }

  void Navigate(const std::u16string& address);
  void Stop();
  std::u16string LocationName() const;
  IDispatch* DefaultDispatch() { return this; }

  TWebBrowserNewWindow2 OnNewWindow2;
  TWebBrowserTitleChange OnTitleChange;
  TWebBrowserBeforeNavigate2 OnBeforeNavigate2;

 protected:
  void PlacementChanged() override;

 private:
  platform::Page* NativePage() override { return page_.get(); }
  platform::Page* NewWindowRequested() override;
  void TitleChanged(const std::u16string& title) override;
  platform::Page& Page() const;

  std::unique_ptr<platform::Page> page_;
  HWND parent_window_ = 0;
  bool silent_ = false;
};

}  // namespace ui
