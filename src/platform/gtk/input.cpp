/*
 * Maps GDK buttons, keys and state bits to the platform's own through fixed tables, and counts
 * clicks by comparing each press with the one before. The detector keeps just that last press, so
 * presses must reach it in the order they happened.
 */
#include "platform/gtk/input.h"

#include <gtk/gtk.h>

#include <cstdlib>

namespace platform::gtk {
namespace {

int IntSetting(const char* name) {
  int value = 0;
  g_object_get(gtk_settings_get_default(), name, &value, nullptr);
  return value;
}

}  // namespace

std::optional<Button> ButtonOf(guint gdkButton) {
  switch (gdkButton) {
    case GDK_BUTTON_PRIMARY:
      return Button::Left;
    case GDK_BUTTON_SECONDARY:
      return Button::Right;
    case GDK_BUTTON_MIDDLE:
      return Button::Middle;
    default:
      return std::nullopt;
  }
}

Key KeyOf(guint keyval) {
  switch (keyval) {
    case GDK_KEY_space:
      return Key::Space;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
      return Key::Enter;
    case GDK_KEY_Tab:
      return Key::Tab;
    // Shift+Tab arrives under X as this key value of its own, not as Tab with Shift.
    case GDK_KEY_ISO_Left_Tab:
      return Key::BackTab;
    default:
      return Key::Other;
  }
}

unsigned ModifiersOf(guint state) {
  struct Bit {
    guint gdk;
    unsigned platform;
  };
  // GDK numbers the middle button 2 and the right one 3, hence the crossed pairs.
  static constexpr Bit kBits[] = {
      {GDK_SHIFT_MASK, kShift},       {GDK_CONTROL_MASK, kCtrl},
      {GDK_MOD1_MASK, kAlt},          {GDK_BUTTON1_MASK, kLeftHeld},
      {GDK_BUTTON3_MASK, kRightHeld}, {GDK_BUTTON2_MASK, kMiddleHeld},
  };
  unsigned modifiers = 0;
  for (const Bit& bit : kBits) {
    if (state & bit.gdk) modifiers |= bit.platform;
  }
  return modifiers;
}

unsigned ModifiersAfterPress(guint state, Button pressed) {
  return ModifiersOf(state) | HeldBitOf(pressed);
}

unsigned ModifiersAfterRelease(guint state, Button released) {
  return ModifiersOf(state) & ~HeldBitOf(released);
}

int DoubleClickDetector::ClickCount(Button button, guint32 time, int rootX, int rootY) {
  Press press{button, time, rootX, rootY, 1};
  if (CompletesDoubleClick(press)) press.clickCount = 2;
  // Stored with its count: after a double-click last_ holds 2, so the next press cannot complete
  // another and counts as 1.
  last_ = press;
  return press.clickCount;
}

bool DoubleClickDetector::CompletesDoubleClick(const Press& press) const {
  if (!last_ || last_->clickCount != 1 || last_->button != press.button) return false;
  // Unsigned subtraction stays right when the 32-bit millisecond clock wraps: from 0xFFFFFFF0 to
  // 0x10 is 32 ms.
  const guint32 elapsed = press.time - last_->time;
  const int distance = IntSetting("gtk-double-click-distance");
  // The distance holds for each axis separately: with a setting of 5, a shift of (5, 5) still
  // counts and (6, 0) does not.
  return elapsed <= static_cast<guint32>(IntSetting("gtk-double-click-time")) &&
         std::abs(press.x - last_->x) <= distance && std::abs(press.y - last_->y) <= distance;
}

}  // namespace platform::gtk
