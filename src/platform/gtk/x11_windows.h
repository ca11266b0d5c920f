// Top-level windows of the X display, looked up by class and title the way
// the program looks for the desktop's panel and other programs' windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/platform.h"

namespace platform::gtk {

// The X window id of the first matching top-level window, 0 for none.
// className "Shell_TrayWnd" stands for the desktop's panel: a window of the
// dock type, whatever its title; any other class is matched against
// WM_CLASS and, when windowName is given, the title as well.
uintptr_t FindTopLevelWindow(const std::string& className, const std::string* windowName);

// The window's rectangle in root coordinates; nullopt when it is gone.
std::optional<Rect> RootRectOf(uintptr_t window);

}  // namespace platform::gtk
