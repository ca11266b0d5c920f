/*
 * Ties the main form to the platform's message loop and gives escaped exceptions one place to go.
 * Run shows the form and then blocks in the loop; Terminate sets a flag and asks the loop to quit.
 * Guarded reaches HandleException through the global Application, which is set only while an
 * application object lives.
 */
#include "ui/application.h"

#include "ui/errors.h"
#include "ui/events.h"
#include "ui/form.h"

namespace ui {

TApplication* Application = nullptr;

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
  // Must come before Application is cleared, since a dying form calls FormDestroyed through it.
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::Run() {
  if (main_form_ == nullptr) return;
  main_form_->Show();
  // Showing the form runs OnShow, which may already have called Terminate; the loop is then not
  // entered.
  if (!terminated_) platform::Current().Run();
}

void TApplication::Terminate() {
  terminated_ = true;
  platform::Current().Quit();
}

void TApplication::Minimize() {
  if (main_form_ != nullptr) main_form_->NativeWindow().Minimize();
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  platform::Current().SetApplicationTitle(title);
}

void TApplication::SetIcon(const std::vector<TBitmap>& images) {
  std::vector<cairo_surface_t*> surfaces;
  surfaces.reserve(images.size());
  for (const TBitmap& image : images) surfaces.push_back(image.Surface());
  platform::Current().SetApplicationIcon(surfaces);
}

void TApplication::Post(std::function<void()> call) {
  platform::Current().Post([this, call = std::move(call)] {
    Guarded(call);
    // Runs even if the call failed, and uses the main form as it is now, not as it was when the
    // call was queued.
    if (main_form_ != nullptr) main_form_->Router().Idle();
  });
}

void TApplication::HandleException(const std::exception_ptr& error) {
  platform::Current().ShowError(MessageBoxText(ErrorText(error)), title_);
}

void TApplication::FormDestroyed(TForm* form) {
  if (main_form_ == form) main_form_ = nullptr;
}

std::string ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown error";
  }
}

void Guarded(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    // With no application to report to, the error continues to the caller.
    if (Application == nullptr) throw;
    Application->HandleException(std::current_exception());
  }
}

}  // namespace ui
