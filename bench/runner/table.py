"""Samples of every figure, and the one table of medians and ratios they make."""

import statistics
from collections.abc import Callable
from dataclasses import dataclass, field


@dataclass
class Row:
    key: str  # the sample's name in a scenario's result
    label: str
    scale: float = 1.0
    digits: int = 1
    # The goal and whether it is met, from all samples.
    goal: Callable[["Samples"], str] = field(default=lambda _: "")


class Samples:
    """Values by figure and contender, each under the round of runs it came from."""

    def __init__(self):
        self._values: dict[tuple[str, str], dict[int, float]] = {}

    def add(self, contender: str, round_: int, found: dict):
        for key, value in found.items():
            self._values.setdefault((key, contender), {})[round_] = value

    def values(self, key: str, contender: str) -> list[float]:
        return list(self._values.get((key, contender), {}).values())

    def median(self, key: str, contender: str) -> float | None:
        values = self.values(key, contender)
        return statistics.median(values) if values else None

    def _pairs(self, key: str, a: str, b: str) -> list[tuple[float, float]]:
        of_a = self._values.get((key, a), {})
        of_b = self._values.get((key, b), {})
        return [(of_a[r], of_b[r]) for r in of_a if r in of_b]

    def pair_ratio(self, key: str, a: str, b: str) -> float | None:
        """The median of a/b over the rounds that have both."""
        ratios = [x / y for x, y in self._pairs(key, a, b) if y]
        return statistics.median(ratios) if ratios else None

    def pair_difference(self, key: str, a: str, b: str) -> float | None:
        differences = [x - y for x, y in self._pairs(key, a, b)]
        return statistics.median(differences) if differences else None


def _cell(value: float | None, row: Row) -> str:
    return "-" if value is None else f"{value * row.scale:.{row.digits}f}"


def _runs(samples: Samples, row: Row, contenders: list[str]) -> str:
    return "/".join(str(len(samples.values(row.key, c))) for c in contenders)


def render(samples: Samples, rows: list[Row], names: dict[str, str],
           tessaly_only: list[tuple[str, str, str]]) -> str:
    """The table: medians per contender, Tessaly/floor per pair, the goal;
    then rows with a figure of Tessaly's alone: (label, value, goal)."""
    order = [c for c in ("tessaly", "floor", "floor_gl", "surf", "chromium") if c in names]
    header = ["figure", *(names[c] for c in order[:2]), "Tessaly/floor",
              *(names[c] for c in order[2:]), "runs", "goal"]
    lines = [header]
    for row in rows:
        medians = [_cell(samples.median(row.key, c), row) for c in order]
        ratio = samples.pair_ratio(row.key, "tessaly", "floor")
        lines.append([row.label, *medians[:2], "-" if ratio is None else f"{ratio:.3f}",
                      *medians[2:], _runs(samples, row, order), row.goal(samples)])
    for label, value, goal in tessaly_only:
        lines.append([label, value, *["-"] * (len(header) - 4), "", goal])
    width = len(header)
    widths = [max(len(line[i]) for line in lines) for i in range(width)]
    text = [" | ".join(cell.ljust(w) for cell, w in zip(line, widths)).rstrip() for line in lines]
    text.insert(1, "-+-".join("-" * w for w in widths))
    return "\n".join(text)
