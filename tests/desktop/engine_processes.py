"""The web engine's helper processes that a program started: WebKit's web and network
processes among its descendants, read from /proc."""

import dataclasses
import os

WEB = "WebKitWebProces"  # names as the kernel keeps them, cut to 15 characters
NETWORK = "WebKitNetworkPr"


@dataclasses.dataclass(frozen=True)
class EngineProcess:
    pid: int
    name: str
    start: int  # clock ticks after boot: tells the process from a later one given its pid

    def alive(self):
        """Still running: not ended, not a zombie, not replaced by another process."""
        entry = _read_stat(self.pid)
        return entry is not None and entry["start"] == self.start and entry["state"] != "Z"


def engine_processes(pid, name=None):
    """The running WebKit processes under pid (only those called name, if given), oldest first."""
    table = [entry for entry in map(_read_stat, _pids()) if entry]
    children = {}
    for entry in table:
        children.setdefault(entry["ppid"], []).append(entry)
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            waiting.append(child["pid"])
            if child["name"] in (WEB, NETWORK) and child["state"] != "Z":
                found.append(EngineProcess(child["pid"], child["name"], child["start"]))
    return sorted((p for p in found if name in (None, p.name)), key=lambda p: p.start)


def _pids():
    return [int(entry) for entry in os.listdir("/proc") if entry.isdigit()]


def _read_stat(pid):
    """pid, name, state, ppid and start time from /proc/pid/stat, or None once it has gone."""
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as stat:
            text = stat.read()
    except OSError:
        return None
    name = text[text.index("(") + 1:text.rindex(")")]
    fields = text[text.rindex(")") + 2:].split()
    return {"pid": pid, "name": name, "state": fields[0], "ppid": int(fields[1]), "start": int(fields[19])}
