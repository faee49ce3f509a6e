"""Runs tests.exe under Wine, and plugs and pulls the echoing device as rig.cpp asks for it.

Usage: runtests.py <build folder> [GoogleTest options]
"""

import sys

from wine import DEADLINE, Device, Wine


def main(build, *options):
    echo = None

    def move_cable(order):
        nonlocal echo
        if echo:
            echo.unplug()
        echo = Device(wine, "ECHO", lambda heard: heard) if order == b"+" else None
        return order

    with Wine(build) as wine:
        cable = Device(wine, "CABLE", move_cable)
        try:
            return wine.start("tests/wine/tests.exe", *options).wait(DEADLINE)
        finally:
            cable.unplug()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
