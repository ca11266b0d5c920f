// The base of everything that shows: bounds, alignment, colour, font,
// caption, visibility, mouse events and painting.
#pragma once

#include <cairo.h>

#include <string>

#include "ui/component.h"
#include "ui/events.h"
#include "ui/graphics.h"
#include "ui/platform.h"

namespace ui {

class TWinControl;
class TForm;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crHandPoint = -21;

struct TSizeConstraints {
  int MinWidth = 0;
  int MinHeight = 0;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  platform::Rect BoundsRect() const { return {left_, top_, width_, height_}; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible, and every parent up to the form visible too.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value);
  // The colour the control shows: its own, or its parent's while ParentColor.
  TColor ShownColor() const;
  TFont Font() const;
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool value);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }
  TSizeConstraints& Constraints() { return constraints_; }

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form whose window shows this control, if any.
  TForm* ParentForm() const;
  // The control's top left corner in its form's window pixels.
  TPoint WindowOrigin() const;

  virtual bool IsWindowed() const { return false; }
  // The control as a form, without a run-time type test: nullptr but for forms.
  virtual TForm* AsForm() { return nullptr; }
  virtual const TForm* AsForm() const { return nullptr; }
  void Invalidate();
  // Draws the control itself at its own origin, clipped to its bounds.
  virtual void Paint(cairo_t* cr);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Input as the mouse router delivers it, in the control's client pixels.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  // A second quick press is a double-click, not one more click.
  virtual bool TakesDoubleClicks() const { return true; }
  virtual bool IsTabStop() const { return false; }
  virtual void KeyClick() {}
  virtual void FocusChanged(bool) {}

 protected:
  // The size has changed: lay out what it holds, then tell its handler.
  virtual void Resized();
  virtual void FontChanged() { Invalidate(); }
  // Bounds set by the parent's alignment, without asking it to align again.
  void SetAlignedBounds(const platform::Rect& bounds);
  virtual void PlacementChanged() {}
  bool Loading() const;

 private:
  friend class TWinControl;
  void RequestAlign();
  void ApplyBounds(const platform::Rect& bounds, bool askParentToAlign);

  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  bool parent_color_ = false;
  TFont font_;
  bool parent_font_ = true;
  std::string caption_;
  std::string hint_;
  TCursor cursor_ = crDefault;
  TSizeConstraints constraints_;
  TWinControl* parent_ = nullptr;
};

}  // namespace ui
