// The shortcut panels of the title bar: a click opens the panel's address in
// a new tab; the panel lights up under the pointer.
#include "app/Unit1.h"
#include "ui/text.h"

using namespace ui;

void TForm1::RzPanel1Click(TObject* Sender) {
  TRzPanel* shortcut = as<TRzPanel>(Sender);
  AddTab(shortcut->Caption(), ToUtf16(shortcut->Hint()));
}

void TForm1::RzPanel1MouseEnter(TObject* Sender) {
  TRzPanel* shortcut = as<TRzPanel>(Sender);
  shortcut->SetFontColor(clBlack);
  shortcut->SetTransparent(false);
  shortcut->SetColor(clYellow);
}

void TForm1::RzPanel1MouseLeave(TObject* Sender) {
  TRzPanel* shortcut = as<TRzPanel>(Sender);
  shortcut->SetFontColor(clWhite);
  shortcut->SetTransparent(true);
}
