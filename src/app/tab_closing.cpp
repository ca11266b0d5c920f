// Closing tabs: a close request is carried out from the message loop, after
// the click or double-click that asked for it has been handled.
#include <algorithm>
#include <vector>

#include "app/Unit1.h"
#include "app/tab_widths.h"
#include "ui/application.h"

using namespace ui;

namespace {

// The position of the control in a tab list, -1 once its tab has gone.
template <typename Control>
int32_t PositionOf(const std::vector<Control*>& list, const Control* control) {
  auto found = std::find(list.begin(), list.end(), control);
  return found == list.end() ? -1 : static_cast<int32_t>((*found)->Tag());
}

}  // namespace

// A close request names the control that asked and is carried out for the
// tab that control belongs to then. A quick second click on a close button
// asks again before the first close has run; its tab has gone by the time
// the second request comes, and that one closes nothing.
void TForm1::TabDblClick(TObject* Sender) {
  const TRzPanel* tab = as<TRzPanel>(Sender);
  Application->Post([this, tab] { CloseTab(PositionOf(FTabs, tab)); });
}

void TForm1::TabCloseClick(TObject* Sender) {
  const TsuiImageButton* button = as<TsuiImageButton>(Sender);
  Application->Post([this, button] { CloseTab(PositionOf(FCloseBtns, button)); });
}

void TForm1::CloseTab(int32_t Index) {
  if (Index < 0) return;  // the asking tab has gone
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
