// One start of the program on a fresh headless platform: a 1920 by 1080
// screen with a 40-pixel taskbar at the bottom, the application and its main
// window started as the program starts them, and everything freed again
// when it ends.
#pragma once

#include <memory>

#include "app/Unit1.h"
#include "platform/headless/headless_platform.h"
#include "ui/application.h"

namespace shell_model {

using platform::headless::HeadlessPlatform;

class Program {
 public:
  Program() {
    auto owned = std::make_unique<HeadlessPlatform>();
    platform_ = owned.get();
    platform::Install(std::move(owned));
    platform_->SetScreen({1920, 1080});
    platform_->SetTaskbar(platform::Rect{0, 1040, 1920, 40});
    application_ = std::make_unique<ui::TApplication>();
    application_->CreateForm(Form1);
    application_->Run();
  }

  ~Program() {
    application_.reset();
    Form1 = nullptr;
    platform::Install(nullptr);
  }

  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  HeadlessPlatform& Platform() { return *platform_; }
  TForm1& Form() { return *Form1; }

 private:
  HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<ui::TApplication> application_;
};

}  // namespace shell_model
