// The web page wrapper: new-window requests and engine failures.
#include <functional>
#include <string>

#include "ui/web_browser.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

using platform::Failure;
using platform::headless::HeadlessPage;

// Drives the browser wrapper through a headless page that can ask for a new window or be told to
// fail. Setting the parent window is what creates the page, so each browser made by the fixture
// adds one to the platform's list, and the newest page belongs to the latest browser. The tests
// check what the page gets back from the new-window handler and how engine failures reach the
// caller as exceptions.
class WebBrowserTest : public UiTest {
 protected:
  WebBrowserTest() : form_(MakeForm(400, 300)), host_(AddPanel(form_, {0, 0, 400, 300})) {}

  TWebBrowser& MakeBrowser() {
    auto* browser = new TWebBrowser(&form_);
    browser->SetParentWindow(host_.Handle());
    return *browser;
  }

  // Needs at least one browser made before, as it takes the last entry of the list without
  // checking for an empty one.
  HeadlessPage& NewestPage() { return *Platform().Pages().back()->page; }

  TForm& form_;
  TPanel& host_;
};

TEST_F(WebBrowserTest, ANewWindowRequestIsAnsweredAsTheHandlerSays) {
  enum class Handler { Answers, AnswersAndCancels, Raises, AnswersThenRaises };
  struct Case {
    const char* name;
    Handler handler;
    bool answered;
    size_t errorBoxes;
  };
  const Case cases[] = {
      {"answers with a new browser", Handler::Answers, true, 0},
      {"cancels", Handler::AnswersAndCancels, false, 0},
      {"raises", Handler::Raises, false, 1},
      {"raises after answering", Handler::AnswersThenRaises, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWebBrowser& asking = MakeBrowser();
    // Fetched before the event, because the handler may make another browser and the newest page
    // is then the pop-up's.
    HeadlessPage& askingPage = NewestPage();
    TWebBrowser* popup = nullptr;
    asking.OnNewWindow2 = [&](TObject* sender, IDispatch*& ppDisp, WordBool& Cancel) {
      EXPECT_EQ(sender, &asking);
      // Thrown before a pop-up exists, whereas the throw at the end comes with an answer already
      // filled in. In both cases the page gets no window and the user one error box.
      if (c.handler == Handler::Raises) throw Exception("No room for pop-ups");
      popup = &MakeBrowser();
      ppDisp = popup->DefaultDispatch();
      // Cancelling wins over the answer: the pop-up has been handed over, yet the request comes
      // back with null.
      Cancel = c.handler == Handler::AnswersAndCancels;
      if (c.handler == Handler::AnswersThenRaises) throw Exception("Pop-up lost");
    };
    // Error boxes pile up over the cases, so only the difference counts.
    const size_t errorsBefore = Platform().Errors().size();

    HeadlessPage* answer = Platform().RaiseNewWindow(askingPage);
    if (c.answered) {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(answer, &NewestPage());
    } else {
      EXPECT_EQ(answer, nullptr);
    }
    EXPECT_EQ(Platform().Errors().size() - errorsBefore, c.errorBoxes);
  }
}

TEST_F(WebBrowserTest, EngineFailuresBecomeOleErrors) {
  struct Operation {
    const char* name;
    // A member pointer to the switch of one operation. Given a failure it makes that operation
    // fail, and given an empty optional it lets it work again.
    void (HeadlessPage::*fail)(std::optional<Failure>);
    std::function<void(TWebBrowser&)> call;
  };
  const Operation operations[] = {
      {"Navigate", &HeadlessPage::FailNavigate,
       [](TWebBrowser& b) { b.Navigate(u"http://127.0.0.1/"); }},
      {"Stop", &HeadlessPage::FailStop, [](TWebBrowser& b) { b.Stop(); }},
      {"SetBounds", &HeadlessPage::FailSetBounds,
       [](TWebBrowser& b) { b.SetBounds(1, 2, b.Width() + 1, 3); }},
  };
  struct Outcome {
    Failure failure;
    std::string message;
  };
  // The engine's own text comes first. Without one, a known code gives its standard text, and an
  // unknown one is printed as eight hex digits, so 0x1234 becomes 00001234.
  const Outcome outcomes[] = {
      {{0x80004005u, "Navigation refused"}, "Navigation refused"},
      {{0x80004005u, ""}, "Unspecified error"},
      {{0x1234u, ""}, "OLE error 00001234"},
  };
  TWebBrowser& browser = MakeBrowser();
  HeadlessPage& page = NewestPage();
  for (const Operation& op : operations) {
    for (const Outcome& outcome : outcomes) {
      SCOPED_TRACE(std::string(op.name) + ": " + outcome.message);
      (page.*op.fail)(outcome.failure);
      try {
        op.call(browser);
        // Reached only if the call returns normally.
        ADD_FAILURE() << "no error raised";
      } catch (const EOleSysError& e) {
        EXPECT_EQ(e.Message(), outcome.message);
        EXPECT_EQ(e.ErrorCode(), outcome.failure.code);
      }
      (page.*op.fail)(std::nullopt);
    }
  }
}

TEST_F(WebBrowserTest, AFailingPageCreationSurfacesFromSetParentWindow) {
  // Not made with MakeBrowser, because the call that must fail has to be inside the try block.
  auto* browser = new TWebBrowser(&form_);
  Platform().FailNextCreatePage(Failure{0x8badf00du, ""});
  try {
    browser->SetParentWindow(host_.Handle());
    ADD_FAILURE() << "no error raised";
  } catch (const EOleSysError& e) {
    EXPECT_EQ(e.Message(), "OLE error 8badf00d");
  }
  // The failed attempt leaves no page behind. The failure was set for one creation only, so the
  // same browser can try again and ends up with exactly one page.
  EXPECT_TRUE(Platform().Pages().empty());
  EXPECT_NO_THROW(browser->SetParentWindow(host_.Handle()));
  EXPECT_EQ(Platform().Pages().size(), 1u);
}

}  // namespace
}  // namespace ui::test
