// A form's native window: an undecorated GtkWindow, placed by the program
// itself, whose whole area is a drawing area the library paints. Child areas
// for pages float above the drawing area in an overlay.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "platform/gtk/input.h"
#include "ui/platform.h"

namespace platform::gtk {

class TopWindow final : public Window {
 public:
  TopWindow(WindowEvents& events, const std::string& title);
  ~TopWindow() override;
  TopWindow(const TopWindow&) = delete;
  TopWindow& operator=(const TopWindow&) = delete;

  void SetBounds(const Rect& onScreen) override;
  void Show() override;
  void Hide() override;
  void SetShape(const Shape* shape) override;
  void Invalidate(const Rect& area) override;
  void Minimize() override;
  void SetPointerShape(PointerShape shape) override;
  std::unique_ptr<ChildArea> CreateChildArea() override;

 private:
  void BuildWidgets(const std::string& title);
  void ConnectSignals();
  int WindowX(double rootX) const;
  int WindowY(double rootY) const;
  // The pointer moved to (rootX, rootY) on the screen, with state's buttons and keys held.
  void PointerAt(double rootX, double rootY, guint state);

  static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer self);
  static gboolean OnButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean OnButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
  static gboolean OnEnter(GtkWidget*, GdkEventCrossing* event, gpointer self);
  static gboolean OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer self);
  static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self);
  static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self);

  WindowEvents& events_;
  GtkWidget* window_ = nullptr;
  GtkWidget* overlay_ = nullptr;
  GtkWidget* canvas_ = nullptr;
  Rect bounds_;
  DoubleClickDetector clicks_;
};

}  // namespace platform::gtk
