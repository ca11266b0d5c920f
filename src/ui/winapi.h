// The window-system services the shell calls by name: rounded regions,
// window regions, and finding a top-level window and its rectangle.
#pragma once

#include "ui/region.h"
#include "ui/win_control.h"

namespace ui {

using HRGN = Region*;
using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A new region, owned by the caller until handed to SetWindowRgn.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height);
// Gives the window its region; the window owns it from then on. 0 on failure.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
// 0 when no top-level window has that class and name (nullptr: any name).
HWND FindWindowA(const char* className, const char* windowName);
BOOL GetWindowRect(HWND window, RECT* rect);

}  // namespace ui
