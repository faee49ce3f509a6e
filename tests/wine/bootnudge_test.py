"""The real bootnudge.exe under Wine: the bytes heard, the box and the exit code.

Usage: bootnudge_test.py <build folder>
"""

import sys
import unittest

from bootloader import PORT, BootLoader, Outcome, run_bootnudge
from wine import Wine

SUCCESS = Outcome(
    "Success",
    "All data sent.\nDevice should boot now.\nPlease check your screen.\n\n"
    "https://en.wikipedia.org/wiki/Bootloader",
    0,
)
CANNOT_OPEN = Outcome(
    "Error - Cannot open USB port",
    "Cannot open USB port.\nPlease make sure, that USB connection\nin ActiveSync is disabled.\n\n"
    "Also make sure, that your USB cable\nis properly connected.",
    1,
)
CANNOT_SET_UP = Outcome("Error - Cannot open USB port", "Cannot set communication parameters", 1)
CANNOT_WRITE = Outcome(
    "Error - Cannot write to USB port",
    "Cannot send data to the device.\nPlease make sure, that your USB cable\n"
    "is properly connected.",
    1,
)


class BootnudgeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = cls.enterClassContext(Wine(sys.argv[1]))

    def test_a_device_that_takes_all_three_commands_is_a_success(self):
        for behaviour in ({}, {"silent": True}, {"gone_after": b"task 8\r"}):
            with self.subTest(**behaviour):
                with BootLoader(self.wine, **behaviour) as device:
                    self.assertEqual(run_bootnudge(self.wine), SUCCESS)
                self.assertEqual(device.heard, b"\rset 16 0\rtask 8\r")

    def test_a_cable_pulled_between_commands_is_a_write_error(self):
        with BootLoader(self.wine, gone_after=b"\r") as device:
            self.assertEqual(run_bootnudge(self.wine), CANNOT_WRITE)
        self.assertEqual([exchange.command for exchange in device.exchanges], [b"\r"])

    def test_an_absent_device_cannot_be_opened(self):
        self.wine.free_link(PORT)
        self.assertEqual(run_bootnudge(self.wine), CANNOT_OPEN)

    def test_a_device_that_is_no_serial_port_cannot_be_set_up(self):
        self.wine.free_link(PORT).symlink_to("/dev/null")
        self.assertEqual(run_bootnudge(self.wine), CANNOT_SET_UP)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
