// The desktop platform: GTK 3 windows on the X11 backend and WebKitGTK pages.
#pragma once

#include <memory>

#include "ui/platform.h"

namespace platform::gtk {

// Starts GTK on X11 (the program places its own windows, which only X11
// allows; under Wayland it runs through XWayland). Throws
// std::runtime_error when no X display can be opened. GTK reads no options
// from the command line: the display is the one DISPLAY names.
std::unique_ptr<Platform> MakePlatform();

}  // namespace platform::gtk
