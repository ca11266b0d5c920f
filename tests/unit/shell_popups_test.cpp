// New windows that pages ask for open as tabs: the new tab is current when
// its page is handed back, whichever page asked.
#include <memory>
#include <string>
#include <vector>

#include "shell_fixture.h"

namespace shell_test {
namespace {

using ShellPopUpTest = ShellTest;
using Answers = std::vector<std::shared_ptr<const PageRecord>>;

// The page that asked gets the new tab's own page as its answer. The shell gives that page no
// address, so its navigation list stays empty, and page 0 keeps the single navigation it had from
// the start.
TEST_F(ShellPopUpTest, OpensACurrentTabWhosePageIsHandedBack) {
  Start();
  HeadlessPage* answer = PopUpFrom(0);

  ASSERT_NE(answer, nullptr);
  ASSERT_EQ(Shell().TabCount(), 2);
  // Compares addresses, not contents: the page handed back must be the very one that tab 1 holds.
  EXPECT_EQ(answer->Record().get(), &PageOf(1));
  EXPECT_EQ(PageOf(0).newWindowAnswers, Answers{answer->Record()});
  ExpectTabListConsistent();
  ExpectCurrentTab(1);
  EXPECT_EQ(Shell().Tabs()[1]->Caption(), "");
  // The strip's first tab starts at pixel 1 and is 120 wide, so the second starts at 121.
  EXPECT_EQ(Shell().Tabs()[1]->Left(), 1 + 120);
  EXPECT_TRUE(PageOf(1).navigations.empty());
  EXPECT_TRUE(PageOf(1).silent);
  EXPECT_EQ(PageOf(0).navigations.size(), 1u);
  EXPECT_EQ(PageOf(0).stops, 0);
  EXPECT_TRUE(Platform().Errors().empty());
}

TEST_F(ShellPopUpTest, TwoRequestsOfOnePageOpenTwoTabsInTheirOrder) {
  Start();
  HeadlessPage* first = PopUpFrom(0);
  HeadlessPage* second = PopUpFrom(0);  // now asked by a parked page

  ASSERT_EQ(Shell().TabCount(), 3);
  EXPECT_EQ(PageOf(0).newWindowAnswers, (Answers{first->Record(), second->Record()}));
  EXPECT_EQ(second->Record().get(), &PageOf(2));
  ExpectCurrentTab(2);
  EXPECT_EQ(PageOf(0).navigations.size(), 1u);
}

TEST_F(ShellPopUpTest, PopUpOfAPopUpOpensAFurtherTab) {
  Start();
  HeadlessPage* popUp = PopUpFrom(0);
  // Asks through the page itself instead of a tab index, so the request comes from the pop-up
  // whatever place its tab has.
  HeadlessPage* ofPopUp = Platform().RaiseNewWindow(*popUp);

  ASSERT_NE(ofPopUp, nullptr);
  EXPECT_EQ(ofPopUp->Record().get(), &PageOf(2));
  ExpectTabListConsistent();
  ExpectCurrentTab(2);
}

TEST_F(ShellPopUpTest, NinthTabInTheDesignedStripMakesAllShare) {
  Start();
  ClickButton(layout::BtnMaxLeft(W()));  // restore: a 992-pixel strip
  OpenPopUps(7);
  ASSERT_EQ(TabWidths(), std::vector<int>(8, 120));

  // The room for tabs is the strip less 5 pixels, 992 - 5 = 987. Eight tabs at 120 take 960 and
  // fit; nine would take 1080, so each gets 987 / 9, rounded down to 109.
  OpenPopUps(1);
  EXPECT_EQ(TabWidths(), std::vector<int>(9, 109));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Shell().Tabs()[i]->Left(), 1 + i * 109) << i;
  ExpectCurrentTab(8);
}

TEST_F(ShellPopUpTest, PageThatCannotBeMadeIsReportedAndNothingIsHandedBack) {
  Start();
  OpenPopUps(2);
  // The failure has a code but no text, so the message expected below has to come from the code.
  Platform().FailNextCreatePage({0x8007000Eu, ""});

  EXPECT_EQ(PopUpFrom(2), nullptr);
  // A refusal is still an answer: the page that asked records one null entry, not an empty list.
  EXPECT_EQ(PageOf(2).newWindowAnswers, Answers{nullptr});
  EXPECT_EQ(Platform().Errors(),
            (std::vector<platform::headless::ErrorBox>{
                {"Not enough storage is available to complete this operation.", "Pellora"}}));
  EXPECT_EQ(Shell().TabCount(), 3);
  ExpectTabListConsistent();
  ExpectCurrentTab(2);

  // The failure was set for one page only, so the same tab can ask again and now gets its window.
  EXPECT_NE(PopUpFrom(2), nullptr);
  EXPECT_EQ(Shell().TabCount(), 4);
}

// Neither the page's location nor its title reaches the tab: a pop-up's caption stays empty and
// the first tab keeps its own.
TEST_F(ShellPopUpTest, CaptionStaysEmptyWhenThePageGetsATitle) {
  Start();
  HeadlessPage* popUp = PopUpFrom(0);
  popUp->SetLocationName(u"http://game.example/");
  Platform().RaiseTitleChange(*popUp, u"A game");

  EXPECT_EQ(Shell().Tabs()[1]->Caption(), "");
  EXPECT_EQ(Shell().Tabs()[0]->Caption(), "Pellora");
}

}  // namespace
}  // namespace shell_test
