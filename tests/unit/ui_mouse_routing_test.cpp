// Input at window pixels and the controls it reaches: capture, windowless
// labels, clicks and double-clicks, enter and leave, controls freed while
// the router still knows them, and the keyboard focus of image buttons.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/image_button.h"
#include "ui/label.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

using platform::Button;
using platform::Key;
using platform::Rect;
using platform::headless::Point;

// Sends pointer and key input to a headless window and checks which controls hear of it, in what
// order and at what coordinates. The fixture builds one form and hooks handlers that write each
// event as a line into a shared log. A test then feeds in input at window pixels, and taking the
// log both returns the lines and empties it, so table-driven tests compare one step at a time.
// Expected coordinates are relative to the control that receives the event. The later tests free
// controls in the middle of a gesture and read the router's focus after clicks and keys.
std::string ButtonName(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft:
      return "left";
    case TMouseButton::mbRight:
      return "right";
    default:
      return "middle";
  }
}

std::string At(int x, int y) { return " " + std::to_string(x) + "," + std::to_string(y); }

// The events of watched controls as short lines, such as "panel down left 5,6".
class EventLog {
 public:
  // Each event holds a single handler, so a test that assigns OnClick itself replaces the logging
  // one. The name is captured by copy because the strings handed out by Watched() are gone once
  // the loop over them ends.
  void Clicks(TControl& control, const std::string& name) {
    control.OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState s, int x, int y) {
      // Only a press can carry the " double" suffix; the handler for releases ignores the shift
      // state.
      lines.push_back(name + " down " + ButtonName(b) + At(x, y) + (s & ssDouble ? " double" : ""));
    };
    control.OnMouseUp = [this, name](TObject*, TMouseButton b, TShiftState, int x, int y) {
      lines.push_back(name + " up " + ButtonName(b) + At(x, y));
    };
    control.OnClick = [this, name](TObject*) { lines.push_back(name + " click"); };
    control.OnDblClick = [this, name](TObject*) { lines.push_back(name + " dblclick"); };
  }
  void Moves(TControl& control, const std::string& name) {
    control.OnMouseMove = [this, name](TObject*, TShiftState, int x, int y) {
      lines.push_back(name + " move" + At(x, y));
    };
  }
  void Hover(TControl& control, const std::string& name) {
    control.OnMouseEnter = [this, name](TObject*) { lines.push_back(name + " enter"); };
    control.OnMouseLeave = [this, name](TObject*) { lines.push_back(name + " leave"); };
  }
  // Leaves the log empty, so that in a loop each case sees only the lines of its own input.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
};

// A form with a panel at (10, 10) holding a label and two image buttons.
class MouseRoutingTest : public UiTest {
 protected:
  MouseRoutingTest()
      : form_(MakeForm(400, 300)),
        window_(WindowOf(form_)),
        panel_(AddPanel(form_, {10, 10, 200, 100})),
        label_(Add<TLabel>(panel_, {20, 20, 60, 13})),
        button_(Add<TsuiImageButton>(panel_, {120, 20, 30, 20})),
        secondButton_(Add<TsuiImageButton>(panel_, {160, 20, 30, 20})) {
    // The log is the last member to be built, so it is first usable here in the body, not in the
    // initialisers above.
    for (auto [control, name] : Watched()) log_.Clicks(*control, name);
  }

  template <typename T>
  static T& Add(TWinControl& parent, Rect bounds) {
    // The form is the owner while the parent is the control it sits in, the same split that
    // AddPanel makes.
    auto* control = new T(parent.ParentForm());
    control->SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    control->SetParent(&parent);
    return *control;
  }

  std::vector<std::pair<TControl*, std::string>> Watched() {
    // The second image button is left out, so its events never show up in an expected list.
    return {{&form_, "form"}, {&panel_, "panel"}, {&label_, "label"}, {&button_, "button"}};
  }

  static std::vector<std::string> ClickLines(const std::string& name, int x, int y) {
    // The lines of one full left click whose press and release hit the same point, in the order
    // they must come.
    return {name + " down left" + At(x, y), name + " up left" + At(x, y), name + " click"};
  }

  // The initialisers build on each other, so this order matters: the window and the panel need the
  // form, and the label and the buttons need the panel.
  TForm& form_;
  HeadlessWindow& window_;
  TPanel& panel_;
  TLabel& label_;
  TsuiImageButton& button_;
  TsuiImageButton& secondButton_;
  EventLog log_;
};

TEST_F(MouseRoutingTest, APressedControlTakesEverythingUntilTheRelease) {
  log_.Moves(panel_, "panel");
  window_.Press(Button::Left, 50, 50);
  // Far outside the panel, yet still reported in its coordinates: (-20, 350) less the panel's
  // origin (10, 10) is (-30, 340). The release at (500, 400) even lies beyond the 400 by 300 form.
  // It brings an up but no click, as it is off the panel.
  window_.Move(-20, 350);
  window_.Release(Button::Left, 500, 400);
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"panel down left 40,40", "panel move -30,340",
                                                   "panel up left 490,390"}));
}

TEST_F(MouseRoutingTest, APressGoesToTheControlOverThePoint) {
  struct Case {
    const char* where;
    int x, y;
    bool labelVisible;
    std::vector<std::string> lines;
  };
  // The label starts at (20, 20) in the panel and so at (30, 30) in the window, which turns (35,
  // 32) into (5, 2). With the label hidden the same point belongs to the panel, as (25, 22).
  const Case cases[] = {
      {"label", 35, 32, true, ClickLines("label", 5, 2)},
      {"hidden label", 35, 32, false, ClickLines("panel", 25, 22)},
      {"panel", 100, 90, true, ClickLines("panel", 90, 80)},
      {"image button", 135, 35, true, ClickLines("button", 5, 5)},
      {"form", 300, 200, true, ClickLines("form", 300, 200)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // Set for every case, since the label outlives the loop round and would otherwise stay hidden
    // after the second one.
    label_.SetVisible(c.labelVisible);
    window_.Click(c.x, c.y);
    EXPECT_EQ(log_.Take(), c.lines);
  }
}

TEST_F(MouseRoutingTest, ADragStartedOnThePanelKeepsReachingItOverTheLabel) {
  log_.Moves(panel_, "panel");
  log_.Moves(label_, "label");
  // The end point lies on the label, which covers x 30 to 89 and y 30 to 42 of the window. Without
  // the capture the last events would go there.
  window_.Drag({100, 90}, {40, 35});
  const std::vector<std::string> lines = log_.Take();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // leaves open how many moves the drag is made of.
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("panel ", 0), 0u) << line;
  // Has to stop the test when it fails, because the next check reads the line before the last.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.end()[-2], "panel up left 30,25");
  // The release is over the label but still within the panel's bounds, and that is enough for a
  // click.
  EXPECT_EQ(lines.back(), "panel click");
}

TEST_F(MouseRoutingTest, DoubleClickComesInTheLibrarysOrder) {
  struct Case {
    const char* name;
    Point at;
    std::vector<std::string> lines;
  };
  // The second press raises the double-click before its own down line, and the second release
  // raises no further click. A handler for OnDblClick therefore runs before the OnMouseDown marked
  // as double.
  const Case cases[] = {
      {"panel",
       {100, 90},
       {"panel down left 90,80", "panel up left 90,80", "panel click", "panel dblclick",
        "panel down left 90,80 double", "panel up left 90,80"}},
      {"label",
       {35, 32},
       {"label down left 5,2", "label up left 5,2", "label click", "label dblclick",
        "label down left 5,2 double", "label up left 5,2"}},
      // An image button takes no double-click: the second press is one more click.
      {"image button",
       {135, 35},
       {"button down left 5,5", "button up left 5,5", "button click", "button down left 5,5",
        "button up left 5,5", "button click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_.DoubleClick(c.at.x, c.at.y);
    EXPECT_EQ(log_.Take(), c.lines);
  }
}

TEST_F(MouseRoutingTest, QuickPressesInTwoWindowsAreTwoClicks) {
  // Starts at x 210, exactly where the first panel ends, so the two presses below are only 7
  // pixels apart but land in different controls.
  TPanel& beside = AddPanel(form_, {210, 10, 100, 100});
  log_.Clicks(beside, "beside");
  window_.Click(205, 50);
  window_.Press(Button::Left, 212, 50, 2, platform::kLeftHeld);
  window_.Release(Button::Left, 212, 50);
  // Had the two presses been paired, a dblclick line and the " double" suffix would appear for the
  // second panel.
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"panel down left 195,40", "panel up left 195,40",
                                                   "panel click", "beside down left 2,40",
                                                   "beside up left 2,40", "beside click"}));
}

TEST_F(MouseRoutingTest, AClickNeedsPressAndReleaseOnTheSameControl) {
  struct Case {
    const char* name;
    Button button;
    Point from;
    Point to;
    std::vector<std::string> lines;
  };
  // What counts is whether the release falls inside the bounds of the pressed control. The form
  // gets its click even with the pointer over the panel, because the panel lies inside the form,
  // while the panel gets none for a release at (300, 200). The right and middle buttons give down
  // and up but no click, even when released in place.
  const Case cases[] = {
      {"inside the panel",
       Button::Left,
       {50, 80},
       {60, 90},
       {"panel down left 40,70", "panel up left 50,80", "panel click"}},
      {"released outside the panel",
       Button::Left,
       {50, 80},
       {300, 200},
       {"panel down left 40,70", "panel up left 290,190"}},
      {"pressed on the form, released on the panel",
       Button::Left,
       {300, 200},
       {50, 80},
       {"form down left 300,200", "form up left 50,80", "form click"}},
      {"released off the button",
       Button::Left,
       {135, 35},
       {100, 90},
       {"button down left 5,5", "button up left -30,60"}},
      {"right button",
       Button::Right,
       {50, 80},
       {50, 80},
       {"panel down right 40,70", "panel up right 40,70"}},
      {"middle button",
       Button::Middle,
       {50, 80},
       {60, 90},
       {"panel down middle 40,70", "panel up middle 50,80"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_.Move(c.from.x, c.from.y);
    window_.Press(c.button, c.from.x, c.from.y);
    window_.Move(c.to.x, c.to.y);
    window_.Release(c.button, c.to.x, c.to.y);
    EXPECT_EQ(log_.Take(), c.lines);
  }
}

TEST_F(MouseRoutingTest, EnterAndLeaveFollowTheControlUnderThePointer) {
  // Hooked up before the first move, so that the very first enter is logged too.
  for (auto [control, name] : Watched()) log_.Hover(*control, name);
  struct Step {
    const char* name;
    int x, y;  // x < 0: the pointer leaves the window
    std::vector<std::string> lines;
  };
  // The steps build on one another: each starts where the pointer was left by the one before. The
  // leave comes before the enter, and going onto a child counts as leaving its parent. A move
  // inside the same control gives no line at all.
  const Step steps[] = {
      {"onto the form", 300, 200, {"form enter"}},
      {"onto the panel", 100, 90, {"form leave", "panel enter"}},
      {"onto its button", 135, 35, {"panel leave", "button enter"}},
      {"within the button", 140, 40, {}},
      {"onto the label", 35, 32, {"button leave", "label enter"}},
      {"back onto the panel", 100, 90, {"label leave", "panel enter"}},
      {"out of the window", -1, -1, {"panel leave"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.x < 0) {
      window_.Leave();
    } else {
      window_.Move(step.x, step.y);
    }
    EXPECT_EQ(log_.Take(), step.lines);
  }
}

// Frees a control through a pointer to the variable that holds it, touching
// nothing of a handler that may be running inside it.
void Free(TControl** slot) { delete std::exchange(*slot, nullptr); }

TEST_F(MouseRoutingTest, AControlFreedWhileTheRouterKnowsItCausesNoCrash) {
  struct Case {
    const char* name;
    bool imageButton;
    std::function<void(HeadlessWindow&, TControl** doomed)> scenario;
  };
  // The doomed control covers x 40 to 69 and y 70 to 89 of the window, so (45, 75), (46, 76) and
  // (50, 80) all hit the spot where it is or was. Every scenario must free it exactly once and
  // leave no button pressed.
  const Case cases[] = {
      {"under the pointer", true,
       [](HeadlessWindow& w, TControl** doomed) {
         w.Move(45, 75);
         Free(doomed);
         w.Move(46, 76);
       }},
      {"holding the capture", true,
       [](HeadlessWindow& w, TControl** doomed) {
         w.Move(45, 75);
         w.Press(Button::Left, 45, 75);
         Free(doomed);
         w.Move(50, 80);
         w.Release(Button::Left, 50, 80);
       }},
      {"holding the focus", true,
       [](HeadlessWindow& w, TControl** doomed) {
         w.Click(45, 75);
         Free(doomed);
         w.PressKey(Key::Space);
         w.PressKey(Key::Tab);
       }},
      {"by its own OnMouseDown", true,
       [](HeadlessWindow& w, TControl** doomed) {
         (*doomed)->OnMouseDown = [doomed](TObject*, TMouseButton, TShiftState, int, int) {
           // Deleting the control also destroys this running handler and what it captured. Free
           // has its own copy of the pointer to the variable, and nothing is read from the handler
           // afterwards.
           Free(doomed);
         };
         w.Click(45, 75);
       }},
      {"by its own OnMouseUp", true,
       [](HeadlessWindow& w, TControl** doomed) {
         (*doomed)->OnMouseUp = [doomed](TObject*, TMouseButton, TShiftState, int, int) {
           Free(doomed);
         };
         w.Click(45, 75);
       }},
      {"by its own OnClick", true,
       [](HeadlessWindow& w, TControl** doomed) {
         (*doomed)->OnClick = [doomed](TObject*) { Free(doomed); };
         w.Click(45, 75);
       }},
      {"by its own OnDblClick", false,
       [](HeadlessWindow& w, TControl** doomed) {
         (*doomed)->OnDblClick = [doomed](TObject*) { Free(doomed); };
         w.DoubleClick(45, 75);
       }},
      {"after leaving its parent under the pointer", true,
       [](HeadlessWindow& w, TControl** doomed) {
         w.Move(45, 75);
         w.Press(Button::Left, 45, 75);
         (*doomed)->SetParent(nullptr);
         Free(doomed);
         w.Move(50, 80);
         w.Release(Button::Left, 50, 80);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPanel& holder = AddPanel(panel_, {20, 50, 100, 40});
    const Rect bounds{10, 10, 30, 20};
    // The two branches give pointers to different classes, so one is cast to the common base. The
    // double-click case needs the panel, since an image button never raises OnDblClick.
    TControl* doomed = c.imageButton ? static_cast<TControl*>(&Add<TsuiImageButton>(holder, bounds))
                                     : &AddPanel(holder, bounds);
    c.scenario(window_, &doomed);
    // Also proves that the scenario did its work: had the handler never run, the pointer would
    // still be set.
    EXPECT_EQ(doomed, nullptr);
    EXPECT_TRUE(holder.Controls().empty());

    // The router goes on as if the control had never been there.
    log_.Take();
    log_.Clicks(holder, "holder");
    // The same point as before now belongs to the holder, at (15, 15). A capture or a pending
    // press left over from the freed control would change these lines.
    window_.Click(45, 75);
    EXPECT_EQ(log_.Take(), ClickLines("holder", 15, 15));
    delete &holder;
  }
}

TEST_F(MouseRoutingTest, FreeingAParentForgetsTheChildUnderThePointer) {
  TPanel& holder = AddPanel(panel_, {20, 50, 100, 40});
  Add<TsuiImageButton>(holder, {10, 10, 30, 20});
  log_.Hover(panel_, "panel");
  window_.Move(45, 75);
  window_.Press(Button::Left, 45, 75);
  // At this moment the button inside the holder is both under the pointer and holding the capture.
  delete &holder;
  window_.Release(Button::Left, 45, 75);
  // With the capture gone the release goes to the panel, at (35, 65). There is no click, as the
  // press was not the panel's, and the enter follows after the up.
  EXPECT_EQ(log_.Take(), (std::vector<std::string>{"panel up left 35,65", "panel enter"}));
}

TEST_F(MouseRoutingTest, AFocusedImageButtonClicksOnSpaceAndEnter) {
  int clicks = 0;
  button_.OnClick = [&](TObject*) { ++clicks; };
  // The click gives the button the focus and is itself the first of the three clicks counted.
  window_.Click(135, 35);
  EXPECT_EQ(form_.Router().Focused(), &button_);
  for (Key key : {Key::Space, Key::Enter}) {
    // Compared with the count just before the key, so that a failure with Space does not show up
    // again as one with Enter.
    const int before = clicks;
    window_.PressKey(key);
    EXPECT_EQ(clicks, before + 1);
  }
  // Any other key must leave the count alone: one click by mouse, one by Space and one by Enter
  // make 3.
  window_.PressKey(Key::Other);
  EXPECT_EQ(clicks, 3);
}

TEST_F(MouseRoutingTest, TabMovesTheFocusToTheNextImageButton) {
  int secondClicks = 0;
  secondButton_.OnClick = [&](TObject*) { ++secondClicks; };
  window_.Click(135, 35);
  // Tab goes from the first button to the second and then wraps round to the first, passing over
  // the panel and the label. BackTab wraps the other way, from the first to the second.
  const std::pair<Key, TControl*> steps[] = {
      {Key::Tab, &secondButton_}, {Key::Tab, &button_}, {Key::BackTab, &secondButton_}};
  for (auto [key, focused] : steps) {
    window_.PressKey(key);
    EXPECT_EQ(form_.Router().Focused(), focused);
  }
  // Shows that the keys follow the focus: Space now clicks the second button, though the mouse
  // only ever clicked the first.
  window_.PressKey(Key::Space);
  EXPECT_EQ(secondClicks, 1);
}

}  // namespace
}  // namespace ui::test
