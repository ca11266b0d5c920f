/*
 * Answers window-system style calls from the toolkit's own controls, found by handle, and asks the
 * platform about top-level windows. A region lives on the heap between CreateRoundRectRgn and
 * SetWindowRgn, which consumes it.
 */
#include "ui/winapi.h"

#include <memory>
#include <string>

#include "ui/form.h"

namespace ui {

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
  return new Region(RoundRectRegion(left, top, right, bottom, width, height));
}

int SetWindowRgn(HWND window, HRGN region, BOOL) {
  // Owned before the handle is looked up, so the region is freed even when the result is 0.
  std::unique_ptr<Region> owned(region);
  TWinControl* control = TWinControl::FromHandle(window);
  if (control == nullptr) return 0;
  std::optional<Region> shape;
  if (owned != nullptr) shape = *owned;
  if (auto* form = dynamic_cast<TForm*>(control)) {
    // Must read shape before the move below takes its contents.
    form->NativeWindow().SetShape(shape ? &shape->spans : nullptr);
  }
  control->SetWindowRegion(std::move(shape));
  return 1;
}

HWND FindWindowA(const char* className, const char* windowName) {
  // A null name stays null in the call, so any name matches; an empty one does not mean that.
  const std::string name = windowName != nullptr ? windowName : "";
  return platform::Current().FindTopLevel(className != nullptr ? className : "",
                                          windowName != nullptr ? &name : nullptr);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
  if (rect == nullptr) return FALSE;
  std::optional<platform::Rect> bounds;
  if (TWinControl* control = TWinControl::FromHandle(window)) {
    const TPoint origin = control->WindowOrigin();
    const TForm* form = control->ParentForm();
    const int formLeft = form != nullptr ? form->Left() : 0;
    const int formTop = form != nullptr ? form->Top() : 0;
    const bool isForm = control == form;
    // A child adds its origin to the form's position: a form at 156 and an origin of 5 give 161.
    bounds = platform::Rect{isForm ? control->Left() : formLeft + origin.X,
                            isForm ? control->Top() : formTop + origin.Y, control->Width(),
                            control->Height()};
  } else {
    bounds = platform::Current().TopLevelBounds(window);
  }
  if (!bounds) return FALSE;
  *rect = {bounds->x, bounds->y, bounds->x + bounds->width, bounds->y + bounds->height};
  return TRUE;
}

}  // namespace ui
