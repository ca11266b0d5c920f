/*
 * Keeps one view in sight by parking the previous one before placing the new one. Push also
 * connects each view's create signal to this same stack, so a pop-up opened by a pop-up is stacked
 * too.
 */
#include "floor/page_stack.h"

namespace floor_program {
namespace {

constexpr int kParkedAt = -999;

}  // namespace

PageStack::PageStack(GtkLayout* layout, int width, int height)
    : layout_(layout), width_(width), height_(height) {}

void PageStack::Push(WebKitWebView* view) {
  if (current_) {
    gtk_layout_move(layout_, current_, kParkedAt, kParkedAt);
    gtk_widget_set_size_request(current_, 1, 1);
  }
  current_ = GTK_WIDGET(view);
  // The signal carries a bare pointer to this stack, which must therefore outlive the views.
  g_signal_connect(view, "create", G_CALLBACK(OnCreate), this);
  gtk_widget_set_size_request(current_, width_, height_);
  gtk_layout_put(layout_, current_, 0, 0);
  gtk_widget_show(current_);
}

// WebKit takes no reference of the returned view; the layout holds it.
GtkWidget* PageStack::OnCreate(WebKitWebView* asking, WebKitNavigationAction*, gpointer self) {
  auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(asking));
  static_cast<PageStack*>(self)->Push(view);
  return GTK_WIDGET(view);
}

}  // namespace floor_program
