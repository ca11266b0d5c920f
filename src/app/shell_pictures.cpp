/*
 * Draws the window buttons, close crosses and program icon with cairo. RegisterButton makes three
 * pictures of a button by passing its symbol function to ButtonPicture, with a different face or a
 * shift for each state. RegisterShellPictures stores the results by name and has to run before a
 * layout using those names is read. The icon is not registered but returned by MainIcon.
 */
#include "app/shell_pictures.h"

#include <functional>
#include <string>

#include "ui/pictures.h"

using namespace ui;

namespace {

constexpr TColor kSymbol = RGB(181, 236, 185);
constexpr TColor kFaceAtRest = RGB(54, 104, 57);
constexpr TColor kFaceUnderPointer = RGB(40, 84, 43);
constexpr TColor kFaceHeldDown = RGB(28, 66, 31);
constexpr TColor kCloseFaceLit = RGB(89, 42, 13);
constexpr TColor kCrossAtRest = RGB(57, 104, 54);
constexpr TColor kCrossLit = RGB(153, 0, 0);
// The symbols reach down to row 16 when pressed, so a lower height would soon cut them off.
constexpr int kButtonHeight = 23;

void Fill(cairo_t* cr, TColor color, int x, int y, int w, int h) {
  SetSourceColor(cr, color);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

// A diagonal cross of size by size pixels, each stroke thickness wide.
void Cross(cairo_t* cr, TColor color, int x, int y, int size, int thickness) {
  // Each row gets one piece of both strokes. At size 9 and thickness 1, row 0 fills columns 0 and
  // 8, row 4 fills column 4 twice where they meet, and row 8 fills 8 and 0.
  for (int i = 0; i < size; ++i) {
    Fill(cr, color, x + i, y + i, thickness, 1);
    Fill(cr, color, x + size - thickness - i, y + i, thickness, 1);
  }
}

using Symbol = std::function<void(cairo_t*, int dy)>;

TBitmap ButtonPicture(int width, TColor face, const Symbol& symbol, int dy) {
  TBitmap picture(width, kButtonHeight);
  cairo_t* cr = picture.Canvas();
  // The face covers the whole picture, so it must be painted before the symbol.
  Fill(cr, face, 0, 0, width, kButtonHeight);
  symbol(cr, dy);
  cairo_destroy(cr);
  return picture;
}

void RegisterButton(const std::string& name, int width, const Symbol& symbol, TColor litFace,
                    TColor downFace) {
  RegisterPicture(name + ".Normal", ButtonPicture(width, kFaceAtRest, symbol, 0));
  RegisterPicture(name + ".MouseOn", ButtonPicture(width, litFace, symbol, 0));
  // The dy of 1 sinks the symbol by a pixel, which still marks the press when litFace and downFace
  // are equal, as for BtnClose.
  RegisterPicture(name + ".MouseDown", ButtonPicture(width, downFace, symbol, 1));
}

void MinimiseSymbol(cairo_t* cr, int dy) { Fill(cr, kSymbol, 12, 14 + dy, 9, 2); }

void MaximiseSymbol(cairo_t* cr, int dy) {
  Fill(cr, kSymbol, 10, 7 + dy, 9, 2);
  Fill(cr, kSymbol, 10, 7 + dy, 1, 9);
  Fill(cr, kSymbol, 18, 7 + dy, 1, 9);
  Fill(cr, kSymbol, 10, 15 + dy, 9, 1);
}

// Two overlapping outlines, the front one in columns 9 to 16 and rows 9 to 15. Nothing is filled
// in, so the rear one is drawn only where the front does not hide it: its left edge stops at row
// 8.
void RestoreSymbol(cairo_t* cr, int dy) {
  Fill(cr, kSymbol, 12, 6 + dy, 8, 2);
  Fill(cr, kSymbol, 19, 6 + dy, 1, 7);
  Fill(cr, kSymbol, 17, 12 + dy, 3, 1);
  Fill(cr, kSymbol, 12, 6 + dy, 1, 3);
  Fill(cr, kSymbol, 9, 9 + dy, 8, 2);
  Fill(cr, kSymbol, 9, 9 + dy, 1, 7);
  Fill(cr, kSymbol, 16, 9 + dy, 1, 7);
  Fill(cr, kSymbol, 9, 15 + dy, 8, 1);
}

void CloseSymbol(cairo_t* cr, int dy) { Cross(cr, kSymbol, 20, 7 + dy, 9, 2); }

TBitmap CloseCross(TColor color, int offset) {
  TBitmap picture(16, 16);  // starts fully transparent
  cairo_t* cr = picture.Canvas();
  // The cross covers pixels 3 to 11 both ways, or 4 to 12 with an offset of 1, inside the 16 by 16
  // picture.
  Cross(cr, color, 3 + offset, 3 + offset, 9, 1);
  cairo_destroy(cr);
  return picture;
}

TBitmap IconPicture(int size) {
  TBitmap picture(size, size);
  cairo_t* cr = picture.Canvas();
  const double s = size;
  SetSourceColor(cr, kFaceAtRest);
  // Half a pixel off the radius keeps the smoothed edge inside the picture: 23.5 at size 48.
  cairo_arc(cr, s / 2, s / 2, s / 2 - 0.5, 0, 6.2832);
  cairo_fill(cr);
  SetSourceColor(cr, kSymbol);
  // The triangle's corners are fractions of the size, so each icon is drawn afresh in proportion
  // instead of being scaled from another.
  cairo_move_to(cr, s * 0.38, s * 0.28);
  cairo_line_to(cr, s * 0.74, s * 0.5);
  cairo_line_to(cr, s * 0.38, s * 0.72);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  return picture;
}

}  // namespace

void RegisterShellPictures() {
  RegisterButton("BtnMini", 33, MinimiseSymbol, kFaceUnderPointer, kFaceHeldDown);
  RegisterButton("BtnMax", 29, MaximiseSymbol, kFaceUnderPointer, kFaceHeldDown);
  RegisterButton("BtnRes", 29, RestoreSymbol, kFaceUnderPointer, kFaceHeldDown);
  RegisterButton("BtnClose", 49, CloseSymbol, kCloseFaceLit, kCloseFaceLit);
  RegisterPicture("TabClose.Normal", CloseCross(kCrossAtRest, 0));
  RegisterPicture("TabClose.MouseOn", CloseCross(kCrossLit, 0));
  RegisterPicture("TabClose.MouseDown", CloseCross(kCrossLit, 1));
}

std::vector<TBitmap> MainIcon() { return {IconPicture(48), IconPicture(32), IconPicture(24)}; }
