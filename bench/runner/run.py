"""Runs every benchmark on this machine and prints one table.

Tessaly and the floor program run in turn (a round holds one run of each
contender), so that Tessaly/floor is taken per round and machine noise
cancels. Progress goes to standard error, the table to standard output.
"""

import argparse
import subprocess
import sys
import time
from pathlib import Path

import figures
import tab_operations
from contenders import SCREEN, contenders
from desktop_harness import Processes, start_xvfb
from table import Row, Samples, render


def ratio_goal(key: str, limit: float, below: tuple[str, ...] = ()):
    def check(samples: Samples) -> str:
        ratio = samples.pair_ratio(key, "tessaly", "floor")
        mine = samples.median(key, "tessaly")
        others = [samples.median(key, c) for c in below]
        met = ratio is not None and ratio <= limit and all(o is None or mine < o for o in others)
        goal = f"<= {limit:g} x floor" + "".join(f", below {c}" for c in below)
        return f"{goal}: {'met' if met else 'missed'}"
    return check


def difference_goal(key: str, limit: float):
    def check(samples: Samples) -> str:
        difference = samples.pair_difference(key, "tessaly", "floor")
        met = difference is not None and difference < limit
        shown = "-" if difference is None else f"{difference:.2f}"
        return f"Tessaly - floor = {shown} MB < {limit:g} MB: {'met' if met else 'missed'}"
    return check


def no_goal(_: Samples) -> str:
    return ""


def rows(cold: bool) -> list[Row]:
    startup_rivals = ("surf", "chromium")
    found = [
        Row("startup_warm", "start-up, warm cache (s)", digits=3,
            goal=ratio_goal("startup_warm", 1.05, startup_rivals)),
        Row("popup_1", "pop-up to tab, 1 tab open (ms)", goal=ratio_goal("popup_1", 1.05)),
        Row("popup_50", "pop-up to tab, 50 tabs open (ms)", goal=ratio_goal("popup_50", 1.05)),
        Row("pss_1", "PSS, 1 tab (MB)", goal=ratio_goal("pss_1", 1.05, ("chromium",))),
        Row("pss_10", "PSS, 10 tabs (MB)", goal=ratio_goal("pss_10", 1.05, ("chromium",))),
        Row("pss_50", "PSS, 50 tabs (MB)", goal=ratio_goal("pss_50", 1.05, ("chromium",))),
        Row("private_1", "  private memory (USS), 1 tab (MB)", goal=ratio_goal("private_1", 1.05)),
        Row("private_10", "  private memory (USS), 10 tabs (MB)",
            goal=ratio_goal("private_10", 1.05)),
        Row("private_50", "  private memory (USS), 50 tabs (MB)",
            goal=ratio_goal("private_50", 1.05)),
        Row("anon_50", "own process anonymous PSS, 50 tabs (MB)", goal=difference_goal("anon_50", 2)),
        Row("cpu_current", "CPU, game in current tab (%)",
            goal=ratio_goal("cpu_current", 1.0, ("chromium",))),
        Row("fps_current", "  frame rate, current tab (fps)", goal=no_goal),
        Row("cpu_parked", "CPU, game in 10 parked tabs (%)", goal=ratio_goal("cpu_parked", 1.0)),
        Row("fps_parked", "  frame rate, parked tabs (fps)", goal=no_goal),
    ]
    if cold:
        found.insert(0, Row("startup_cold", "start-up, cold cache (s)", digits=3,
                            goal=ratio_goal("startup_cold", 1.05, startup_rivals)))
    return found


def plan(pairs: int, others: int) -> list[tuple[str, dict[str, int]]]:
    """Each scenario with the number of runs per contender."""
    everyone = {"tessaly": pairs, "floor": pairs, "floor_gl": others, "surf": others,
                "chromium": others}
    without_surf = {c: n for c, n in everyone.items() if c != "surf"}
    return [
        ("startup_cold", everyone),
        ("startup_warm", everyone),
        ("popups_and_memory", without_surf),  # surf opens no script pop-ups
        ("game_in_current_tab", everyone),
        # surf has no tabs to park; the engine's default policy is measured above
        ("game_in_parked_tabs", {"tessaly": pairs, "floor": pairs, "chromium": others}),
    ]


def scenario_run(bench, scenario: str, contender) -> dict:
    if scenario.startswith("startup"):
        if scenario == "startup_cold":
            figures.drop_file_cache()
        suffix = scenario.removeprefix("startup")
        return {key + suffix: value for key, value in figures.startup(bench, contender).items()}
    return getattr(figures, scenario)(bench, contender)


def run_scenario(bench, scenario, runs, found, samples, cold):
    if scenario == "startup_cold" and not cold:
        return
    if scenario == "startup_warm":
        for name in runs:  # fills the file cache; not counted
            if name in found:
                _attempt(lambda: figures.startup(bench, found[name]), f"warm-up {name}")
    for round_ in range(max(runs.values())):
        for name, count in runs.items():
            if round_ >= count or name not in found:
                continue
            result = _attempt(lambda: scenario_run(bench, scenario, found[name]),
                              f"{scenario} {round_ + 1} {name}")
            if result is not None:
                samples.add(name, round_, result)


def _attempt(run, what: str) -> dict | None:
    started = time.time()
    try:
        result = run()
        status = f"{time.time() - started:.1f} s"
    except (TimeoutError, RuntimeError) as error:
        result, status = None, f"failed: {error}"
    print(f"{what}: {status}", file=sys.stderr, flush=True)
    return result


def main():
    options = argparse.ArgumentParser(description=__doc__)
    options.add_argument("--build", type=Path, required=True)
    options.add_argument("--port", type=int, default=18473)
    options.add_argument("--pairs", type=int, default=5)
    options.add_argument("--others", type=int, default=3)
    args = options.parse_args()

    cold = figures.drop_file_cache()
    if not cold:
        print("the file cache cannot be dropped here: no cold start-up", file=sys.stderr)
    found = contenders(args.build)
    samples = Samples()
    processes = Processes()
    try:
        _, display = start_xvfb(processes, *SCREEN, subprocess.DEVNULL)
        bench = figures.Bench(processes, display, args.port)
        for scenario, runs in plan(args.pairs, args.others):
            run_scenario(bench, scenario, runs, found, samples, cold)
    finally:
        processes.end_all()
    print("tab operations on the headless platform", file=sys.stderr, flush=True)
    operations = tab_operations.run(args.build / "bench" / "tab_ops_bench")
    names = {key: contender.name for key, contender in found.items()}
    print(render(samples, rows(cold), names, operations))


if __name__ == "__main__":
    main()
