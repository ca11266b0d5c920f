// Switching tabs with the pointer, the hover look of background tabs, and
// the current page following the page area's size.
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell_test {
namespace {

using ShellSwitchingTest = ShellTest;

// Well inside the page area of the maximised window and away from the tab strip, so moving here
// takes the pointer off a tab.
constexpr Point kOnPageArea{500, 500};

// One pointer action and what must hold after it: the index of the current tab and the text
// colours of tabs 0 and 1.
struct HoverStep {
  const char* what;
  enum { MoveTo, Click, LeaveWindow } action;
  int tab;  // for MoveTo and Click; -1: the page area
  int current;
  ui::TColor text0;
  ui::TColor text1;
};

// Tab 0 is "Pellora" in the background, tab 1 a current pop-up.
constexpr HoverStep kHoverSteps[] = {
    {"onto the background tab", HoverStep::MoveTo, 0, 1, text::kHovered, text::kCurrentTab},
    {"off it", HoverStep::MoveTo, -1, 1, text::kBackgroundTab, text::kCurrentTab},
    {"onto the current tab", HoverStep::MoveTo, 1, 1, text::kBackgroundTab, text::kCurrentTab},
    {"out of the window", HoverStep::LeaveWindow, -1, 1, text::kBackgroundTab, text::kCurrentTab},
    {"back onto the background tab", HoverStep::MoveTo, 0, 1, text::kHovered, text::kCurrentTab},
    {"click on its black text", HoverStep::Click, 0, 0, text::kCurrentTab, text::kBackgroundTab},
    {"off the tab just made current", HoverStep::MoveTo, -1, 0, text::kCurrentTab,
     text::kBackgroundTab},
};

TEST_F(ShellSwitchingTest, PointerDarkensOnlyBackgroundTabsAndClickSelects) {
  Start();
  PopUpFrom(0);
  // The steps share one window and each starts where the one before left the pointer and the
  // selection, so their order matters.
  for (const HoverStep& step : kHoverSteps) {
    SCOPED_TRACE(step.what);
    const Point at = step.tab < 0 ? kOnPageArea : TabInside(step.tab, 120);
    if (step.action == HoverStep::LeaveWindow) {
      Window().Leave();
    } else if (step.action == HoverStep::Click) {
      Window().Click(at.x, at.y);
    } else {
      PointAt(at);
    }
    ExpectCurrentTab(step.current);
    EXPECT_EQ(Shell().Tabs()[0]->Font().Color, step.text0);
    EXPECT_EQ(Shell().Tabs()[1]->Font().Color, step.text1);
    const platform::headless::Image picture = Window().Snapshot();
    // Hovering changes the text alone. The fill depends on which tab is current, so a hovered
    // background tab still has the background fill.
    for (int tab = 0; tab < 2; ++tab) {
      EXPECT_EQ(picture.PixelAt(TabInside(tab, 120).x, TabInside(tab, 120).y),
                tab == step.current ? pixel::kWhite : pixel::kBackgroundTab);
    }
  }
}

TEST_F(ShellSwitchingTest, ClickOnTheCurrentTabChangesNothing) {
  Start();
  PopUpFrom(0);
  ClickTab(1);
  ExpectCurrentTab(1);
  // The page's latest bounds are still those of the current place, so the click did not leave it
  // parked.
  EXPECT_EQ(PageOf(1).boundsHistory.back(), CurrentPageBounds());
  EXPECT_EQ(Shell().Tabs()[1]->Font().Color, text::kCurrentTab);
}

TEST_F(ShellSwitchingTest, SelectionGreysATabUnderThePointerUntilThePointerComesBack) {
  Start();
  PopUpFrom(0);
  PointAt(TabInside(0, 120));
  ASSERT_EQ(Shell().Tabs()[0]->Font().Color, text::kHovered);

  // Opening the pop-up selects its tab, and that selection gives the other tabs the background
  // look, even the one under the pointer.
  PopUpFrom(1);  // the current page opens a tab while the pointer rests on tab 0
  Platform().RunUntilIdle();
  EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kBackgroundTab);
  // A move within the same tab does not count as entering it, so the text stays grey until the
  // pointer has left and come back.
  PointAt({TabInside(0, 120).x + 20, TabInside(0, 120).y});
  EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kBackgroundTab);

  PointAt(kOnPageArea);
  PointAt(TabInside(0, 120));
  EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kHovered);
}

// A first tab whose page refused its address was never selected: it keeps
// the panel's own colour, so the pointer darkens it like a background tab.
TEST_F(ShellSwitchingTest, HoverGoesByThePanelsColourNotByTheCurrentIndex) {
  Platform().RefuseAddressesOfNextPage({});
  Start();
  ASSERT_EQ(Shell().ActiveTab(), 0);

  // Leaving sets the background text colour. The second round shows that the tab darkens again
  // from there, although its index is the active one.
  for (int hover = 0; hover < 2; ++hover) {
    PointAt(TabInside(0, 120));
    EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kHovered);
    PointAt(kOnPageArea);
    EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kBackgroundTab);
  }
}

struct ResizeCase {
  const char* name;
  int tabs;
  int current;
};

class ShellPageAreaResizeTest : public ShellTest,
                                public ::testing::WithParamInterface<ResizeCase> {};

// The tabs get their widths on opening. Restoring and maximising the window must change the
// current page's bounds but leave tab widths and close buttons as they were.
TEST_P(ShellPageAreaResizeTest, SizesOnlyTheCurrentPageAndNoTab) {
  const ResizeCase& c = GetParam();
  Start();
  // Start has already opened one tab, so the case without tabs closes it first. The count on the
  // next line is read after that: 0 - 0 opens none, while nine tabs need 9 - 1 = 8 pop-ups.
  if (c.tabs == 0) Shell().CloseTab(0);
  OpenPopUps(c.tabs - Shell().TabCount());
  if (c.tabs > 0) ClickTab(c.current);
  const std::vector<int> widths = TabWidths();
  const std::vector<int> buttons = CloseButtonLefts();

  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore ? "restored" : "maximised again");
    // The restore and maximise buttons share one place, so the same click does both in turn. Its
    // position is worked out from the window's width, which is read afresh in each round.
    ClickButton(layout::BtnMaxLeft(W()));
    EXPECT_EQ(Window().Bounds().width, restore ? 1000 : 1920);
    if (c.tabs > 0) ExpectCurrentTab(c.current);
    EXPECT_EQ(TabWidths(), widths);
    EXPECT_EQ(CloseButtonLefts(), buttons);
  }
  EXPECT_EQ(Shell().TabCount(), c.tabs);
}

// Nine tabs opened at full width are 120 each and end at 1 + 1080 = 1081, past the 992-pixel strip
// of the restored window. They must not shrink to fit.
INSTANTIATE_TEST_SUITE_P(Shell, ShellPageAreaResizeTest,
                         ::testing::Values(ResizeCase{"NoTab", 0, -1}, ResizeCase{"OneTab", 1, 0},
                                           ResizeCase{"NineTabsRunningPastTheStrip", 9, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
