/*
 * Applies a title or an icon list to the program's own windows among all of GTK's toplevels. A
 * window belongs to them once it has been marked with a data key; the two changing functions walk
 * the toplevels and skip the unmarked ones, such as message boxes.
 */
#include "platform/gtk/app_identity.h"

namespace platform::gtk {
namespace {

constexpr char kApplicationWindowKey[] = "tessaly-application-window";

template <typename Change>
void ForEachApplicationWindow(Change change) {
  // The list is ours to free but holds no references to its windows, so change must not destroy
  // one.
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    if (g_object_get_data(G_OBJECT(item->data), kApplicationWindowKey)) {
      change(GTK_WINDOW(item->data));
    }
  }
  g_list_free(windows);
}

GdkPixbuf* PixbufOf(cairo_surface_t* image) {
  // Drawing still pending on the surface has to reach its pixels before they are copied.
  cairo_surface_flush(image);
  return gdk_pixbuf_get_from_surface(image, 0, 0, cairo_image_surface_get_width(image),
                                     cairo_image_surface_get_height(image));
}

}  // namespace

void MarkAsApplicationWindow(GtkWindow* window) {
  g_object_set_data(G_OBJECT(window), kApplicationWindowKey, GINT_TO_POINTER(TRUE));
}

void RetitleApplicationWindows(const std::string& title) {
  ForEachApplicationWindow([&](GtkWindow* window) { gtk_window_set_title(window, title.c_str()); });
}

// GTK gives a changed default icon only to windows that were using one when
// they were realized, so windows already there get the icons themselves.
void SetDefaultIcons(const std::vector<cairo_surface_t*>& images) {
  GList* icons = nullptr;
  for (cairo_surface_t* image : images) {
    if (GdkPixbuf* icon = PixbufOf(image)) icons = g_list_append(icons, icon);
  }
  gtk_window_set_default_icon_list(icons);
  ForEachApplicationWindow([&](GtkWindow* window) { gtk_window_set_icon_list(window, icons); });
  // GTK holds its own references by now, so ours are dropped together with the list.
  g_list_free_full(icons, g_object_unref);
}

}  // namespace platform::gtk
