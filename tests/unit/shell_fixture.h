// The main window on the headless platform: a fresh platform, screen and
// taskbar per test, the application with its main form started as the
// program starts it, user input at window pixels, and a look into the
// window's private state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/Unit1.h"
#include "platform/headless/headless_platform.h"
#include "support/headless_program.h"
#include "ui/application.h"
#include "ui/events.h"

// Reads the main window's private fields and opens or closes tabs directly
// where a test needs many of them quickly.
class TForm1Inspector {
 public:
  enum class TabHandler { Click, DblClick, CloseClick, MouseEnter, MouseLeave };

  explicit TForm1Inspector(TForm1& form) : form_(form) {}

  bool Dragging() const { return form_.FDragging; }
  bool Maximized() const { return form_.FMaximized; }
  bool SkipMove() const { return form_.FSkipMove; }
  platform::Rect SavedBounds() const {
    return {form_.FSavedLeft, form_.FSavedTop, form_.FSavedWidth, form_.FSavedHeight};
  }

  const std::vector<ui::TRzPanel*>& Tabs() const { return form_.FTabs; }
  const std::vector<ui::TsuiImageButton*>& CloseBtns() const { return form_.FCloseBtns; }
  const std::vector<ui::TWebBrowser*>& Pages() const { return form_.FPages; }
  int TabCount() const { return form_.FTabCount; }
  int CloseBtnCount() const { return form_.FCloseBtnCount; }
  int PageCount() const { return form_.FPageCount; }
  int ActiveTab() const { return form_.FActiveTab; }

  void AddTab(const std::string& caption, const std::optional<std::u16string>& address) {
    form_.AddTab(caption, address);
  }
  void CloseTab(int index) { form_.CloseTab(index); }

  // Calls a tab handler as an event would: errors go to the default handling.
  void Call(TabHandler handler, ui::TObject* sender) {
    ui::Guarded([&] {
      switch (handler) {
        case TabHandler::Click:
          return form_.TabClick(sender);
        case TabHandler::DblClick:
          return form_.TabDblClick(sender);
        case TabHandler::CloseClick:
          return form_.TabCloseClick(sender);
        case TabHandler::MouseEnter:
          return form_.TabMouseEnter(sender);
        case TabHandler::MouseLeave:
          return form_.TabMouseLeave(sender);
      }
    });
  }

 private:
  TForm1& form_;
};

namespace shell_test {

using platform::Failure;
using platform::Rect;
using platform::Size;
using platform::headless::HeadlessPage;
using platform::headless::HeadlessWindow;
using platform::headless::PageRecord;
using platform::headless::Point;

// Where the main window's parts lie, in window pixels, for a window w wide
// and h high with the status bar hidden.
namespace layout {
constexpr Rect kDesigned{156, 65, 1000, 700};  // on the screen, where a restore puts it
constexpr Point kTitleBarMargin{8, 15};        // on the title bar, left of the title text
constexpr int kButtonTop = 4;
constexpr int BtnMiniLeft(int w) { return w - 116; }
constexpr int BtnMaxLeft(int w) { return w - 83; }
constexpr int BtnCloseLeft(int w) { return w - 55; }
constexpr int kTabsLeft = 5;  // inside the tab strip's bevel
constexpr int kTabsTop = 32;
constexpr int kCloseButtonTop = 4;  // in its tab
constexpr Size PageArea(int w, int h) { return {w - 8, h - 59}; }
constexpr Rect kParked{-999, -999, 0, 0};  // a background page, in the page area
}  // namespace layout

// Colours as the window's pictures give them, 0x00RRGGBB.
namespace pixel {
constexpr uint32_t kFormColour = 0x396836;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBackgroundTab = 0xF3EFE2;
constexpr uint32_t kYellow = 0xFFFF00;
}  // namespace pixel

// Text colours as the controls hold them, 0x00BBGGRR.
namespace text {
constexpr ui::TColor kCurrentTab = 0x054000;
constexpr ui::TColor kBackgroundTab = 0x707070;
constexpr ui::TColor kHovered = 0x000000;
}  // namespace text

// The headless platform with one more script: the next page made refuses
// every address it is given.
class ShellPlatform : public platform::headless::HeadlessPlatform {
 public:
  void RefuseAddressesOfNextPage(Failure failure) { refusal_ = std::move(failure); }

  std::unique_ptr<platform::Page> CreatePage(platform::ChildArea& parent,
                                             platform::PageEvents& events) override {
    std::unique_ptr<platform::Page> page = HeadlessPlatform::CreatePage(parent, events);
    if (refusal_) static_cast<HeadlessPage&>(*page).FailNavigate(std::exchange(refusal_, {}));
    return page;
  }

 private:
  std::optional<Failure> refusal_;
};

inline std::u16string Ascii16(const std::string& text) { return {text.begin(), text.end()}; }

class ShellTest : public ::testing::Test {
 protected:
  void CreateMainForm() { program_.CreateMainForm(); }
  void RunApplication() { program_.Run(); }
  void Start() { program_.Start(); }

  ShellPlatform& Platform() { return program_.Platform(); }
  HeadlessWindow& Window() { return Platform().LastWindow(); }
  TForm1& Form() { return program_.Form(); }
  TForm1Inspector Shell() { return TForm1Inspector(Form()); }
  int W() { return Window().Bounds().width; }
  int H() { return Window().Bounds().height; }
  Rect CurrentPageBounds() {
    return {0, 0, layout::PageArea(W(), H()).width, layout::PageArea(W(), H()).height};
  }

  // The record of the page of tab i.
  PageRecord& PageOf(int tab) {
    platform::Page* page = Shell().Pages().at(tab)->DefaultDispatch()->NativePage();
    return *static_cast<HeadlessPage&>(*page).Record();
  }
  HeadlessPage& LivePageOf(int tab) { return *PageOf(tab).page; }
  // Every page ever made, in the order made.
  PageRecord& MadePage(size_t i) { return *Platform().Pages().at(i); }

  // User actions.
  void DoubleClickTitleBar() {
    Window().DoubleClick(layout::kTitleBarMargin.x, layout::kTitleBarMargin.y);
  }
  void ClickButton(int left) { Window().Click(left + 10, layout::kButtonTop + 10); }
  // A tab's top left corner, tabs before it being `width` wide each.
  static Point TabCorner(int tab, int width) {
    return {layout::kTabsLeft + tab * width, layout::kTabsTop};
  }
  static Point TabInside(int tab, int width) {
    const Point corner = TabCorner(tab, width);
    return {corner.x + 4, corner.y + 4};
  }
  void ClickTab(int tab, int width = 120) {
    Window().Click(TabInside(tab, width).x, TabInside(tab, width).y);
  }
  void PointAt(Point at) { Window().Move(at.x, at.y); }
  // A pop-up asked for by the page of tab i; returns the page it was given.
  HeadlessPage* PopUpFrom(int tab) { return Platform().RaiseNewWindow(LivePageOf(tab)); }
  void OpenPopUps(int count) {
    for (int i = 0; i < count; ++i) PopUpFrom(Shell().ActiveTab());
  }

  std::vector<int> TabWidths() {
    std::vector<int> widths;
    for (const ui::TRzPanel* tab : Shell().Tabs()) widths.push_back(tab->Width());
    return widths;
  }
  std::vector<int> CloseButtonLefts() {
    std::vector<int> lefts;
    for (const ui::TsuiImageButton* button : Shell().CloseBtns()) lefts.push_back(button->Left());
    return lefts;
  }

  // The three lists hold one complete tab per entry, numbered by position.
  void ExpectTabListConsistent() {
    TForm1Inspector shell = Shell();
    const size_t n = shell.Tabs().size();
    EXPECT_EQ(shell.CloseBtns().size(), n);
    EXPECT_EQ(shell.Pages().size(), n);
    EXPECT_EQ(shell.TabCount(), static_cast<int>(n));
    EXPECT_EQ(shell.CloseBtnCount(), static_cast<int>(n));
    EXPECT_EQ(shell.PageCount(), static_cast<int>(n));
    for (size_t i = 0; i < n && i < shell.CloseBtns().size() && i < shell.Pages().size(); ++i) {
      EXPECT_EQ(shell.Tabs()[i]->Tag(), static_cast<intptr_t>(i));
      EXPECT_EQ(shell.CloseBtns()[i]->Tag(), static_cast<intptr_t>(i));
      EXPECT_EQ(shell.Pages()[i]->Tag(), static_cast<intptr_t>(i));
      EXPECT_EQ(shell.CloseBtns()[i]->Parent(), shell.Tabs()[i]);
      EXPECT_FALSE(PageOf(static_cast<int>(i)).Destroyed());
    }
  }

  // Tab `current` is the one in view with the current tab's look; every
  // other tab is in the background with its page parked.
  void ExpectCurrentTab(int current) {
    TForm1Inspector shell = Shell();
    EXPECT_EQ(shell.ActiveTab(), current);
    for (int i = 0; i < shell.TabCount(); ++i) {
      SCOPED_TRACE("tab " + std::to_string(i));
      const bool isCurrent = i == current;
      EXPECT_EQ(PageOf(i).bounds, isCurrent ? CurrentPageBounds() : layout::kParked);
      EXPECT_TRUE(PageOf(i).visible);  // parked pages stay shown and keep running
      EXPECT_EQ(shell.Tabs()[i]->Color(), isCurrent ? 0xFFFFFFu : 0xE2EFF3u);
      EXPECT_EQ(shell.CloseBtns()[i]->Visible(), isCurrent);
    }
  }

 private:
  // A 1920 by 1080 screen with a 40-pixel taskbar at the bottom.
  test_support::HeadlessProgram<ShellPlatform> program_;
};

namespace {

// Table cases print as their name, not as raw bytes, in test listings.
template <typename Case>
  requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

}  // namespace

}  // namespace shell_test
