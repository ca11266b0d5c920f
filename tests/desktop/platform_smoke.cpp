// A desktop smoke program for the GTK platform alone: a window at 0,0 of
// 400x300 painted RGB 57,104,54, a child area at 10,40 of 380x250 and a page
// in it loading the address given. Pages asked for by the page (pop-ups) are
// made parked, with no size, as background tabs are.
//
//   platform_smoke ADDRESS TITLE
//
// Prints "ready" once the page's title is TITLE (or after 20 s), then one
// line per event: "title N TEXT" (N: 0 for the first page, then 1, 2, ... for
// pop-ups in order), "new-window N", "press BUTTON X Y COUNT", "release X Y",
// "close". Runs until killed.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <glib.h>

#include "platform/gtk/gtk_platform.h"

namespace {

constexpr platform::Rect kWindowBounds{0, 0, 400, 300};
constexpr platform::Rect kAreaBounds{10, 40, 380, 250};
constexpr guint kReadyTimeoutSeconds = 20;

std::u16string Utf16(const std::string& text) {
  gunichar2* converted = g_utf8_to_utf16(text.c_str(), -1, nullptr, nullptr, nullptr);
  std::u16string result = converted ? reinterpret_cast<const char16_t*>(converted) : u"";
  g_free(converted);
  return result;
}

std::string Utf8(const std::u16string& text) {
  gchar* converted = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                     static_cast<glong>(text.size()), nullptr, nullptr, nullptr);
  std::string result = converted ? converted : "";
  g_free(converted);
  return result;
}

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class Smoke;

class PageOwner final : public platform::PageEvents {
 public:
  PageOwner(Smoke& smoke, int number) : smoke_(smoke), number_(number) {}
  platform::Page* NewWindowRequested() override;
  void TitleChanged(const std::u16string& title) override;

  std::unique_ptr<platform::Page> page;

 private:
  Smoke& smoke_;
  int number_;
};

class Smoke final : public platform::WindowEvents {
 public:
  Smoke(platform::Platform& desktop, std::string readyTitle)
      : desktop_(desktop), readyTitle_(std::move(readyTitle)) {}

  void Open(const std::string& address) {
    window_ = desktop_.CreateWindow(*this);
    window_->SetBounds(kWindowBounds);
    area_ = window_->CreateChildArea();
    area_->SetBounds(kAreaBounds);
    PageOwner& first = AddPage();
    first.page->SetBounds({0, 0, kAreaBounds.width, kAreaBounds.height});
    first.page->Navigate(Utf16(address));
    window_->Show();
    g_timeout_add_seconds(kReadyTimeoutSeconds, OnTimeout, this);
  }

  PageOwner& AddPage() {
    owners_.push_back(std::make_unique<PageOwner>(*this, static_cast<int>(owners_.size())));
    PageOwner& owner = *owners_.back();
    owner.page = desktop_.CreatePage(*area_, owner);
    owner.page->SetSilent(true);
    return owner;
  }

  void TitleSeen(int number, const std::string& title) {
    Say("title " + std::to_string(number) + " " + title);
    if (number == 0 && title == readyTitle_) SayReady();
  }

  void SayReady() {
    if (ready_) return;
    ready_ = true;
    Say("ready");
  }

  void Pressed(platform::Button button, int x, int y, int clickCount, unsigned) override {
    static const char* const kNames[] = {"left", "right", "middle"};
    Say(std::string("press ") + kNames[static_cast<int>(button)] + " " + std::to_string(x) + " " +
        std::to_string(y) + " " + std::to_string(clickCount));
  }
  void Released(platform::Button, int x, int y, unsigned) override {
    Say("release " + std::to_string(x) + " " + std::to_string(y));
  }
  void Moved(int, int, unsigned) override {}
  void PointerLeft() override {}
  void KeyPressed(platform::Key, unsigned) override {}
  void Paint(cairo_t* cr) override {
    cairo_set_source_rgb(cr, 57 / 255.0, 104 / 255.0, 54 / 255.0);
    cairo_paint(cr);
  }
  void CloseRequested() override { Say("close"); }

 private:
  static gboolean OnTimeout(gpointer self) {
    static_cast<Smoke*>(self)->SayReady();
    return G_SOURCE_REMOVE;
  }

  platform::Platform& desktop_;
  std::string readyTitle_;
  bool ready_ = false;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<platform::ChildArea> area_;
  std::vector<std::unique_ptr<PageOwner>> owners_;
};

platform::Page* PageOwner::NewWindowRequested() {
  PageOwner& popup = smoke_.AddPage();
  Say("new-window " + std::to_string(number_));
  return popup.page.get();
}

void PageOwner::TitleChanged(const std::u16string& title) {
  smoke_.TitleSeen(number_, Utf8(title));
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<platform::Platform> desktop = platform::gtk::MakePlatform();
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ADDRESS TITLE\n", argv[0]);
    return 2;
  }
  desktop->SetApplicationTitle("Tessaly platform smoke");
  Smoke smoke(*desktop, argv[2]);
  smoke.Open(argv[1]);
  desktop->Run();
  return 0;
}
