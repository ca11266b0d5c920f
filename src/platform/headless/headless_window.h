// A top-level window with no display behind it: it records what the library
// does to it, takes input injected at window pixels and paints into an Image.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_child_area.h"
#include "platform/headless/headless_image.h"
#include "ui/platform.h"

namespace platform::headless {

class HeadlessPlatform;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class HeadlessWindow : public Window {
 public:
  // The platform must outlive the window.
  HeadlessWindow(HeadlessPlatform& platform, WindowEvents& events);
  ~HeadlessWindow() override;
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

  void SetBounds(const Rect& onScreen) override;
  void Show() override;
  void Hide() override;
  void SetShape(const Shape* shape) override;
  void Invalidate(const Rect& area) override;
  void Minimize() override;
  void SetPointerShape(PointerShape shape) override { pointerShape_ = shape; }
  std::unique_ptr<ChildArea> CreateChildArea() override;

  const Rect& Bounds() const { return bounds_; }
  const std::vector<Rect>& BoundsHistory() const { return boundsHistory_; }
  bool Shown() const { return shown_; }
  bool Minimized() const { return minimized_; }
  PointerShape CurrentPointerShape() const { return pointerShape_; }
  // The shape last set; none when the window is its whole rectangle.
  const std::optional<Shape>& CurrentShape() const { return shape_; }
  const std::vector<Rect>& Invalidations() const { return invalidations_; }
  // Every child area made in this window, oldest first, freed ones included.
  const std::vector<std::shared_ptr<ChildAreaRecord>>& ChildAreas() const { return childAreas_; }
  // A window's title is the application's title.
  const std::string& Title() const;

  // Raw input, delivered as given straight to the window's events.
  void Press(Button button, int x, int y, int clickCount = 1, unsigned modifiers = 0);
  void Release(Button button, int x, int y, unsigned modifiers = 0);
  void Move(int x, int y, unsigned modifiers = 0);
  void Leave();
  void PressKey(Key key, unsigned modifiers = 0);
  void RequestClose();

  // Gestures. Presses and moves carry the held-button bit of the buttons down
  // after the event; the final release carries none.
  void Click(int x, int y, Button button = Button::Left, unsigned modifiers = 0);
  void DoubleClick(int x, int y, unsigned modifiers = 0);
  // A left-button drag. from and to are window pixels when the drag starts;
  // the pointer travels on the screen, so a window that the drag moves sees
  // the coordinates a real pointer would give it.
  void Drag(Point from, Point to, int steps = 4, unsigned modifiers = 0);

  // The window painted through its events, clipped to its shape: pixels
  // outside the shape stay transparent.
  Image Snapshot();

 private:
  Point ToScreen(Point inWindow) const;
  Point ToWindow(Point onScreen) const;

  HeadlessPlatform& platform_;
  WindowEvents& events_;
  Rect bounds_;
  std::vector<Rect> boundsHistory_;
  bool shown_ = false;
  bool minimized_ = false;
  PointerShape pointerShape_ = PointerShape::Arrow;
  std::optional<Shape> shape_;
  std::vector<Rect> invalidations_;
  std::vector<std::shared_ptr<ChildAreaRecord>> childAreas_;
};

}  // namespace platform::headless
