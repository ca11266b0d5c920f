/*
 * Paints a panel as colour, bevel and centred caption, in that order. The bevel also narrows the
 * area left to aligned children, so changing it lays them out again as well as repainting.
 */
#include "ui/panel.h"

#include "ui/text_painter.h"

namespace ui {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

void TPanel::SetBevelOuter(TBevelCut bevel) {
  bevel_outer_ = bevel;
  Realign();
  Invalidate();
}

platform::Rect TPanel::AlignRect() const {
  const int inset = bevel_outer_ == TBevelCut::bvNone ? 0 : bevel_width_;
  // With a bevel 1 pixel wide, a 185 by 41 panel leaves 183 by 39 pixels at (1, 1).
  return {inset, inset, Width() - 2 * inset, Height() - 2 * inset};
}

void DrawBevel(cairo_t* cr, int width, int height, TBevelCut bevel) {
  if (bevel == TBevelCut::bvNone || width <= 0 || height <= 0) return;
  const bool raised = bevel == TBevelCut::bvRaised;
  SetSourceColor(cr, raised ? clBtnHighlight : clBtnShadow);
  cairo_rectangle(cr, 0, 0, width, 1);
  cairo_rectangle(cr, 0, 0, 1, height);
  cairo_fill(cr);
  SetSourceColor(cr, raised ? clBtnShadow : clBtnHighlight);
  cairo_rectangle(cr, 0, height - 1, width, 1);
  // The second fill covers the first where they meet, at the top right and bottom left corners.
  cairo_rectangle(cr, width - 1, 0, 1, height);
  cairo_fill(cr);
}

void TPanel::Paint(cairo_t* cr) {
  SetSourceColor(cr, ShownColor());
  cairo_paint(cr);
  DrawBevel(cr, Width(), Height(), bevel_outer_);
  DrawText(cr, Caption(), Font(), Width(), Height(), TextPlacement::Centred);
}

}  // namespace ui
