// Start-up: the window is first seen maximised with its first tab on the
// home page, and an error while that tab opens is reported without keeping
// the window from showing.
#include <optional>
#include <string>

#include "app/home_page.h"
#include "shell_fixture.h"
#include "ui/region.h"

namespace shell_test {
namespace {

using ShellStartupTest = ShellTest;

constexpr Rect kMaximised{0, 0, 1920, 1040};

std::string HostOf(const std::string& address) {
  const size_t start = address.find("://") + 3;
  return address.substr(start, address.find_first_of(":/?", start) - start);
}

TEST_F(ShellStartupTest, WindowIsFirstShownMaximisedWithSixPixelCorners) {
  CreateMainForm();
  bool shownWhileShowHandled = true;
  size_t boundsSetBeforeShown = 0;
  // The form's own handler is copied first because the next statement replaces it; the wrapper
  // then calls the copy, so start-up runs as usual.
  const ui::TNotifyEvent formShow = Form().OnShow;
  Form().OnShow = [&, formShow](ui::TObject* sender) {
    formShow(sender);
    // Read after the form's handler has returned, so the values show what it did before the window
    // became visible.
    shownWhileShowHandled = Window().Shown();
    boundsSetBeforeShown = Window().BoundsHistory().size();
  };
  RunApplication();

  EXPECT_FALSE(shownWhileShowHandled);
  ASSERT_TRUE(Window().Shown());
  const std::vector<Rect>& history = Window().BoundsHistory();
  // Without at least one entry, the unsigned subtraction below would wrap round to a huge index.
  ASSERT_GE(boundsSetBeforeShown, 1u);
  // Starts at the last bounds set before showing, which are those the window first appears with.
  // With 3 set before, the check begins at index 2 and also covers whatever was set later.
  for (size_t i = boundsSetBeforeShown - 1; i < history.size(); ++i) {
    EXPECT_EQ(history[i], kMaximised) << "bounds " << i << " while shown";
  }
  EXPECT_EQ(Window().CurrentShape(), ui::RoundRectRegion(0, 0, 1920, 1040, 6, 6).spans);
  EXPECT_TRUE(Form().BtnRes->Visible());
  EXPECT_FALSE(Form().BtnMax->Visible());
}

TEST_F(ShellStartupTest, FirstTabIsCurrentOnTheHomePage) {
  Start();

  ASSERT_EQ(Shell().TabCount(), 1);
  ExpectTabListConsistent();
  ExpectCurrentTab(0);
  EXPECT_EQ(Shell().Tabs()[0]->Caption(), "Pellora");
  EXPECT_EQ(Shell().Tabs()[0]->Width(), 120);
  const PageRecord& page = PageOf(0);
  EXPECT_EQ(page.navigations, std::vector<std::u16string>{Ascii16(kHomePageAddress)});
  EXPECT_TRUE(page.silent);
  EXPECT_TRUE(page.visible);
  // The area leaves 4 pixels at the left, right and bottom of the 1920 by 1040 window: 4 + 1912 =
  // 1916 and 55 + 981 = 1036.
  EXPECT_EQ(page.area->bounds, (Rect{4, 55, 1912, 981}));
  EXPECT_EQ(Form().Label1->Caption(), kHomePageAddress);
}

TEST_F(ShellStartupTest, TitlesNameTheProgramAndTheMakersHost) {
  Start();

  EXPECT_EQ(Platform().ApplicationTitle(), "Pellora");
  EXPECT_EQ(Form().Label2->Caption(), "Tumbleweald " + HostOf(kHomePageAddress));
  // A title from the page must change neither the application title nor the title bar's text.
  Platform().RaiseTitleChange(LivePageOf(0), u"Some game");
  EXPECT_EQ(Platform().ApplicationTitle(), "Pellora");
  EXPECT_EQ(Form().Label2->Caption(), "Tumbleweald " + HostOf(kHomePageAddress));
}

struct FirstTabFailure {
  const char* name;
  bool pageIsMade;  // else making the page fails; if made, it refuses the address
  Failure failure;
  const char* message;
};

class ShellFirstTabFailureTest : public ShellTest,
                                 public ::testing::WithParamInterface<FirstTabFailure> {};

TEST_P(ShellFirstTabFailureTest, IsReportedAndTheWindowStillWorks) {
  const FirstTabFailure& c = GetParam();
  // The failure has to be set before Start, which opens the first tab.
  if (c.pageIsMade) {
    Platform().RefuseAddressesOfNextPage(c.failure);
  } else {
    Platform().FailNextCreatePage(c.failure);
  }
  Start();

  EXPECT_EQ(Platform().Errors(),
            (std::vector<platform::headless::ErrorBox>{{c.message, "Pellora"}}));
  EXPECT_TRUE(Window().Shown());
  EXPECT_EQ(Window().Bounds(), kMaximised);
  ExpectTabListConsistent();
  // A refused address leaves the tab in the list, its page in the current place and nothing
  // recorded as navigated. The tab was never selected, so ExpectCurrentTab is not used here. If
  // the page is not made, no tab remains.
  if (c.pageIsMade) {
    ASSERT_EQ(Shell().TabCount(), 1);
    EXPECT_EQ(Shell().ActiveTab(), 0);
    EXPECT_EQ(PageOf(0).bounds, CurrentPageBounds());
    EXPECT_TRUE(PageOf(0).navigations.empty());
  } else {
    EXPECT_EQ(Shell().TabCount(), 0);
  }

  // The window must still answer the pointer after the error: the double click restores it and
  // brings back the maximise button.
  DoubleClickTitleBar();
  EXPECT_EQ(Window().Bounds(), layout::kDesigned);
  EXPECT_TRUE(Form().BtnMax->Visible());
}

// A failure with its own text is reported in those words, with nothing added after a full stop or
// a bang. One without text is reported by its code, as a known message or, for an unknown code, as
// the code in lower-case hex.
INSTANTIATE_TEST_SUITE_P(
    Shell, ShellFirstTabFailureTest,
    ::testing::Values(
        FirstTabFailure{"PageNotMade", false, {0x80004005u, ""}, "Unspecified error."},
        FirstTabFailure{"PageNotMadeUnknownCode", false, {0x800A0001u, ""}, "OLE error 800a0001."},
        FirstTabFailure{"AddressRefused",
                        true,
                        {0x800C0005u, "The address was refused."},
                        "The address was refused."},
        FirstTabFailure{"AddressRefusedEndingInBang", true, {0x80004005u, "Blocked!"}, "Blocked!"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
