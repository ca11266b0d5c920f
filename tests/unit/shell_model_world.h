// Carries out random actions on the running program as a user and its pages
// would, tells the reference model what each one should do to the tab list,
// and after each one checks the tab list against the model and its
// invariant, the error boxes shown and the pages freed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "shell_model_actions.h"
#include "shell_model_invariant.h"
#include "shell_model_places.h"
#include "shell_model_reference.h"
#include "support/headless_program.h"

namespace shell_model {

using platform::Button;
using platform::headless::HeadlessPage;
using platform::headless::HeadlessWindow;
using platform::headless::PageRecord;
using platform::headless::Point;

// Runs the real window and a ReferenceTabs side by side. Execute hands an action to Perform, which
// finds a pixel through Places, sends the input and changes reference_ straight away; the program
// is then run until idle, and only after that does Check compare the two. Pages link both sides:
// pageNames_ maps a page's record to its place in the platform's list, and reference_ holds those
// numbers. Start builds both sides together, at construction and again whenever the program has
// been closed.
class World {
 public:
  World() { Start(); }

  // Carries out the action and checks what follows; returns what went wrong.
  // With a log, says what was done there.
  Fault Execute(const Action& action, std::string* log = nullptr) {
    log_ = log;
    try {
      Perform(action);
      // Perform has already changed the model, so the program must finish its pending work before
      // the two can be compared.
      program_->Platform().RunUntilIdle();
      return Check();
    } catch (const std::exception& error) {
      return std::string("raised: ") + error.what();
    }
  }

  // Taken from the model, not the window; the action source weighs its next choice by it.
  int TabCount() const { return reference_.Count(); }

 private:
  // Pages made by the program are named by the order they were made in.
  void Start() {
    // Freed first, because the assignment below builds the new program before it would let go of
    // the old one, and two would exist at once.
    program_.reset();
    program_ = std::make_unique<test_support::HeadlessProgram<>>();
    program_->Start();
    reference_ = ReferenceTabs();
    // NameNewPages counts on from the map's size, so the map must be empty for the new program's
    // first page to be named 0.
    pageNames_.clear();
    NameNewPages();
    reference_.Open(0);
    errorsExpected_ = 0;
    nextPageFails_ = false;
    closedPages_.clear();
    pointer_ = {0, 0};
    leftHeld_ = false;
  }

  TForm1& Form() { return program_->Form(); }
  TForm1Inspector Shell() { return TForm1Inspector(program_->Form()); }
  HeadlessWindow& Win() { return program_->Platform().LastWindow(); }
  // Built anew for each use, since the window's bounds change between actions and Start replaces
  // the form.
  Places Where() { return Places(Form(), Win().Bounds()); }

  void Say(const std::string& text) {
    if (log_) *log_ = text;
  }

  // The cast is unchecked and relies on the program running on the headless platform.
  static HeadlessPage& NativeOf(ui::TWebBrowser* page) {
    return static_cast<HeadlessPage&>(*page->DefaultDispatch()->NativePage());
  }
  HeadlessPage& PageOfTab(int position) { return NativeOf(Shell().Pages()[position]); }

  // The map's size is the next number to give: with 3 pages named and 5 in the list, pages 3 and 4
  // are added. Calling it again with nothing new does nothing.
  void NameNewPages() {
    const auto& pages = program_->Platform().Pages();
    for (size_t i = pageNames_.size(); i < pages.size(); ++i) pageNames_[pages[i].get()] = i;
  }

  // Input

  void LetGo() {
    // The release goes to the last known pointer position, so callers must call this before they
    // store a new one.
    if (!leftHeld_) return;
    Win().Release(Button::Left, pointer_.x, pointer_.y);
    leftHeld_ = false;
  }
  unsigned Held() const { return leftHeld_ ? platform::kLeftHeld : 0u; }
  void MoveTo(Point at) {
    pointer_ = at;
    Win().Move(at.x, at.y, Held());
  }
  void Click(Point at, Button button = Button::Left) {
    LetGo();
    pointer_ = at;
    Win().Click(at.x, at.y, button);
  }
  void DoubleClick(Point at) {
    LetGo();
    pointer_ = at;
    Win().DoubleClick(at.x, at.y);
  }
  // The pointer travels to the spot with no button held; setting leftHeld_ any earlier would turn
  // the approach into a drag.
  void Press(Point at) {
    LetGo();
    MoveTo(at);
    Win().Press(Button::Left, at.x, at.y, 1, platform::kLeftHeld);
    leftHeld_ = true;
  }

  // Actions and what they should do

  void Perform(const Action& a) {
    const int n = reference_.Count();
    // With 5 tabs, target 17 means tab 2. With no tabs the position is -1, and actions that need a
    // tab do nothing.
    const int position = n > 0 ? static_cast<int>(a.target % n) : -1;
    switch (a.kind) {
      case Kind::ClickTab:
      case Kind::RightClickTab:
      case Kind::DoubleClickTab:
      case Kind::HoverTab:
        if (position >= 0) OnTab(a.kind, position, a.detail);
        return;
      case Kind::ClickCloseButton:
      case Kind::DoubleClickCloseButton:
      case Kind::HoverCloseButton:
        // The target is ignored, as only the current tab shows a close button.
        return OnCloseButton(a.kind, a.detail);
      case Kind::PressTitleBar:
        Say("press the title bar");
        return Press(Where().TitleBar(a.detail));
      case Kind::MovePointer:
        Say("move the pointer");
        return MoveTo(Where().Anywhere(a.target, a.detail));
      case Kind::ReleasePointer:
        Say("release the left button");
        // Moves while the button still counts as held, so a drag ends at the new point. If nothing
        // was pressed, only the move happens.
        MoveTo(Where().Anywhere(a.target, a.detail));
        return LetGo();
      case Kind::PointerLeaves:
        Say("the pointer leaves the window");
        return Win().Leave();
      case Kind::DoubleClickTitleBar:
        Say("double-click the title bar");
        return DoubleClick(Where().TitleBar(a.detail));
      case Kind::ClickMinimize:
        Say("click minimise");
        return Click(Where().MinimizeButton(a.detail));
      case Kind::ClickMaximizeOrRestore:
        Say("click maximise or restore");
        return Click(Where().MaximizeOrRestoreButton(a.detail));
      case Kind::ClickClose:
        return CloseProgram(a.detail);
      case Kind::PopUp:
        if (position >= 0) PopUps(position, 1);
        return;
      case Kind::PopUpStorm:
        // Gives 10 to 69 pop-ups; a detail of 125 gives 15.
        if (position >= 0) PopUps(position, 10 + static_cast<int>(a.detail % 60));
        return;
      case Kind::FailNextPage:
        Say("the next page cannot be made");
        program_->Platform().FailNextCreatePage();
        // A flag, not a count: repeating this action before a pop-up still leaves one failure
        // expected.
        nextPageFails_ = true;
        return;
      case Kind::FailStops:
        if (position >= 0) FailStops(position);
        return;
    }
  }

  void OnTab(Kind kind, int position, uint32_t detail) {
    const std::optional<Point> at = Where().Tab(position, detail);
    // A tab beyond the strip's right edge gets no input, and the model stays as it is.
    if (!at) return Say("tab " + Str(position) + " does not show");
    const std::string where = " tab " + Str(position) + " of " + Str(reference_.Count()) + " at " +
                              Str(at->x) + "," + Str(at->y);
    switch (kind) {
      case Kind::ClickTab:
        Say("click" + where);
        Click(*at);
        return reference_.Select(position);
      case Kind::RightClickTab:
        Say("right-click" + where);
        // Right-clicking must not change the current tab, so the model is left alone, as it is for
        // hovering.
        return Click(*at, Button::Right);
      case Kind::DoubleClickTab:
        Say("double-click" + where);
        DoubleClick(*at);
        return Closed(position);
      default:
        Say("hover" + where);
        return MoveTo(*at);
    }
  }

  // A quick second click finds its button still there and asks once more;
  // by then the button's tab is closing, so nothing more closes.
  void OnCloseButton(Kind kind, uint32_t detail) {
    const std::optional<Point> at =
        reference_.Current() < 0 ? std::nullopt : Where().CloseButton(reference_.Current(), detail);
    if (!at) return Say("no close button shows");
    const std::string where = " the close button of tab " + Str(reference_.Current()) + " of " +
                              Str(reference_.Count()) + " at " + Str(at->x) + "," + Str(at->y);
    switch (kind) {
      case Kind::ClickCloseButton:
        Say("click" + where);
        Click(*at);
        return Closed(reference_.Current());
      case Kind::DoubleClickCloseButton:
        Say("double-click" + where);
        DoubleClick(*at);
        return Closed(reference_.Current());
      default:
        Say("hover" + where);
        return MoveTo(*at);
    }
  }

  // Keeps the page's number for ClosedPagesFault, which looks at it once the program is idle.
  void Closed(int position) { closedPages_.push_back(reference_.Close(position)); }

  void PopUps(int position, int count) {
    Say(Str(count) + " pop-up(s) from tab " + Str(position) +
        (nextPageFails_ ? ", the first failing" : ""));
    for (int i = 0; i < count; ++i) {
      // The number the new page will get if it is made, read afresh on each turn. New tabs join at
      // the right end, so position keeps naming the same opener.
      const size_t made = program_->Platform().Pages().size();
      HeadlessPage* answer = program_->Platform().RaiseNewWindow(PageOfTab(position));
      NameNewPages();
      // Clears the flag as it reads it, so only the first pop-up fails: a storm of 10 then adds
      // one error box and 9 tabs.
      if (std::exchange(nextPageFails_, false)) {
        ++errorsExpected_;
        if (answer != nullptr) throw std::logic_error("a page that failed was handed back");
        continue;
      }
      if (answer == nullptr || pageNames_.at(answer->Record().get()) != made) {
        throw std::logic_error("the new window was not given the page made for it");
      }
      reference_.Open(made);
    }
  }

  // Neither the model nor the expected errors change, so closing this tab later must still free
  // its page without an error box.
  void FailStops(int position) {
    Say("the page of tab " + Str(position) + " cannot stop");
    PageOfTab(position).FailStop();
  }

  void CloseProgram(uint32_t detail) {
    Say("click close, and start the program again");
    Click(Where().WindowCloseButton(detail));
    if (!program_->Platform().QuitRequested()) throw std::logic_error("the program did not end");
    // Execute goes on to run and check the newly started program, not the one just closed.
    Start();
  }

  // Checks

  Fault Check() {
    // Names pages made while the program ran until idle, since ReferenceFault's lookup throws for
    // an unnamed one.
    NameNewPages();
    if (Fault fault =
            TabListFault(Form(), [this](int i) { return PageOfTab(i).Record()->bounds; })) {
      return fault;
    }
    if (Fault fault = ReferenceFault()) return fault;
    const auto& errors = program_->Platform().Errors();
    // Both numbers run from the program's start, so a missing box is a fault as much as an extra
    // one.
    if (errors.size() != errorsExpected_) {
      return Str(errors.size()) + " error boxes instead of " + Str(errorsExpected_) +
             (errors.empty() ? "" : ", the last: " + errors.back().text);
    }
    return ClosedPagesFault();
  }

  Fault ReferenceFault() {
    std::vector<size_t> pages;
    for (ui::TWebBrowser* page : Shell().Pages())
      pages.push_back(pageNames_.at(NativeOf(page).Record().get()));
    if (pages != reference_.Pages())
      return "tabs show pages " + Names(pages) + " instead of " + Names(reference_.Pages());
    if (Shell().ActiveTab() != reference_.Current()) {
      return "tab " + Str(Shell().ActiveTab()) + " is current instead of " +
             Str(reference_.Current());
    }
    return std::nullopt;
  }

  Fault ClosedPagesFault() {
    for (size_t page : closedPages_) {
      if (!program_->Platform().Pages()[page]->Destroyed())
        return "page " + Str(page) + " was not freed";
    }
    // Reached only when each page in the list was freed, so a page is not checked again after
    // later actions.
    closedPages_.clear();
    return std::nullopt;
  }

  static std::string Names(const std::vector<size_t>& pages) {
    std::string text = "[";
    // The text is longer than its bracket from the second page on, which puts spaces only between
    // numbers: "[0 3]".
    for (size_t page : pages) text += (text.size() > 1 ? " " : "") + Str(page);
    return text + "]";
  }

  std::unique_ptr<test_support::HeadlessProgram<>> program_;
  ReferenceTabs reference_;
  std::unordered_map<const PageRecord*, size_t> pageNames_;
  size_t errorsExpected_ = 0;
  bool nextPageFails_ = false;
  std::vector<size_t> closedPages_;
  Point pointer_;
  bool leftHeld_ = false;
  std::string* log_ = nullptr;
};

}  // namespace shell_model
