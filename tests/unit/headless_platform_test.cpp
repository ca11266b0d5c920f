/*
 * Checks the headless platform that other tests rely on: its queue of posted calls, its page
 * records and armed failures, and its window pictures and pointer drags. Each test gets a fresh
 * platform with one window and one child area, and makes pages as it needs them. Tests act through
 * the platform interfaces, then read the outcome from the platform's records, which outlive the
 * pages they describe. Window and page events reach the test through replaceable callbacks.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::headless {
namespace {

// Paints the whole window red and lets a test react to pointer moves.
class RedWindowEvents : public WindowEvents {
 public:
  std::function<void(int x, int y)> onMoved = [](int, int) {};

  void Pressed(Button, int, int, int, unsigned) override {}
  void Released(Button, int, int, unsigned) override {}
  void Moved(int x, int y, unsigned) override { onMoved(x, y); }
  void PointerLeft() override {}
  void KeyPressed(Key, unsigned) override {}
  void Paint(cairo_t* cr) override {
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
  }
  void CloseRequested() override {}
};

class ScriptedPageEvents : public PageEvents {
 public:
  // Refuses each request until a test puts its own answer here.
  std::function<Page*()> onNewWindow = [] { return nullptr; };

  Page* NewWindowRequested() override { return onNewWindow(); }
  void TitleChanged(const std::u16string&) override {}
};

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  // The page is owned by pages_, while the reference comes from the newest platform record, which
  // gives the headless type. It stays valid as pages_ grows, until the page is freed. When
  // creation throws, pages_ is unchanged.
  HeadlessPage& MakePage() {
    pages_.push_back(platform_.CreatePage(*area_, pageEvents_));
    return *platform_.Pages().back()->page;
  }

  // Declaration order matters: the window and area are built from the members above them, and
  // destruction runs in reverse, so pages go before their events, area and platform.
  HeadlessPlatform platform_;
  RedWindowEvents windowEvents_;
  std::unique_ptr<Window> window_ = platform_.CreateWindow(windowEvents_);
  std::unique_ptr<ChildArea> area_ = window_->CreateChildArea();
  ScriptedPageEvents pageEvents_;
  std::vector<std::unique_ptr<Page>> pages_;
};

TEST_F(HeadlessPlatformTest, RunsPostedCallsInOrderWithThoseMadeWhileRunning) {
  std::string order;
  platform_.Post([&] {
    order += 'a';
    // Queued while 'a' runs, when 'b' is already waiting, so it lands behind it and the order is
    // a, b, c.
    platform_.Post([&] { order += 'c'; });
  });
  platform_.Post([&] { order += 'b'; });
  platform_.RunUntilIdle();
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(platform_.PendingPosts(), 0u);
}

TEST_F(HeadlessPlatformTest, RunStopsAtQuitAndLeavesTheRestPending) {
  bool ranAfterQuit = false;
  platform_.Post([&] { platform_.Quit(); });
  platform_.Post([&] { ranAfterQuit = true; });
  platform_.Run();
  // The second Run shows that quitting lasts: it too returns without taking the waiting call.
  platform_.Run();
  EXPECT_TRUE(platform_.QuitRequested());
  EXPECT_FALSE(ranAfterQuit);
  EXPECT_EQ(platform_.PendingPosts(), 1u);
}

TEST_F(HeadlessPlatformTest, NewWindowRequestIsTakenOnlyByAPageMadeForIt) {
  HeadlessPage& asking = MakePage();
  HeadlessPage& earlier = MakePage();

  pageEvents_.onNewWindow = [] { return nullptr; };
  EXPECT_EQ(platform_.RaiseNewWindow(asking), nullptr);

  // The page is made while the request is being answered, which is what makes it acceptable.
  pageEvents_.onNewWindow = [&] { return &MakePage(); };
  HeadlessPage* popup = platform_.RaiseNewWindow(asking);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Record(), platform_.Pages().back());

  // Both pages existed before the request, so handing out either one is a logic error, whether or
  // not it is the asking page.
  for (Page* stranger : std::vector<Page*>{&asking, &earlier}) {
    pageEvents_.onNewWindow = [stranger] { return stranger; };
    EXPECT_THROW(platform_.RaiseNewWindow(asking), std::logic_error);
  }
  // The refusal is recorded as null and the pop-up as its record; the two requests that threw add
  // no entry.
  const std::vector<std::shared_ptr<const PageRecord>> answers{nullptr, popup->Record()};
  EXPECT_EQ(asking.Record()->newWindowAnswers, answers);
}

TEST_F(HeadlessPlatformTest, ArmedPageFailuresThrowAndRecordNothingUntilCleared) {
  struct Case {
    const char* operation;
    void (HeadlessPage::*fail)(std::optional<Failure>);
    std::function<void(Page&)> call;
  };
  const Case cases[] = {
      {"Navigate", &HeadlessPage::FailNavigate, [](Page& p) { p.Navigate(u"http://127.0.0.1/"); }},
      {"Stop", &HeadlessPage::FailStop, [](Page& p) { p.Stop(); }},
      {"SetBounds", &HeadlessPage::FailSetBounds,
       [](Page& p) {
         p.SetBounds({1, 2, 3, 4});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    HeadlessPage& page = MakePage();
    (page.*c.fail)(Failure{0x80070005u, "denied"});
    // Tries twice because these failures stay armed after a throw, unlike the one for creating a
    // page.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        c.call(page);
        ADD_FAILURE() << "no failure thrown";
      } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, 0x80070005u);
      }
    }
    const PageRecord& record = *page.Record();
    // All three histories are checked in each case, so a failed call may not leave a trace in
    // another's record either.
    EXPECT_TRUE(record.navigations.empty() && record.stops == 0 && record.boundsHistory.empty());
    (page.*c.fail)(std::nullopt);
    EXPECT_NO_THROW(c.call(page));
  }
}

TEST_F(HeadlessPlatformTest, CreatePageFailsOnlyOnceWhenArmed) {
  // Spent by the first throw, which leaves no page record behind; the next creation succeeds.
  platform_.FailNextCreatePage(Failure{0x8000ffffu, ""});
  EXPECT_THROW(MakePage(), Failure);
  EXPECT_TRUE(platform_.Pages().empty());
  EXPECT_NO_THROW(MakePage());
}

TEST_F(HeadlessPlatformTest, FreedPageLeavesItsHistory) {
  MakePage().Navigate(u"http://127.0.0.1/a");
  // Frees the page but not its record, which the platform still holds.
  pages_.clear();
  const PageRecord& record = *platform_.Pages().front();
  EXPECT_TRUE(record.Destroyed());
  EXPECT_EQ(record.navigations, std::vector<std::u16string>{u"http://127.0.0.1/a"});
  EXPECT_EQ(record.area, platform_.LastWindow().ChildAreas().front());
}

TEST_F(HeadlessPlatformTest, SnapshotOfAShapedWindowIsTransparentOutsideTheShape) {
  const int width = 6, height = 4;
  Shape cutCorners;
  for (int y = 0; y < height; ++y) {
    const bool edgeRow = y == 0 || y == height - 1;
    // A span is a row, its first column and the column after its last. Row 0 is {0, 1, 5}, so
    // columns 0 and 5 are cut, while row 1 is {1, 0, 6}, the full width.
    cutCorners.push_back({y, edgeRow ? 1 : 0, edgeRow ? width - 1 : width});
  }
  struct Case {
    const Shape* shape;
    uint8_t cornerAlpha;
  };
  // The null shape comes second, on the same window, so it also shows that an earlier shape is
  // removed.
  for (const Case& c : {Case{&cutCorners, 0}, Case{nullptr, 255}}) {
    SCOPED_TRACE(c.cornerAlpha);
    window_->SetBounds({100, 50, width, height});
    window_->SetShape(c.shape);
    const Image image = platform_.LastWindow().Snapshot();
    ASSERT_EQ(image.Width(), width);
    ASSERT_EQ(image.Height(), height);
    for (Point corner : {Point{0, 0}, Point{width - 1, 0}, Point{0, height - 1}}) {
      EXPECT_EQ(image.AlphaAt(corner.x, corner.y), c.cornerAlpha);
    }
    EXPECT_EQ(image.AlphaAt(1, 0), 255);
    EXPECT_EQ(image.PixelAt(2, 2), 0xff0000u);
  }
}

TEST_F(HeadlessPlatformTest, DragGivesAWindowThatFollowsThePointerSteadyCoordinates) {
  const Rect start{100, 100, 300, 200};
  window_->SetBounds(start);
  const Point grip{10, 5};
  std::vector<Point> reported;
  windowEvents_.onMoved = [&](int x, int y) {
    reported.push_back({x, y});
    const Rect& now = platform_.LastWindow().Bounds();
    // Moves the window by the pointer's distance from the grip: at x 100, a report of 20 against a
    // grip of 10 gives 110.
    window_->SetBounds({now.x + x - grip.x, now.y + y - grip.y, now.width, now.height});
  };
  platform_.LastWindow().Drag(grip, {grip.x + 40, grip.y + 20}, 4);
  // Each of the four steps moves the pointer by (10, 5) past the grip.
  const Point stepAhead{grip.x + 10, grip.y + 5};
  // The first report is at the grip itself. After that the window has caught up before each step,
  // so each reads (20, 10); against a window standing still they would grow to (50, 25).
  EXPECT_EQ(reported, (std::vector<Point>{grip, stepAhead, stepAhead, stepAhead, stepAhead}));
  EXPECT_EQ(platform_.LastWindow().Bounds(), (Rect{start.x + 40, start.y + 20, 300, 200}));
}

}  // namespace
}  // namespace platform::headless
