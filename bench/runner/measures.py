"""What a program and the processes it started use, from /proc: proportional
set size and CPU time, summed over the process tree."""

import os
import time
from pathlib import Path

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def _stat_fields(pid: int) -> list[str] | None:
    """The fields of /proc/PID/stat after the command name; None when it is gone."""
    try:
        return Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return None


def tree(pid: int) -> list[int]:
    """pid and every live process below it."""
    parents = {}
    for entry in Path("/proc").iterdir():
        if entry.name.isdigit() and (fields := _stat_fields(int(entry.name))):
            parents[int(entry.name)] = int(fields[1])
    found = [pid] if pid in parents else []
    for member in found:
        found.extend(child for child, parent in parents.items() if parent == member)
    return found


def _rollup(pid: int) -> dict[str, int]:
    """The kB fields of /proc/PID/smaps_rollup; empty when the process is gone."""
    try:
        lines = Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]
    except OSError:
        return {}
    return {name: int(value.split()[0]) for name, value in (line.split(":", 1) for line in lines)}


def pss_mb(pid: int) -> float:
    return sum(_rollup(member).get("Pss", 0) for member in tree(pid)) / 1024


def private_mb(pid: int) -> float:
    """Memory no process outside the tree shares: unlike PSS, it stays the same
    when other programs on the machine map the same libraries."""
    fields = [_rollup(member) for member in tree(pid)]
    return sum(f.get("Private_Clean", 0) + f.get("Private_Dirty", 0) for f in fields) / 1024


def own_anonymous_mb(pid: int) -> float:
    """Anonymous memory of the process itself, without those it started: its heap and the like."""
    return _rollup(pid).get("Pss_Anon", 0) / 1024


def _cpu_seconds(pid: int) -> dict[int, float]:
    found = {}
    for member in tree(pid):
        if fields := _stat_fields(member):
            found[member] = (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND
    return found


def cpu_percent(pid: int, seconds: float) -> float:
    """CPU of the whole tree over the coming seconds, in % of one core."""
    before = _cpu_seconds(pid)
    start = time.monotonic()
    time.sleep(seconds)
    after = _cpu_seconds(pid)
    elapsed = time.monotonic() - start
    return 100 * sum(used - before.get(member, 0.0) for member, used in after.items()) / elapsed


def end_survivors(pids: list[int], timeout: float = 5):
    """Kills, by pid, those of pids still alive after timeout (neither gone nor zombies)."""
    deadline = time.monotonic() + timeout
    while True:
        alive = [pid for pid in pids if (fields := _stat_fields(pid)) and fields[0] != "Z"]
        if not alive or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    for pid in alive:
        try:
            os.kill(pid, 9)
        except ProcessLookupError:
            pass
