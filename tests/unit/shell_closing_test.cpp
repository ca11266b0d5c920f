// Closing tabs: which tab becomes current, renumbering and new widths, the
// close carried out after the event that asked for it, and what is left
// once the last tab has gone.
#include <string>
#include <vector>

#include "app/home_page.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Made indices count pages in the order they were created and stay fixed, whereas tab positions
// shift when a tab closes. The helpers here translate between the two.
class ShellClosingTest : public ShellTest {
 protected:
  // Tabs A, B, C and D: the first tab and three pop-ups, each page at its
  // own address.
  void OpenTabsAToD() {
    Start();
    OpenPopUps(3);
    // Starts at 1 because the first tab already has the home page's address.
    for (int i = 1; i < 4; ++i) LivePageOf(i).SetLocationName(Ascii16(Address(i)));
  }
  static std::string Address(int made) {
    return made == 0 ? kHomePageAddress : "http://" + std::string(1, 'a' + made) + ".example/";
  }
  // The close button of the current tab, opened `openedAt` wide.
  void ClickCloseButton(int tab, int width, int openedAt = 120) {
    const Point corner = TabCorner(tab, width);
    // The button's left edge is 18 pixels short of the width the tab opened with, and the click
    // lands 3 pixels inside it. For tab 3 at 120 wide, x is 5 + 360 + 105 = 470.
    Window().Click(corner.x + openedAt - 18 + 3, corner.y + layout::kCloseButtonTop + 8);
  }
  // Tab i shows the page made i-th in `made`.
  void ExpectTabsShow(const std::vector<int>& made) {
    // Stops this helper on a wrong count, before the loop can ask for a tab that isn't there.
    ASSERT_EQ(Shell().TabCount(), static_cast<int>(made.size()));
    for (size_t i = 0; i < made.size(); ++i) {
      // Compares the records' identity, so two pages with equal contents can't be confused.
      EXPECT_EQ(&PageOf(static_cast<int>(i)), &MadePage(made[i])) << "tab " << i;
    }
    ExpectTabListConsistent();
  }
};

struct CloseCase {
  const char* name;
  int current;
  int closed;
  std::vector<int> remaining;  // made indices: A 0, B 1, C 2, D 3
  int nowCurrent;
};

class ShellCloseTabTest : public ShellClosingTest,
                          public ::testing::WithParamInterface<CloseCase> {};

// The outcome depends on the closed position alone, not on which tab was current: closing A at 0
// while C is current selects the new tab 0, and closing D at 3 selects 2.
TEST_P(ShellCloseTabTest, SelectsTheTabNowAtThePositionOrItsLeftNeighbour) {
  const CloseCase& c = GetParam();
  OpenTabsAToD();
  ClickTab(c.current);
  // Closes directly rather than through an event, so no posted call has to run before the checks.
  Shell().CloseTab(c.closed);

  ExpectTabsShow(c.remaining);
  ExpectCurrentTab(c.nowCurrent);
  EXPECT_EQ(TabWidths(), std::vector<int>(3, 120));
  EXPECT_TRUE(MadePage(c.closed).Destroyed());
  EXPECT_EQ(MadePage(c.closed).stops, 1);
  // Turns the position back into a made index: with {0, 1, 3} and position 2 the label must show
  // D's address.
  const int made = c.remaining[c.nowCurrent];
  EXPECT_EQ(Form().Label1->Caption(), Address(made));
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellCloseTabTest,
    ::testing::Values(CloseCase{"CurrentCClosed", 2, 2, {0, 1, 3}, 2},
                      CloseCase{"CurrentRightmostDClosed", 3, 3, {0, 1, 2}, 2},
                      CloseCase{"ALeftOfCurrentCClosed", 2, 0, {1, 2, 3}, 0},
                      CloseCase{"RightmostDRightOfCurrentBClosed", 1, 3, {0, 1, 2}, 2},
                      CloseCase{"CRightOfCurrentBClosed", 1, 2, {0, 1, 3}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellClosingTest, DoubleClickSelectsABackgroundTabAndClosesItAfterwards) {
  OpenTabsAToD();
  const Point b = TabInside(1, 120);
  Window().DoubleClick(b.x, b.y);

  // The double click has only selected B; closing it inside its own event would free the controls
  // still handling that event, so it waits as a posted call.
  ExpectTabsShow({0, 1, 2, 3});
  ExpectCurrentTab(1);
  EXPECT_GT(Platform().PendingPosts(), 0u);

  Platform().RunUntilIdle();
  ExpectTabsShow({0, 2, 3});
  // Position 1 is current before and after, but now shows C.
  ExpectCurrentTab(1);
  EXPECT_TRUE(MadePage(1).Destroyed());
}

TEST_F(ShellClosingTest, CloseButtonClosesTheTabAfterTheClick) {
  OpenTabsAToD();
  ClickCloseButton(3, 120);

  ExpectTabsShow({0, 1, 2, 3});
  EXPECT_FALSE(MadePage(3).Destroyed());

  Platform().RunUntilIdle();
  ExpectTabsShow({0, 1, 2});
  ExpectCurrentTab(2);
  EXPECT_TRUE(Platform().Errors().empty());
}

TEST_F(ShellClosingTest, NineSharingTabsWidenToFullWidthAndKeepTheirButtons) {
  Start();
  ClickButton(layout::BtnMaxLeft(W()));  // restore: a 992-pixel strip
  // Eight tabs of 120 fit in 992 pixels, nine would need 1080, so the ninth makes them all shrink
  // to 109.
  OpenPopUps(8);
  ASSERT_EQ(TabWidths(), std::vector<int>(9, 109));
  ClickTab(0, 109);

  ClickCloseButton(0, 109);  // only its left 7 pixels show
  Platform().RunUntilIdle();

  ExpectTabsShow({1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(TabWidths(), std::vector<int>(8, 120));
  // Buttons keep the place they got when their tab opened. The seven left from the full-width ones
  // stay at 120 - 18 = 102, and the ninth, opened at 109, stays at 91.
  std::vector<int> buttons(7, 102);
  buttons.push_back(91);
  EXPECT_EQ(CloseButtonLefts(), buttons);
  ExpectCurrentTab(0);
}

TEST_F(ShellClosingTest, PageThatFailsToStopStillGoes) {
  OpenTabsAToD();
  ClickTab(1);
  // Makes the page throw when closing stops it; the tab must still go, and no error box may
  // appear.
  LivePageOf(1).FailStop();

  ClickCloseButton(1, 120);
  Platform().RunUntilIdle();

  ExpectTabsShow({0, 2, 3});
  ExpectCurrentTab(1);
  EXPECT_TRUE(MadePage(1).Destroyed());
  EXPECT_TRUE(Platform().Errors().empty());
}

TEST_F(ShellClosingTest, LastTabLeavesAnEmptyWindowWithAWorkingTitleBar) {
  Start();
  ClickCloseButton(0, 120);
  Platform().RunUntilIdle();

  EXPECT_EQ(Shell().ActiveTab(), -1);
  ExpectTabsShow({});
  EXPECT_EQ(Form().Label1->Caption(), "");
  EXPECT_TRUE(MadePage(0).Destroyed());
  EXPECT_EQ(Window().Snapshot().PixelAt(TabInside(0, 120).x, TabInside(0, 120).y), pixel::kWhite);

  // Restores and then maximizes again, to show that neither needs a tab. The maximized height is
  // 1080 less the 40-pixel taskbar.
  DoubleClickTitleBar();
  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  ClickButton(layout::BtnMaxLeft(W()));
  EXPECT_EQ(Window().Bounds(), (Rect{0, 0, 1920, 1040}));
  EXPECT_EQ(Shell().TabCount(), 0);
}

using Handler = TForm1Inspector::TabHandler;

struct WrongSender {
  const char* name;
  Handler handler;
  // The values index the senders array in the test, so both must keep the same order.
  enum { StripPanel, CaptionPanel, CloseButton } sender;
};

class ShellWrongSenderTest : public ShellClosingTest,
                             public ::testing::WithParamInterface<WrongSender> {};

TEST_P(ShellWrongSenderTest, IsReportedAsAnInvalidTypecastAndChangesNothing) {
  const WrongSender& c = GetParam();
  Start();
  PopUpFrom(0);
  // Taken after the pop-up opens, leaving tab 0 in the background and tab 1 current.
  ui::TObject* senders[] = {Form().Panel4, Shell().Tabs()[0], Shell().CloseBtns()[0]};

  // Goes through the guarded call, so the failed cast ends as an error box instead of an exception
  // in the test.
  Shell().Call(c.handler, senders[c.sender]);

  EXPECT_EQ(Platform().Errors(),
            (std::vector<platform::headless::ErrorBox>{{"Invalid class typecast.", "Pellora"}}));
  EXPECT_EQ(Platform().PendingPosts(), 0u);
  ExpectTabsShow({0, 1});
  ExpectCurrentTab(1);
  // A hover handler that went on despite the wrong sender could show up here as a changed text
  // colour.
  EXPECT_EQ(Shell().Tabs()[0]->Font().Color, text::kBackgroundTab);
}

// Lists only senders of the wrong class for their handler, so the caption panel appears with
// CloseClick alone.
INSTANTIATE_TEST_SUITE_P(
    Shell, ShellWrongSenderTest,
    ::testing::Values(
        WrongSender{"ClickByStrip", Handler::Click, WrongSender::StripPanel},
        WrongSender{"ClickByCloseButton", Handler::Click, WrongSender::CloseButton},
        WrongSender{"DblClickByStrip", Handler::DblClick, WrongSender::StripPanel},
        WrongSender{"CloseClickByStrip", Handler::CloseClick, WrongSender::StripPanel},
        WrongSender{"CloseClickByCaptionPanel", Handler::CloseClick, WrongSender::CaptionPanel},
        WrongSender{"MouseEnterByStrip", Handler::MouseEnter, WrongSender::StripPanel},
        WrongSender{"MouseLeaveByStrip", Handler::MouseLeave, WrongSender::StripPanel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
