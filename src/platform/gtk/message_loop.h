// The program's message loop on GTK's main loop. Posted calls run from it at
// default priority, so before pending repaints, as posted messages do.
#pragma once

#include <functional>

namespace platform::gtk {

class MessageLoop {
 public:
  void Post(std::function<void()> call);
  // Returns at once when Quit came before it.
  void Run();
  void Quit();

 private:
  bool quitBeforeRun_ = false;
};

}  // namespace platform::gtk
