// A plain panel: its colour, an optional bevel, a centred caption.
#pragma once

#include "ui/win_control.h"

namespace ui {

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TBevelCut bevel);
  int BevelWidth() const { return bevel_width_; }

  platform::Rect AlignRect() const override;
  void Paint(cairo_t* cr) override;

 private:
  TBevelCut bevel_outer_ = TBevelCut::bvRaised;
  int bevel_width_ = 1;
};

// Draws a one-pixel frame: light along the top and left, dark along the
// bottom and right (swapped for a lowered one).
void DrawBevel(cairo_t* cr, int width, int height, TBevelCut bevel);

}  // namespace ui
