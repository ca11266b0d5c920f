// A picture of a headless window: an ARGB32 cairo image surface that the
// window's own painting went into.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/platform.h"

namespace platform::headless {

class Image {
 public:
  // A fully transparent picture of the given size.
  explicit Image(Size size);

  int Width() const;
  int Height() const;
  cairo_surface_t* Surface() const { return surface_.get(); }

  // The colour at (x, y) as 0x00RRGGBB, with the alpha divided out.
  uint32_t PixelAt(int x, int y) const;
  uint8_t AlphaAt(int x, int y) const;
  // Throws std::runtime_error when the file cannot be written.
  void WritePng(const std::string& path) const;

 private:
  struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };
  // The stored premultiplied ARGB word; throws std::out_of_range off the picture.
  uint32_t StoredAt(int x, int y) const;

  std::unique_ptr<cairo_surface_t, SurfaceRelease> surface_;
};

}  // namespace platform::headless
