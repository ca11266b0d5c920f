// Opening and selecting tabs: a caption panel in the strip, its close
// button, and its page in the page area.
#include "app/Unit1.h"
#include "app/tab_widths.h"
#include "ui/text.h"

using namespace ui;

namespace {

constexpr TColor kCurrentTabColor = 0xFFFFFF;
constexpr TColor kCurrentTabText = 0x054000;
constexpr TColor kBackgroundTabColor = 0xE2EFF3;
constexpr TColor kBackgroundTabText = 0x707070;
constexpr int kParkedAt = -999;

}  // namespace

void TForm1::AddTab(const std::string& Caption, const std::optional<std::u16string>& Address) {
  TWebBrowser* page = OpenTabObjects(Caption);
  const int32_t index = FTabCount - 1;
  page->OnTitleChange = [this](TObject* s, const std::u16string& t) { WebBrowser1TitleChange(s, t); };
  page->OnNewWindow2 = [this](TObject* s, IDispatch*& d, WordBool& c) {
    WebBrowser1NewWindow2(s, d, c);
  };
  page->SetVisible(true);
  page->SetWidth(Panel11->Width());
  page->SetHeight(Panel11->Height());
  if (Address) page->Navigate(*Address);
  SelectTab(index);
}

// Makes the caption panel, the close button and the page of a new tab, up to
// the page's placement in the page area. A failure before the page exists
// takes the unfinished tab out of the lists again, so that no tab lacks one
// of its three objects.
TWebBrowser* TForm1::OpenTabObjects(const std::string& Caption) {
  const int32_t n = FTabCount + 1;
  try {
    FTabCount = n;
    FTabs.push_back(new TRzPanel(this));
    TRzPanel* tab = FTabs.back();
    tab->SetAlign(TAlign::alLeft);
    ApplyWidthRuleOnAdding(n);
    const TRzPanel* last = n > 1 ? FTabs[n - 2] : nullptr;
    tab->SetLeft(last != nullptr ? last->Left() + last->Width() : 0);
    tab->SetBorderOuter(TFrameStyle::fsFlatRounded);
    tab->SetTag(n - 1);
    tab->SetCaption(Caption);
    tab->SetVisible(true);
    tab->OnDblClick = [this](TObject* s) { TabDblClick(s); };
    tab->OnClick = [this](TObject* s) { TabClick(s); };
    tab->SetParent(Panel4);
    tab->OnMouseEnter = [this](TObject* s) { TabMouseEnter(s); };
    tab->OnMouseLeave = [this](TObject* s) { TabMouseLeave(s); };

    FCloseBtnCount = n;
    FCloseBtns.push_back(new TsuiImageButton(tab));
    TsuiImageButton* button = FCloseBtns.back();
    button->SetParent(tab);
    TBitmap picture;
    ImageList1->GetBitmap(0, picture);
    button->SetPicture(button->PicNormal(), picture);
    ImageList1->GetBitmap(1, picture);
    button->SetPicture(button->PicMouseOn(), picture);
    ImageList1->GetBitmap(2, picture);
    button->SetPicture(button->PicMouseDown(), picture);
    button->SetAutoSize(true);
    button->SetTop(4);
    button->SetLeft(tab->Width() - 18);
    button->SetTag(n - 1);
    button->OnClick = [this](TObject* s) { TabCloseClick(s); };
    button->SetVisible(true);

    FPageCount = n;
    FPages.push_back(new TWebBrowser(Panel11));
    TWebBrowser* page = FPages.back();
    page->SetSilent(true);
    page->SetParentWindow(Panel11->Handle());
    // Tagged as soon as it exists, so that a page refusing its address still
    // carries its tab's index and is sized with its tab.
    page->SetTag(n - 1);
    return page;
  } catch (...) {
    DropUnfinishedTab();
    throw;
  }
}

void TForm1::DropUnfinishedTab() {
  const size_t complete = static_cast<size_t>(FTabCount - 1);
  if (FPages.size() > complete) {
    delete FPages.back();
    FPages.pop_back();
  }
  if (FCloseBtns.size() > complete) FCloseBtns.pop_back();
  if (FTabs.size() > complete) {
    delete FTabs.back();  // takes its close button with it
    FTabs.pop_back();
  }
  FTabCount = FCloseBtnCount = FPageCount = static_cast<int32_t>(complete);
}

void TForm1::ApplyWidthRuleOnAdding(int32_t Count) {
  if (TabsFit(Panel4->Width(), Count)) {
    FTabs[Count - 1]->SetWidth(kFullTabWidth);
  } else {
    SetTabWidths(SharedTabWidth(Panel4->Width(), Count));
  }
}

void TForm1::SetTabWidths(int Width) {
  Panel4->DisableAlign();
  for (TRzPanel* tab : FTabs) tab->SetWidth(Width);
  Panel4->EnableAlign();
}

void TForm1::SelectTab(int32_t Index) {
  FActiveTab = Index;
  for (int32_t i = 0; i < FTabCount; ++i) {
    TWebBrowser* page = FPages[i];
    if (i == Index) {
      page->SetBounds(0, 0, Panel11->Width(), Panel11->Height());
      FTabs[i]->SetColor(kCurrentTabColor);
      FTabs[i]->SetFontColor(kCurrentTabText);
      Label1->SetCaption(FromUtf16(page->LocationName()));
      FCloseBtns[i]->SetVisible(true);
    } else {
      page->SetBounds(kParkedAt, kParkedAt, 0, 0);
      FTabs[i]->SetColor(kBackgroundTabColor);
      FTabs[i]->SetFontColor(kBackgroundTabText);
      FCloseBtns[i]->SetVisible(false);
    }
  }
}

void TForm1::TabClick(TObject* Sender) { SelectTab(as<TRzPanel>(Sender)->Tag()); }

void TForm1::TabMouseEnter(TObject* Sender) {
  TRzPanel* tab = as<TRzPanel>(Sender);
  if (tab->Color() != kCurrentTabColor) tab->SetFontColor(0x000000);
}

void TForm1::TabMouseLeave(TObject* Sender) {
  TRzPanel* tab = as<TRzPanel>(Sender);
  if (tab->Color() != kCurrentTabColor) tab->SetFontColor(kBackgroundTabText);
}

void TForm1::Panel11Resize(TObject*) {
  for (int32_t i = 0; i < FPageCount; ++i) {
    TWebBrowser* page = FPages[i];
    if (page->Tag() == FActiveTab) {
      page->SetWidth(Panel11->Width());
      page->SetHeight(Panel11->Height());
    } else {
      page->SetWidth(0);
      page->SetHeight(0);
    }
  }
}
