"""Shows bootnudge.exe at work under Wine, against a simulated boot loader.

Usage: demo.py <build folder>
"""

import sys
import textwrap

from bootloader import BootLoader, run_bootnudge
from wine import Wine


def show_run(wine, heading, silent):
    print(f"\n{heading}\n")
    with BootLoader(wine, silent=silent) as device:
        outcome = run_bootnudge(wine)
    for exchange in device.exchanges:
        elapsed_ms = (exchange.time - device.exchanges[0].time) * 1000
        print(f"  {elapsed_ms:4.0f} ms  tool    {exchange.command.decode()!r}")
        if exchange.answer:
            print(f"           device  {exchange.answer.decode()!r}")
    print(f"\n  Box: {outcome.title}")
    print(textwrap.indent(outcome.text, "  | ", lambda line: True))
    print(f"\n  Exit code: {outcome.exit_code}")
    return outcome.exit_code


def main(build):
    with Wine(build) as wine:
        return (show_run(wine, "A boot loader that answers:", silent=False)
                or show_run(wine, "A silent one:", silent=True))


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
