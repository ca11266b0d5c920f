// The program as it starts, whose first shortcut panel is then clicked once
// for each address given on the command line, the panel holding that address:
// each opens in a tab of its own, as a shortcut's address does.
//
//   shortcut_tabs ADDRESS...
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/gtk/gtk_platform.h"
#include "ui/application.h"

namespace {

void OpenAsShortcuts(const std::vector<std::string>& addresses) {
  for (const std::string& address : addresses) {
    Form1->RzPanel1->SetHint(address);
    Form1->RzPanel1Click(Form1->RzPanel1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::Install(platform::gtk::MakePlatform());
  {
    ui::TApplication application;
    ui::Application->Initialize();
    ui::Application->CreateForm(Form1);
    const std::vector<std::string> addresses(argv + 1, argv + argc);
    ui::Application->Post([addresses] { OpenAsShortcuts(addresses); });
    ui::Application->Run();
  }
  platform::Install(nullptr);
  return 0;
}
