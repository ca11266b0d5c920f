// A stand-in for a desktop panel: a top-level window of the dock type at the
// geometry given, painted dark grey, shown until the process is ended.
//
//   fake_dock X Y WIDTH HEIGHT
//
// Prints the window's id (decimal, as xdotool does) once it is mapped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Passed to X as a raw pixel, with no colormap lookup, so it is grey where pixels pack eight bits
// per colour.
constexpr unsigned long kPanelColor = 0x303030;

struct Geometry {
  int x, y;
  unsigned width, height;
};

// atoi reads text that is no number as 0: such a width or height is refused, while such an X or Y
// places the window at 0.
bool ParseGeometry(int argc, char** argv, Geometry& geometry) {
  if (argc != 5) return false;
  geometry = {std::atoi(argv[1]), std::atoi(argv[2]), static_cast<unsigned>(std::atoi(argv[3])),
              static_cast<unsigned>(std::atoi(argv[4]))};
  return geometry.width > 0 && geometry.height > 0;
}

void MarkAsDock(Display* display, Window window) {
  Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
  // Format 32 makes Xlib read an array of longs, which is why the address of an Atom can be passed
  // as it is.
  XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&dock), 1);
}

void Name(Display* display, Window window) {
  XStoreName(display, window, "fake_dock");
  XClassHint hint{const_cast<char*>("fake_dock"), const_cast<char*>("FakeDock")};
  XSetClassHint(display, window, &hint);
}

void PlaceAt(Display* display, Window window, const Geometry& geometry) {
  XSizeHints hints{};
  // Marks position and size as the user's choice, which window managers commonly respect instead
  // of placing the window themselves.
  hints.flags = USPosition | USSize;
  hints.x = geometry.x;
  hints.y = geometry.y;
  hints.width = static_cast<int>(geometry.width);
  hints.height = static_cast<int>(geometry.height);
  XSetWMNormalHints(display, window, &hints);
}

void WaitUntilMapped(Display* display) {
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify);
}

}  // namespace

int main(int argc, char** argv) {
  Geometry geometry;
  if (!ParseGeometry(argc, argv, geometry)) {
    std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "fake_dock: cannot open the display\n");
    return 1;
  }
  Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), geometry.x, geometry.y,
                                      geometry.width, geometry.height, 0, 0, kPanelColor);
  MarkAsDock(display, window);
  Name(display, window);
  PlaceAt(display, window, geometry);
  // Must come before the map request, or the MapNotify that WaitUntilMapped blocks on could be
  // missed.
  XSelectInput(display, window, StructureNotifyMask);
  XMapWindow(display, window);
  WaitUntilMapped(display);
  std::printf("%lu\n", window);
  // Output to a pipe is buffered and the loop below never ends, so a reader would otherwise wait
  // for the id forever.
  std::fflush(stdout);
  // Keeps the connection open, since the server destroys the window when it closes.
  for (XEvent event;;) XNextEvent(display, &event);
}
