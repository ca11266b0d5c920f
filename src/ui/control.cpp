/*
 * Holds the state shared by visual controls and turns changes to it into repaints, alignment and
 * events. Setters compare or update a field, then call Invalidate, which climbs the parent chain
 * to the form and passes it an area in window pixels. Colour and font are looked up through the
 * parent while inherited. The parent's aligning_ flag keeps alignment from starting itself again
 * and merges the repaints it causes.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/form.h"
#include "ui/text.h"
#include "ui/win_control.h"

namespace ui {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl() {
  if (parent_ != nullptr) parent_->RemoveControl(this);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  ApplyBounds({left, top, width, height}, true);
}

void TControl::SetAlignedBounds(const platform::Rect& bounds) { ApplyBounds(bounds, false); }

void TControl::ApplyBounds(const platform::Rect& bounds, bool askParentToAlign) {
  const platform::Rect old = BoundsRect();
  if (bounds == old) return;
  // Called before and after the change, so both the old and the new area are repainted.
  Invalidate();
  left_ = bounds.x;
  top_ = bounds.y;
  width_ = bounds.width;
  height_ = bounds.height;
  PlacementChanged();
  Invalidate();
  if (askParentToAlign) RequestAlign();
  // A pure move does not count as a resize, and nothing is reported while the form's layout is
  // still loading.
  if ((width_ != old.width || height_ != old.height) && !Loading()) Resized();
}

void TControl::Resized() { Fire(OnResize, this); }

void TControl::RequestAlign() {
  if (parent_ != nullptr && align_ != TAlign::alNone && !parent_->aligning_) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align_ == align) return;
  align_ = align;
  RequestAlign();
}

void TControl::SetVisible(bool visible) {
  if (visible_ == visible) return;
  // Hiding must invalidate first, because Invalidate ignores a control that is not showing.
  if (!visible) Invalidate();
  visible_ = visible;
  if (visible) Invalidate();
  if (parent_ != nullptr && align_ != TAlign::alNone && !parent_->aligning_) parent_->Realign();
}

bool TControl::Showing() const {
  for (const TControl* c = this; c != nullptr; c = c->parent_) {
    // A form's own flag is skipped, so controls on a hidden form can still count as showing.
    if (!c->visible_ && c->AsForm() == nullptr) return false;
  }
  return true;
}

void TControl::SetColor(TColor color) {
  // Done before the comparison: setting the colour already stored still ends inheritance.
  parent_color_ = false;
  if (color_ == color) return;
  color_ = color;
  Invalidate();
}

void TControl::SetParentColor(bool value) {
  parent_color_ = value;
  Invalidate();
}

TColor TControl::ShownColor() const {
  if (parent_color_ && parent_ != nullptr) return parent_->ShownColor();
  return color_;
}

TFont TControl::Font() const {
  if (parent_font_ && parent_ != nullptr) return parent_->Font();
  return font_;
}

void TControl::SetFont(const TFont& font) {
  // Compares with the font in effect, so taking over an identical inherited font detaches from the
  // parent without a FontChanged call.
  const bool changed = !(Font() == font);
  font_ = font;
  parent_font_ = false;
  if (changed) FontChanged();
}

void TControl::SetFontColor(TColor color) {
  if (!parent_font_ && font_.Color == color) return;
  // Starts from the font in effect, so an inherited face and size survive the colour change.
  TFont font = Font();
  font.Color = color;
  SetFont(font);
}

void TControl::SetParentFont(bool value) {
  if (value == parent_font_) return;
  // Must run before the flag flips, while Font() still returns the parent's font; the control
  // keeps its look.
  if (!value) font_ = Font();
  parent_font_ = value;
  FontChanged();
}

void TControl::SetCaption(const std::string& caption) {
  caption_ = UpToFirstNul(caption);
  Invalidate();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent_ == parent) return;
  if (parent_ != nullptr) parent_->RemoveControl(this);
  if (parent != nullptr) parent->InsertControl(this);
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return const_cast<TControl*>(c)->AsForm();
}

TPoint TControl::WindowOrigin() const {
  TPoint origin;
  // Stops before the topmost control, whose position is not inside the window: a button at 5 in a
  // panel at 20 gives 25.
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    origin.X += c->left_;
    origin.Y += c->top_;
  }
  return origin;
}

void TControl::Invalidate() {
  // While the parent aligns its children, one request on the parent replaces one for each child.
  if (parent_ != nullptr && parent_->aligning_) {
    parent_->InvalidateOnceWhileAligning();
    return;
  }
  TForm* form = ParentForm();
  if (form == nullptr || form == this || !Showing()) return;
  const TPoint origin = WindowOrigin();
  form->InvalidateArea({origin.X, origin.Y, width_, height_});
}

bool TControl::Loading() const {
  const TForm* form = ParentForm();
  return form != nullptr && form->Loading();
}

void TControl::Paint(cairo_t*) {}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Fire(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Fire(OnMouseUp, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { Fire(OnMouseMove, this, shift, x, y); }

void TControl::Click() { Fire(OnClick, this); }

void TControl::DblClick() { Fire(OnDblClick, this); }

void TControl::MouseEnter() { Fire(OnMouseEnter, this); }

void TControl::MouseLeave() { Fire(OnMouseLeave, this); }

}  // namespace ui
