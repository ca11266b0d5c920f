// Reads a form's layout text: makes its components by class name, sets their
// properties by name and binds their events to the form's handlers by name.
//
//   object Form1: TForm1
//     Width = 1000
//     Caption = 'text'#0'more'
//     OnCreate = FormCreate
//     object Panel1: TPanel
//       Align = alTop
//     end
//   end
//
// An unknown class, property or handler raises EReadError.
#pragma once

#include <string_view>

namespace ui {

class TForm;

class LayoutReader {
 public:
  explicit LayoutReader(TForm& form) : form_(form) {}
  void Read(std::string_view text);

 private:
  TForm& form_;
};

}  // namespace ui
