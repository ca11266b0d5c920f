// The title bar: dragging, double-click, and the window buttons with the
// program's own maximised and restored states.
#include "app/Unit1.h"
#include "ui/application.h"
#include "ui/screen.h"
#include "ui/winapi.h"

using namespace ui;

namespace {

// The height of the desktop's panel, 0 when there is none or its rectangle
// cannot be read.
int TaskbarHeight() {
  HWND taskbar = FindWindowA("Shell_TrayWnd", "");
  RECT rect;
  if (taskbar == 0 || !GetWindowRect(taskbar, &rect)) return 0;
  return rect.bottom - rect.top;
}

}  // namespace

void TForm1::Panel1MouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != TMouseButton::mbLeft) return;
  FDragging = true;
  FDragX = X;
  FDragY = Y;
}

void TForm1::Panel1MouseMove(TObject*, TShiftState, int X, int Y) {
  // While maximised this returns before FSkipMove is looked at, so the flag from the double-click
  // that maximised the window waits for the first drag move after restoring.
  if (!FDragging || FMaximized) return;
  if (FSkipMove) {
    FSkipMove = false;
    return;
  }
  // The press point stays the reference because the panel moves along with the window. Pressed at
  // X 40 and now at 47, a window at left 100 goes to 107, which puts the pointer back at 40.
  SetLeft(Left() + (X - FDragX));
  SetTop(Top() + (Y - FDragY));
}

void TForm1::Panel1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == TMouseButton::mbLeft) FDragging = false;
}

void TForm1::Panel1DblClick(TObject* Sender) {
  if (FMaximized) {
    BtnResClick(Sender);
  } else {
    BtnMaxClick(Sender);
  }
  FSkipMove = true;
}

void TForm1::BtnMaxClick(TObject*) {
  // The bounds are saved before the setters below overwrite them. A second run while maximised
  // would save the maximised bounds; hiding BtnMax and testing FMaximized in Panel1DblClick
  // prevent that.
  FSavedLeft = Left();
  FSavedWidth = Width();
  FSavedHeight = Height();
  FSavedTop = Top();
  SetTop(0);
  SetLeft(0);
  SetWidth(Screen->Width());
  SetHeight(Screen->Height() - TaskbarHeight());
  SetWindowRegion(6);
  BtnMax->SetVisible(false);
  BtnRes->SetVisible(true);
  FMaximized = true;
}

void TForm1::BtnResClick(TObject*) {
  SetLeft(FSavedLeft);
  SetTop(FSavedTop);
  SetWidth(FSavedWidth);
  SetHeight(FSavedHeight);
  SetWindowRegion(6);
  BtnMax->SetVisible(true);
  BtnRes->SetVisible(false);
  FMaximized = false;
}

void TForm1::BtnMiniClick(TObject*) { Application->Minimize(); }

void TForm1::BtnCloseClick(TObject*) { Close(); }
