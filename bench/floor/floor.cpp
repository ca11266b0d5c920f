// The floor program: the least a GTK 3 window with WebKitGTK views does for
// the work Tessaly does, to measure Tessaly against. One undecorated window
// as large as the screen, the program's own web engine (ephemeral context,
// settings), one view per page, pop-ups as related views.
//
//   tessaly_floor [--engine-default-acceleration] ADDRESS
//
// The option puts the engine's own hardware-acceleration policy back, to
// measure the policy the program chose against it.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>

#include "floor/page_stack.h"
#include "platform/gtk/web_engine.h"

namespace {

GdkRectangle PrimaryMonitorArea() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle area{0, 0, 1024, 768};
  if (monitor) gdk_monitor_get_geometry(monitor, &area);
  return area;
}

void UseEngineDefaultAcceleration(WebKitWebView* view) {
  WebKitSettings* defaults = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(
      webkit_web_view_get_settings(view),
      webkit_settings_get_hardware_acceleration_policy(defaults));
  g_object_unref(defaults);
}

GtkWidget* NewUndecoratedWindow(const GdkRectangle& area) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_move(GTK_WINDOW(window), area.x, area.y);
  gtk_window_set_default_size(GTK_WINDOW(window), area.width, area.height);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "tessaly_floor: cannot open the X display\n");
    return 1;
  }
  const bool engineDefault =
      argc == 3 && std::strcmp(argv[1], "--engine-default-acceleration") == 0;
  if (argc != 2 && !engineDefault) {
    std::fprintf(stderr, "usage: tessaly_floor [--engine-default-acceleration] ADDRESS\n");
    return 2;
  }
  const char* address = argv[argc - 1];
  const GdkRectangle area = PrimaryMonitorArea();
  GtkWidget* window = NewUndecoratedWindow(area);
  GtkWidget* layout = gtk_layout_new(nullptr, nullptr);
  gtk_container_add(GTK_CONTAINER(window), layout);

  platform::gtk::WebEngine engine;
  floor_program::PageStack pages(GTK_LAYOUT(layout), area.width, area.height);
  WebKitWebView* first = engine.NewView();
  if (engineDefault) UseEngineDefaultAcceleration(first);
  pages.Push(first);
  webkit_web_view_load_uri(first, address);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
