/*
 * Builds a form's GTK widgets and turns their signals into calls on the WindowEvents given at
 * construction. Pointer events are taken in screen coordinates and converted with bounds_, which
 * SetBounds keeps, so the window's position as the program last set it is the reference for all of
 * them. Each call to events_ runs inside Shielded, because the handlers are entered from GTK's C
 * code. The events object must outlive the window.
 */
#include "platform/gtk/top_window.h"

#include <algorithm>
#include <cmath>

#include "platform/gtk/app_identity.h"
#include "platform/gtk/callback_guard.h"
#include "platform/gtk/child_area.h"

namespace platform::gtk {
namespace {

constexpr int kCanvasEvents = GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                              GDK_POINTER_MOTION_MASK | GDK_ENTER_NOTIFY_MASK |
                              GDK_LEAVE_NOTIFY_MASK | GDK_KEY_PRESS_MASK;

// Each span becomes a row one pixel high, with x1 exclusive: x0 2 and x1 10 give a row 8 wide.
// Empty or reversed spans add nothing. The caller destroys the region.
cairo_region_t* RegionOf(const Shape& shape) {
  cairo_region_t* region = cairo_region_create();
  for (const Span& span : shape) {
    const cairo_rectangle_int_t row{span.x0, span.y, span.x1 - span.x0, 1};
    if (row.width > 0) cairo_region_union_rectangle(region, &row);
  }
  return region;
}

TopWindow* Self(gpointer self) { return static_cast<TopWindow*>(self); }

}  // namespace

TopWindow::TopWindow(WindowEvents& events, const std::string& title) : events_(events) {
  BuildWidgets(title);
  ConnectSignals();
}

// Handlers go first, so that destroying the widgets cannot call back into this object. The
// references taken in BuildWidgets keep canvas_ and window_ valid until they are released here;
// overlay_ has none of its own and goes with the window.
TopWindow::~TopWindow() {
  g_signal_handlers_disconnect_by_data(canvas_, this);
  g_signal_handlers_disconnect_by_data(window_, this);
  gtk_widget_destroy(window_);
  g_object_unref(canvas_);
  g_object_unref(window_);
}

void TopWindow::BuildWidgets(const std::string& title) {
  window_ = GTK_WIDGET(g_object_ref_sink(gtk_window_new(GTK_WINDOW_TOPLEVEL)));
  gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
  gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
  MarkAsApplicationWindow(GTK_WINDOW(window_));

  overlay_ = gtk_overlay_new();
  canvas_ = GTK_WIDGET(g_object_ref_sink(gtk_drawing_area_new()));
  gtk_widget_add_events(canvas_, kCanvasEvents);
  gtk_widget_set_can_focus(canvas_, TRUE);
  gtk_container_add(GTK_CONTAINER(overlay_), canvas_);
  gtk_container_add(GTK_CONTAINER(window_), overlay_);
  // Shows the content but not the window, which stays hidden until Show.
  gtk_widget_show_all(overlay_);
}

void TopWindow::ConnectSignals() {
  g_signal_connect(canvas_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(canvas_, "button-press-event", G_CALLBACK(OnButtonPress), this);
  g_signal_connect(canvas_, "button-release-event", G_CALLBACK(OnButtonRelease), this);
  g_signal_connect(canvas_, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(canvas_, "enter-notify-event", G_CALLBACK(OnEnter), this);
  g_signal_connect(canvas_, "leave-notify-event", G_CALLBACK(OnLeave), this);
  g_signal_connect(canvas_, "key-press-event", G_CALLBACK(OnKeyPress), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
}

void TopWindow::SetBounds(const Rect& onScreen) {
  bounds_ = onScreen;
  // GTK accepts no window size below 1, so an empty rectangle becomes one pixel, while bounds_
  // keeps the size as given.
  const int width = std::max(onScreen.width, 1);
  const int height = std::max(onScreen.height, 1);
  // The request is also the window's minimum size. Left at an older, larger value it would keep
  // the resize below from shrinking the window.
  gtk_widget_set_size_request(canvas_, width, height);
  gtk_window_resize(GTK_WINDOW(window_), width, height);
  gtk_window_move(GTK_WINDOW(window_), onScreen.x, onScreen.y);
}

// Shown as a window shown normally is: raised and made the active one.
void TopWindow::Show() { gtk_window_present(GTK_WINDOW(window_)); }

void TopWindow::Hide() { gtk_widget_hide(window_); }

void TopWindow::SetPointerShape(PointerShape shape) {
  GdkWindow* window = gtk_widget_get_window(canvas_);
  if (window == nullptr) return;  // not realised yet: nothing is under the pointer
  GdkCursor* cursor = shape == PointerShape::Hand
                          ? gdk_cursor_new_from_name(gdk_window_get_display(window), "pointer")
                          : nullptr;
  // A null cursor removes the canvas's own, so the parent window's cursor shows again.
  gdk_window_set_cursor(window, cursor);
  if (cursor != nullptr) g_object_unref(cursor);
}

void TopWindow::SetShape(const Shape* shape) {
  // A null shape takes the clipping away and makes the window a full rectangle again; a shape
  // without spans gives an empty region instead, which leaves nothing of the window visible.
  cairo_region_t* region = shape ? RegionOf(*shape) : nullptr;
  gtk_widget_shape_combine_region(window_, region);
  if (region) cairo_region_destroy(region);
}

void TopWindow::Invalidate(const Rect& area) {
  if (area.width <= 0 || area.height <= 0) return;
  gtk_widget_queue_draw_area(canvas_, area.x, area.y, area.width, area.height);
}

void TopWindow::Minimize() { gtk_window_iconify(GTK_WINDOW(window_)); }

std::unique_ptr<ChildArea> TopWindow::CreateChildArea() {
  return std::make_unique<OverlayChildArea>(GTK_OVERLAY(overlay_));
}

int TopWindow::WindowX(double rootX) const {
  // Floor rounds down left of the screen's origin too: -0.5 becomes -1, where a plain cast would
  // give 0. With bounds_.x at 100, a root position of 250.7 is 150 in the window.
  return static_cast<int>(std::floor(rootX)) - bounds_.x;
}

int TopWindow::WindowY(double rootY) const {
  return static_cast<int>(std::floor(rootY)) - bounds_.y;
}

gboolean TopWindow::OnDraw(GtkWidget*, cairo_t* cr, gpointer self) {
  Shielded([&] { Self(self)->events_.Paint(cr); });
  return TRUE;
}

// GDK adds GDK_2BUTTON_PRESS and GDK_3BUTTON_PRESS events after the plain
// presses; they are ignored, the detector decides the click count itself.
gboolean TopWindow::OnButtonPress(GtkWidget* canvas, GdkEventButton* event, gpointer self) {
  const std::optional<Button> button = ButtonOf(event->button);
  if (event->type != GDK_BUTTON_PRESS || !button) return FALSE;
  // Takes the keyboard focus back from a page, so that the following keys reach OnKeyPress.
  gtk_widget_grab_focus(canvas);
  Shielded([&] {
    TopWindow& window = *Self(self);
    const int x = window.WindowX(event->x_root);
    const int y = window.WindowY(event->y_root);
    // The detector gets screen positions, so moving the window between two presses does not change
    // the distance measured between them.
    const int clickCount = window.clicks_.ClickCount(
        *button, event->time, std::floor(event->x_root), std::floor(event->y_root));
    window.events_.Pressed(*button, x, y, clickCount, ModifiersAfterPress(event->state, *button));
  });
  return TRUE;
}

gboolean TopWindow::OnButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
  const std::optional<Button> button = ButtonOf(event->button);
  if (!button) return FALSE;
  Shielded([&] {
    TopWindow& window = *Self(self);
    window.events_.Released(*button, window.WindowX(event->x_root), window.WindowY(event->y_root),
                            ModifiersAfterRelease(event->state, *button));
  });
  return TRUE;
}

void TopWindow::PointerAt(double rootX, double rootY, guint state) {
  Shielded([&] { events_.Moved(WindowX(rootX), WindowY(rootY), ModifiersOf(state)); });
}

gboolean TopWindow::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  Self(self)->PointerAt(event->x_root, event->y_root, event->state);
  return TRUE;
}

// A pointer that jumps onto the window, from outside it or from a page above
// it, may bring no motion: its entry is the move to where it came in.
gboolean TopWindow::OnEnter(GtkWidget*, GdkEventCrossing* event, gpointer self) {
  // The pointer came from a child window inside the canvas's own, so it had not left the canvas.
  // OnLeave skips the opposite crossing for the same reason.
  if (event->detail == GDK_NOTIFY_INFERIOR) return FALSE;
  Self(self)->PointerAt(event->x_root, event->y_root, event->state);
  return FALSE;
}

gboolean TopWindow::OnLeave(GtkWidget*, GdkEventCrossing* event, gpointer self) {
  if (event->detail == GDK_NOTIFY_INFERIOR) return FALSE;
  Shielded([&] { Self(self)->events_.PointerLeft(); });
  return FALSE;
}

gboolean TopWindow::OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
  Shielded(
      [&] { Self(self)->events_.KeyPressed(KeyOf(event->keyval), ModifiersOf(event->state)); });
  // Keys without a mapping are reported as Key::Other and stopped here as well, so GTK's own key
  // handling, such as moving the focus with Tab, does not run.
  return TRUE;
}

gboolean TopWindow::OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
  Shielded([&] { Self(self)->events_.CloseRequested(); });
  // TRUE keeps GTK from destroying the window by itself; whether it closes is left to the receiver
  // of CloseRequested.
  return TRUE;
}

}  // namespace platform::gtk
