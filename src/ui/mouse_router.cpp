/*
 * Turns window-level pointer and key input into calls on single controls. A left press captures
 * its control, so moves and the release go there until the button is up, while hover follows the
 * pointer's last position on its own. Handlers may free controls while these methods run, so
 * stored pointers are checked again after a handler, and Forget must be told of a control before
 * it goes.
 */
#include "ui/mouse_router.h"

#include <vector>

#include "ui/form.h"

namespace ui {
namespace {

TMouseButton ToMouseButton(platform::Button button) {
  switch (button) {
    case platform::Button::Left:
      return TMouseButton::mbLeft;
    case platform::Button::Right:
      return TMouseButton::mbRight;
    default:
      return TMouseButton::mbMiddle;
  }
}

TShiftState ToShift(unsigned modifiers) {
  TShiftState shift = 0;
  if (modifiers & platform::kShift) shift |= ssShift;
  if (modifiers & platform::kCtrl) shift |= ssCtrl;
  if (modifiers & platform::kAlt) shift |= ssAlt;
  if (modifiers & platform::kLeftHeld) shift |= ssLeft;
  if (modifiers & platform::kRightHeld) shift |= ssRight;
  if (modifiers & platform::kMiddleHeld) shift |= ssMiddle;
  return shift;
}

// Converts window coordinates to the control's own; under capture they can be negative or beyond
// its size.
TPoint Local(const TControl* control, int x, int y) {
  const TPoint origin = control->WindowOrigin();
  return {x - origin.X, y - origin.Y};
}

// The windowed control whose window a press at control lands in.
const TControl* WindowHolding(const TControl* control) {
  return control->IsWindowed() ? control : control->Parent();
}

// Whether control is root or lies inside it.
bool Within(const TControl* control, const TControl* root) {
  for (const TControl* c = control; c != nullptr; c = c->Parent()) {
    if (c == root) return true;
  }
  return false;
}

// Goes depth first, a control ahead of its children. A hidden or disabled container leaves out its
// whole subtree.
void CollectTabStops(TWinControl* parent, std::vector<TControl*>& stops) {
  for (TControl* c : parent->Controls()) {
    if (!c->Showing() || !c->Enabled()) continue;
    if (c->IsTabStop()) stops.push_back(c);
    if (c->IsWindowed()) CollectTabStops(static_cast<TWinControl*>(c), stops);
  }
}

}  // namespace

TControl* MouseRouter::TargetAt(int x, int y) const {
  if (capture_ != nullptr) return capture_;
  return form_.ControlAt(x, y, nullptr);
}

void MouseRouter::Pressed(platform::Button button, int x, int y, int clickCount,
                          unsigned modifiers) {
  TControl* target = TargetAt(x, y);
  const TMouseButton mouseButton = ToMouseButton(button);
  // A second quick press makes a double-click only in the window the first
  // one was in: two quick presses on two tabs select the second one.
  const TControl* window = WindowHolding(target);
  const bool isDouble =
      clickCount >= 2 && window == last_press_window_ && target->TakesDoubleClicks();
  last_press_window_ = window;
  if (mouseButton == TMouseButton::mbLeft) {
    if (target->IsTabStop()) SetFocus(target);
    capture_ = target;
    // Null on a double-click, so the release that follows gives no extra Click.
    clicked_ = isDouble ? nullptr : target;
  }
  const TPoint p = Local(target, x, y);
  TShiftState shift = ToShift(modifiers);
  // Forget sets this to null if a handler frees the target, which is how the check after DblClick
  // notices.
  current_ = target;
  if (isDouble && mouseButton == TMouseButton::mbLeft) {
    shift |= ssDouble;
    target->DblClick();
    if (current_ == nullptr) return;  // the handler freed the control
  }
  target->MouseDown(mouseButton, shift, p.X, p.Y);
  current_ = nullptr;
}

void MouseRouter::Released(platform::Button button, int x, int y, unsigned modifiers) {
  TControl* target = TargetAt(x, y);
  const TMouseButton mouseButton = ToMouseButton(button);
  const TPoint p = Local(target, x, y);
  bool clicks = false;
  if (mouseButton == TMouseButton::mbLeft) {
    // The target was looked up above while capture still held, so the release reaches the control
    // that took the press.
    capture_ = nullptr;
    // With origin (100, 50) and width 75, a release at x 180 gives p.X 80, which is outside, so no
    // click follows.
    const bool inside = p.X >= 0 && p.Y >= 0 && p.X < target->Width() && p.Y < target->Height();
    clicks = clicked_ == target && inside;
    clicked_ = nullptr;
  }
  current_ = target;
  target->MouseUp(mouseButton, ToShift(modifiers), p.X, p.Y);
  if (clicks && current_ != nullptr) target->Click();  // unless MouseUp freed it
  current_ = nullptr;
  UpdateUnderPointer();
}

void MouseRouter::Moved(int x, int y, unsigned modifiers) {
  pointer_x_ = x;
  pointer_y_ = y;
  pointer_inside_ = true;
  TControl* target = TargetAt(x, y);
  const TPoint p = Local(target, x, y);
  target->MouseMove(ToShift(modifiers), p.X, p.Y);
  UpdateUnderPointer();
}

void MouseRouter::PointerLeft() {
  pointer_inside_ = false;
  UpdateUnderPointer();
}

// A control can move, hide or appear under a resting pointer, so hover is checked without a move
// as well.
void MouseRouter::Idle() { UpdateUnderPointer(); }

void MouseRouter::UpdateUnderPointer() {
  // Capture is ignored here, so a held button still gets MouseLeave when the pointer is dragged
  // off it.
  TControl* now = pointer_inside_ ? form_.ControlAt(pointer_x_, pointer_y_, nullptr) : nullptr;
  if (now == under_) return;
  TControl* old = under_;
  // Stored before the handlers run, so a nested call compares with the new control.
  under_ = now;
  form_.NativeWindow().SetPointerShape(now != nullptr && now->Cursor() == crHandPoint
                                           ? platform::PointerShape::Hand
                                           : platform::PointerShape::Arrow);
  if (old != nullptr) old->MouseLeave();
  // MouseLeave may have freed the new control or changed what is hovered; then no MouseEnter is
  // sent from here.
  if (under_ != nullptr && under_ == now) now->MouseEnter();
}

void MouseRouter::KeyPressed(platform::Key key) {
  switch (key) {
    case platform::Key::Space:
    case platform::Key::Enter:
      // A control that no longer shows, such as a window button hidden by
      // its own click, takes no keys.
      if (focused_ != nullptr && focused_->Showing()) focused_->KeyClick();
      break;
    case platform::Key::Tab:
      MoveFocus(true);
      break;
    case platform::Key::BackTab:
      MoveFocus(false);
      break;
    default:
      break;
  }
}

void MouseRouter::SetFocus(TControl* control) {
  if (focused_ == control) return;
  TControl* old = focused_;
  // Stored before either control is told, so both see the new focus in place.
  focused_ = control;
  if (old != nullptr) old->FocusChanged(false);
  if (control != nullptr) control->FocusChanged(true);
}

void MouseRouter::MoveFocus(bool forward) {
  std::vector<TControl*> stops;
  CollectTabStops(&form_, stops);
  if (stops.empty()) return;
  int index = -1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == focused_) index = static_cast<int>(i);
  }
  const int count = static_cast<int>(stops.size());
  // With 3 stops, back from 0 gives (0 + 2) % 3 = 2 and forward from 2 gives 0; adding count - 1
  // avoids a negative remainder. When no stop has the focus, it starts at the first or the last.
  const int next =
      index < 0 ? (forward ? 0 : count - 1) : (index + (forward ? 1 : count - 1)) % count;
  SetFocus(stops[next]);
}

// Clears the stored pointers to the control or to anything inside it. Call it while the parent
// links still stand, as Within follows them.
void MouseRouter::Forget(const TControl* control) {
  for (TControl** held : {&capture_, &clicked_, &under_, &focused_, &current_}) {
    if (Within(*held, control)) *held = nullptr;
  }
  if (Within(last_press_window_, control)) last_press_window_ = nullptr;
}

}  // namespace ui
