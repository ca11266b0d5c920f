// The program's entry: the application object and its main window on the
// desktop's window system and web engine.
#include <iostream>

#include "app/Unit1.h"
#include "app/shell_pictures.h"
#include "platform/gtk/gtk_platform.h"
#include "ui/application.h"
#include "ui/errors.h"

namespace {

// An error that escapes start-up is reported by the runtime itself.
int ReportStartupError(const std::exception& error) {
  const auto* known = dynamic_cast<const ui::Exception*>(&error);
  const std::string text = std::string("Exception ") + (known ? known->ClassName() : "Exception") +
                           " in module tessaly: " + ui::MessageBoxText(error.what());
  std::cerr << text << '\n';
  platform::Current().ShowError(text, "Application Error");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  platform::Install(platform::gtk::MakePlatform(argc, argv));
  int exitCode = 0;
  {
    ui::TApplication application;
    try {
      ui::Application->Initialize();
      ui::Application->SetIcon(MainIcon());
      ui::Application->CreateForm(Form1);
      ui::Application->Run();
    } catch (const std::exception& error) {
      exitCode = ReportStartupError(error);
    }
  }
  platform::Install(nullptr);
  return exitCode;
}
