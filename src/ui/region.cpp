#include "ui/region.h"

#include <algorithm>

namespace ui {
namespace {

// Pixels of one row to leave out at each end, for row r of a corner that
// is rx by ry pixels (r counted from the outer edge).
int CornerInset(int r, int rx, int ry) {
  const double a = rx / 2.0 - 0.5;
  const double b = ry / 2.0 - 0.5;
  if (a <= 0 || b <= 0 || r >= ry / 2) return 0;
  const double dy = (r + 0.5 - ry / 2.0) / b;
  int inset = 0;
  while (inset < rx / 2) {
    const double dx = (inset + 0.5 - rx / 2.0) / a;
    if (dx * dx + dy * dy <= 1.0) break;
    ++inset;
  }
  return inset;
}

}  // namespace

bool Region::Contains(int x, int y) const {
  return std::any_of(spans.begin(), spans.end(),
                     [&](const platform::Span& s) { return s.y == y && x >= s.x0 && x < s.x1; });
}

Region RoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                       int ellipseHeight) {
  Region region;
  const int width = right - left;
  const int height = bottom - top;
  if (width <= 0 || height <= 0) return region;
  const int rx = std::min(ellipseWidth, width);
  const int ry = std::min(ellipseHeight, height);
  for (int row = 0; row < height; ++row) {
    const int fromEdge = std::min(row, height - 1 - row);
    const int inset = CornerInset(fromEdge, rx, ry);
    region.spans.push_back({top + row, left + inset, right - inset});
  }
  return region;
}

}  // namespace ui
