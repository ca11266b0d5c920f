// The program's taskbar identity: every form window carries the application
// title, and the application icon is GTK's default icon list.
#pragma once

#include <cairo.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace platform::gtk {

void MarkAsApplicationWindow(GtkWindow* window);
void RetitleApplicationWindows(const std::string& title);
void SetDefaultIcons(const std::vector<cairo_surface_t*>& images);

}  // namespace platform::gtk
