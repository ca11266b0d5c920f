// Finds the control that takes each input of a form's window: keeps the
// capture from a left press to its release, raises enter and leave when the
// control under the pointer changes, makes clicks and double-clicks, and
// moves the keyboard focus between tab stops.
#pragma once

#include "ui/control.h"

namespace ui {

class TForm;

class MouseRouter {
 public:
  explicit MouseRouter(TForm& form) : form_(form) {}

  void Pressed(platform::Button button, int x, int y, int clickCount, unsigned modifiers);
  void Released(platform::Button button, int x, int y, unsigned modifiers);
  void Moved(int x, int y, unsigned modifiers);
  void PointerLeft();
  void KeyPressed(platform::Key key);
  // Compares the control under the pointer with the one seen last, as the
  // message loop does when it has nothing else to do.
  void Idle();
  // The control leaves the form, freed or taken out: drop every reference
  // to it and to the controls inside it.
  void Forget(const TControl* control);

  TControl* Capture() const { return capture_; }
  TControl* Focused() const { return focused_; }
  void SetFocus(TControl* control);

 private:
  TControl* TargetAt(int x, int y) const;
  void UpdateUnderPointer();
  void MoveFocus(bool forward);

  TForm& form_;
  TControl* capture_ = nullptr;
  TControl* clicked_ = nullptr;
  TControl* under_ = nullptr;
  TControl* focused_ = nullptr;
  TControl* current_ = nullptr;  // the control an event is being delivered to
  const TControl* last_press_window_ = nullptr;
  int pointer_x_ = 0;
  int pointer_y_ = 0;
  bool pointer_inside_ = false;
};

}  // namespace ui
