/*
 * Keeps a window's state in memory and passes injected input on to WindowEvents. Calls from the
 * library overwrite the current state, while bounds, invalidations and child areas also accumulate
 * in lists that nothing here clears. Gestures are built from the raw input methods. Drag and
 * Snapshot both depend on bounds_, which a handler may change through SetBounds in the middle of a
 * gesture.
 */
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/headless/headless_platform.h"

namespace platform::headless {

namespace {

Point Between(Point from, Point to, int step, int steps) {
  // Multiplying before dividing keeps the integer steps even and lands exactly on the end: 0 to 10
  // in 4 steps gives 2, 5, 7, 10.
  return {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps};
}

void ClipToShape(cairo_t* cr, const Shape& shape) {
  for (const Span& span : shape) cairo_rectangle(cr, span.x0, span.y, span.x1 - span.x0, 1);
  // An empty shape leaves an empty path, so the clip then lets nothing through.
  cairo_clip(cr);
}

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, WindowEvents& events)
    : platform_(platform), events_(events) {}

HeadlessWindow::~HeadlessWindow() { platform_.Forget(*this); }

void HeadlessWindow::SetBounds(const Rect& onScreen) {
  bounds_ = onScreen;
  boundsHistory_.push_back(onScreen);
}

void HeadlessWindow::Show() { shown_ = true; }

void HeadlessWindow::Hide() { shown_ = false; }

void HeadlessWindow::SetShape(const Shape* shape) {
  shape_ = shape ? std::optional<Shape>(*shape) : std::nullopt;
}

void HeadlessWindow::Invalidate(const Rect& area) { invalidations_.push_back(area); }

void HeadlessWindow::Minimize() { minimized_ = true; }

std::unique_ptr<ChildArea> HeadlessWindow::CreateChildArea() {
  childAreas_.push_back(std::make_shared<ChildAreaRecord>());
  // The window keeps its own reference, so the record outlives the returned area.
  return std::make_unique<HeadlessChildArea>(childAreas_.back());
}

const std::string& HeadlessWindow::Title() const { return platform_.ApplicationTitle(); }

void HeadlessWindow::Press(Button button, int x, int y, int clickCount, unsigned modifiers) {
  events_.Pressed(button, x, y, clickCount, modifiers);
}

void HeadlessWindow::Release(Button button, int x, int y, unsigned modifiers) {
  events_.Released(button, x, y, modifiers);
}

void HeadlessWindow::Move(int x, int y, unsigned modifiers) { events_.Moved(x, y, modifiers); }

void HeadlessWindow::Leave() { events_.PointerLeft(); }

void HeadlessWindow::PressKey(Key key, unsigned modifiers) { events_.KeyPressed(key, modifiers); }

void HeadlessWindow::RequestClose() { events_.CloseRequested(); }

void HeadlessWindow::Click(int x, int y, Button button, unsigned modifiers) {
  Move(x, y, modifiers);
  Press(button, x, y, 1, modifiers | HeldBitOf(button));
  Release(button, x, y, modifiers);
}

void HeadlessWindow::DoubleClick(int x, int y, unsigned modifiers) {
  Click(x, y, Button::Left, modifiers);
  // The second press comes without a move and carries click count 2, after a complete single
  // click.
  Press(Button::Left, x, y, 2, modifiers | kLeftHeld);
  Release(Button::Left, x, y, modifiers);
}

void HeadlessWindow::Drag(Point from, Point to, int steps, unsigned modifiers) {
  // At least one step, which also keeps Between from dividing by zero.
  steps = std::max(steps, 1);
  const Point start = ToScreen(from);
  const Point end = ToScreen(to);
  const unsigned held = modifiers | kLeftHeld;
  Move(from.x, from.y, modifiers);
  Press(Button::Left, from.x, from.y, 1, held);
  for (int step = 1; step <= steps; ++step) {
    // Converted afresh at each step, because the previous Move may have shifted the window: screen
    // x 120 is 20 in a window at 100, but 15 once it sits at 105.
    const Point at = ToWindow(Between(start, end, step, steps));
    Move(at.x, at.y, held);
  }
  const Point last = ToWindow(end);
  Release(Button::Left, last.x, last.y, modifiers);
}

Image HeadlessWindow::Snapshot() {
  Image image({bounds_.width, bounds_.height});
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(image.Surface()),
                                                        &cairo_destroy);
  if (shape_) ClipToShape(cr.get(), *shape_);
  events_.Paint(cr.get());
  return image;
}

Point HeadlessWindow::ToScreen(Point inWindow) const {
  return {inWindow.x + bounds_.x, inWindow.y + bounds_.y};
}

Point HeadlessWindow::ToWindow(Point onScreen) const {
  return {onScreen.x - bounds_.x, onScreen.y - bounds_.y};
}

}  // namespace platform::headless
