// A thousand tabs opened by a page and closed by the user leave nothing
// behind: every closed tab's page is freed, the window owns and shows what
// it did before, and, built with AddressSanitizer, LeakSanitizer finds no
// memory that nothing refers to any more.
#include <cstddef>

#include "shell_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSALY_LEAK_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TESSALY_LEAK_SANITIZER 1
#endif

#ifdef TESSALY_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace shell_test {
namespace {

constexpr int kCycles = 1000;

class ShellLeakTest : public ShellTest {
 protected:
  // The home page opens a pop-up, whose tab the user closes with its close
  // button or a double-click, by turns.
  void OpenAndClose(int cycle) {
    ASSERT_NE(PopUpFrom(0), nullptr);
    const Point corner = TabCorner(1, 120);
    if (cycle % 2 == 0) {
      Window().Click(corner.x + 102 + 8, corner.y + layout::kCloseButtonTop + 8);
    } else {
      Window().DoubleClick(TabInside(1, 120).x, TabInside(1, 120).y);
    }
    Platform().RunUntilIdle();
    ASSERT_EQ(Shell().TabCount(), 1);
  }
};

TEST_F(ShellLeakTest, AThousandTabsOpenedAndClosedLeaveNothingBehind) {
  Start();
  const size_t ownedByWindow = Form().Components().size();
  const size_t inStrip = Form().Panel4->Controls().size();
  const size_t ownedByPageArea = Form().Panel11->Components().size();

  for (int cycle = 0; cycle < kCycles; ++cycle) {
    OpenAndClose(cycle);
    if (HasFatalFailure()) return;
  }

  EXPECT_EQ(Form().Components().size(), ownedByWindow);
  EXPECT_EQ(Form().Panel4->Controls().size(), inStrip);
  EXPECT_EQ(Form().Panel11->Components().size(), ownedByPageArea);
  ASSERT_EQ(Platform().Pages().size(), static_cast<size_t>(kCycles + 1));
  for (size_t made = 1; made < Platform().Pages().size(); ++made) {
    EXPECT_TRUE(MadePage(made).Destroyed()) << "page " << made;
  }
  ExpectTabListConsistent();
  EXPECT_TRUE(Platform().Errors().empty());
#ifdef TESSALY_LEAK_SANITIZER
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer's report is above";
#endif
}

}  // namespace
}  // namespace shell_test
