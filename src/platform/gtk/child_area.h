// A native child area of a form's window: an overlay child placed at the
// rectangle the library gives it. Its own GDK window clips the pages inside,
// and as a GtkLayout it asks for no room of its own, so pages larger than it
// or parked outside it never change the form's size.
#pragma once

#include <gtk/gtk.h>

#include "ui/platform.h"

namespace platform::gtk {

class OverlayChildArea final : public ChildArea {
 public:
  explicit OverlayChildArea(GtkOverlay* overlay);
  ~OverlayChildArea() override;
  OverlayChildArea(const OverlayChildArea&) = delete;
  OverlayChildArea& operator=(const OverlayChildArea&) = delete;

  void SetBounds(const Rect& inWindow) override;
  void SetVisible(bool visible) override;

  GtkLayout* Layout() const { return GTK_LAYOUT(layout_); }

 private:
  static gboolean OnGetChildPosition(GtkOverlay*, GtkWidget* child, GdkRectangle* allocation,
                                     gpointer self);

  GtkOverlay* overlay_;
  GtkWidget* layout_;
  Rect bounds_;
};

}  // namespace platform::gtk
