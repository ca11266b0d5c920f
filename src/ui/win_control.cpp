/*
 * Manages the children of a windowed control: lays out the aligned ones, finds the one under a
 * point, paints them and passes placement changes down the tree. The order of controls_ is also
 * the stacking order: windowed children lie above the others, the first of them topmost, while
 * among the others the last is topmost. Painting and hit testing walk the list in opposite
 * directions and must stay matched. Realign drives the layout, handing the space left over from
 * one alignment group to the next.
 */
#include "ui/win_control.h"

#include <algorithm>
#include <unordered_map>

#include "ui/errors.h"
#include "ui/form.h"

namespace ui {
namespace {

// Handles of the library's own windows start far above the window system's
// ids, so the two never meet.
constexpr HWND kFirstHandle = HWND{1} << 40;
HWND next_handle = kFirstHandle;

std::unordered_map<HWND, TWinControl*>& HandleTable() {
  static std::unordered_map<HWND, TWinControl*> table;
  return table;
}

int Right(const TControl* c) { return c->Left() + c->Width(); }
int Bottom(const TControl* c) { return c->Top() + c->Height(); }

// Whether a comes before b in the order its alignment lays them out.
bool AlignsBefore(TAlign align, const TControl* a, const TControl* b) {
  switch (align) {
    case TAlign::alTop:
      return a->Top() < b->Top();
    case TAlign::alBottom:
      // The lowest bottom edge goes first, so that control stays nearest the parent's edge.
      return Bottom(a) > Bottom(b);
    case TAlign::alLeft:
      return a->Left() < b->Left();
    case TAlign::alRight:
      return Right(a) > Right(b);
    default:
      return false;
  }
}

bool Contains(const TControl* c, int x, int y) {
  return x >= c->Left() && y >= c->Top() && x < Right(c) && y < Bottom(c);
}

}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Set before any child goes, so RemoveControl does not lay out the rest during destruction.
  destroying_ = true;
  DestroyComponents();
  // A windowed control takes its child controls with it.
  while (!controls_.empty()) delete controls_.back();
  if (handle_ != 0) HandleTable().erase(handle_);
}

HWND TWinControl::Handle() {
  // Handles are given out on first request; 0 means none yet.
  if (handle_ == 0) {
    handle_ = next_handle++;
    HandleTable()[handle_] = this;
  }
  return handle_;
}

TWinControl* TWinControl::FromHandle(HWND handle) {
  auto found = HandleTable().find(handle);
  return found == HandleTable().end() ? nullptr : found->second;
}

platform::ChildArea& TWinControl::NativeArea() {
  if (area_ == nullptr) {
    TForm* form = ParentForm();
    // The area belongs to the form's window, so it cannot be made before the control is on a form.
    if (form == nullptr) throw Exception("Control '" + Name() + "' has no parent window");
    area_ = form->NativeWindow().CreateChildArea();
    UpdateNativeArea();
  }
  return *area_;
}

void TWinControl::UpdateNativeArea() {
  if (area_ == nullptr) return;
  const TPoint origin = WindowOrigin();
  // Alignment can leave a negative size when children do not fit; the native area gets 0 instead.
  area_->SetBounds({origin.X, origin.Y, std::max(0, Width()), std::max(0, Height())});
  area_->SetVisible(Showing());
}

void TWinControl::PlacementChanged() {
  UpdateNativeArea();
  // Native areas are placed in window coordinates, so those of nested controls must follow when an
  // ancestor moves.
  for (TControl* child : controls_) child->PlacementChanged();
}

void TWinControl::SetVisible(bool visible) {
  if (visible == Visible()) return;
  TControl::SetVisible(visible);
  PlacementChanged();
}

void TWinControl::SetWindowRegion(std::optional<Region> region) {
  region_ = std::move(region);
  Invalidate();
}

void TWinControl::InsertControl(TControl* control) {
  // At the end of the list a windowed child lies beneath its windowed siblings, any other child
  // above its own kind.
  controls_.push_back(control);
  control->parent_ = this;
  control->PlacementChanged();
  control->Invalidate();
  if (control->Align() != TAlign::alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  auto found = std::find(controls_.begin(), controls_.end(), control);
  if (found == controls_.end()) return;
  // Forget and Invalidate run while the control is still linked to its parent, before the lines
  // below cut it off.
  if (TForm* form = ParentForm()) form->Router().Forget(control);
  control->Invalidate();
  controls_.erase(found);
  control->parent_ = nullptr;
  if (control->Align() != TAlign::alNone && control->Visible() && !destroying_) Realign();
}

void TWinControl::InvalidateOnceWhileAligning() {
  if (invalidated_while_aligning_) return;
  invalidated_while_aligning_ = true;
  Invalidate();
}

platform::Rect TWinControl::AlignRect() const { return {0, 0, Width(), Height()}; }

void TWinControl::EnableAlign() {
  // Calls nest: only the one that brings the count to 0 aligns, and only if a Realign was put off
  // meanwhile.
  if (--align_disabled_ == 0 && align_pending_) Realign();
}

void TWinControl::Realign() {
  // A call made while aligning or loading is dropped, not marked as pending.
  if (aligning_ || Loading()) return;
  if (align_disabled_ > 0) {
    align_pending_ = true;
    return;
  }
  align_pending_ = false;
  invalidated_while_aligning_ = false;
  // Cleared however the alignment ends, so a child that fails to take its
  // place does not leave this control unable to align again.
  struct AligningScope {
    bool& flag;
    explicit AligningScope(bool& f) : flag(f) { flag = true; }
    ~AligningScope() { flag = false; }
  } scope(aligning_);
  platform::Rect space = AlignRect();
  // The order decides who gets the corners. In a 200 by 100 space, a top child 20 high takes the
  // full width, a left child 50 wide then gets height 80, and the client child gets 150 by 80 at
  // (50, 20).
  for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                       TAlign::alClient}) {
    AlignGroup(align, space);
  }
}

void TWinControl::AlignGroup(TAlign align, platform::Rect& space) {
  std::vector<TControl*> group;
  for (TControl* c : controls_) {
    if (c->Align() == align && c->Visible()) group.push_back(c);
  }
  const auto before = [align](const TControl* a, const TControl* b) {
    return AlignsBefore(align, a, b);
  };
  if (!std::is_sorted(group.begin(), group.end(), before)) {
    // Stable, so controls with equal edges keep their order in controls_.
    std::stable_sort(group.begin(), group.end(), before);
  }
  // Each control takes its whole size off the space, which runs negative
  // when they do not fit: the controls after it then lie past the edge.
  for (TControl* c : group) {
    switch (align) {
      case TAlign::alTop:
        c->SetAlignedBounds({space.x, space.y, space.width, c->Height()});
        // The height is read again after the call, so the space shrinks by what the child really
        // ended up with.
        space.y += c->Height();
        space.height -= c->Height();
        break;
      case TAlign::alBottom:
        c->SetAlignedBounds({space.x, space.y + space.height - c->Height(), space.width, c->Height()});
        space.height -= c->Height();
        break;
      case TAlign::alLeft:
        c->SetAlignedBounds({space.x, space.y, c->Width(), space.height});
        space.x += c->Width();
        space.width -= c->Width();
        break;
      case TAlign::alRight:
        c->SetAlignedBounds({space.x + space.width - c->Width(), space.y, c->Width(), space.height});
        space.width -= c->Width();
        break;
      default:
        // The space is not reduced here, so several client children all get the same rectangle.
        c->SetAlignedBounds(space);
        break;
    }
  }
}

void TWinControl::Resized() {
  Realign();
  TControl::Resized();
}

bool TWinControl::HitTest(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return false;
  return !region_ || region_->Contains(x, y);
}

TControl* TWinControl::ControlAt(int x, int y, const TControl* capture) {
  for (TControl* c : controls_) {
    // Hidden and disabled children are passed over, so the point goes to whatever lies beneath
    // them, at last to this control.
    if (!c->IsWindowed() || !c->Visible() || !c->Enabled()) continue;
    auto* child = static_cast<TWinControl*>(c);
    // The child expects its own coordinates: (30, 25) becomes (20, 5) for a child at (10, 20).
    if (child->HitTest(x - c->Left(), y - c->Top())) {
      return child->ControlAt(x - c->Left(), y - c->Top(), capture);
    }
  }
  // While this control holds the capture, its children without a window are skipped and it takes
  // the input itself.
  if (capture != this) {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
      TControl* c = *it;
      if (!c->IsWindowed() && c->Visible() && c->Enabled() && Contains(c, x, y)) return c;
    }
  }
  return this;
}

namespace {

// Rows in a run with the same span become one rectangle: cairo paints
// through a clip of a few boxes far faster than through one box per row.
void ClipToRegion(cairo_t* cr, const Region& region) {
  const platform::Shape& spans = region.spans;
  // Rows spanning 2-8, 0-10, 0-10 and 2-8 give three rectangles, 1, 2 and 1 rows high.
  for (size_t first = 0, next = 1; first < spans.size(); first = next++) {
    const platform::Span& s = spans[first];
    while (next < spans.size() && spans[next].y == spans[next - 1].y + 1 &&
           spans[next].x0 == s.x0 && spans[next].x1 == s.x1) {
      ++next;
    }
    cairo_rectangle(cr, s.x0, s.y, s.x1 - s.x0, static_cast<double>(next - first));
  }
  // A region without spans adds no rectangle, and clipping to an empty path hides everything.
  cairo_clip(cr);
}

bool Intersects(cairo_t* cr, const TControl* c) {
  double x1, y1, x2, y2;
  // The extents are in the parent's coordinates, as are the child's bounds, so this must run
  // before PaintChild translates.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return c->Left() < x2 && Right(c) > x1 && c->Top() < y2 && Bottom(c) > y1;
}

void PaintChild(cairo_t* cr, TControl* c) {
  if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0 || !Intersects(cr, c)) return;
  // Keeps the child's origin and clip from carrying over to its next sibling.
  cairo_save(cr);
  cairo_translate(cr, c->Left(), c->Top());
  if (c->IsWindowed()) {
    static_cast<TWinControl*>(c)->PaintTree(cr);
  } else {
    cairo_rectangle(cr, 0, 0, c->Width(), c->Height());
    cairo_clip(cr);
    c->Paint(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void TWinControl::PaintTree(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, Width(), Height());
  cairo_clip(cr);
  if (region_) ClipToRegion(cr, *region_);
  Paint(cr);
  for (TControl* c : controls_) {
    if (!c->IsWindowed()) PaintChild(cr, c);
  }
  // Backwards, so the first windowed child is painted last and matches the one ControlAt finds
  // first.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->IsWindowed()) PaintChild(cr, *it);
  }
  cairo_restore(cr);
}

}  // namespace ui
