/*
 * Asks the installed platform at each call and caches nothing, so a platform must be installed
 * first.
 */
#include "ui/screen.h"

#include "ui/platform.h"

namespace ui {

namespace {
TScreen the_screen;
}

TScreen* Screen = &the_screen;

int TScreen::Width() const { return platform::Current().PrimaryScreenSize().width; }

int TScreen::Height() const { return platform::Current().PrimaryScreenSize().height; }

}  // namespace ui
