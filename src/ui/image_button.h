// A button drawn from three pictures: at rest, under the pointer and held
// down. It clicks on a left press and release over it, and on Space or Enter
// while it has the focus.
#pragma once

#include "ui/win_control.h"

namespace ui {

class TsuiImageButton : public TWinControl {
 public:
  explicit TsuiImageButton(TComponent* owner);

  TPicture& PicNormal() { return pic_normal_; }
  TPicture& PicMouseOn() { return pic_mouse_on_; }
  TPicture& PicMouseDown() { return pic_mouse_down_; }
  // Copies a picture into one of the three and fits the size when AutoSize.
  void SetPicture(TPicture& which, const TBitmap& bitmap);

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value) { stretch_ = value; Invalidate(); }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; Invalidate(); }
  bool DrawFocused() const { return draw_focused_; }
  void SetDrawFocused(bool value) { draw_focused_ = value; Invalidate(); }

  bool TakesDoubleClicks() const override { return false; }
  bool IsTabStop() const override { return true; }
  void KeyClick() override { Click(); }
  void FocusChanged(bool focused) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint(cairo_t* cr) override;

 private:
  const TPicture& ShownPicture() const;
  void FitToPicture();

  TPicture pic_normal_;
  TPicture pic_mouse_on_;
  TPicture pic_mouse_down_;
  bool auto_size_ = false;
  bool stretch_ = false;
  bool transparent_ = false;
  bool draw_focused_ = false;
  bool hover_ = false;
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace ui
