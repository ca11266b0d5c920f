// The floor's pages: one WebKitWebView per page in a layout that fills the
// window. The newest page is in sight; every other one is parked, mapped at
// 1 by 1 pixel out of sight, so that it keeps running at full rate. A page's
// new-window request is answered with a related view, which becomes the
// newest page.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace floor_program {

class PageStack {
 public:
  PageStack(GtkLayout* layout, int width, int height);
  PageStack(const PageStack&) = delete;
  PageStack& operator=(const PageStack&) = delete;

  // Puts view, floating or not, in sight and parks the page that was.
  void Push(WebKitWebView* view);

 private:
  static GtkWidget* OnCreate(WebKitWebView* asking, WebKitNavigationAction*, gpointer self);

  GtkLayout* layout_;
  int width_;
  int height_;
  GtkWidget* current_ = nullptr;
};

}  // namespace floor_program
