// A panel with a choice of outer border and an optional transparent face.
#pragma once

#include "ui/win_control.h"

namespace ui {

enum class TFrameStyle { fsNone, fsFlat, fsFlatRounded };

class TRzPanel : public TWinControl {
 public:
  explicit TRzPanel(TComponent* owner);

  TFrameStyle BorderOuter() const { return border_outer_; }
  void SetBorderOuter(TFrameStyle style);
  // While transparent the panel paints no background: its parent shows through.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  void Paint(cairo_t* cr) override;

 private:
  TFrameStyle border_outer_ = TFrameStyle::fsNone;
  bool transparent_ = false;
};

}  // namespace ui
