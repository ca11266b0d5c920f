/*
 * Places a GtkLayout over a form's content at a rectangle set from outside. SetBounds only stores
 * the rectangle and queues a resize; the overlay then asks for the position through its signal,
 * and the handler answers from bounds_.
 */
#include "platform/gtk/child_area.h"

namespace platform::gtk {

OverlayChildArea::OverlayChildArea(GtkOverlay* overlay)
    : overlay_(GTK_OVERLAY(g_object_ref(overlay))),
      layout_(GTK_WIDGET(g_object_ref_sink(gtk_layout_new(nullptr, nullptr)))) {
  g_signal_connect(overlay_, "get-child-position", G_CALLBACK(OnGetChildPosition), this);
  gtk_overlay_add_overlay(overlay_, layout_);
  gtk_widget_show(layout_);
}

OverlayChildArea::~OverlayChildArea() {
  g_signal_handlers_disconnect_by_data(overlay_, this);
  // The layout may already have lost its parent if the window was destroyed first. Our own
  // reference keeps it valid through the removal.
  if (GtkWidget* parent = gtk_widget_get_parent(layout_)) {
    gtk_container_remove(GTK_CONTAINER(parent), layout_);
  }
  gtk_widget_destroy(layout_);
  g_object_unref(layout_);
  g_object_unref(overlay_);
}

void OverlayChildArea::SetBounds(const Rect& inWindow) {
  bounds_ = inWindow;
  gtk_widget_queue_resize(layout_);
}

void OverlayChildArea::SetVisible(bool visible) { gtk_widget_set_visible(layout_, visible); }

gboolean OverlayChildArea::OnGetChildPosition(GtkOverlay*, GtkWidget* child,
                                              GdkRectangle* allocation, gpointer self) {
  auto& area = *static_cast<OverlayChildArea*>(self);
  // FALSE leaves other overlay children to GTK's default placement.
  if (child != area.layout_) return FALSE;
  *allocation = {area.bounds_.x, area.bounds_.y, area.bounds_.width, area.bounds_.height};
  return TRUE;
}

}  // namespace platform::gtk
