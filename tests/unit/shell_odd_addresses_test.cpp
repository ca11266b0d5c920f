// Addresses that no ordinary link gives: each one opens a complete current
// tab whose page is handed the address as it is, nothing is reported, and the
// tab goes on working: it is selected, asks for a new window and closes.
#include <ostream>
#include <string>
#include <vector>

#include "shell_fixture.h"
#include "ui/text.h"

namespace shell_test {
namespace {

struct OddAddress {
  const char* name;
  std::u16string address;
};

void PrintTo(const OddAddress& odd, std::ostream* os) { *os << odd.name; }

std::u16string LongAddress() { return u"http://127.0.0.1/?" + std::u16string(64 * 1024, u'a'); }

const OddAddress kOddAddresses[] = {
    {"BareHostName", u"www.example.com"},
    {"BareHostWithPort", u"127.0.0.1:18431/path"},
    {"Script", u"javascript:alert(document.cookie)"},
    {"Data", u"data:text/html,<script>alert(1)</script>"},
    {"File", u"file:///etc/passwd"},
    {"SixtyFourKilobytes", LongAddress()},
    {"NonAsciiHost", u"http://b\u00fccher.example/"},
    {"ChineseHost", u"http://\u5c0f\u6e38\u620f.example/"},
    {"LoneSurrogate", u"http://\xd800.example/"},
    {"NulInside", std::u16string(u"http://a\0b.example/", 19)},
    {"Empty", u""},
};

class ShellOddAddressTest : public ShellTest, public ::testing::WithParamInterface<OddAddress> {
 protected:
  // Tab 1 is selected by a click, asks for a pop-up and is closed by its
  // close button: the pop-up's tab moves into its place.
  void UseTheSecondTab() {
    ClickTab(0);
    ClickTab(1);
    ExpectCurrentTab(1);
    ASSERT_NE(PopUpFrom(1), nullptr);
    ExpectCurrentTab(2);
    ClickTab(1);
    Window().Click(TabCorner(1, 120).x + 102 + 8,
                   TabCorner(1, 120).y + layout::kCloseButtonTop + 8);
    Platform().RunUntilIdle();
    ASSERT_EQ(Shell().TabCount(), 2);
    ExpectTabListConsistent();
    ExpectCurrentTab(1);
  }
};

TEST_P(ShellOddAddressTest, OpensACurrentTabWhosePageTakesTheAddressAsItIs) {
  Start();
  Shell().AddTab("odd", GetParam().address);

  ASSERT_EQ(Shell().TabCount(), 2);
  ExpectTabListConsistent();
  ExpectCurrentTab(1);
  EXPECT_EQ(PageOf(1).navigations, std::vector<std::u16string>{GetParam().address});
  // A caption ends at its first NUL character, the status line's too.
  EXPECT_EQ(Form().Label1->Caption(), ui::UpToFirstNul(ui::FromUtf16(GetParam().address)));
  EXPECT_TRUE(Platform().Errors().empty());
}

TEST_P(ShellOddAddressTest, TheTabGoesOnWorking) {
  Start();
  Shell().AddTab("odd", GetParam().address);
  UseTheSecondTab();
  Window().Snapshot();
  EXPECT_TRUE(Platform().Errors().empty());
}

// A shortcut panel holds its address as 8-bit text in its hint.
TEST_P(ShellOddAddressTest, ComesFromAShortcutPanelConvertedOnce) {
  Start();
  const std::string hint = ui::FromUtf16(GetParam().address);
  Form().RzPanel1->SetHint(hint);
  ui::Guarded([&] { Form().RzPanel1Click(Form().RzPanel1); });

  ASSERT_EQ(Shell().TabCount(), 2);
  ExpectCurrentTab(1);
  EXPECT_EQ(PageOf(1).navigations, std::vector<std::u16string>{ui::ToUtf16(hint)});
  UseTheSecondTab();
  EXPECT_TRUE(Platform().Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Addresses, ShellOddAddressTest, ::testing::ValuesIn(kOddAddresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell_test
