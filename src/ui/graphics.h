// Colours, fonts and bitmaps.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace ui {

// A colour value laid out 0x00BBGGRR.
using TColor = uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBtnFace = 0xF0F0F0;
constexpr TColor clWindowText = 0x000000;
constexpr TColor clBtnHighlight = 0xFFFFFF;
constexpr TColor clBtnShadow = 0xA0A0A0;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr unsigned RedOf(TColor c) { return c & 0xFF; }
constexpr unsigned GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr unsigned BlueOf(TColor c) { return (c >> 16) & 0xFF; }

void SetSourceColor(cairo_t* cr, TColor color);

constexpr int ANSI_CHARSET = 0;
constexpr int DEFAULT_CHARSET = 1;

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels
  int Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  bool operator==(const TFont&) const = default;
};

// A bitmap with an alpha channel (transparent pixels where a mask says so).
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return surface_ == nullptr; }
  // A cairo context drawing into the bitmap; the caller destroys it.
  cairo_t* Canvas();
  cairo_surface_t* Surface() const { return surface_; }

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

class TPicture {
 public:
  const TBitmap& Bitmap() const { return bitmap_; }
  void Assign(const TBitmap& bitmap) { bitmap_ = bitmap; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }

 private:
  TBitmap bitmap_;
};

}  // namespace ui
