// Pictures compiled into the program, found by name from the layout.
#pragma once

#include <string>

#include "ui/graphics.h"

namespace ui {

void RegisterPicture(const std::string& name, const TBitmap& picture);
// The picture of that name, or EReadError.
const TBitmap& FindPicture(const std::string& name);

}  // namespace ui
