// A window region as the library's own value: the pixel spans of each row.
#pragma once

#include <memory>

#include "ui/platform.h"

namespace ui {

struct Region {
  platform::Shape spans;
  bool Contains(int x, int y) const;
};

// The rounded rectangle from (left, top) to (right, bottom), exclusive, whose
// corners follow an ellipse ellipseWidth wide and ellipseHeight high: a
// corner pixel belongs to it when its centre lies inside the ellipse that
// runs through the centres of the corner's outermost pixels.
Region RoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                       int ellipseHeight);

}  // namespace ui
