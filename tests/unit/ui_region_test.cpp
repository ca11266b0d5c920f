// Rounded regions row by row, and window regions on forms and controls.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/winapi.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

using platform::Span;

// Checks rounded regions against rows computed independently from a short list of corner insets,
// then uses such regions on a form and on a panel. A form's region must become the shape of its
// native window, while a panel's region must limit both what it paints and which clicks it gets.
// The same table of rectangles serves the pure region tests and the form test.
struct RoundRect {
  int left, top, right, bottom, corner;
  std::vector<int> cornerInsets;  // the pixels left out at each end, from the edge row inwards
};

// The rows a rounded rectangle should have: corner insets at the top,
// mirrored at the bottom, full rows between.
std::vector<Span> ExpectedRows(const RoundRect& r) {
  const int height = r.bottom - r.top;
  const int corners = static_cast<int>(r.cornerInsets.size());
  std::vector<Span> rows;
  for (int row = 0; row < height; ++row) {
    // Distance to the nearer of the top and bottom edges. With 22 rows, rows 0 and 21 both give 0,
    // so one list of insets serves both ends.
    const int fromEdge = std::min(row, height - 1 - row);
    const int inset = fromEdge < corners ? r.cornerInsets[fromEdge] : 0;
    // The right end is exclusive. For the 1000 by 700 case row 0 runs from 3 to 997, rows 1 and 2
    // from 1 to 999, and row 3 is the first full one.
    rows.push_back({r.top + row, r.left + inset, r.right - inset});
  }
  return rows;
}

const RoundRect kRoundRects[] = {
    {0, 0, 1000, 700, 6, {3, 1, 1}},
    {0, 0, 120, 22, 3, {1}},
    {10, 20, 130, 42, 3, {1}},
};

TEST(RoundRectRegion, LeavesOutTheCornersRowByRow) {
  for (const RoundRect& r : kRoundRects) {
    SCOPED_TRACE(testing::Message() << r.right - r.left << "x" << r.bottom - r.top);
    const Region region = RoundRectRegion(r.left, r.top, r.right, r.bottom, r.corner, r.corner);
    EXPECT_EQ(region.spans, ExpectedRows(r));
    // The function returns a region that the caller must free, hence the smart pointer.
    const std::unique_ptr<Region> made(
        CreateRoundRectRgn(r.left, r.top, r.right, r.bottom, r.corner, r.corner));
    EXPECT_EQ(made->spans, region.spans);
  }
}

TEST(RoundRectRegion, ContainsOnlyItsSpans) {
  // Rows 0 and 21 hold x 1 to 118, the rows between them 0 to 119. The points sit on either side
  // of these limits, with x 120 and y 22 just past the edges.
  const Region region = RoundRectRegion(0, 0, 120, 22, 3, 3);
  struct Case {
    int x, y;
    bool inside;
  };
  for (const Case& c :
       {Case{0, 0, false}, Case{1, 0, true}, Case{119, 0, false}, Case{118, 21, true},
        Case{0, 1, true}, Case{120, 5, false}, Case{5, 22, false}}) {
    EXPECT_EQ(region.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

constexpr TColor kFormColor = RGB(0, 0, 255);
// Pixels read as red, green, blue from the high byte down, so blue is 0x0000FF and yellow
// 0xFFFF00.
constexpr uint32_t kFormPixel = 0x0000FF;
constexpr uint32_t kPanelPixel = 0xFFFF00;  // clYellow

class WindowRegionTest : public UiTest {
 protected:
  WindowRegionTest() : form_(MakeForm(1000, 700)), panel_(AddPanel(form_, {10, 10, 120, 22})) {
    form_.SetColor(kFormColor);
    panel_.SetColor(clYellow);
  }

  TForm& form_;
  TPanel& panel_;
};

TEST_F(WindowRegionTest, OnAFormShapesItsWindow) {
  // The same size and corner as the first entry of the table, whose rows can then serve as the
  // expected shape.
  ASSERT_EQ(SetWindowRgn(form_.Handle(), CreateRoundRectRgn(0, 0, 1000, 700, 6, 6), TRUE), 1);
  // Stops the test if there is no shape, since the next line dereferences it.
  ASSERT_TRUE(WindowOf(form_).CurrentShape().has_value());
  EXPECT_EQ(*WindowOf(form_).CurrentShape(), ExpectedRows(kRoundRects[0]));
  EXPECT_EQ(WindowOf(form_).Snapshot().AlphaAt(0, 0), 0);

  // A null region takes the shape away again, and the corner pixel turns from transparent to
  // opaque.
  SetWindowRgn(form_.Handle(), nullptr, TRUE);
  EXPECT_FALSE(WindowOf(form_).CurrentShape().has_value());
  EXPECT_EQ(WindowOf(form_).Snapshot().AlphaAt(0, 0), 255);
}

TEST_F(WindowRegionTest, OnAControlClipsItsPaintingAndItsInput) {
  ASSERT_EQ(SetWindowRgn(panel_.Handle(), CreateRoundRectRgn(0, 0, 120, 22, 3, 3), TRUE), 1);
  const auto image = WindowOf(form_).Snapshot();
  struct Case {
    int x, y;
    uint32_t pixel;
  };
  // The region is in the panel's coordinates, so its corner (0, 0) is (10, 10) on the form. Row 0
  // lacks panel x 0 and 119, which are 10 and 129 here, and the form shows through there.
  for (const Case& c :
       {Case{10, 10, kFormPixel}, Case{11, 10, kPanelPixel}, Case{10, 11, kPanelPixel},
        Case{129, 31, kFormPixel}, Case{128, 31, kPanelPixel}, Case{129, 10, kFormPixel}}) {
    EXPECT_EQ(image.PixelAt(c.x, c.y), c.pixel) << c.x << "," << c.y;
  }

  std::vector<TObject*> pressed;
  for (TControl* c : {static_cast<TControl*>(&form_), static_cast<TControl*>(&panel_)}) {
    c->OnMouseDown = [&](TObject* sender, TMouseButton, TShiftState, int, int) {
      pressed.push_back(sender);
    };
  }
  // One pixel apart: the first click hits the cut-off corner and goes through to the form, the
  // second hits the panel.
  WindowOf(form_).Click(10, 10);
  WindowOf(form_).Click(11, 10);
  EXPECT_EQ(pressed, (std::vector<TObject*>{&form_, &panel_}));
}

TEST(SetWindowRgn, FailsForAnUnknownWindow) { EXPECT_EQ(SetWindowRgn(0x1234, nullptr, TRUE), 0); }

}  // namespace
}  // namespace ui::test
