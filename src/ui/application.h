// The application object: the main form, the message loop, posted calls,
// the title and icon of the taskbar entry, and the default exception handling.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/graphics.h"

namespace ui {

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  // Makes a form owned by the application; the first one is the main form.
  template <typename T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    T* form = new T(this);
    reference = form;
    if (main_form_ == nullptr) main_form_ = form;
  }
  // Shows the main form, then carries out the message loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void Minimize();

  TForm* MainForm() const { return main_form_; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  void SetIcon(const std::vector<TBitmap>& images);

  // Queues call to run from the message loop, after what runs now.
  void Post(std::function<void()> call);
  // The default exception handling: a message box with the error's message,
  // the title as caption, a stop icon and an OK button.
  void HandleException(const std::exception_ptr& error);

  void FormDestroyed(TForm* form);

 private:
  TForm* main_form_ = nullptr;
  std::string title_;
  bool terminated_ = false;
};

extern TApplication* Application;

// The text an error shows in a message box.
std::string ErrorText(const std::exception_ptr& error);

}  // namespace ui
