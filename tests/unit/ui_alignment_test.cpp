// Alignment of child controls: the order of the groups, the room hidden
// controls leave, bevel insets, the order within a group, form constraints
// and when OnResize fires.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ui_test_fixture.h"

namespace ui::test {
namespace {

using platform::Rect;

// A tree shaped like the main window's: a 3-pixel frame around a client
// panel that holds the title bar, a hidden bar and the bevelled page panel.
struct WindowTree {
  // The form comes first because MakeWindowTree initialises just this member by position; the
  // others start null and are filled as the panels are made.
  TForm* form = nullptr;
  TPanel* frameTop = nullptr;
  TPanel* frameLeft = nullptr;
  TPanel* frameBottom = nullptr;
  TPanel* frameRight = nullptr;
  TPanel* frame = nullptr;
  TPanel* title = nullptr;
  TPanel* titleButtons = nullptr;
  TPanel* hiddenBar = nullptr;
  TPanel* client = nullptr;
  TPanel* strip = nullptr;
  TPanel* area = nullptr;
};

// The alignment replaces most of the given bounds. What counts is the size across the docked edge,
// such as the height 3 of an alTop panel or the width 3 of an alLeft one, and the starting
// position, which can decide the order within a group.
TPanel& Aligned(TWinControl& parent, TAlign align, Rect bounds,
                TBevelCut bevel = TBevelCut::bvNone) {
  TPanel& panel = AddPanel(parent, bounds, bevel);
  panel.SetAlign(align);
  return panel;
}

class AlignmentTest : public UiTest {
 protected:
  // The frame panels are made in the order top, left, bottom, right, yet top and bottom get the
  // full width and left and right fit between them. The order of the groups decides this, not the
  // order of creation.
  WindowTree MakeWindowTree(int width, int height) {
    TForm& form = MakeForm(width, height);
    // The smallest tested window is exactly this size, so the constraint does not change the sizes
    // the tests ask for.
    form.Constraints() = {150, 29};
    WindowTree t{&form};
    t.frameTop = &Aligned(form, TAlign::alTop, {0, 0, width, 3});
    t.frameLeft = &Aligned(form, TAlign::alLeft, {0, 3, 3, 10});
    t.frameBottom = &Aligned(form, TAlign::alBottom, {0, 10, width, 3});
    t.frameRight = &Aligned(form, TAlign::alRight, {10, 3, 3, 10});
    t.frame = &Aligned(form, TAlign::alClient, {3, 3, 10, 10});
    t.title = &Aligned(*t.frame, TAlign::alTop, {0, 0, 10, 27});
    t.titleButtons = &Aligned(*t.title, TAlign::alRight, {0, 0, 155, 27});
    t.hiddenBar = &Aligned(*t.frame, TAlign::alTop, {0, 27, 10, 22});
    // Once hidden the bar gives up its 22 pixels, so the client panel starts at 27 rather than at
    // 49.
    t.hiddenBar->SetVisible(false);
    // The raised bevel takes one pixel on each side, so the children start at (1, 1) and are 2
    // narrower than this panel.
    t.client = &Aligned(*t.frame, TAlign::alClient, {0, 49, 10, 10}, TBevelCut::bvRaised);
    t.strip = &Aligned(*t.client, TAlign::alTop, {1, 1, 10, 24});
    t.area = &Aligned(*t.client, TAlign::alClient, {1, 25, 10, 10});
    return t;
  }
};

struct WindowSize {
  int width;
  int height;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of WindowSize.
void PrintTo(const WindowSize& size, std::ostream* out) {
  *out << size.width << 'x' << size.height;
}

class WindowTreeGeometry : public AlignmentTest,
                           public ::testing::WithParamInterface<WindowSize> {};

TEST_P(WindowTreeGeometry, FollowsTheWindowSize) {
  const auto [w, h] = GetParam();
  const WindowTree t = MakeWindowTree(w, h);

  EXPECT_EQ(t.frameTop->BoundsRect(), (Rect{0, 0, w, 3}));
  EXPECT_EQ(t.frameBottom->BoundsRect(), (Rect{0, h - 3, w, 3}));
  EXPECT_EQ(t.frameLeft->BoundsRect(), (Rect{0, 3, 3, h - 6}));
  EXPECT_EQ(t.frameRight->BoundsRect(), (Rect{w - 3, 3, 3, h - 6}));
  // WindowOrigin counts from the window's corner, while BoundsRect counts from the parent, so the
  // frame's 3 pixels show up here and not in the next check.
  EXPECT_EQ(t.title->WindowOrigin(), (TPoint{3, 3}));
  EXPECT_EQ(t.title->BoundsRect(), (Rect{0, 0, w - 6, 27}));
  // The buttons keep their width of 155 even without room: in a window 150 wide their left is 150
  // - 6 - 155 = -11.
  EXPECT_EQ(t.titleButtons->BoundsRect(), (Rect{w - 6 - 155, 0, 155, 27}));
  // The height is h less 6 for the frame and 27 for the title bar. Sizes are not cut off at zero:
  // with h = 29 it is -4.
  EXPECT_EQ(t.client->BoundsRect(), (Rect{0, 27, w - 6, h - 33}));
  EXPECT_EQ(t.strip->BoundsRect(), (Rect{1, 1, w - 8, 24}));
  // From the client's h - 33, the bevel takes 2 and the strip 24, which leaves h - 59; at h = 29
  // that is -30.
  EXPECT_EQ(t.area->BoundsRect(), (Rect{1, 25, w - 8, h - 59}));

  // Its native area, for the pages, cannot be smaller than nothing.
  t.area->NativeArea();
  // The native area is placed in window coordinates: 3 + 1 = 4 across and 3 + 27 + 25 = 55 down.
  // Here the height does stop at zero, so -30 becomes 0.
  EXPECT_EQ(WindowOf(*t.form).ChildAreas().back()->bounds,
            (Rect{4, 55, w - 8, std::max(0, h - 59)}));
}

TEST_P(WindowTreeGeometry, FollowsAResizeOfTheForm) {
  const auto [w, h] = GetParam();
  const WindowTree t = MakeWindowTree(640, 480);
  // Growing and shrinking must both give the same layout as making the tree at that size. Going
  // down to 150 by 29 also takes the panels through sizes below zero.
  t.form->SetBounds(0, 0, w, h);

  EXPECT_EQ(t.titleButtons->BoundsRect(), (Rect{w - 6 - 155, 0, 155, 27}));
  EXPECT_EQ(t.client->BoundsRect(), (Rect{0, 27, w - 6, h - 33}));
  EXPECT_EQ(t.area->BoundsRect(), (Rect{1, 25, w - 8, h - 59}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowTreeGeometry,
                         ::testing::Values(WindowSize{1000, 700}, WindowSize{1920, 1040},
                                           WindowSize{150, 29}),
                         [](const auto& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, hence the x between the numbers.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(AlignmentTest, ShowingAHiddenBarMovesWhatIsBelowItByItsHeight) {
  const WindowTree t = MakeWindowTree(1000, 700);
  t.hiddenBar->SetVisible(true);
  EXPECT_EQ(t.hiddenBar->BoundsRect(), (Rect{0, 27, 994, 22}));
  // The client moves down by 22 and loses 22 in height, 667 to 645. The area inside keeps its top
  // of 25, since that is relative to the client.
  EXPECT_EQ(t.client->BoundsRect(), (Rect{0, 49, 994, 645}));
  EXPECT_EQ(t.area->BoundsRect(), (Rect{1, 25, 992, 619}));

  t.hiddenBar->SetVisible(false);
  EXPECT_EQ(t.client->BoundsRect(), (Rect{0, 27, 994, 667}));
}

class LeftAlignedRow : public AlignmentTest {
 protected:
  // Three 100-wide alLeft panels side by side in a 500-wide strip.
  LeftAlignedRow() : strip_(AddPanel(MakeForm(600, 100), {0, 0, 500, 30})) {
    // The left of each panel is set ahead of alignment, so each one sorts after those already
    // there.
    for (int i = 0; i < 3; ++i) Aligned(strip_, TAlign::alLeft, {i * 100, 0, 100, 30});
  }

  // The rectangles come in the order of Controls(), which need not be the order on screen.
  std::vector<Rect> Row() const {
    std::vector<Rect> row;
    for (const TControl* c : strip_.Controls()) row.push_back(c->BoundsRect());
    return row;
  }

  TPanel& strip_;
};

TEST_F(LeftAlignedRow, OneJoiningTakesItsPlaceByItsLeft) {
  // Alignment and bounds are set before the parent, so the panel already has its left when it
  // enters the row.
  auto join = [this](Rect bounds) {
    auto* panel = new TPanel(strip_.ParentForm());
    panel->SetAlign(TAlign::alLeft);
    panel->SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    panel->SetParent(&strip_);
  };
  join({300, 0, 60, 30});
  // A left of 150 sorts between the panels at 100 and 200. The new panel therefore goes to 200,
  // the third moves to 240 and the 60-wide one to 340. It stays last in the list because it was
  // added last.
  join({150, 0, 40, 30});
  EXPECT_EQ(Row(), (std::vector<Rect>{{0, 0, 100, 30},
                                      {100, 0, 100, 30},
                                      {240, 0, 100, 30},
                                      {340, 0, 60, 30},
                                      {200, 0, 40, 30}}));
}

TEST_F(LeftAlignedRow, AWidthChangeMovesTheLaterOnes) {
  struct Case {
    int index;
    int width;
    std::vector<int> lefts;
  };
  const Case cases[] = {
      {0, 60, {0, 60, 160}},
      {1, 30, {0, 100, 130}},
      {1, 150, {0, 100, 250}},
      {2, 20, {0, 100, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // The cases share one row, so the widths go back to 100 before each of them.
    for (TControl* panel : strip_.Controls()) panel->SetWidth(100);
    strip_.Controls()[c.index]->SetWidth(c.width);
    std::vector<int> lefts;
    for (const Rect& r : Row()) lefts.push_back(r.x);
    EXPECT_EQ(lefts, c.lefts);
    EXPECT_EQ(Row()[c.index].width, c.width);
  }
}

// Width and height are raised separately: 149 by 500 becomes 150 by 500, and a height of 0 becomes
// 29. The position is left as asked.
TEST_F(AlignmentTest, FormConstraintsRaiseSmallerSizes) {
  struct Case {
    WindowSize asked;
    WindowSize got;
  };
  const Case cases[] = {{{100, 20}, {150, 29}},
                        {{149, 500}, {150, 500}},
                        {{800, 0}, {800, 29}},
                        {{150, 29}, {150, 29}}};
  TForm& form = MakeForm(640, 480);
  form.Constraints() = {150, 29};
  for (const Case& c : cases) {
    form.SetBounds(5, 6, c.asked.width, c.asked.height);
    EXPECT_EQ(form.BoundsRect(), (Rect{5, 6, c.got.width, c.got.height}));
    // The native window must get the raised size, not the one asked for.
    EXPECT_EQ(WindowOf(form).Bounds(), form.BoundsRect());
  }
}

TEST_F(AlignmentTest, SettingABoundToItsValueChangesNothing) {
  TForm& form = MakeForm(640, 480);
  form.Constraints() = {150, 29};
  form.SetBounds(10, 20, 150, 29);
  int resizes = 0;
  form.OnResize = [&](TObject*) { ++resizes; };
  // Both counts start after the setup, so the first placement is not included.
  const size_t placements = WindowOf(form).BoundsHistory().size();

  form.SetLeft(10);
  form.SetTop(20);
  form.SetWidth(150);
  form.SetHeight(29);
  // This is raised to 150, the width the form already has, so it counts as no change. The 0 by 0
  // below likewise ends at 150 by 29.
  form.SetWidth(100);
  form.SetBounds(10, 20, 0, 0);

  EXPECT_EQ(resizes, 0);
  EXPECT_EQ(WindowOf(form).BoundsHistory().size(), placements);
}

TEST_F(AlignmentTest, PanelOnResizeSeesItsNewSizeAndAlignedChildren) {
  TForm& form = MakeForm(300, 200);
  TPanel& panel = Aligned(form, TAlign::alClient, {0, 0, 10, 10});
  TPanel& child = Aligned(panel, TAlign::alTop, {0, 0, 10, 20});
  std::vector<std::string> seen;
  // The child's width is noted inside the handler: if OnResize fired before the children were
  // aligned, it would still show the old width.
  panel.OnResize = [&](TObject* sender) {
    EXPECT_EQ(sender, &panel);
    seen.push_back(std::to_string(panel.Width()) + "x" + std::to_string(panel.Height()) +
                   " child " + std::to_string(child.Width()));
  };

  // Width and height change together here, and the panel must report that once, not once for each.
  form.SetBounds(0, 0, 400, 250);
  form.SetWidth(420);
  EXPECT_EQ(seen, (std::vector<std::string>{"400x250 child 400", "420x250 child 420"}));
}

}  // namespace
}  // namespace ui::test
