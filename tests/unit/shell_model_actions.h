// What a random run of the main window does: user input at the pixels of
// tabs, close buttons, the title bar and the window buttons, pages asking
// for new windows, and pages that fail. An action names its target by a
// number that is taken modulo what exists when it runs, so that it still
// means something once the actions before it have been removed.
#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace shell_model {

enum class Kind {
  ClickTab,
  RightClickTab,
  DoubleClickTab,
  HoverTab,
  ClickCloseButton,
  DoubleClickCloseButton,
  HoverCloseButton,
  PressTitleBar,
  MovePointer,
  ReleasePointer,
  PointerLeaves,
  DoubleClickTitleBar,
  ClickMinimize,
  ClickMaximizeOrRestore,
  ClickClose,  // ends the program; the run starts it again
  PopUp,
  PopUpStorm,
  FailNextPage,
  FailStops,
};

struct Action {
  Kind kind;
  uint32_t target = 0;  // which tab, page or point
  uint32_t detail = 0;  // where on it, or how many
};

// Picks the next action, leaning on what keeps the run interesting: pop-ups
// while there are few tabs, closes while there are many, and a new start
// once no tab is left, since then nothing opens one again.
class ActionSource {
 public:
  explicit ActionSource(uint32_t seed) : random_(seed) {}

  Action Next(int tabCount) {
    const Kind kind = Pick(Weights(tabCount));
    return {kind, Number(), Number()};
  }

 private:
  using Weighted = std::vector<std::pair<Kind, int>>;

  static Weighted Weights(int tabCount) {
    const int popUps = tabCount < 12 ? 14 : tabCount < 40 ? 6 : 2;
    const int closes = tabCount > 60 ? 20 : 5;
    return {
        {Kind::ClickTab, 14},
        {Kind::RightClickTab, 2},
        {Kind::DoubleClickTab, closes},
        {Kind::HoverTab, 8},
        {Kind::ClickCloseButton, closes},
        {Kind::DoubleClickCloseButton, 2},
        {Kind::HoverCloseButton, 3},
        {Kind::PressTitleBar, 4},
        {Kind::MovePointer, 8},
        {Kind::ReleasePointer, 4},
        {Kind::PointerLeaves, 2},
        {Kind::DoubleClickTitleBar, 4},
        {Kind::ClickMinimize, 1},
        {Kind::ClickMaximizeOrRestore, 3},
        {Kind::ClickClose, tabCount == 0 ? 200 : 1},
        {Kind::PopUp, popUps},
        {Kind::PopUpStorm, tabCount < 40 ? 1 : 0},
        {Kind::FailNextPage, 2},
        {Kind::FailStops, 2},
    };
  }

  Kind Pick(const Weighted& weights) {
    int total = 0;
    for (const auto& [kind, weight] : weights) total += weight;
    int roll = std::uniform_int_distribution<int>(0, total - 1)(random_);
    for (const auto& [kind, weight] : weights) {
      if (roll < weight) return kind;
      roll -= weight;
    }
    return weights.back().first;
  }

  uint32_t Number() { return static_cast<uint32_t>(random_()); }

  std::mt19937 random_;
};

}  // namespace shell_model
