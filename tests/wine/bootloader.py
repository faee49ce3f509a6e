"""A simulated boot loader, and a run of the real bootnudge.exe against it."""

import subprocess
import time
from collections import namedtuple

from wine import DEADLINE, Device

PORT = "WCEUSBSH001"

Exchange = namedtuple("Exchange", "time command answer")
Outcome = namedtuple("Outcome", "title text exit_code")


class BootLoader:
    """Plugged in for the length of a `with`. Its answers are made up; the tool ignores them."""

    def __init__(self, wine, silent=False, gone_after=None):
        self.heard = b""
        self.exchanges = []
        self._wine = wine
        self._silent = silent
        self._gone_after = gone_after

    def __enter__(self):
        self._device = Device(self._wine, PORT, self._respond)
        return self

    def __exit__(self, *_):
        self._device.unplug()

    def _respond(self, data):
        self.heard += data
        answers = b""
        for line in self.heard.split(b"\r")[len(self.exchanges):-1]:
            command = line + b"\r"
            gone = command == self._gone_after
            answer = b"" if self._silent or gone else line + b"\r\nboot> "
            self.exchanges.append(Exchange(time.monotonic(), command, answer))
            if gone:
                return None
            answers += answer
        return answers


def run_bootnudge(wine):
    """Runs the tool to its end, dismissing the box that it shows."""
    reader = wine.start("tests/wine/boxreader.exe", stdout=subprocess.PIPE, text=True)
    tool = wine.start("bootnudge.exe")
    exit_code = tool.wait(DEADLINE)
    title, _, text = reader.communicate(timeout=DEADLINE)[0].partition("\n")
    return Outcome(title, text, exit_code)
