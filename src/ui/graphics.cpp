/*
 * Carries packed colours and bitmaps over to cairo. A bitmap does not share its image surface:
 * copying creates a second surface and repaints the pixels into it, and a default-constructed one
 * has no surface.
 */
#include "ui/graphics.h"

namespace ui {

void SetSourceColor(cairo_t* cr, TColor color) {
  cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

TBitmap::TBitmap(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      width_(width),
      height_(height) {}

TBitmap::TBitmap(const TBitmap& other) { *this = other; }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this == &other) return *this;
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
  surface_ = nullptr;
  width_ = other.width_;
  height_ = other.height_;
  if (other.surface_ != nullptr) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_surface(cr, other.surface_, 0, 0);
    // The default OVER operator would blend; SOURCE copies the alpha too, so transparent pixels
    // arrive unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  return *this;
}

TBitmap::~TBitmap() {
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

cairo_t* TBitmap::Canvas() { return cairo_create(surface_); }

}  // namespace ui
