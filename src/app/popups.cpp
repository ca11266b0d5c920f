// Pages' events: every new window a page asks for opens as a tab.
#include "app/Unit1.h"

using namespace ui;

void TForm1::WebBrowser1NewWindow2(TObject*, IDispatch*& ppDisp, WordBool&) {
  AddTab("", std::nullopt);
  IDispatch* newPage = FPages.back()->DefaultDispatch();
  ppDisp = newPage;
}

void TForm1::WebBrowser1TitleChange(TObject*, const std::u16string&) {}

void TForm1::WebBrowser2BeforeNavigate2(TObject*, IDispatch*, std::u16string&, int&,
                                        std::u16string&, std::string&, std::u16string&,
                                        WordBool& Cancel) {
  Cancel = true;
}
