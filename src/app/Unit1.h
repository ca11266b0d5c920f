// The main window: its designed components, its handlers and the tab list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/image_button.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/rz_panel.h"
#include "ui/web_browser.h"

// The form owns the window's behaviour and the tabs. A tab is a caption panel in Panel4, a close
// button on that panel and a page in Panel11. AddTab and CloseTab change all three lists together,
// and handlers find a tab through its control's Tag.
class TForm1 : public ui::TForm {
 public:
  explicit TForm1(ui::TComponent* Owner);

  // Designed components, filled by name when the layout is read.
  ui::TPanel* PanelTop = nullptr;
  ui::TPanel* PanelLeft = nullptr;
  ui::TPanel* PanelBottom = nullptr;
  ui::TPanel* PanelRight = nullptr;
  ui::TPanel* PanelFrom = nullptr;
  ui::TPanel* Panel1 = nullptr;
  ui::TLabel* Label2 = nullptr;
  ui::TPanel* Panel5 = nullptr;
  ui::TRzPanel* RzPanel1 = nullptr;
  ui::TPanel* Panel6 = nullptr;
  ui::TRzPanel* RzPanel2 = nullptr;
  ui::TPanel* Panel12 = nullptr;
  ui::TRzPanel* RzPanel6 = nullptr;
  ui::TPanel* Panel13 = nullptr;
  ui::TRzPanel* RzPanel7 = nullptr;
  ui::TPanel* Panel7 = nullptr;
  ui::TRzPanel* RzPanel4 = nullptr;
  ui::TPanel* Panel9 = nullptr;
  ui::TRzPanel* RzPanel3 = nullptr;
  ui::TRzPanel* RzPanel5 = nullptr;
  ui::TPanel* Panel10 = nullptr;
  ui::TsuiImageButton* BtnMini = nullptr;
  ui::TsuiImageButton* BtnMax = nullptr;
  ui::TsuiImageButton* BtnRes = nullptr;
  ui::TsuiImageButton* BtnClose = nullptr;
  ui::TPanel* Panel3 = nullptr;
  // Shows the page's LocationName as it was when SelectTab last ran; CloseTab empties it after the
  // last tab.
  ui::TLabel* Label1 = nullptr;
  ui::TPanel* Panel2 = nullptr;
  ui::TPanel* Panel4 = nullptr;
  ui::TPanel* Panel11 = nullptr;
  // Images 0, 1 and 2 are a tab close button's normal, pointed-at and pressed pictures.
  ui::TImageList* ImageList1 = nullptr;

  // Handlers the layout binds by name, or the tab list binds to its pages.
  void FormCreate(ui::TObject* Sender);
  void FormShow(ui::TObject* Sender);
  void Panel1MouseDown(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                       int Y);
  void Panel1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
  void Panel1MouseUp(ui::TObject* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                     int Y);
  void Panel1DblClick(ui::TObject* Sender);
  void BtnMiniClick(ui::TObject* Sender);
  void BtnMaxClick(ui::TObject* Sender);
  void BtnResClick(ui::TObject* Sender);
  void BtnCloseClick(ui::TObject* Sender);
  void Panel11Resize(ui::TObject* Sender);
  // The clicked panel's Caption becomes the new tab's caption and its Hint the address.
  void RzPanel1Click(ui::TObject* Sender);
  void RzPanel1MouseEnter(ui::TObject* Sender);
  void RzPanel1MouseLeave(ui::TObject* Sender);
  // Opens a tab without an address and hands its page back through ppDisp for the new window to
  // use.
  void WebBrowser1NewWindow2(ui::TObject* Sender, ui::IDispatch*& ppDisp, ui::WordBool& Cancel);
  void WebBrowser1TitleChange(ui::TObject* Sender, const std::u16string& Text);
  // Sets Cancel whatever the address, so AddTab must not bind it to tab pages, which need to
  // navigate.
  void WebBrowser2BeforeNavigate2(ui::TObject* Sender, ui::IDispatch* pDisp, std::u16string& URL,
                                  int& Flags, std::u16string& TargetFrameName,
                                  std::string& PostData, std::u16string& Headers,
                                  ui::WordBool& Cancel);

 private:
  friend class TForm1Inspector;  // lets tests read the window state and tab list

  // Window state.
  bool FDragging = false;
  bool FMaximized = false;
  bool FSkipMove = false;
  int32_t FDragX = 0;
  int32_t FDragY = 0;
  int32_t FSavedLeft = 0;
  int32_t FSavedWidth = 0;
  int32_t FSavedTop = 0;
  int32_t FSavedHeight = 0;
  // The tab list: entry i of the three lists is tab i, whose objects all
  // carry Tag i.
  std::vector<ui::TRzPanel*> FTabs;
  // Raised before the new panel is pushed, so while a tab is being opened it runs ahead of the
  // lists. DropUnfinishedTab relies on this and takes FTabCount - 1 as the number of complete
  // tabs.
  int32_t FTabCount = 0;
  int32_t FCloseBtnCount = 0;
  // The caption panel owns its button and frees it, so nothing may be deleted through this list.
  std::vector<ui::TsuiImageButton*> FCloseBtns;
  std::vector<ui::TWebBrowser*> FPages;
  int32_t FPageCount = 0;
  // Becomes -1 when the last tab closes: CloseTab(0) leaves a count of 0, equal to the index, and
  // selects 0 - 1.
  int32_t FActiveTab = 0;

  void AddTab(const std::string& Caption, const std::optional<std::u16string>& Address);
  void SelectTab(int32_t Index);
  void TabClick(ui::TObject* Sender);
  void TabMouseEnter(ui::TObject* Sender);
  void TabMouseLeave(ui::TObject* Sender);
  void TabDblClick(ui::TObject* Sender);
  void TabCloseClick(ui::TObject* Sender);
  // Ignores a negative index. With three tabs, closing tab 1 selects the one that moves into its
  // place, while closing tab 2 selects tab 1.
  void CloseTab(int32_t Index);
  void LayoutTabs();

  ui::TWebBrowser* OpenTabObjects(const std::string& Caption);
  // Count includes the new tab, whose panel must already be in FTabs. If the tabs fit, only that
  // panel is sized; otherwise all of them share the strip.
  void ApplyWidthRuleOnAdding(int32_t Count);
  void SetTabWidths(int Width);
  void DropUnfinishedTab();
  void SetWindowRegion(int Corner);
  void RegisterHandlers();
  void RegisterFields();
};

extern TForm1* Form1;
