// Where a user's pointer goes for each action, in window pixels: a part of
// a tab or of its close button that shows, a spot of the title bar off the
// window buttons, a window button, or anywhere in or around the window.
// A choice number picks one point among those that fit.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "shell_fixture.h"

namespace shell_model {

using platform::headless::Point;

class Places {
 public:
  Places(TForm1& form, platform::Rect window) : form_(form), shell_(form), window_(window) {}

  // Columns of the tab that show in the strip, where its close button is not.
  std::optional<Point> Tab(int position, uint32_t choice) {
    const ui::TRzPanel* tab = shell_.Tabs()[position];
    const ui::TsuiImageButton* button = shell_.CloseBtns()[position];
    std::vector<int> columns;
    for (int x = 0; x < ShownWidth(tab); ++x) {
      if (x < button->Left() || x >= button->Left() + button->Width()) columns.push_back(x);
    }
    if (columns.empty()) return std::nullopt;
    const ui::TPoint origin = tab->WindowOrigin();
    return Point{origin.X + columns[choice % columns.size()],
                 origin.Y + Pick(choice >> 16, tab->Height())};
  }

  // The part of the tab's close button that shows.
  std::optional<Point> CloseButton(int position, uint32_t choice) {
    const ui::TRzPanel* tab = shell_.Tabs()[position];
    const ui::TsuiImageButton* button = shell_.CloseBtns()[position];
    const int x0 = std::max(0, button->Left());
    const int x1 = std::min(button->Left() + button->Width(), ShownWidth(tab));
    const int y1 = std::min(button->Top() + button->Height(), tab->Height());
    if (x1 <= x0 || y1 <= button->Top()) return std::nullopt;
    const ui::TPoint origin = tab->WindowOrigin();
    return Point{origin.X + x0 + Pick(choice, x1 - x0),
                 origin.Y + button->Top() + Pick(choice >> 16, y1 - button->Top())};
  }

  // The title bar's left margin, its title text, the space after the text,
  // or the buttons' panel left of the buttons.
  Point TitleBar(uint32_t choice) const {
    const int y = 3 + Pick(choice >> 8, 27);
    const int buttonsPanel = window_.width - 158;
    const int textEnd = std::min(862, buttonsPanel);
    switch (choice % 4) {
      case 0:
        return {3 + Pick(choice >> 16, 13), y};
      case 1:
        return {16 + Pick(choice >> 16, textEnd - 16), 9 + Pick(choice >> 8, 12)};
      case 2:
        if (buttonsPanel > textEnd)
          return {textEnd + Pick(choice >> 16, buttonsPanel - textEnd), y};
        [[fallthrough]];
      default:
        return {buttonsPanel + Pick(choice >> 16, 42), y};
    }
  }

  // The part of each window button that shows: the maximise and restore buttons cover
  // the close button's first column.
  Point MinimizeButton(uint32_t choice) const {
    return WindowButton(shell_test::layout::BtnMiniLeft(window_.width), 33, choice);
  }
  Point MaximizeOrRestoreButton(uint32_t choice) const {
    return WindowButton(shell_test::layout::BtnMaxLeft(window_.width), 28, choice);
  }
  Point WindowCloseButton(uint32_t choice) const {
    return WindowButton(shell_test::layout::BtnCloseLeft(window_.width) + 1, 48, choice);
  }

  // Up to 100 pixels beyond the window's edges, too.
  Point Anywhere(uint32_t x, uint32_t y) const {
    return {Pick(x, window_.width + 200) - 100, Pick(y, window_.height + 200) - 100};
  }

 private:
  static int Pick(uint32_t choice, int count) {
    return count > 0 ? static_cast<int>(choice % static_cast<uint32_t>(count)) : 0;
  }

  static Point WindowButton(int left, int width, uint32_t choice) {
    return {left + Pick(choice, width), shell_test::layout::kButtonTop + Pick(choice >> 8, 23)};
  }

  // The tab's width as far as the strip shows it, short of the strip's right
  // edge.
  int ShownWidth(const ui::TRzPanel* tab) const {
    return std::min(tab->Width(), form_.Panel4->Width() - 1 - tab->Left());
  }

  TForm1& form_;
  TForm1Inspector shell_;
  platform::Rect window_;
};

}  // namespace shell_model
