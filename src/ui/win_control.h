// Controls with a window of their own: they hold children, align them, take
// the mouse over their own rectangle and can have a window region.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/control.h"
#include "ui/region.h"

namespace ui {

using HWND = uintptr_t;

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  bool IsWindowed() const override { return true; }
  void SetVisible(bool visible) override;
  const std::vector<TControl*>& Controls() const { return controls_; }
  int ControlCount() const { return static_cast<int>(controls_.size()); }

  // The window handle, made on first request.
  HWND Handle();
  static TWinControl* FromHandle(HWND handle);
  // The native child area that pages placed in this control's window live in.
  platform::ChildArea& NativeArea();

  void SetWindowRegion(std::optional<Region> region);
  const std::optional<Region>& WindowRegion() const { return region_; }

  // Lays out the aligned children: top, bottom, left, right, then client.
  void Realign();
  // Between these two, changes of the children ask for one alignment only,
  // made when the last EnableAlign comes.
  void DisableAlign() { ++align_disabled_; }
  void EnableAlign();
  // The rectangle aligned children share.
  virtual platform::Rect AlignRect() const;

  // The control that takes the mouse at (x, y) of this control's client
  // area: a windowed child over its rectangle, a visible windowless child in
  // this control's place unless this control holds the capture, else itself.
  TControl* ControlAt(int x, int y, const TControl* capture);
  bool HitTest(int x, int y) const;

  // Paints this control and its children; cr has its origin at the control.
  void PaintTree(cairo_t* cr);

 protected:
  void Resized() override;
  void PlacementChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void UpdateNativeArea();
  // Children that change while this control aligns them all lie inside it:
  // it is repainted whole, once, instead of each of them twice.
  void InvalidateOnceWhileAligning();
  void AlignGroup(TAlign align, platform::Rect& space);

  std::vector<TControl*> controls_;
  std::optional<Region> region_;
  HWND handle_ = 0;
  std::unique_ptr<platform::ChildArea> area_;
  bool aligning_ = false;
  bool invalidated_while_aligning_ = false;
  bool destroying_ = false;
  int align_disabled_ = 0;
  bool align_pending_ = false;
};

}  // namespace ui
