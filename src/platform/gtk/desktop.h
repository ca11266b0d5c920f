// Facts of and messages to the desktop as a whole.
#pragma once

#include <string>

#include "ui/platform.h"

namespace platform::gtk {

// The primary monitor's size, or the first monitor's where none is primary.
Size PrimaryMonitorSize();

// A modal error box with a stop icon and an OK button; returns once closed.
void RunErrorBox(const std::string& text, const std::string& caption);

}  // namespace platform::gtk
