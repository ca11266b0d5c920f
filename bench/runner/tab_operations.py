"""The tab-operation figures: Google Benchmark's cases on the headless platform."""

import json
import subprocess
import tempfile
from pathlib import Path

OPERATIONS = ["AddTab", "SelectTab", "CloseTab", "Panel11Resize", "PaintTabStrip", "PaintWindow"]
COUNTS = [10, 100, 1000]
LIMIT_US = 100
# Ten times the tabs may cost at most this many times as much to count as
# linear (an N log N cost would take 15 times from 100 to 1,000 tabs).
LINEAR_GROWTH = 12


def run(executable: Path) -> list[tuple[str, str, str]]:
    """(label, µs at each tab count, growth and goal) per operation."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([str(executable), f"--benchmark_out={out.name}",
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL)
        results = json.loads(Path(out.name).read_text())["benchmarks"]
    return [_row(operation, results) for operation in OPERATIONS]


def _microseconds(result: dict) -> float:
    per_unit = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    return result["real_time"] * per_unit[result["time_unit"]]


def _row(operation: str, results: list[dict]) -> tuple[str, str, str]:
    mine = [r for r in results if r["name"].split("/")[0].split("_")[0] == operation]
    at = {int(r["name"].split("/")[1]): _microseconds(r) for r in mine
          if r.get("run_type") == "iteration"}
    fitted = next((r["big_o"] for r in mine if "big_o" in r), "?")
    times = " / ".join(f"{at[n]:.1f}" for n in COUNTS if n in at)
    if COUNTS[-1] not in at or COUNTS[-2] not in at:
        return f"{operation}, us at 10/100/1000 tabs", times, "not measured"
    growth = at[COUNTS[-1]] / at[COUNTS[-2]]
    met = growth <= LINEAR_GROWTH and at[COUNTS[-1]] < LIMIT_US
    goal = (f"x{growth:.1f} from 100 to 1000 (fit {fitted}); "
            f"linear, < {LIMIT_US} us at 1000: {'met' if met else 'missed'}")
    return f"{operation}, us at 10/100/1000 tabs", times, goal
