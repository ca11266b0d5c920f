// The program's entry: the application object and its main window on the
// desktop's window system and web engine. It takes no command-line arguments.
#include <iostream>

#include "app/Unit1.h"
#include "app/shell_pictures.h"
#include "platform/gtk/gtk_platform.h"
#include "ui/application.h"
#include "ui/errors.h"

namespace {

// An error that escapes start-up is reported by the runtime itself.
std::string StartupErrorText(const std::exception& error) {
  const auto* known = dynamic_cast<const ui::Exception*>(&error);
  return std::string("Exception ") + (known ? known->ClassName() : "Exception") +
         " in module tessaly: " + ui::MessageBoxText(error.what());
}

// Runs the application; returns the exit code.
int RunApplication() {
  ui::TApplication application;
  try {
    ui::Application->Initialize();
    ui::Application->SetIcon(MainIcon());
    ui::Application->CreateForm(Form1);
    ui::Application->Run();
    return 0;
  } catch (const std::exception& error) {
    const std::string text = StartupErrorText(error);
    std::cerr << text << '\n';
    platform::Current().ShowError(text, "Application Error");
    return 1;
  }
}

}  // namespace

int main() {
  try {
    platform::Install(platform::gtk::MakePlatform());
  } catch (const std::exception& error) {
    // Without a window system there is no box to show the error in.
    std::cerr << StartupErrorText(error) << '\n';
    return 1;
  }
  const int exitCode = RunApplication();
  platform::Install(nullptr);
  return exitCode;
}
