// The tab list: widths on opening, close buttons placed once, the look of
// the current and the background tabs, parked pages, the status line, and
// the lists after a tab fails to open.
#include <string>
#include <vector>

#include "shell_fixture.h"
#include "ui/errors.h"

namespace shell_test {
namespace {

class ShellTabListTest : public ShellTest {
 protected:
  // Opens tabs until there are `count`, the first one included.
  void OpenTabsUpTo(int count) {
    while (Shell().TabCount() < count) {
      const std::string name = "Tab " + std::to_string(Shell().TabCount());
      Shell().AddTab(name, Ascii16("http://" + std::to_string(Shell().TabCount()) + ".example/"));
    }
  }
};

struct WidthCase {
  const char* name;
  int screenWidth;  // the maximised strip is 8 pixels narrower; avail 13 less
  int tabs;
  int width;  // of every tab
};

class ShellTabWidthTest : public ShellTabListTest,
                          public ::testing::WithParamInterface<WidthCase> {};

// Tabs are 120 wide while that many fit into the available width; beyond that, they all get an
// equal share, rounded down.
TEST_P(ShellTabWidthTest, FollowsTheRuleOnOpening) {
  const WidthCase& c = GetParam();
  // The screen is set before Start because the window is maximised to it there, and the strip's
  // width follows.
  Platform().SetScreen({c.screenWidth, 1080});
  Start();
  OpenTabsUpTo(c.tabs);

  EXPECT_EQ(TabWidths(), std::vector<int>(c.tabs, c.width));
  for (int i = 0; i < c.tabs; ++i) EXPECT_EQ(Shell().Tabs()[i]->Left(), 1 + i * c.width) << i;
  ExpectTabListConsistent();
  ExpectCurrentTab(c.tabs - 1);
}

// With 900 available, seven tabs take 840 and fit, while eight would take 960 and get 900 / 8 =
// 112 each. With 960, eight fit to the pixel. With 137, 137 tabs get one pixel each and 138 get
// 137 / 138 = 0.
INSTANTIATE_TEST_SUITE_P(Shell, ShellTabWidthTest,
                         ::testing::Values(WidthCase{"Avail900SevenFit", 913, 7, 120},
                                           WidthCase{"Avail900EighthShares", 913, 8, 112},
                                           WidthCase{"Avail960EighthFitsExactly", 973, 8, 120},
                                           WidthCase{"Avail137OnePixelEach", 150, 137, 1},
                                           WidthCase{"PastAvailNothingLeft", 150, 138, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTabListTest, OnlyTheNewTabIsSetWhenItFitsExactly) {
  // Leaves 1200 available when maximised, exactly ten tabs at 120.
  Platform().SetScreen({10 * 120 + 13, 1080});
  Start();
  ClickButton(layout::BtnMaxLeft(W()));  // restore: a 992-pixel strip
  OpenTabsUpTo(9);
  ASSERT_EQ(TabWidths(), std::vector<int>(9, 109));

  ClickButton(layout::BtnMaxLeft(W()));  // maximise again: room for ten at 120
  OpenTabsUpTo(10);
  // The tenth tab fits by the count, 10 * 120 = 1200, so it alone gets 120. The nine that were
  // narrowed in the restored window keep 109, since neither maximising nor a tab that fits sets
  // them again.
  std::vector<int> expected(9, 109);
  expected.push_back(120);
  EXPECT_EQ(TabWidths(), expected);
}

TEST_F(ShellTabListTest, CloseButtonStaysWhereTheTabsOpeningWidthPutIt) {
  Platform().SetScreen({913, 1080});
  Start();
  OpenTabsUpTo(8);

  // A button is placed 18 pixels before the right edge its tab has on opening. The first seven
  // tabs opened at 120, giving 102, and the eighth at 112, giving 94. Narrowing the seven to 112
  // does not move their buttons.
  std::vector<int> expected(7, 102);
  expected.push_back(94);
  EXPECT_EQ(CloseButtonLefts(), expected);
  for (const ui::TsuiImageButton* button : Shell().CloseBtns()) {
    EXPECT_EQ(button->Top(), layout::kCloseButtonTop);
    EXPECT_EQ(button->Width(), 16);
    EXPECT_EQ(button->Height(), 16);
  }
  // The cross of the current tab's button starts 3 pixels into the button.
  const Point cross = TabCorner(7, 112);
  EXPECT_EQ(Window().Snapshot().PixelAt(cross.x + 94 + 3, cross.y + layout::kCloseButtonTop + 3),
            pixel::kFormColour);
}

TEST_F(ShellTabListTest, CurrentTabIsWhiteAndOthersAreParkedInTheBackground) {
  Start();
  Shell().AddTab("Second", u"http://second.example/");

  ExpectCurrentTab(1);
  EXPECT_EQ(Shell().Tabs()[1]->Font().Color, text::kCurrentTab);
  EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kBackgroundTab);
  const platform::headless::Image picture = Window().Snapshot();
  EXPECT_EQ(picture.PixelAt(TabInside(0, 120).x, TabInside(0, 120).y), pixel::kBackgroundTab);
  EXPECT_EQ(picture.PixelAt(TabInside(1, 120).x, TabInside(1, 120).y), pixel::kWhite);
  EXPECT_EQ(Form().Label1->Caption(), "http://second.example/");
}

TEST_F(ShellTabListTest, SelectingShowsThePageAsItWasAndItsLocationInTheStatusLine) {
  Start();
  Shell().AddTab("Second", u"http://second.example/");
  // The page moves on while its tab is in the background. The status line must show this location
  // once the tab is selected, not the address the tab was opened with.
  LivePageOf(0).SetLocationName(u"http://elsewhere.example/level2");

  ClickTab(0);
  ExpectCurrentTab(0);
  EXPECT_EQ(Form().Label1->Caption(), "http://elsewhere.example/level2");
  ClickTab(1);
  ExpectCurrentTab(1);
  EXPECT_EQ(Form().Label1->Caption(), "http://second.example/");
  // Selecting a tab only shows its page: it is neither loaded again nor stopped.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(PageOf(i).navigations.size(), 1u);
    EXPECT_EQ(PageOf(i).stops, 0);
  }
}

TEST_F(ShellTabListTest, TabThatCannotMakeItsPageLeavesNoTrace) {
  Start();
  OpenTabsUpTo(3);
  // Selects a tab that is not the last, so a failed opening that moved the selection would be
  // noticed.
  ClickTab(1);

  Platform().FailNextCreatePage();
  // AddTab is called directly here, so the error reaches the caller as an exception.
  EXPECT_THROW(Shell().AddTab("Broken", u"http://broken.example/"), ui::EOleSysError);
  EXPECT_EQ(Shell().TabCount(), 3);
  // The strip must not keep a panel for the failed tab either: one control for each of the three
  // tabs.
  EXPECT_EQ(Form().Panel4->ControlCount(), 3);
  ExpectTabListConsistent();
  ExpectCurrentTab(1);
}

}  // namespace
}  // namespace shell_test
