// The title bar and the window buttons: dragging, the double-click, the
// program's own maximised and restored states with their rounded shape,
// minimising and closing.
#include <optional>
#include <string>

#include "shell_fixture.h"
#include "ui/region.h"

namespace shell_test {
namespace {

using platform::Button;
using platform::kLeftHeld;

// The expected shape comes from the same ui::RoundRectRegion call at a given size, so the tests
// check that the window applies the shape and updates it with its size, not how the corners are
// drawn.
platform::Shape RoundedShape(int width, int height) {
  return ui::RoundRectRegion(0, 0, width, height, 6, 6).spans;
}

// Events go in through the headless window and the results are read back from the window, the form
// and the shell. The helpers use two coordinate systems: PressAt and ReleaseAt take window pixels,
// MoveOnScreen takes screen pixels.
class ShellWindowStatesTest : public ShellTest {
 protected:
  // A clickCount of 2 marks the second press of a double-click.
  void PressAt(Point at, int clickCount = 1) {
    Window().Press(Button::Left, at.x, at.y, clickCount, kLeftHeld);
  }
  void ReleaseAt(Point at) { Window().Release(Button::Left, at.x, at.y); }
  // The pointer goes to a screen position; the window reports it in its own pixels.
  void MoveOnScreen(Point at) {
    // The bounds are read afresh for each move because a drag shifts the window under the pointer.
    // With the window at (156, 65), screen point (184, 90) is window point (28, 25); after a move
    // the same screen point gives another one.
    const Rect bounds = Window().Bounds();
    Window().Move(at.x - bounds.x, at.y - bounds.y, kLeftHeld);
  }
  // Restores with the restore button, which leaves the skip flag alone.
  void RestoreWithButton() { ClickButton(layout::BtnMaxLeft(W())); }
  // The restored state is bounds, shape, buttons and flag together. The maximise and restore
  // buttons share one place, so the one showing decides what a click there does.
  void ExpectRestored() {
    EXPECT_EQ(Window().Bounds(), layout::kDesigned);
    EXPECT_EQ(Window().CurrentShape(), RoundedShape(1000, 700));
    EXPECT_TRUE(Form().BtnMax->Visible());
    EXPECT_FALSE(Form().BtnRes->Visible());
    EXPECT_FALSE(Shell().Maximized());
  }
};

struct TaskbarCase {
  const char* name;
  // Empty means that the screen has no taskbar.
  std::optional<Rect> taskbar;
  // The taskbar exists but asking for its rectangle fails; the window then takes the full height,
  // as if there were none.
  bool rectangleUnreadable;
  // The taskbar's height is subtracted whichever edge it is on: 1080 - 40 = 1040 for Bottom and
  // for Top. A taskbar at the side is 1080 high, which leaves 0, and the window is expected at 29.
  int maximisedHeight;
};

class ShellMaximiseTest : public ShellWindowStatesTest,
                          public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(ShellMaximiseTest, TakesScreenWidthAndHeightLessTaskbarThenRestores) {
  const TaskbarCase& c = GetParam();
  // The taskbar has to be set up before Start, because the program opens maximised and its first
  // bounds already depend on it.
  Platform().SetTaskbar(c.taskbar);
  Platform().FailTopLevelBounds(c.rectangleUnreadable);
  Start();
  // The origin stays (0, 0) in each case, also with the taskbar at the top or left, and the width
  // is the full 1920.
  const Rect maximised{0, 0, 1920, c.maximisedHeight};
  EXPECT_EQ(Window().Bounds(), maximised);
  EXPECT_EQ(Window().CurrentShape(), RoundedShape(1920, c.maximisedHeight));

  // No maximise click has happened yet, so this restore shows that the designed bounds are there
  // to return to from the start.
  RestoreWithButton();
  ExpectRestored();

  // This maximising starts from the restored state, so it must save the designed bounds before it
  // replaces them.
  ClickButton(layout::BtnMaxLeft(W()));
  EXPECT_EQ(Window().Bounds(), maximised);
  EXPECT_EQ(Window().CurrentShape(), RoundedShape(1920, c.maximisedHeight));
  EXPECT_EQ(Shell().SavedBounds(), layout::kDesigned);
  EXPECT_TRUE(Form().BtnRes->Visible());
  EXPECT_FALSE(Form().BtnMax->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellMaximiseTest,
    ::testing::Values(TaskbarCase{"Bottom", Rect{0, 1040, 1920, 40}, false, 1040},
                      TaskbarCase{"Top", Rect{0, 0, 1920, 40}, false, 1040},
                      TaskbarCase{"Left", Rect{0, 0, 60, 1080}, false, 29},
                      TaskbarCase{"Right", Rect{1860, 0, 60, 1080}, false, 29},
                      TaskbarCase{"None", std::nullopt, false, 1080},
                      TaskbarCase{"RectangleUnreadable", Rect{0, 1040, 1920, 40}, true, 1080}),
    [](const auto& info) { return std::string(info.param.name); });

// The restored size is not fitted to the screen: the window goes back to 1000 by 700 at (156, 65)
// even though the screen is 800 by 600. While maximised it is 600 - 30 = 570 high.
TEST_F(ShellWindowStatesTest, FirstRestoreReturnsToDesignedBoundsOnASmallerScreen) {
  Platform().SetScreen({800, 600});
  Platform().SetTaskbar(Rect{0, 570, 800, 30});
  Start();
  EXPECT_EQ(Window().Bounds(), (Rect{0, 0, 800, 570}));

  DoubleClickTitleBar();
  ExpectRestored();
}

// The second press of a double-click comes after the double-click event:
// it starts a drag from where it was pressed in the maximised window.
TEST_F(ShellWindowStatesTest, DoubleClickWhileMaximisedRestoresAndItsSecondPressDrags) {
  Start();
  // This is the point (8, 15), in window pixels. The drag below measures its offsets from it,
  // although the window changes size and place between the press and the moves.
  const Point press = layout::kTitleBarMargin;
  PressAt(press);
  ReleaseAt(press);
  // The double-click restores the window and sets the skip flag, then the press itself starts a
  // drag, so both flags are set at once.
  PressAt(press, 2);
  ExpectRestored();
  EXPECT_TRUE(Shell().SkipMove());
  EXPECT_TRUE(Shell().Dragging());

  // The first move after the double-click is swallowed and clears the flag. Without that, the
  // window would jump at once, since the pointer is far from the restored window's title bar.
  MoveOnScreen({18, 20});
  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  EXPECT_FALSE(Shell().SkipMove());
  // The window is at (156, 65), so the pointer is at (-136, -43) in it. Less the press point (8,
  // 15) that is a shift of (-144, -58), which puts the window at (12, 7).
  MoveOnScreen({20, 22});
  EXPECT_EQ(Window().Bounds(), (Rect{12, 7, 1000, 700}));
  ReleaseAt({8, 15});
  EXPECT_FALSE(Shell().Dragging());

  // With the flag used up, a new drag counts from its first move: (12, 7) plus (30, 20) is (42,
  // 27).
  Window().Drag(press, {press.x + 30, press.y + 20});
  EXPECT_EQ(Window().Bounds(), (Rect{42, 27, 1000, 700}));
}

TEST_F(ShellWindowStatesTest, DoubleClickReleasedWithoutMovingLeavesTheSavedBounds) {
  Start();
  DoubleClickTitleBar();
  ExpectRestored();
  EXPECT_FALSE(Shell().Dragging());
  // Releasing the button ends the drag but leaves the skip flag set, waiting for a later move.
  EXPECT_TRUE(Shell().SkipMove());
}

TEST_F(ShellWindowStatesTest, SkipFlagOfAMaximisingDoubleClickDropsTheFirstMoveAfterARestore) {
  Start();
  RestoreWithButton();
  DoubleClickTitleBar();
  EXPECT_TRUE(Shell().Maximized());
  // While the window is maximised a drag neither moves it nor uses up the flag, so the flag
  // survives until the window is restored.
  Window().Drag(layout::kTitleBarMargin, {300, 200});
  EXPECT_EQ(Window().Bounds(), (Rect{0, 0, 1920, 1040}));
  EXPECT_TRUE(Shell().SkipMove());
  EXPECT_FALSE(Shell().Dragging());

  RestoreWithButton();
  PressAt(layout::kTitleBarMargin);
  // In window pixels this is (18, 15), 10 to the right of the press, but the pending flag swallows
  // it.
  MoveOnScreen({156 + 18, 65 + 15});
  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  // The swallowed distance is not lost: (28, 25) less the press point (8, 15) is (20, 10), so the
  // window goes from (156, 65) to (176, 75).
  MoveOnScreen({156 + 28, 65 + 25});
  EXPECT_EQ(Window().Bounds(), (Rect{176, 75, 1000, 700}));
}

struct TitleBarSpot {
  const char* name;
  Point at;  // in the restored window, 1000 pixels wide
  // Whether both dragging and double-clicking work at this spot.
  bool reacts;
};

class ShellTitleBarSpotTest : public ShellWindowStatesTest,
                              public ::testing::WithParamInterface<TitleBarSpot> {};

TEST_P(ShellTitleBarSpotTest, DragsAndMaximisesOnlyOutsideTheTitleText) {
  const TitleBarSpot& c = GetParam();
  Start();
  RestoreWithButton();

  // A spot that reacts moves the window from (156, 65) to (186, 85). On the title text the press
  // starts no drag and the window stays.
  Window().Drag(c.at, {c.at.x + 30, c.at.y + 20});
  const Rect afterDrag = c.reacts ? Rect{186, 85, 1000, 700} : layout::kDesigned;
  EXPECT_EQ(Window().Bounds(), afterDrag);
  // The coordinates are relative to the window, so the same spot is hit again wherever the drag
  // left it.
  Window().DoubleClick(c.at.x, c.at.y);
  EXPECT_EQ(Shell().Maximized(), c.reacts);
  EXPECT_EQ(Window().Bounds(), c.reacts ? (Rect{0, 0, 1920, 1040}) : afterDrag);
}

// At x = 400 the bar reacts at y = 5 and y = 25, so the title text covers just a band within the
// bar's height. At y = 15 that band still holds at x = 800, past the visible letters, but no
// longer at x = 860.
INSTANTIATE_TEST_SUITE_P(Shell, ShellTitleBarSpotTest,
                         ::testing::Values(TitleBarSpot{"LeftMargin", {8, 15}, true},
                                           TitleBarSpot{"AboveTitleText", {400, 5}, true},
                                           TitleBarSpot{"BelowTitleText", {400, 25}, true},
                                           TitleBarSpot{"LeftOfButtons", {860, 15}, true},
                                           TitleBarSpot{"OnTitleText", {100, 15}, false},
                                           TitleBarSpot{"RightOfVisibleText", {800, 15}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press does start a drag; it is the moves that have no effect while the window is maximised.
TEST_F(ShellWindowStatesTest, DragWhileMaximisedNeverMovesTheWindow) {
  Start();
  PressAt(layout::kTitleBarMargin);
  MoveOnScreen({300, 200});
  EXPECT_TRUE(Shell().Dragging());
  EXPECT_EQ(Window().Bounds(), (Rect{0, 0, 1920, 1040}));
  ReleaseAt({300, 200});
  EXPECT_FALSE(Shell().Dragging());
}

TEST_F(ShellWindowStatesTest, DragAcrossTheTitleTextAndOutOfTheWindowKeepsMoving) {
  Start();
  RestoreWithButton();
  PressAt(layout::kTitleBarMargin);
  // The window point is (400, 15), 392 to the right of the press, so the window goes to 156 + 392
  // = 548. The title text blocks the start of a drag, not one under way.
  MoveOnScreen({156 + 400, 65 + 15});  // over the title text
  EXPECT_EQ(Window().Bounds(), (Rect{548, 65, 1000, 700}));
  // From (548, 65) this takes the window to (12, 15), with the pointer outside its old bounds.
  MoveOnScreen({20, 30});  // beyond the window's old place
  // The pointer leaving the window must not end the drag. The next move shifts the window by (-10,
  // 1040) to (2, 1055).
  Window().Leave();
  MoveOnScreen({10, 1070});
  EXPECT_EQ(Window().Bounds(), (Rect{2, 1055, 1000, 700}));
  ReleaseAt({8, 15});
  EXPECT_FALSE(Shell().Dragging());
}

class ShellOtherButtonTest : public ShellWindowStatesTest,
                             public ::testing::WithParamInterface<Button> {};

TEST_P(ShellOtherButtonTest, NeitherStartsNorEndsADrag) {
  const Button button = GetParam();
  Start();
  RestoreWithButton();
  const Point at = layout::kTitleBarMargin;
  Window().Press(button, at.x, at.y);
  // No held button is reported here, unlike in MoveOnScreen, and no drag may have begun.
  Window().Move(at.x + 10, at.y + 10);
  EXPECT_FALSE(Shell().Dragging());
  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  Window().Release(button, at.x + 10, at.y + 10);

  PressAt(at);
  // A second button pressed and released in the middle of a left drag must leave that drag
  // running.
  Window().Press(button, at.x, at.y);
  Window().Release(button, at.x, at.y);
  EXPECT_TRUE(Shell().Dragging());
  // The pointer is at (18, 25) in the window, (10, 10) from the press, so the window moves by
  // exactly that.
  MoveOnScreen({156 + at.x + 10, 65 + at.y + 10});
  EXPECT_EQ(Window().Bounds(), (Rect{166, 75, 1000, 700}));
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellOtherButtonTest,
                         ::testing::Values(Button::Right, Button::Middle), [](const auto& info) {
                           return std::string(info.param == Button::Right ? "Right" : "Middle");
                         });

TEST_F(ShellWindowStatesTest, MinimiseKeepsBoundsShapeAndState) {
  Start();
  // The order matters: the program opens maximised, and the second pass reaches the restored state
  // from there.
  for (const bool maximised : {true, false}) {
    SCOPED_TRACE(maximised ? "maximised" : "restored");
    if (!maximised) RestoreWithButton();
    const Rect bounds = Window().Bounds();
    const auto shape = Window().CurrentShape();
    ClickButton(layout::BtnMiniLeft(W()));
    EXPECT_TRUE(Window().Minimized());
    EXPECT_EQ(Window().Bounds(), bounds);
    EXPECT_EQ(Window().CurrentShape(), shape);
    EXPECT_EQ(Shell().Maximized(), maximised);
  }
}

// A click gives a window button the focus; the maximise button then hides,
// and keys must not click it again over the bounds it saved.
TEST_F(ShellWindowStatesTest, KeysDoNotClickTheHiddenMaximiseButton) {
  Start();
  RestoreWithButton();
  ClickButton(layout::BtnMaxLeft(W()));
  // A second maximise click would save the maximised bounds over the designed ones, and the
  // restore below would then return to 1920 by 1040.
  Window().PressKey(platform::Key::Space);
  Window().PressKey(platform::Key::Enter);
  EXPECT_EQ(Shell().SavedBounds(), layout::kDesigned);

  RestoreWithButton();
  ExpectRestored();
}

TEST_F(ShellWindowStatesTest, CloseButtonEndsTheApplication) {
  Start();
  EXPECT_FALSE(Platform().QuitRequested());
  ClickButton(layout::BtnCloseLeft(W()));
  EXPECT_TRUE(Platform().QuitRequested());
  // Closing must not show an error box on the way out.
  EXPECT_TRUE(Platform().Errors().empty());
}

}  // namespace
}  // namespace shell_test
