/*
 * Builds the main window in stages. The constructor registers pictures, handlers and fields under
 * their names, and only then reads the layout, which refers to them by those names. FormCreate
 * rounds the corners of the window and shortcut panels and zeroes the tab counts. FormShow opens
 * the first tab through AddTab, which relies on those counts.
 */
#include "app/Unit1.h"

#include <string_view>

#include "app/home_page.h"
#include "app/shell_pictures.h"
#include "ui/application.h"
#include "ui/text.h"
#include "ui/winapi.h"

// A const at namespace scope is local to its file by default, so the definition needs extern too,
// or this name will not link.
extern const std::string_view kTForm1Layout;

TForm1* Form1 = nullptr;

using namespace ui;

namespace {

// Adapts a member function to the event type the layout binds it as.
template <typename Event, typename... Args>
Event Bind(TForm1* form, void (TForm1::*method)(Args...)) {
  // The returned handler holds the bare form pointer, so it must not be called once the form is
  // gone.
  return [form, method](Args... args) { (form->*method)(args...); };
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  RegisterShellPictures();
  RegisterHandlers();
  RegisterFields();
  ReadLayout(kTForm1Layout);
}

// The string is what the layout binds by, so renaming a method is harmless but changing a string
// needs the same change in the layout. The shortcut handlers take their panel from Sender, which
// lets one set serve several panels.
void TForm1::RegisterHandlers() {
  RegisterHandler("FormCreate", Bind<TNotifyEvent>(this, &TForm1::FormCreate));
  RegisterHandler("FormShow", Bind<TNotifyEvent>(this, &TForm1::FormShow));
  RegisterHandler("Panel1MouseDown", Bind<TMouseEvent>(this, &TForm1::Panel1MouseDown));
  RegisterHandler("Panel1MouseMove", Bind<TMouseMoveEvent>(this, &TForm1::Panel1MouseMove));
  RegisterHandler("Panel1MouseUp", Bind<TMouseEvent>(this, &TForm1::Panel1MouseUp));
  RegisterHandler("Panel1DblClick", Bind<TNotifyEvent>(this, &TForm1::Panel1DblClick));
  RegisterHandler("BtnMiniClick", Bind<TNotifyEvent>(this, &TForm1::BtnMiniClick));
  RegisterHandler("BtnMaxClick", Bind<TNotifyEvent>(this, &TForm1::BtnMaxClick));
  RegisterHandler("BtnResClick", Bind<TNotifyEvent>(this, &TForm1::BtnResClick));
  RegisterHandler("BtnCloseClick", Bind<TNotifyEvent>(this, &TForm1::BtnCloseClick));
  RegisterHandler("Panel11Resize", Bind<TNotifyEvent>(this, &TForm1::Panel11Resize));
  RegisterHandler("RzPanel1Click", Bind<TNotifyEvent>(this, &TForm1::RzPanel1Click));
  RegisterHandler("RzPanel1MouseEnter", Bind<TNotifyEvent>(this, &TForm1::RzPanel1MouseEnter));
  RegisterHandler("RzPanel1MouseLeave", Bind<TNotifyEvent>(this, &TForm1::RzPanel1MouseLeave));
  RegisterHandler("WebBrowser1NewWindow2",
                  Bind<TWebBrowserNewWindow2>(this, &TForm1::WebBrowser1NewWindow2));
  RegisterHandler("WebBrowser1TitleChange",
                  Bind<TWebBrowserTitleChange>(this, &TForm1::WebBrowser1TitleChange));
  RegisterHandler("WebBrowser2BeforeNavigate2",
                  Bind<TWebBrowserBeforeNavigate2>(this, &TForm1::WebBrowser2BeforeNavigate2));
}

void TForm1::RegisterFields() {
  RegisterField("PanelTop", PanelTop);
  RegisterField("PanelLeft", PanelLeft);
  RegisterField("PanelBottom", PanelBottom);
  RegisterField("PanelRight", PanelRight);
  RegisterField("PanelFrom", PanelFrom);
  RegisterField("Panel1", Panel1);
  RegisterField("Label2", Label2);
  RegisterField("Panel5", Panel5);
  RegisterField("RzPanel1", RzPanel1);
  RegisterField("Panel6", Panel6);
  RegisterField("RzPanel2", RzPanel2);
  RegisterField("Panel12", Panel12);
  RegisterField("RzPanel6", RzPanel6);
  RegisterField("Panel13", Panel13);
  RegisterField("RzPanel7", RzPanel7);
  RegisterField("Panel7", Panel7);
  RegisterField("RzPanel4", RzPanel4);
  RegisterField("Panel9", Panel9);
  RegisterField("RzPanel3", RzPanel3);
  RegisterField("RzPanel5", RzPanel5);
  RegisterField("Panel10", Panel10);
  RegisterField("BtnMini", BtnMini);
  RegisterField("BtnMax", BtnMax);
  RegisterField("BtnRes", BtnRes);
  RegisterField("BtnClose", BtnClose);
  RegisterField("Panel3", Panel3);
  RegisterField("Label1", Label1);
  RegisterField("Panel2", Panel2);
  RegisterField("Panel4", Panel4);
  RegisterField("Panel11", Panel11);
  RegisterField("ImageList1", ImageList1);
}

void TForm1::FormCreate(TObject*) {
  for (TRzPanel* shortcut : {RzPanel1, RzPanel2, RzPanel3, RzPanel4, RzPanel5}) {
    HRGN region = CreateRoundRectRgn(0, 0, shortcut->Width(), RzPanel1->Height(), 3, 3);
    SetWindowRgn(shortcut->Handle(), region, TRUE);
  }
  SetWindowRegion(3);
  // AddTab numbers a tab from FTabCount: starting at 0, the first tab raises it to 1 and gets Tag
  // 0.
  FTabCount = 0;
  FPageCount = 0;
  FCloseBtnCount = 0;
  Application->SetTitle("Pellora");
}

void TForm1::FormShow(TObject*) {
  // AddTab reads the sizes of Panel4 and Panel11 as they stand, so whatever BtnMaxClick changes
  // has to come first.
  BtnMaxClick(this);
  AddTab("Pellora", ToUtf16(kHomePageAddress));
}

// The region is cut from the width and height at the time of the call and does not follow a later
// resize; a new size needs a new call.
void TForm1::SetWindowRegion(int Corner) {
  HRGN region = CreateRoundRectRgn(0, 0, Width(), Height(), Corner, Corner);
  SetWindowRgn(Handle(), region, TRUE);
}
