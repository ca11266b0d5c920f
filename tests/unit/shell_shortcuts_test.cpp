// The shortcut panels of the title bar: hidden in the running program; made
// visible here, they light up under the pointer, show the hand pointer, and
// open their address in a new tab.
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell_test {
namespace {

using Shortcut = ui::TRzPanel* TForm1::*;

class ShellShortcutTest : public ShellTest {
 protected:
  // Shows the panel with its holder; returns its top left corner in the window.
  Point ShowShortcut(Shortcut shortcut) {
    ui::TRzPanel* panel = Form().*shortcut;
    panel->SetVisible(true);
    // A panel that is not directly on Panel1 sits in a holder that is hidden as well, and a child
    // shows only while its parent does.
    if (panel->Parent() != Form().Panel1) panel->Parent()->SetVisible(true);
    return {3 + panel->Left(), 3 + panel->Top()};  // holders show at the title bar's left
  }
  // Undoes both steps of ShowShortcut, the holder included. Panel1 itself is left alone, since it
  // carries more than this one shortcut.
  void HideShortcut(Shortcut shortcut) {
    ui::TRzPanel* panel = Form().*shortcut;
    panel->SetVisible(false);
    if (panel->Parent() != Form().Panel1) panel->Parent()->SetVisible(false);
  }
  // Samples the fill 3 pixels in from the corner, clear of the rounding, which takes one pixel off
  // each end of the top and bottom rows.
  uint32_t FaceAt(Point corner) { return Window().Snapshot().PixelAt(corner.x + 3, corner.y + 3); }
};

// What differs between the panels: opaqueAtRest means yellow before the pointer has ever been over
// it, bareHost that the hint has neither a scheme nor a slash, and rounded that the panel has a
// window region.
struct ShortcutCase {
  const char* name;
  Shortcut panel;
  bool opaqueAtRest;
  bool bareHost;
  bool rounded;
};

class ShellEachShortcutTest : public ShellShortcutTest,
                              public ::testing::WithParamInterface<ShortcutCase> {};

constexpr Point kOffShortcuts{400, 27};  // on the title bar under its text

TEST_P(ShellEachShortcutTest, LightsUpUnderThePointerAndRestsWhiteOnTheTitleBar) {
  using platform::PointerShape;
  const ShortcutCase& c = GetParam();
  Start();
  const Point corner = ShowShortcut(c.panel);
  ui::TRzPanel* panel = Form().*c.panel;
  // This holds only before the first hover. Once the pointer has left, an opaque panel rests
  // transparent like the others, as the loop checks.
  EXPECT_EQ(FaceAt(corner), c.opaqueAtRest ? pixel::kYellow : pixel::kFormColour);

  // The second round starts from the state that the first leave set, so it shows that a panel made
  // transparent still lights up again.
  for (int hover = 0; hover < 2; ++hover) {
    SCOPED_TRACE("hover " + std::to_string(hover));
    // The panels are 120 by 22 pixels, so (60, 11) from the corner is the middle.
    PointAt({corner.x + 60, corner.y + 11});
    EXPECT_EQ(FaceAt(corner), pixel::kYellow);
    EXPECT_EQ(panel->Font().Color, ui::clBlack);
    EXPECT_EQ(Window().CurrentPointerShape(), PointerShape::Hand);

    PointAt(kOffShortcuts);
    EXPECT_EQ(FaceAt(corner), pixel::kFormColour);
    EXPECT_EQ(Window().CurrentPointerShape(), PointerShape::Arrow);
    EXPECT_EQ(panel->Font().Color, ui::clWhite);
    // At rest the panel keeps yellow as its colour and is merely transparent; the form colour seen
    // above is what lies behind it.
    EXPECT_TRUE(panel->Transparent());
    EXPECT_EQ(panel->Color(), ui::clYellow);
  }
  EXPECT_EQ(Shell().TabCount(), 1);
}

TEST_P(ShellEachShortcutTest, ClickOpensItsCaptionAndAddressUnchangedInANewTab) {
  const ShortcutCase& c = GetParam();
  Start();
  const Point corner = ShowShortcut(c.panel);
  ui::TRzPanel* panel = Form().*c.panel;
  // Caption and hint are copied before the click, so that the checks at the end can tell whether
  // the click changed them.
  const std::string caption = panel->Caption();
  const std::string address = panel->Hint();

  Window().Click(corner.x + 60, corner.y + 11);

  ASSERT_EQ(Shell().TabCount(), 2);
  ExpectTabListConsistent();
  ExpectCurrentTab(1);
  EXPECT_EQ(Shell().Tabs()[1]->Caption(), caption);
  // The hint goes to the page as it stands; a bare host gets no scheme put in front.
  EXPECT_EQ(PageOf(1).navigations, std::vector<std::u16string>{Ascii16(address)});
  EXPECT_EQ(address.find("://") == std::string::npos, c.bareHost) << address;
  EXPECT_EQ(address.find('/') == std::string::npos, c.bareHost) << address;
  EXPECT_EQ(panel->Caption(), caption);
  EXPECT_EQ(panel->Hint(), address);
}

TEST_P(ShellEachShortcutTest, HasThreePixelCornersWhereRounded) {
  const ShortcutCase& c = GetParam();
  Start();
  const std::optional<ui::Region>& region = (Form().*c.panel)->WindowRegion();
  if (!c.rounded) {
    EXPECT_FALSE(region.has_value());
    return;
  }
  ASSERT_TRUE(region.has_value());
  platform::Shape rows;
  for (int y = 0; y < 22; ++y) {
    const int inset = y == 0 || y == 21 ? 1 : 0;
    // Each row is its y, its first pixel and the pixel after its last. Row 0 is {0, 1, 119}, row 1
    // is {1, 0, 120}, and row 21 is cut like row 0.
    rows.push_back({y, inset, 120 - inset});
  }
  EXPECT_EQ(region->spans, rows);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, ShellEachShortcutTest,
    ::testing::Values(ShortcutCase{"RzPanel1", &TForm1::RzPanel1, true, false, true},
                      ShortcutCase{"RzPanel2", &TForm1::RzPanel2, false, false, true},
                      ShortcutCase{"RzPanel3", &TForm1::RzPanel3, false, false, true},
                      ShortcutCase{"RzPanel4", &TForm1::RzPanel4, false, true, true},
                      ShortcutCase{"RzPanel5", &TForm1::RzPanel5, false, false, true},
                      ShortcutCase{"RzPanel6", &TForm1::RzPanel6, false, true, false},
                      ShortcutCase{"RzPanel7", &TForm1::RzPanel7, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A click opens a new tab even when the same address is already open: two clicks on one panel give
// tabs 1 and 2, and its twin gives tab 3.
TEST_F(ShellShortcutTest, RepeatedAndTwinShortcutsOpenEqualTabs) {
  Start();
  const Point third = ShowShortcut(&TForm1::RzPanel3);
  Window().Click(third.x + 60, third.y + 11);
  Window().Click(third.x + 60, third.y + 11);
  // Holders show at the same place at the title bar's left, so the first has to go before the next
  // one's corner can be reckoned the same way.
  HideShortcut(&TForm1::RzPanel3);
  const Point fifth = ShowShortcut(&TForm1::RzPanel5);
  Window().Click(fifth.x + 60, fifth.y + 11);

  ASSERT_EQ(Shell().TabCount(), 4);
  ExpectCurrentTab(3);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(Shell().Tabs()[i]->Caption(), "2144小游戏") << i;
    EXPECT_EQ(PageOf(i).navigations, PageOf(1).navigations) << i;
  }
}

TEST_F(ShellShortcutTest, HolderAroundAShortcutActsAsTheTitleBar) {
  Start();
  const Point corner = ShowShortcut(&TForm1::RzPanel1);
  // The shortcut covers rows 0 to 21 from its corner, so row 23 is just below it. The double click
  // restores the maximised window, as one on the title bar does, and opens no tab.
  Window().DoubleClick(corner.x + 60, corner.y + 23);  // on the holder, under the shortcut

  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  EXPECT_EQ(Shell().TabCount(), 1);
}

TEST_F(ShellShortcutTest, NoneShowsInTheRunningProgram) {
  Start();
  // The list takes in the holders as well as the shortcuts, because ShowShortcut has to make both
  // visible.
  for (const ui::TControl* panel : std::vector<const ui::TControl*>{
           Form().RzPanel1, Form().RzPanel2, Form().RzPanel3, Form().RzPanel4, Form().RzPanel5,
           Form().RzPanel6, Form().RzPanel7, Form().Panel5, Form().Panel6, Form().Panel7,
           Form().Panel9, Form().Panel12, Form().Panel13}) {
    EXPECT_FALSE(panel->Visible()) << panel->Name();
  }
  EXPECT_EQ(FaceAt({4, 5}), pixel::kFormColour);
  // This is the middle of a shortcut whose corner is at {4, 5}: 4 + 60 and 5 + 11. With the panels
  // hidden, the click finds no shortcut there.
  Window().Click(64, 16);
  EXPECT_EQ(Shell().TabCount(), 1);
}

}  // namespace
}  // namespace shell_test
