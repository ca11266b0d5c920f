// The program on a fresh headless platform: a 1920 by 1080 screen with a
// 40-pixel taskbar at the bottom and the application made; Start creates and
// runs the main window as the program does. Everything is freed again, and
// the platform taken away, when it ends.
#pragma once

#include <memory>
#include <utility>

#include "app/Unit1.h"
#include "platform/headless/headless_platform.h"
#include "ui/application.h"

namespace test_support {

template <typename PlatformType = platform::headless::HeadlessPlatform>
class HeadlessProgram {
 public:
  HeadlessProgram() {
    auto owned = std::make_unique<PlatformType>();
    platform_ = owned.get();
    platform::Install(std::move(owned));
    platform_->SetScreen({1920, 1080});
    platform_->SetTaskbar(platform::Rect{0, 1040, 1920, 40});
    application_ = std::make_unique<ui::TApplication>();
  }

  ~HeadlessProgram() {
    application_.reset();
    Form1 = nullptr;
    platform::Install(nullptr);
  }

  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  void CreateMainForm() { application_->CreateForm(Form1); }
  void Run() { application_->Run(); }
  void Start() {
    CreateMainForm();
    Run();
  }

  PlatformType& Platform() { return *platform_; }
  TForm1& Form() { return *Form1; }

 private:
  PlatformType* platform_ = nullptr;
  std::unique_ptr<ui::TApplication> application_;
};

}  // namespace test_support
