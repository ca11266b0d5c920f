/*
 * Connects a tree of controls to one native window. Input and paint requests arrive through
 * NativeEvents and go to the router or the control tree; bounds, visibility and invalidation go
 * the other way. A layout is read with loading_ set, which holds back resize events, and is then
 * aligned as a whole before OnCreate runs. Handlers and fields must be registered before the
 * layout that names them is read.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"
#include "ui/layout_reader.h"

namespace ui {

// What the native window reports, handed to the form's router and painter.
class TForm::NativeEvents : public platform::WindowEvents {
 public:
  explicit NativeEvents(TForm& form) : form_(form) {}
  void Pressed(platform::Button button, int x, int y, int clickCount, unsigned modifiers) override {
    form_.router_.Pressed(button, x, y, clickCount, modifiers);
  }
  void Released(platform::Button button, int x, int y, unsigned modifiers) override {
    form_.router_.Released(button, x, y, modifiers);
  }
  void Moved(int x, int y, unsigned modifiers) override { form_.router_.Moved(x, y, modifiers); }
  void PointerLeft() override { form_.router_.PointerLeft(); }
  void KeyPressed(platform::Key key, unsigned) override { form_.router_.KeyPressed(key); }
  void Paint(cairo_t* cr) override { form_.PaintTree(cr); }
  void CloseRequested() override {
    // An error raised while closing goes to the application's handling rather than back into the
    // window's caller.
    Guarded([this] { form_.Close(); });
  }

 private:
  TForm& form_;
};

TForm::TForm(TComponent* owner)
    : TWinControl(owner),
      router_(*this),
      events_(std::make_unique<NativeEvents>(*this)),
      window_(platform::Current().CreateWindow(*events_)) {
  SetVisible(false);
}

TForm::~TForm() {
  // Frees the owned components while the router and native window still exist for them.
  DestroyComponents();
  if (Application != nullptr) Application->FormDestroyed(this);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // Raises sizes below the minimum: width 150 with MinWidth 200 becomes 200.
  TWinControl::SetBounds(left, top, std::max(width, Constraints().MinWidth),
                         std::max(height, Constraints().MinHeight));
}

void TForm::PlacementChanged() { window_->SetBounds(BoundsRect()); }

void TForm::Show() {
  // Fire guards the handler, so with an application present a failing OnShow does not keep the
  // form from appearing.
  Fire(OnShow, this);
  SetVisible(true);
  window_->Show();
}

void TForm::Close() {
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  SetVisible(false);
  window_->Hide();
}

void TForm::InvalidateArea(const platform::Rect& area) { window_->Invalidate(area); }

void TForm::RegisterHandler(const std::string& name, std::any handler) {
  handlers_[name] = std::move(handler);
}

const std::any* TForm::FindHandler(const std::string& name) const {
  auto found = handlers_.find(name);
  return found == handlers_.end() ? nullptr : &found->second;
}

void TForm::BindField(const std::string& name, TComponent* component) {
  auto found = fields_.find(name);
  // A name without a registered field is ignored; a component of the wrong type makes the binding
  // throw EInvalidCast.
  if (found != fields_.end()) found->second(component);
}

void TForm::ReadLayout(std::string_view layout) {
  loading_ = true;
  try {
    LayoutReader(*this).Read(layout);
  } catch (...) {
    // Reset on failure too, or the form would go on suppressing resize events.
    loading_ = false;
    throw;
  }
  loading_ = false;
  // Needs loading_ cleared, so that size changes made by this alignment are reported.
  RealignTree(this);
  Fire(OnCreate, this);
}

void TForm::RealignTree(TWinControl* control) {
  // Parents go first, because their alignment sets the sizes their children align within.
  control->Realign();
  for (TControl* child : control->Controls()) {
    if (child->IsWindowed()) RealignTree(static_cast<TWinControl*>(child));
  }
}

void TForm::Paint(cairo_t* cr) {
  SetSourceColor(cr, ShownColor());
  cairo_paint(cr);
}

}  // namespace ui
