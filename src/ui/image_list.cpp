/*
 * Hands out copies of stored pictures, refusing an index below 0 or from Count() up.
 */
#include "ui/image_list.h"

#include <string>

#include "ui/errors.h"

namespace ui {

void TImageList::GetBitmap(int index, TBitmap& bitmap) const {
  if (index < 0 || index >= Count()) {
    throw Exception("Invalid ImageList Index " + std::to_string(index));
  }
  bitmap = images_[index];
}

}  // namespace ui
