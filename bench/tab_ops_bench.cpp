// The cost of the main window's tab operations on the headless platform, at
// 10, 100 and 1,000 tabs: opening a tab, selecting one, a close request
// carried out through CloseTab, the page area's resize handler, and painting
// the window and its tab strip.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "app/Unit1.h"
#include "support/headless_program.h"

class TForm1Inspector {
 public:
  static void AddTab(TForm1& form) { form.AddTab("", std::nullopt); }
  static void SelectTab(TForm1& form, int32_t index) { form.SelectTab(index); }
  static void RequestClose(TForm1& form, int32_t index) {
    form.TabCloseClick(form.FCloseBtns[index]);
  }
  static void Panel11Resize(TForm1& form) { form.Panel11Resize(form.Panel11); }
  static int32_t TabCount(const TForm1& form) { return form.FTabCount; }
};

namespace {

using Inspector = TForm1Inspector;
using Clock = std::chrono::steady_clock;

// The program as it stands after start-up, on the headless platform, with
// its main window shown and opened up to a number of tabs.
class ShownProgram : public test_support::HeadlessProgram<> {
 public:
  explicit ShownProgram(int tabs) {
    Start();
    while (Inspector::TabCount(Form()) < tabs) Inspector::AddTab(Form());
  }
};

int Tabs(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

template <typename Operation>
double SecondsOf(Operation operation) {
  const Clock::time_point start = Clock::now();
  operation();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Opens one more tab, then closes it again untimed.
void AddTab(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] { Inspector::AddTab(program.Form()); }));
    Inspector::RequestClose(program.Form(), Tabs(state));
    program.Platform().RunUntilIdle();
  }
  state.SetComplexityN(state.range(0));
}

// Selects each tab in turn.
void SelectTab(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  int32_t next = 0;
  for (auto _ : state) {
    Inspector::SelectTab(program.Form(), next);
    next = (next + 1) % Tabs(state);
  }
  state.SetComplexityN(state.range(0));
}

// Closes the first tab, the one whose closing moves every other, through the
// close button's request and the message loop; then opens a tab again untimed.
void CloseTab(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  for (auto _ : state) {
    state.SetIterationTime(SecondsOf([&] {
      Inspector::RequestClose(program.Form(), 0);
      program.Platform().RunUntilIdle();
    }));
    Inspector::AddTab(program.Form());
  }
  state.SetComplexityN(state.range(0));
}

void Panel11Resize(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  for (auto _ : state) Inspector::Panel11Resize(program.Form());
  state.SetComplexityN(state.range(0));
}

// A picture of the whole window, tab strip included, as a repaint makes it.
void PaintWindow(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  for (auto _ : state) benchmark::DoNotOptimize(program.Platform().LastWindow().Snapshot());
  state.SetComplexityN(state.range(0));
}

// The window painted within the tab strip only, as after a change of tabs.
void PaintTabStrip(benchmark::State& state) {
  ShownProgram program(Tabs(state));
  TForm1& form = program.Form();
  const ui::TPoint strip = form.Panel4->WindowOrigin();
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, form.Width(), form.Height()),
      &cairo_surface_destroy);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(surface.get());
    cairo_rectangle(cr, strip.X, strip.Y, form.Panel4->Width(), form.Panel4->Height());
    cairo_clip(cr);
    form.PaintTree(cr);
    cairo_destroy(cr);
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(AddTab)->RangeMultiplier(10)->Range(10, 1000)->UseManualTime()->Complexity();
BENCHMARK(SelectTab)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(CloseTab)->RangeMultiplier(10)->Range(10, 1000)->UseManualTime()->Complexity();
BENCHMARK(Panel11Resize)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(PaintWindow)->RangeMultiplier(10)->Range(10, 1000)->Complexity();
BENCHMARK(PaintTabStrip)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

BENCHMARK_MAIN();
