// Closing tabs: a close request is carried out from the message loop, after
// the click or double-click that asked for it has been handled.
#include "app/Unit1.h"
#include "app/tab_widths.h"
#include "ui/application.h"

using namespace ui;

void TForm1::TabDblClick(TObject* Sender) {
  const int32_t index = static_cast<int32_t>(as<TRzPanel>(Sender)->Tag());
  Application->Post([this, index] { CloseTab(index); });
}

void TForm1::TabCloseClick(TObject* Sender) {
  const int32_t index = static_cast<int32_t>(as<TsuiImageButton>(Sender)->Tag());
  Application->Post([this, index] { CloseTab(index); });
}

void TForm1::CloseTab(int32_t Index) {
  // A request queued twice for one position (two quick clicks on a close
  // button) may find fewer tabs than when it was queued.
  if (Index < 0 || Index >= FTabCount) return;
  delete FTabs[Index];
  TWebBrowser* page = FPages[Index];
  try {
    page->Stop();
  } catch (...) {
    // A page that cannot stop is freed all the same below.
  }
  delete page;
  FTabs.erase(FTabs.begin() + Index);
  FPages.erase(FPages.begin() + Index);
  FCloseBtns.erase(FCloseBtns.begin() + Index);
  --FTabCount;
  --FPageCount;
  --FCloseBtnCount;
  for (int32_t i = 0; i < FTabCount; ++i) {
    FTabs[i]->SetTag(i);
    FPages[i]->SetTag(i);
    FCloseBtns[i]->SetTag(i);
  }
  LayoutTabs();
  SelectTab(FTabCount == Index ? Index - 1 : Index);
  if (FTabCount == 0) Label1->SetCaption("");
}

void TForm1::LayoutTabs() {
  if (FTabCount == 0) return;
  SetTabWidths(SharedTabWidth(Panel4->Width(), FTabCount));
}
