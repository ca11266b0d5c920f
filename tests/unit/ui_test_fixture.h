// The ground every class-library test stands on: a fresh headless platform
// and application per test, and forms owned by the application, so that
// they are freed before the platform that holds their windows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "platform/headless/headless_platform.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/panel.h"

namespace platform {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << " by " << r.height << "}";
}
}  // namespace platform

namespace ui::test {

using platform::headless::HeadlessPlatform;
using platform::headless::HeadlessWindow;

inline HeadlessWindow& WindowOf(TForm& form) {
  return dynamic_cast<HeadlessWindow&>(form.NativeWindow());
}

// A panel owned by the form of its parent, placed at the given bounds.
inline TPanel& AddPanel(TWinControl& parent, platform::Rect bounds,
                        TBevelCut bevel = TBevelCut::bvNone) {
  auto* panel = new TPanel(parent.ParentForm());
  panel->SetBevelOuter(bevel);
  panel->SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
  panel->SetParent(&parent);
  return *panel;
}

class UiTest : public ::testing::Test {
 protected:
  static constexpr const char* kTitle = "Tessaly test";

  UiTest() {
    auto headless = std::make_unique<HeadlessPlatform>();
    platform_ = headless.get();
    platform::Install(std::move(headless));
    application_ = std::make_unique<TApplication>();
    application_->SetTitle(kTitle);
  }

  ~UiTest() override {
    application_.reset();
    platform::Install(nullptr);
  }

  HeadlessPlatform& Platform() { return *platform_; }
  TApplication& App() { return *application_; }

  // A shown borderless form at the screen's corner.
  TForm& MakeForm(int width, int height) {
    auto* form = new TForm(application_.get());
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetBounds(0, 0, width, height);
    form->Show();
    return *form;
  }

 private:
  HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<TApplication> application_;
};

}  // namespace ui::test
