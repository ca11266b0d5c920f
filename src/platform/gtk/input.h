// Translation of GDK input into the platform's buttons, keys and modifier
// bits, and the double-click rule applied to raw presses.
#pragma once

#include <gdk/gdk.h>

#include <optional>

#include "ui/platform.h"

namespace platform::gtk {

std::optional<Button> ButtonOf(guint gdkButton);
Key KeyOf(guint keyval);

// The modifier and held-button bits of a GDK state. X reports the state as
// it was before the event; these give it as it is after the event, with the
// pressed button held and the released one not, the way the library expects.
unsigned ModifiersOf(guint state);
unsigned ModifiersAfterPress(guint state, Button pressed);
unsigned ModifiersAfterRelease(guint state, Button released);

// Decides the click count of each press: 2 when it is the second press of a
// double-click (same button, within the desktop's double-click time and
// distance of a single press), else 1. A third quick press starts anew.
class DoubleClickDetector {
 public:
  int ClickCount(Button button, guint32 time, int rootX, int rootY);

 private:
  struct Press {
    Button button;
    guint32 time;
    int x;
    int y;
    int clickCount;
  };
  bool CompletesDoubleClick(const Press& press) const;

  std::optional<Press> last_;
};

}  // namespace platform::gtk
