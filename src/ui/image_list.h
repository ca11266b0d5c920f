// A list of equally sized pictures with transparency.
#pragma once

#include <vector>

#include "ui/component.h"
#include "ui/graphics.h"

namespace ui {

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Add(const TBitmap& image) { images_.push_back(image); }
  // Copies image index into bitmap; an index out of range raises.
  void GetBitmap(int index, TBitmap& bitmap) const;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<TBitmap> images_;
};

}  // namespace ui
