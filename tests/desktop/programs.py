"""The program under test, started with a home, temporary and runtime folder of its own."""

import os
import subprocess

from waiting import wait_until

# Variables that would point the program at state outside its fresh folders.
_OUTSIDE_STATE = ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                    "DBUS_SESSION_BUS_ADDRESS")


class Program:
    def __init__(self, processes, argv, env, folder):
        self.home = _new_folder(folder, "home")
        self.tmpdir = _new_folder(folder, "tmp")
        self.log_path = os.path.join(folder, "output.log")
        env = {name: value for name, value in env.items() if name not in _OUTSIDE_STATE}
        env.update(HOME=self.home, TMPDIR=self.tmpdir, GDK_BACKEND="x11", NO_AT_BRIDGE="1",
                   XDG_RUNTIME_DIR=_new_folder(folder, "runtime"))
        with open(self.log_path, "wb") as log:
            self.process = processes.start(argv, env=env, stdout=log)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=30.0):
        """The exit status, once the program has ended by itself."""
        wait_until(lambda: not self.running(), timeout, what=f"pid {self.pid} to exit")
        return self.process.returncode

    def output(self):
        """What the program printed to stdout and stderr so far."""
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def files_written(self):
        """Paths the program made in its home or temporary folder, e.g. "HOME/.cache"."""
        return _entries_under(self.home, "HOME") + _entries_under(self.tmpdir, "TMPDIR")


def _new_folder(parent, name):
    path = os.path.join(parent, name)
    os.makedirs(path, mode=0o700)
    return path


def _entries_under(root, label):
    entries = []
    for folder, subfolders, files in os.walk(root):
        for name in subfolders + files:
            entries.append(os.path.join(label, os.path.relpath(os.path.join(folder, name), root)))
    return sorted(entries)
