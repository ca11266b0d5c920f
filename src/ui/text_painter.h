// Draws one line of text with pango in a control's font.
#pragma once

#include <cairo.h>

#include <string>

#include "ui/graphics.h"

namespace ui {

enum class TextPlacement { TopLeft, Centred };

void DrawText(cairo_t* cr, const std::string& text, const TFont& font, int width, int height,
              TextPlacement placement);

}  // namespace ui
