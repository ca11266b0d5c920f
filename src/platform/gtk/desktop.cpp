#include "platform/gtk/desktop.h"

#include <gtk/gtk.h>

namespace platform::gtk {
namespace {

// GTK 3 message boxes no longer show a picture for their type; the stop icon
// is set as the box's image, a call GTK keeps though it marks it deprecated.
void ShowStopIcon(GtkMessageDialog* box) {
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  GtkWidget* icon = gtk_image_new_from_icon_name("dialog-error", GTK_ICON_SIZE_DIALOG);
  gtk_message_dialog_set_image(box, icon);
  G_GNUC_END_IGNORE_DEPRECATIONS
  gtk_widget_show(icon);
}

}  // namespace

Size PrimaryMonitorSize() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (!monitor) monitor = gdk_display_get_monitor(display, 0);
  if (!monitor) return {};
  GdkRectangle geometry{};
  gdk_monitor_get_geometry(monitor, &geometry);
  return {geometry.width, geometry.height};
}

void RunErrorBox(const std::string& text, const std::string& caption) {
  GtkWidget* box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                          GTK_BUTTONS_OK, "%s", text.c_str());
  ShowStopIcon(GTK_MESSAGE_DIALOG(box));
  gtk_window_set_title(GTK_WINDOW(box), caption.c_str());
  gtk_window_set_position(GTK_WINDOW(box), GTK_WIN_POS_CENTER);
  gtk_dialog_run(GTK_DIALOG(box));
  gtk_widget_destroy(box);
}

}  // namespace platform::gtk
