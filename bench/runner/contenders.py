"""The programs the benchmarks run, and how each is started on an address."""

import os
import shutil
from dataclasses import dataclass
from pathlib import Path

SCREEN = (1920, 1080)


@dataclass
class Contender:
    name: str
    argv: list[str]
    address_built_in: bool = False  # else the start address comes last
    profile_option: str | None = None  # takes a fresh folder of the run's own

    def command(self, address: str, folder: Path) -> list[str]:
        argv = list(self.argv)
        if self.profile_option:
            argv.append(self.profile_option + str(folder / "profile"))
        return argv if self.address_built_in else argv + [address]


def chromium_flags() -> list[str]:
    flags = [
        "--no-first-run", "--disable-background-networking", "--disable-component-update",
        "--disable-sync",
        # The pages open their pop-ups from script, as games do.
        "--disable-popup-blocking",
        "--window-position=0,0", f"--window-size={SCREEN[0]},{SCREEN[1]}",
    ]
    if os.geteuid() == 0:
        flags += ["--no-sandbox", "--disable-gpu"]
    return flags


def contenders(build: Path) -> dict[str, Contender]:
    """Tessaly (its home page compiled in), the floor with the program's policy
    and with the engine's default one, and surf and chromium where installed."""
    floor = str(build / "bench" / "tessaly_floor")
    found = {
        "tessaly": Contender("Tessaly", [str(build / "tessaly")], address_built_in=True),
        "floor": Contender("floor", [floor]),
        "floor_gl": Contender("floor, engine default", [floor, "--engine-default-acceleration"]),
    }
    if shutil.which("surf"):
        found["surf"] = Contender("surf", ["surf"])
    if shutil.which("chromium"):
        found["chromium"] = Contender("chromium", ["chromium", *chromium_flags()],
                                      profile_option="--user-data-dir=")
    return found
