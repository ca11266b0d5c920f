"""Helper programs started by a test and ended by their pid, also when it fails."""

import ctypes
import os
import signal
import subprocess

_PR_SET_PDEATHSIG = 1
_prctl = ctypes.CDLL(None, use_errno=True).prctl


def _die_with_test():
    # A test killed outright (a ctest time-out) takes its programs with it.
    _prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class Processes:
    """Starts programs, each in a process group of its own, and ends them."""

    def __init__(self):
        self._started = []

    def start(self, argv, env=None, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT,
              pass_fds=()):
        process = subprocess.Popen(
            [str(arg) for arg in argv], env=env, stdin=subprocess.DEVNULL, stdout=stdout,
            stderr=stderr, pass_fds=pass_fds, start_new_session=True,
            preexec_fn=_die_with_test)
        self._started.append(process)
        return process

    @staticmethod
    def end(process, grace_seconds=5.0):
        """Ends the program and whatever it started in its process group."""
        if process.poll() is not None:
            return
        _signal_group(process.pid, signal.SIGTERM)
        try:
            process.wait(grace_seconds)
        except subprocess.TimeoutExpired:
            _signal_group(process.pid, signal.SIGKILL)
            process.wait()

    def end_all(self):
        for process in reversed(self._started):
            self.end(process)
        self._started.clear()


def _signal_group(pid, signal_number):
    try:
        os.killpg(pid, signal_number)
    except ProcessLookupError:
        pass
