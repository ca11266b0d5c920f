// Ownership and freeing, and the calls posted to the message loop.
#include <algorithm>
#include <string>
#include <vector>

#include "ui/label.h"
#include "ui/web_browser.h"
#include "ui_test_fixture.h"

namespace ui::test {
namespace {

// A label that writes its name into a list when it is freed.
class TrackedLabel : public TLabel {
 public:
  TrackedLabel(TComponent* owner, const std::string& name, std::vector<std::string>& freed)
      : TLabel(owner), freed_(freed) {
    SetName(name);
  }
  // The name is still readable here because the base class is destroyed after this body runs.
  ~TrackedLabel() override { freed_.push_back(Name()); }

 private:
  // The list belongs to the test and must outlive the label, whose destructor writes to it.
  std::vector<std::string>& freed_;
};

// This compares addresses without reading through them, so a test can look for a control it has
// just deleted.
template <typename T>
bool Holds(const std::vector<T*>& list, const void* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

using OwnershipTest = UiTest;

TEST_F(OwnershipTest, AnOwnerFreesWhatItOwnsTheLastFirst) {
  std::vector<std::string> freed;
  // It has no owner itself, so the test must delete it.
  auto* owner = new TComponent(nullptr);
  for (const char* name : {"a", "b", "c"}) new TrackedLabel(owner, name, freed);
  delete owner;
  EXPECT_EQ(freed, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(OwnershipTest, FreeingAControlTakesItOutOfItsParentAndOwner) {
  TForm& form = MakeForm(200, 100);
  TPanel& panel = AddPanel(form, {0, 0, 100, 50});
  auto* label = new TLabel(&form);
  label->SetParent(&panel);
  // The label is owned by the form and shown in the panel, so its destructor must remove it from
  // two lists. An entry left behind would be a dangling pointer, freed again with the form.
  delete label;
  EXPECT_FALSE(Holds(panel.Controls(), label));
  EXPECT_FALSE(Holds(form.Components(), label));
  EXPECT_TRUE(Holds(form.Components(), &panel));
}

// The form owns both labels, yet they go when their parent panel does: freeing follows the parents
// as well as the owners, down through nested panels.
TEST_F(OwnershipTest, FreeingAWindowedControlFreesItsChildren) {
  std::vector<std::string> freed;
  TForm& form = MakeForm(200, 100);
  TPanel& outer = AddPanel(form, {0, 0, 100, 50});
  TPanel& inner = AddPanel(outer, {0, 0, 50, 20});
  (new TrackedLabel(&form, "first", freed))->SetParent(&inner);
  (new TrackedLabel(&form, "second", freed))->SetParent(&outer);
  const size_t owned = form.Components().size();

  delete &outer;
  EXPECT_EQ(freed.size(), 2u);
  EXPECT_TRUE(form.Controls().empty());
  // The four are the outer and inner panels and the two labels. Their order is not checked.
  EXPECT_EQ(form.Components().size(), owned - 4);
}

TEST_F(OwnershipTest, FreeingAWebBrowserFreesItsPage) {
  TForm& form = MakeForm(200, 100);
  TPanel& host = AddPanel(form, {0, 0, 100, 50});
  auto* browser = new TWebBrowser(&form);
  // Setting the parent window is what gives the browser its page, as the next line relies on.
  browser->SetParentWindow(host.Handle());
  ASSERT_EQ(Platform().Pages().size(), 1u);
  EXPECT_FALSE(Platform().Pages()[0]->Destroyed());
  delete browser;
  // The platform keeps its entry for a destroyed page, so the state can still be read after the
  // browser is gone.
  EXPECT_TRUE(Platform().Pages()[0]->Destroyed());
}

TEST_F(OwnershipTest, FreeingAFormFreesTheBrowsersItOwns) {
  TForm& form = MakeForm(200, 100);
  TPanel& host = AddPanel(form, {0, 0, 100, 50});
  for (int i = 0; i < 2; ++i) (new TWebBrowser(&form))->SetParentWindow(host.Handle());
  // The browsers get just a window handle from the panel, not a parent control, so it is the
  // form's ownership that frees them.
  delete &form;
  for (const auto& page : Platform().Pages()) EXPECT_TRUE(page->Destroyed());
  EXPECT_TRUE(Platform().Windows().empty());
}

using PostedCallsTest = UiTest;

TEST_F(PostedCallsTest, RunFromTheMessageLoopInOrder) {
  std::string order;
  App().Post([&] {
    order += 'a';
    // A call posted from within a posted call goes to the end of the queue, so d comes after b and
    // c, which were already waiting.
    App().Post([&] { order += 'd'; });
  });
  App().Post([&] { order += 'b'; });
  App().Post([&] { order += 'c'; });
  // Post must not run anything at once.
  EXPECT_EQ(order, "");
  Platform().RunUntilIdle();
  EXPECT_EQ(order, "abcd");
}

TEST_F(PostedCallsTest, AnErrorInOneIsReportedAndTheNextStillRuns) {
  bool nextRan = false;
  App().Post([] { throw Exception("Tab gone"); });
  App().Post([&] { nextRan = true; });
  Platform().RunUntilIdle();
  EXPECT_TRUE(nextRan);
  // The error box shows the message with the full stop that MessageBoxText adds.
  EXPECT_EQ(Platform().Errors(),
            (std::vector<platform::headless::ErrorBox>{{"Tab gone.", kTitle}}));
}

TEST_F(PostedCallsTest, APostFromAClickRunsAfterTheInputIsHandled) {
  TForm* form = nullptr;
  App().CreateForm(form);
  form->SetBounds(0, 0, 200, 100);
  TPanel& panel = AddPanel(*form, {10, 10, 50, 50});
  std::vector<std::string> order;
  panel.OnClick = [&](TObject*) {
    App().Post([&] { order.push_back("posted"); });
    order.push_back("click");
  };
  panel.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { order.push_back("up"); };
  // The point lies inside the panel. A double-click releases the button twice but clicks once, and
  // each release reports up before any click, which gives up, click, up. The posted call still
  // waits behind the second up.
  WindowOf(*form).DoubleClick(20, 20);
  // Running the application is what shows the form and works off the posted call.
  App().Run();
  EXPECT_TRUE(WindowOf(*form).Shown());
  EXPECT_EQ(order, (std::vector<std::string>{"up", "click", "up", "posted"}));
}

}  // namespace
}  // namespace ui::test
