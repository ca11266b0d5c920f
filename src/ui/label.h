// A windowless line of text, left-aligned at its top edge and clipped to
// its fixed size.
#pragma once

#include "ui/control.h"

namespace ui {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);

  bool AutoSize() const { return false; }
  void Paint(cairo_t* cr) override;
};

}  // namespace ui
