// The window buttons' pictures, the tabs' close crosses and the program icon,
// drawn by code and registered under the names the layout uses.
#pragma once

#include <vector>

#include "ui/graphics.h"

void RegisterShellPictures();
// The program icon at 48, 32 and 24 pixels.
std::vector<ui::TBitmap> MainIcon();
