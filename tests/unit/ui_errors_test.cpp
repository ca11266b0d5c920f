// The texts errors show, and the default exception handling of handlers.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/errors.h"
#include "ui/label.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

using platform::headless::ErrorBox;

// The last character decides: one that sorts after '.' gets a full stop, so "a?" becomes "a?.",
// while '!' and ')' sort before it and add nothing. The Chinese text ends in a byte above 127,
// which must compare as unsigned; as a negative char it would get no full stop. An empty message
// stays empty.
TEST(MessageBoxText, AppendsAFullStopAfterCharactersSortingAfterIt) {
  struct Case {
    std::string message;
    std::string shown;
  };
  const Case cases[] = {
      {"abc", "abc."},
      {"abc.", "abc."},
      {"abc!", "abc!"},  // '!' sorts before '.'
      {"x)", "x)"},
      {"a?", "a?."},
      {"", ""},
      {"Fehler: Größe", "Fehler: Größe."},
      {"页面错误", "页面错误."},
  };
  for (const Case& c : cases) EXPECT_EQ(MessageBoxText(c.message), c.shown) << c.message;
}

// A description wins even when the code is known. Without one the system's text is used, and for
// an unknown code the number in eight hex digits, so 0x1234 gives "OLE error 00001234".
TEST(OleErrorMessage, PrefersTheDescriptionThenTheSystemText) {
  struct Case {
    uint32_t code;
    std::string description;
    std::string message;
  };
  const Case cases[] = {
      {0x80004005u, "The page refused", "The page refused"},
      {0x8badf00du, "Engine gone", "Engine gone"},
      {0x80004005u, "", "Unspecified error"},
      {0x80070057u, "", "The parameter is incorrect"},
      {0x8badf00du, "", "OLE error 8badf00d"},
      {0x1234u, "", "OLE error 00001234"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OleErrorMessage(c.code, c.description), c.message) << std::hex << c.code;
    // The exception must build the same message as the function and keep the raw code.
    const EOleSysError error(c.code, c.description);
    EXPECT_EQ(error.Message(), c.message);
    EXPECT_EQ(error.ErrorCode(), c.code);
  }
}

TEST(As, RaisesInvalidClassTypecastForAnotherClass) {
  TComponent component(nullptr);
  // The cast to TObject hides the static type, so the class has to be checked at run time.
  EXPECT_EQ(as<TComponent>(static_cast<TObject*>(&component)), &component);
  try {
    as<TLabel>(static_cast<TObject*>(&component));
    // Reached only if the cast above raises nothing.
    FAIL() << "no error raised";
  } catch (const EInvalidCast& e) {
    EXPECT_STREQ(e.what(), "Invalid class typecast");
  }
}

using DefaultExceptionHandling = UiTest;

TEST_F(DefaultExceptionHandling, AnErrorInAHandlerBecomesOneMessageBox) {
  struct Case {
    const char* name;
    std::function<void(TObject*)> handler;
    std::string text;
  };
  const Case cases[] = {
      {"library error", [](TObject*) { throw Exception("Page not found"); }, "Page not found."},
      {"standard error", [](TObject*) { throw std::runtime_error("disk full!"); }, "disk full!"},
      {"bad cast", [](TObject* sender) { as<TLabel>(sender); }, "Invalid class typecast."},
  };
  TForm& form = MakeForm(200, 100);
  TPanel& panel = AddPanel(form, {10, 10, 50, 50});
  // Errors pile up over the cases, so the count must rise by exactly one with each click.
  size_t boxes = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel.OnClick = c.handler;
    // The exception must stop inside the event handling and not reach whoever sent the click.
    ASSERT_NO_THROW(WindowOf(form).Click(20, 20));
    ASSERT_EQ(Platform().Errors().size(), ++boxes);
    EXPECT_EQ(Platform().Errors().back(), (ErrorBox{c.text, kTitle}));
  }
}

TEST_F(DefaultExceptionHandling, InputGoesOnAfterAnError) {
  TForm& form = MakeForm(200, 100);
  TPanel& panel = AddPanel(form, {10, 10, 50, 50});
  std::vector<std::string> seen;
  // The failing press must still count as a press; otherwise the release would not complete a
  // click.
  panel.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
    seen.push_back("down");
    throw Exception("Broken");
  };
  panel.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { seen.push_back("up"); };
  panel.OnClick = [&](TObject*) { seen.push_back("click"); };
  WindowOf(form).Click(20, 20);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(Platform().Errors(), (std::vector<ErrorBox>{{"Broken.", kTitle}}));
}

}  // namespace
}  // namespace ui::test
