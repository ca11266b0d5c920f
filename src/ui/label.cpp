/*
 * Paints a label by filling its area with the shown colour and drawing the caption over it.
 */
#include "ui/label.h"

#include "ui/text_painter.h"

namespace ui {

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  SetParentColor(true);
  SetBounds(0, 0, 65, 13);
}

void TLabel::Paint(cairo_t* cr) {
  SetSourceColor(cr, ShownColor());
  cairo_paint(cr);
  DrawText(cr, Caption(), Font(), Width(), Height(), TextPlacement::TopLeft);
}

}  // namespace ui
