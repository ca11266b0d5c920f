/*
 * Finds top-level X windows by class and title, and reads where a window lies on the root. A
 * search takes its candidates from the window manager's client list, or walks two levels of the
 * window tree when that list is empty, and returns the first one that matches. Both entry points
 * keep an ErrorTrap alive for as long as they talk to the server, since an X error outside a trap
 * would end the program.
 */
#include "platform/gtk/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <vector>

namespace platform::gtk {
namespace {

constexpr char kTrayClass[] = "Shell_TrayWnd";

// Lookups read windows that may vanish meanwhile; their X errors are ignored.
class ErrorTrap {
 public:
  ErrorTrap() : display_(gdk_display_get_default()) { gdk_x11_display_error_trap_push(display_); }
  // Popping as ignored does not wait for the server: GDK remembers which requests ran inside the
  // trap and drops their errors even when they arrive later.
  ~ErrorTrap() { gdk_x11_display_error_trap_pop_ignored(display_); }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  Display* X() const { return GDK_DISPLAY_XDISPLAY(display_); }

 private:
  GdkDisplay* display_;
};

Atom AtomNamed(Display* x, const char* name) { return XInternAtom(x, name, False); }

// The items of a 32-bit property (XA_WINDOW or XA_ATOM lists).
std::vector<unsigned long> ListProperty(Display* x, ::Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  // The length of 65536 counts 32-bit units, so at most that many items are read. A property that
  // is missing or has another type or format leaves the list empty.
  if (XGetWindowProperty(x, window, AtomNamed(x, name), 0, 65536, False, type, &actualType, &format,
                         &count, &remaining, &data) == Success &&
      data && actualType == type && format == 32) {
    // Xlib hands out 32-bit items as C longs, so where a long has 8 bytes each item takes 8, not
    // 4.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    items.assign(values, values + count);
  }
  if (data) XFree(data);
  return items;
}

std::vector<::Window> ChildrenOf(Display* x, ::Window parent) {
  ::Window root = 0, ignoredParent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  std::vector<::Window> list;
  if (XQueryTree(x, parent, &root, &ignoredParent, &children, &count) && children) {
    list.assign(children, children + count);
  }
  if (children) XFree(children);
  return list;
}

// Without a window manager's client list: the root's children, topmost first,
// each followed by its own children, since some toolkits put the window that
// carries the properties one level down.
std::vector<::Window> RootChildrenAndTheirs(Display* x) {
  std::vector<::Window> tops = ChildrenOf(x, DefaultRootWindow(x));
  // XQueryTree lists children from bottom to top. For A below B this gives B, B's children, A, A's
  // children.
  std::reverse(tops.begin(), tops.end());
  std::vector<::Window> windows;
  for (::Window top : tops) {
    windows.push_back(top);
    for (::Window child : ChildrenOf(x, top)) windows.push_back(child);
  }
  return windows;
}

std::vector<::Window> TopLevelCandidates(Display* x) {
  std::vector<unsigned long> clients =
      ListProperty(x, DefaultRootWindow(x), "_NET_CLIENT_LIST", XA_WINDOW);
  if (!clients.empty()) return {clients.begin(), clients.end()};
  return RootChildrenAndTheirs(x);
}

bool IsDock(Display* x, ::Window window) {
  const Atom dock = AtomNamed(x, "_NET_WM_WINDOW_TYPE_DOCK");
  const std::vector<unsigned long> types = ListProperty(x, window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
  // A window may list several types, so the dock type counts wherever it stands in the list.
  return std::find(types.begin(), types.end(), dock) != types.end();
}

bool HasClass(Display* x, ::Window window, const std::string& className) {
  XClassHint hint{};
  if (!XGetClassHint(x, window, &hint)) return false;
  // WM_CLASS holds an instance name and a class; only the class is compared, and case matters.
  const bool matches = hint.res_class && className == hint.res_class;
  XFree(hint.res_name);
  XFree(hint.res_class);
  return matches;
}

// _NET_WM_NAME (UTF-8) where set, else WM_NAME; a window without either has
// an empty title.
std::string TitleOf(Display* x, ::Window window) {
  XTextProperty text{};
  const bool found = XGetTextProperty(x, window, &text, AtomNamed(x, "_NET_WM_NAME")) ||
                     XGetWMName(x, window, &text);
  std::string title;
  if (found && text.value) title.assign(reinterpret_cast<const char*>(text.value), text.nitems);
  if (text.value) XFree(text.value);
  return title;
}

bool Matches(Display* x, ::Window window, const std::string& className,
             const std::string* windowName) {
  // A panel's title is rarely empty and never known, so the tray ignores it.
  if (className == kTrayClass) return IsDock(x, window);
  // A null windowName accepts any title, while a pointer to an empty string accepts only windows
  // with an empty title. The title is read only once the class has matched.
  return HasClass(x, window, className) && (!windowName || TitleOf(x, window) == *windowName);
}

}  // namespace

uintptr_t FindTopLevelWindow(const std::string& className, const std::string* windowName) {
  ErrorTrap trap;
  for (::Window window : TopLevelCandidates(trap.X())) {
    if (Matches(trap.X(), window, className, windowName)) return window;
  }
  return 0;
}

std::optional<Rect> RootRectOf(uintptr_t window) {
  ErrorTrap trap;
  XWindowAttributes attributes{};
  // 0 is what FindTopLevelWindow returns for no match, so it gives nullopt without asking the
  // server.
  if (!window || !XGetWindowAttributes(trap.X(), window, &attributes)) return std::nullopt;
  int rootX = 0, rootY = 0;
  ::Window child = 0;
  // attributes.x and attributes.y are relative to the parent, which is often the window manager's
  // frame, so the window's own corner is translated instead: at (4, 24) inside a borderless frame
  // at (100, 50) it gives (104, 74).
  if (!XTranslateCoordinates(trap.X(), window, attributes.root, 0, 0, &rootX, &rootY, &child)) {
    return std::nullopt;
  }
  return Rect{rootX, rootY, attributes.width, attributes.height};
}

}  // namespace platform::gtk
