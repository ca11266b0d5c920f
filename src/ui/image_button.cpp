/*
 * Keeps pressed, hover and focus flags and turns them into a picture at paint time. The mouse
 * handlers set a flag, ask for a repaint and then pass the event to the base class, which thus
 * runs with the new state in place.
 */
#include "ui/image_button.h"

namespace ui {

TsuiImageButton::TsuiImageButton(TComponent* owner) : TWinControl(owner) {
  SetParentColor(true);
  SetBounds(0, 0, 75, 25);
}

void TsuiImageButton::SetPicture(TPicture& which, const TBitmap& bitmap) {
  which.Assign(bitmap);
  // The address tells which picture was passed; the size follows the normal one alone.
  if (&which == &pic_normal_) FitToPicture();
  Invalidate();
}

void TsuiImageButton::SetAutoSize(bool value) {
  auto_size_ = value;
  FitToPicture();
}

void TsuiImageButton::FitToPicture() {
  if (auto_size_ && !pic_normal_.Bitmap().Empty()) {
    SetBounds(Left(), Top(), pic_normal_.Width(), pic_normal_.Height());
  }
}

const TPicture& TsuiImageButton::ShownPicture() const {
  // A held button loses hover when the pointer is dragged off it and falls back to the normal
  // picture.
  if (pressed_ && hover_ && !pic_mouse_down_.Bitmap().Empty()) return pic_mouse_down_;
  if (hover_ && !pic_mouse_on_.Bitmap().Empty()) return pic_mouse_on_;
  return pic_normal_;
}

void TsuiImageButton::FocusChanged(bool focused) {
  focused_ = focused;
  if (draw_focused_) Invalidate();
}

void TsuiImageButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    pressed_ = true;
    Invalidate();
  }
  TWinControl::MouseDown(button, shift, x, y);
}

void TsuiImageButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    pressed_ = false;
    Invalidate();
  }
  TWinControl::MouseUp(button, shift, x, y);
}

void TsuiImageButton::MouseEnter() {
  hover_ = true;
  Invalidate();
  TWinControl::MouseEnter();
}

void TsuiImageButton::MouseLeave() {
  hover_ = false;
  Invalidate();
  TWinControl::MouseLeave();
}

void TsuiImageButton::Paint(cairo_t* cr) {
  if (!transparent_) {
    SetSourceColor(cr, ShownColor());
    cairo_paint(cr);
  }
  const TBitmap& picture = ShownPicture().Bitmap();
  if (!picture.Empty()) {
    cairo_save(cr);
    // A 150 pixel wide picture in a 75 pixel wide button scales by 0.5; the checks keep zero out
    // of the division.
    if (stretch_ && picture.Width() > 0 && picture.Height() > 0) {
      cairo_scale(cr, static_cast<double>(Width()) / picture.Width(),
                  static_cast<double>(Height()) / picture.Height());
    }
    cairo_set_source_surface(cr, picture.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  if (draw_focused_ && focused_) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    const double dashes[] = {1.0};
    cairo_set_dash(cr, dashes, 1, 0);
    // Half-pixel coordinates put the 1 pixel line on whole pixels: at width 75 it runs from 1.5 to
    // 73.5.
    cairo_rectangle(cr, 1.5, 1.5, Width() - 3, Height() - 3);
    cairo_stroke(cr);
  }
}

}  // namespace ui
