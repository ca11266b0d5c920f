// Reading a form's layout text: classes, properties, handlers and fields
// by name, and the errors that name what is wrong.
#include <string>
#include <string_view>

#include "ui/label.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

// A form that, like the main window, registers its handlers and fields and
// then reads its layout while it is made.
class TLayoutForm : public TForm {
 public:
  // The names have to be registered before ReadLayout, which looks them up as it reads. Each
  // handler is wrapped in its event type so that a mismatch with the property can be found.
  TLayoutForm(TComponent* owner, std::string_view layout) : TForm(owner) {
    RegisterHandler("FormCreate", TNotifyEvent([this](TObject*) { ++creates; }));
    RegisterHandler("TitleClick", TNotifyEvent([this](TObject*) { ++titleClicks; }));
    RegisterHandler("TitleMouseDown", TMouseEvent([this](TObject*, TMouseButton, TShiftState, int,
                                                         int) { ++titlePresses; }));
    RegisterField("Title", Title);
    RegisterField("Hint", Hint);
    RegisterField("Page", Page);
    ReadLayout(layout);
  }

  // These null values are set before the constructor body runs, so they do not wipe out what
  // ReadLayout fills in.
  TPanel* Title = nullptr;
  TLabel* Hint = nullptr;
  TPanel* Page = nullptr;
  int creates = 0;
  int titleClicks = 0;
  int titlePresses = 0;
};

// A doubled quote inside a string stands for one quote, and #0 adds a character by its code. Title
// gives no width and Page no bounds at all, so those must come from the alignment. Hint names no
// colour, which leaves it to take its parent's.
constexpr std::string_view kLayout = R"(object Form1: TLayoutForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  BorderStyle = bsNone
  OnCreate = FormCreate
  object Title: TPanel
    Height = 30
    Align = alTop
    Caption = 'a'#0#0'b'
    Font.Color = clYellow
    OnClick = TitleClick
    OnMouseDown = TitleMouseDown
    object Hint: TLabel
      Left = 4
      Top = 5
      Caption = 'It''s here'
    end
  end
  object Page: TPanel
    Align = alClient
    BevelOuter = bvNone
    Color = 255
  end
end
)";

using LayoutReaderTest = UiTest;

TEST_F(LayoutReaderTest, MakesSetsBindsAndFillsByName) {
  // The application owns the form, so the test does not delete it.
  auto* form = new TLayoutForm(&App(), kLayout);
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
  EXPECT_EQ(form->creates, 1);

  ASSERT_NE(form->Title, nullptr);
  EXPECT_EQ(form->FindComponent("Title"), form->Title);
  EXPECT_EQ(form->Title->Parent(), form);
  // Only the height of 30 is in the layout; alTop supplies the position and the width of 300.
  EXPECT_EQ(form->Title->BoundsRect(), (platform::Rect{0, 0, 300, 30}));
  // The text is 'a', two zero characters and 'b', and the caption ends at the first zero.
  EXPECT_EQ(form->Title->Caption(), "a");
  EXPECT_EQ(form->Title->Font().Color, clYellow);

  ASSERT_NE(form->Hint, nullptr);
  EXPECT_EQ(form->Hint->Parent(), form->Title);
  EXPECT_EQ(form->Hint->Caption(), "It's here");
  // Hint has no Font.Color of its own; the yellow comes from Title.
  EXPECT_EQ(form->Hint->Font().Color, clYellow);

  ASSERT_NE(form->Page, nullptr);
  // The client panel gets what Title leaves: 200 - 30 = 170 high, starting at 30.
  EXPECT_EQ(form->Page->BoundsRect(), (platform::Rect{0, 30, 300, 170}));
  EXPECT_EQ(form->Page->BevelOuter(), TBevelCut::bvNone);
  // Red is in the lowest byte of a colour number, so 255 is pure red.
  EXPECT_EQ(form->Page->Color(), RGB(255, 0, 0));

  // The point is in Title's 30-pixel strip, and one click must reach both the press handler and
  // the click handler.
  WindowOf(*form).Click(200, 10);
  EXPECT_EQ(form->titlePresses, 1);
  EXPECT_EQ(form->titleClicks, 1);
}

// Only the first match is replaced. The text must occur: if it does not, the check names it and
// replace then throws std::out_of_range.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  const size_t at = result.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return result.replace(at, from.size(), to);
}

TEST_F(LayoutReaderTest, NamesWhatIsWrong) {
  struct Case {
    const char* name;
    std::string_view from;
    std::string_view to;
    // Each part must appear somewhere in the message; the full wording is left open.
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"unknown class", "Page: TPanel", "Page: TFancyPanel", {"TFancyPanel", "not found"}},
      {"unknown property",
       "BevelOuter = bvNone",
       "Bevel = bvNone",
       {"Page.Bevel", "Property does not exist"}},
      {"property of another class",
       "Left = 4",
       "BevelOuter = bvNone",
       {"Hint.BevelOuter", "Property does not exist"}},
      {"unknown value", "Align = alClient", "Align = alMiddle", {"Page.Align"}},
      {"unknown handler",
       "OnClick = TitleClick",
       "OnClick = TitleClicked",
       {"Title.OnClick", "TitleClicked", "not found"}},
      {"handler of another event type",
       "OnClick = TitleClick",
       "OnClick = TitleMouseDown",
       {"Title.OnClick", "TitleMouseDown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The form gets a view of this string, so it has to live until the constructor is done.
    const std::string layout = Replaced(kLayout, c.from, c.to);
    try {
      // When the constructor body throws, C++ runs the base class destructor and releases the
      // memory, so there is nothing to delete here.
      new TLayoutForm(&App(), layout);
      ADD_FAILURE() << "no error raised";
    } catch (const EReadError& e) {
      for (const std::string& part : c.named) {
        EXPECT_NE(e.Message().find(part), std::string::npos) << e.Message();
      }
    }
  }
  // None of the failed forms may leave a window or a component behind, even though the reader had
  // already made some controls before it hit the error.
  EXPECT_TRUE(Platform().Windows().empty());
  EXPECT_TRUE(App().Components().empty());
}

}  // namespace
}  // namespace ui::test
