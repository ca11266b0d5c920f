// A top-level window: its native window, the routing of its input, the
// handlers and fields that its layout binds by name, and its life from
// creation to close.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/errors.h"
#include "ui/mouse_router.h"
#include "ui/win_control.h"

namespace ui {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  TForm* AsForm() override { return this; }
  const TForm* AsForm() const override { return this; }
  void SetBounds(int left, int top, int width, int height) override;
  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style) { border_style_ = style; }
  bool Scaled() const { return false; }

  // Runs OnShow while the window is still invisible, then shows it.
  void Show();
  // The main form's close ends the application; another form just hides.
  void Close();

  platform::Window& NativeWindow() { return *window_; }
  void InvalidateArea(const platform::Rect& area);
  bool Loading() const { return loading_; }
  MouseRouter& Router() { return router_; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;

  // What the layout binds by name: handlers of any event type, and the
  // form's references to its designed components.
  void RegisterHandler(const std::string& name, std::any handler);
  const std::any* FindHandler(const std::string& name) const;
  template <typename T>
  void RegisterField(const std::string& name, T*& field) {
    fields_[name] = [&field](TComponent* component) { field = as<T>(component); };
  }
  void BindField(const std::string& name, TComponent* component);

  void Paint(cairo_t* cr) override;

 protected:
  // Reads the layout into this form, then runs OnCreate.
  void ReadLayout(std::string_view layout);
  void PlacementChanged() override;

 private:
  class NativeEvents;
  void RealignTree(TWinControl* control);

  MouseRouter router_;
  std::unique_ptr<NativeEvents> events_;
  std::unique_ptr<platform::Window> window_;
  TFormBorderStyle border_style_ = TFormBorderStyle::bsSizeable;
  bool loading_ = false;
  std::map<std::string, std::any> handlers_;
  std::map<std::string, std::function<void(TComponent*)>> fields_;
};

}  // namespace ui
