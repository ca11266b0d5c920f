/*
 * Keeps a picture in a cairo surface and lets its pixels be read one by one or saved as a PNG.
 * Both pixel readers go through StoredAt, which checks the position and fetches the raw word;
 * PixelAt then undoes the alpha premultiplication.
 */
#include "platform/headless/headless_image.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace platform::headless {

namespace {

// alpha must not be 0, which PixelAt rules out first. Adding alpha / 2 rounds to the nearest
// value: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128.
uint32_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  return std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha);
}

}  // namespace

// A negative width or height becomes 0, which leaves no pixel to read.
Image::Image(Size size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(size.width, 0),
                                          std::max(size.height, 0))) {}

int Image::Width() const { return cairo_image_surface_get_width(Surface()); }

int Image::Height() const { return cairo_image_surface_get_height(Surface()); }

uint32_t Image::PixelAt(int x, int y) const {
  const uint32_t stored = StoredAt(x, y);
  const uint32_t alpha = stored >> 24;
  if (alpha == 0) return 0;
  const uint32_t red = Unpremultiply((stored >> 16) & 0xff, alpha);
  const uint32_t green = Unpremultiply((stored >> 8) & 0xff, alpha);
  const uint32_t blue = Unpremultiply(stored & 0xff, alpha);
  return red << 16 | green << 8 | blue;
}

uint8_t Image::AlphaAt(int x, int y) const { return StoredAt(x, y) >> 24; }

void Image::WritePng(const std::string& path) const {
  if (cairo_surface_write_to_png(Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write the picture to " + path);
  }
}

uint32_t Image::StoredAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
    throw std::out_of_range("pixel outside the picture");
  }
  // Cairo may still hold drawing back, so it is flushed before the memory is read directly. Rows
  // lie a stride apart, which can be more than width * 4 bytes.
  cairo_surface_flush(Surface());
  const ptrdiff_t offset =
      static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(Surface()) + x * sizeof(uint32_t);
  uint32_t stored;
  std::memcpy(&stored, cairo_image_surface_get_data(Surface()) + offset, sizeof stored);
  return stored;
}

}  // namespace platform::headless
