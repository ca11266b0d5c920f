#include "platform/gtk/gtk_platform.h"

#include <gtk/gtk.h>

#include <stdexcept>

#include "platform/gtk/app_identity.h"
#include "platform/gtk/child_area.h"
#include "platform/gtk/desktop.h"
#include "platform/gtk/message_loop.h"
#include "platform/gtk/top_window.h"
#include "platform/gtk/web_engine.h"
#include "platform/gtk/web_page.h"
#include "platform/gtk/x11_windows.h"

namespace platform::gtk {
namespace {

class DesktopPlatform final : public Platform {
 public:
  std::unique_ptr<Window> CreateWindow(WindowEvents& events) override {
    return std::make_unique<TopWindow>(events, title_);
  }

  std::unique_ptr<Page> CreatePage(ChildArea& parent, PageEvents& events) override {
    auto* area = dynamic_cast<OverlayChildArea*>(&parent);
    if (!area) throw Failure{0x80070057u, "the page's parent is not a child area of a window"};
    return std::make_unique<WebPage>(engine_, area->Layout(), events);
  }

  Size PrimaryScreenSize() override { return PrimaryMonitorSize(); }

  uintptr_t FindTopLevel(const std::string& className, const std::string* windowName) override {
    return FindTopLevelWindow(className, windowName);
  }

  std::optional<Rect> TopLevelBounds(uintptr_t handle) override { return RootRectOf(handle); }

  void ShowError(const std::string& text, const std::string& caption) override {
    RunErrorBox(text, caption);
  }

  void SetApplicationTitle(const std::string& title) override {
    title_ = title;
    RetitleApplicationWindows(title);
  }

  void SetApplicationIcon(const std::vector<cairo_surface_t*>& images) override {
    SetDefaultIcons(images);
  }

  void Post(std::function<void()> call) override { loop_.Post(std::move(call)); }
  void Run() override { loop_.Run(); }
  void Quit() override { loop_.Quit(); }

 private:
  std::string title_;
  WebEngine engine_;
  MessageLoop loop_;
};

// The caches that GTK, Mesa and GStreamer would keep under ~/.cache, while the
// program writes nothing to the disk. Set before GTK and the web engine start,
// whose processes inherit them, and only where the user has set nothing.
void KeepCachesOffTheDisk() {
  // GSettings keeps its settings in memory instead of dconf's database.
  g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
  // Mesa keeps no compiled shaders between runs.
  g_setenv("MESA_SHADER_CACHE_DISABLE", "true", FALSE);
  // GStreamer looks for its plugin registry at a path that cannot exist, even
  // for root, so it builds the registry in memory on each start and cannot
  // write it anywhere.
  if (g_getenv("GST_REGISTRY_1_0") == nullptr) {
    g_setenv("GST_REGISTRY", "/dev/null/gstreamer-registry.bin", FALSE);
  }
}

}  // namespace

std::unique_ptr<Platform> MakePlatform() {
  KeepCachesOffTheDisk();
  gdk_set_allowed_backends("x11");
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("cannot open the X display");
  return std::make_unique<DesktopPlatform>();
}

}  // namespace platform::gtk
