// What must hold of the main window's tab list between any two user actions:
// three lists as long as the three counts, tab i's three objects tagged i,
// list order the strip's order from left to right, exactly the current tab
// white, with dark-green text, its close button shown and its page in view
// (every other tab's text grey, or black under the pointer), and the current
// index in range (-1 with no tabs). Each check returns what is wrong, or
// nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell_fixture.h"
#include "ui/text.h"

namespace shell_model {

using Fault = std::optional<std::string>;

inline std::string Str(long long value) { return std::to_string(value); }

inline Fault CountsFault(TForm1Inspector& shell) {
  const int n = static_cast<int>(shell.Tabs().size());
  if (shell.CloseBtns().size() != shell.Tabs().size() ||
      shell.Pages().size() != shell.Tabs().size()) {
    return "lists of " + Str(n) + " tabs, " + Str(shell.CloseBtns().size()) +
           " close buttons and " + Str(shell.Pages().size()) + " pages";
  }
  if (shell.TabCount() != n || shell.CloseBtnCount() != n || shell.PageCount() != n) {
    return "counts " + Str(shell.TabCount()) + ", " + Str(shell.CloseBtnCount()) + ", " +
           Str(shell.PageCount()) + " for lists of " + Str(n);
  }
  return std::nullopt;
}

inline Fault TagsFault(TForm1Inspector& shell) {
  for (int i = 0; i < shell.TabCount(); ++i) {
    if (shell.Tabs()[i]->Tag() != i || shell.CloseBtns()[i]->Tag() != i ||
        shell.Pages()[i]->Tag() != i) {
      return "tab " + Str(i) + " has tags " + Str(shell.Tabs()[i]->Tag()) + ", " +
             Str(shell.CloseBtns()[i]->Tag()) + ", " + Str(shell.Pages()[i]->Tag());
    }
  }
  return std::nullopt;
}

// The caption panels lie side by side from the strip's inner left edge in
// list order, each carrying its own close button.
inline Fault StripOrderFault(TForm1& form, TForm1Inspector& shell) {
  int expectedLeft = 1;
  for (int i = 0; i < shell.TabCount(); ++i) {
    const ui::TRzPanel* tab = shell.Tabs()[i];
    if (tab->Parent() != form.Panel4) return "tab " + Str(i) + " is not in the strip";
    if (shell.CloseBtns()[i]->Parent() != tab)
      return "close button " + Str(i) + " is not on its tab";
    if (tab->Left() != expectedLeft) {
      return "tab " + Str(i) + " at " + Str(tab->Left()) + " instead of " + Str(expectedLeft);
    }
    expectedLeft += tab->Width();
  }
  return std::nullopt;
}

inline Fault ActiveTabFault(TForm1Inspector& shell) {
  const int active = shell.ActiveTab();
  if (shell.TabCount() == 0 ? active != -1 : active < 0 || active >= shell.TabCount()) {
    return "current tab " + Str(active) + " of " + Str(shell.TabCount());
  }
  return std::nullopt;
}

// Only the current tab is white with dark-green text, shows its close button
// and has its page in view at the page area's size; every other page is
// parked.
inline Fault CurrentLookFault(TForm1& form, TForm1Inspector& shell,
                              const std::function<platform::Rect(int)>& pageBounds) {
  const platform::Rect inView{0, 0, form.Panel11->Width(), form.Panel11->Height()};
  const platform::Rect parked{-999, -999, 0, 0};
  for (int i = 0; i < shell.TabCount(); ++i) {
    const bool current = i == shell.ActiveTab();
    if ((shell.Tabs()[i]->Color() == 0xFFFFFF) != current) {
      return "tab " + Str(i) +
             (current ? " is current but not white" : " is white but not current");
    }
    const ui::TColor text = shell.Tabs()[i]->Font().Color;
    if (current ? text != 0x054000 : text != 0x707070 && text != 0x000000) {
      return "tab " + Str(i) + " has text colour " + Str(text);
    }
    if (shell.CloseBtns()[i]->Visible() != current) {
      return "close button " + Str(i) + (current ? " hidden on the current tab" : " shown");
    }
    if (pageBounds(i) != (current ? inView : parked)) {
      const platform::Rect b = pageBounds(i);
      return "page " + Str(i) + (current ? " (current)" : "") + " at " + Str(b.x) + "," + Str(b.y) +
             " " + Str(b.width) + "x" + Str(b.height);
    }
  }
  return std::nullopt;
}

inline Fault StatusLineFault(TForm1& form, TForm1Inspector& shell) {
  const std::string expected =
      shell.TabCount() == 0 ? "" : ui::FromUtf16(shell.Pages()[shell.ActiveTab()]->LocationName());
  if (form.Label1->Caption() != expected) return "status line \"" + form.Label1->Caption() + "\"";
  return std::nullopt;
}

// The checks in an order where each may rely on those before it.
inline Fault TabListFault(TForm1& form, const std::function<platform::Rect(int)>& pageBounds) {
  TForm1Inspector shell(form);
  const std::function<Fault()> checks[] = {
      [&] { return CountsFault(shell); },
      [&] { return TagsFault(shell); },
      [&] { return StripOrderFault(form, shell); },
      [&] { return ActiveTabFault(shell); },
      [&] { return CurrentLookFault(form, shell, pageBounds); },
      [&] { return StatusLineFault(form, shell); },
  };
  for (const auto& check : checks) {
    if (Fault fault = check()) return fault;
  }
  return std::nullopt;
}

}  // namespace shell_model
