/*
 * Lays the text out with pango, places it in the given box and shows it; the box only serves
 * centring and does not clip.
 */
#include "ui/text_painter.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace ui {

void DrawText(cairo_t* cr, const std::string& text, const TFont& font, int width, int height,
              TextPlacement placement) {
  if (text.empty()) return;
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.Name.c_str());
  // The sign of Height is dropped: -11 and 11 both give 11 pixels, scaled to pango units.
  pango_font_description_set_absolute_size(description, std::abs(font.Height) * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  // Keeps line breaks in the text from starting new lines.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  int x = 0;
  int y = 0;
  if (placement == TextPlacement::Centred) {
    int textWidth = 0;
    int textHeight = 0;
    pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
    // Text wider than the box gets a negative x and overhangs both sides: 120 in 100 starts at
    // -10.
    x = (width - textWidth) / 2;
    y = (height - textHeight) / 2;
  }
  SetSourceColor(cr, font.Color);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(description);
  g_object_unref(layout);
}

}  // namespace ui
