/*
 * Paints in layers: the background unless transparent, then the border, then the caption. The
 * border takes no room from aligned children, so the setters only repaint.
 */
#include "ui/rz_panel.h"

#include "ui/text_painter.h"

namespace ui {
namespace {

constexpr TColor kFlatBorderColor = 0xA0A0A0;

// A one-pixel frame whose corner pixels are left out.
void DrawFlatRoundedBorder(cairo_t* cr, int width, int height) {
  SetSourceColor(cr, kFlatBorderColor);
  // Each strip stops one pixel short of both ends: at width 10 the top one covers x = 1 to 8,
  // leaving 0 and 9 to the background.
  cairo_rectangle(cr, 1, 0, width - 2, 1);
  cairo_rectangle(cr, 1, height - 1, width - 2, 1);
  cairo_rectangle(cr, 0, 1, 1, height - 2);
  cairo_rectangle(cr, width - 1, 1, 1, height - 2);
  cairo_fill(cr);
}

}  // namespace

TRzPanel::TRzPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TRzPanel::SetBorderOuter(TFrameStyle style) {
  border_outer_ = style;
  Invalidate();
}

void TRzPanel::SetTransparent(bool transparent) {
  if (transparent_ == transparent) return;
  transparent_ = transparent;
  Invalidate();
}

void TRzPanel::Paint(cairo_t* cr) {
  if (!transparent_) {
    SetSourceColor(cr, ShownColor());
    cairo_paint(cr);
  }
  // Above 2 pixels each way, every strip keeps a length of at least 1.
  if (border_outer_ == TFrameStyle::fsFlatRounded && Width() > 2 && Height() > 2) {
    DrawFlatRoundedBorder(cr, Width(), Height());
  }
  DrawText(cr, Caption(), Font(), Width(), Height(), TextPlacement::Centred);
}

}  // namespace ui
