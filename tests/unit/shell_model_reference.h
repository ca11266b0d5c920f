// The reference model of the tab list that random runs of the main window
// are held against: which tabs exist in strip order, named by the page each
// one was made with, and which one is current.
#pragma once

#include <cstddef>
#include <vector>

namespace shell_model {

class ReferenceTabs {
 public:
  // A new tab at the right end becomes current.
  void Open(size_t page) {
    tabs_.push_back(page);
    current_ = Count() - 1;
  }

  void Select(int position) { current_ = position; }

  // The tab now at the position becomes current, or its left neighbour when
  // the closed tab was the rightmost; returns the closed tab's page.
  size_t Close(int position) {
    const size_t page = tabs_[position];
    tabs_.erase(tabs_.begin() + position);
    current_ = position < Count() ? position : position - 1;
    return page;
  }

  int Count() const { return static_cast<int>(tabs_.size()); }
  int Current() const { return current_; }
  const std::vector<size_t>& Pages() const { return tabs_; }

 private:
  std::vector<size_t> tabs_;
  int current_ = -1;
};

}  // namespace shell_model
