// The primary screen's size in pixels.
#pragma once

namespace ui {

class TScreen {
 public:
  int Width() const;
  int Height() const;
};

extern TScreen* Screen;

}  // namespace ui
