"""Wine without a display, and serial devices for it that live on pseudo-terminals."""

import contextlib
import fcntl
import os
import select
import subprocess
import threading
import tty
from pathlib import Path

DEADLINE = 300  # seconds; only a hang takes that long


class Wine:
    """A prefix inside the build folder, with a server that runs for the length of a `with`."""

    def __init__(self, build):
        self.build = Path(build).resolve()
        self.prefix = self.build / "wineprefix"
        self.environment = dict(
            os.environ,
            WINEPREFIX=str(self.prefix),
            WINEDEBUG="-all",
            # No installers, no desktop entries, and no debugger for a crash to wait in.
            WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=",
        )

    def __enter__(self):
        self.prefix.mkdir(exist_ok=True)
        with contextlib.ExitStack() as cleanup:
            # Two users of one prefix would take each other's devices and boxes.
            fcntl.flock(cleanup.enter_context(open(self.prefix / "lock", "w")), fcntl.LOCK_EX)
            cleanup.callback(self._stop_server)
            ready = self.prefix / "ready"
            if not ready.exists():
                self._run("wine", "reg", "add", r"HKCU\Software\Wine\Drivers",
                          "/v", "Graphics", "/d", "null", "/f")
                self._run("wineserver", "--wait")
                ready.touch()
            self._stop_server()  # that of a run that was killed
            self._run("wineserver", "--persistent")
            self._run("wine", "wineboot")  # so that Wine's own programs inherit no pipe of ours
            self._cleanup = cleanup.pop_all()
        return self

    def __exit__(self, *_):
        self._cleanup.close()

    def start(self, program, *arguments, **options):
        """Starts a Windows program, named relative to the build folder."""
        path = self.build / program
        return subprocess.Popen(["wine", path, *arguments], cwd=path.parent, env=self.environment,
                                stdin=subprocess.DEVNULL, **options)

    def free_link(self, name):
        r"""Removes and returns the link whose target a program gets by opening \\.\<name>."""
        path = self.prefix / "dosdevices" / name.lower()
        path.unlink(missing_ok=True)
        return path

    def _run(self, *command, check=True):
        # The server prints a long dump whenever a pseudo-terminal hangs up.
        subprocess.run(command, env=self.environment, stdin=subprocess.DEVNULL, check=check,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=DEADLINE)

    def _stop_server(self):
        self._run("wineserver", "--kill", check=False)  # fails when there is none
        self._run("wineserver", "--wait")


class Device:
    """A plugged-in serial device. `respond` turns what it hears into its answer, on a thread of its
    own, or into None to drop off the bus."""

    def __init__(self, wine, name, respond):
        self._respond = respond
        self._near, self._far = os.openpty()
        tty.setraw(self._far)
        os.set_blocking(self._near, False)
        self._link = wine.free_link(name)
        self._link.symlink_to(os.ttyname(self._far))
        self._pulled = threading.Event()
        self._thread = threading.Thread(target=self._serve, daemon=True)
        self._thread.start()

    def unplug(self):
        self._pulled.set()
        self._thread.join()

    def _serve(self):
        unsent = b""
        while not self._pulled.is_set():
            readable, writable, _ = select.select(
                [self._near], [self._near] if unsent else [], [], 0.02)
            if writable:
                with contextlib.suppress(BlockingIOError):
                    unsent = unsent[os.write(self._near, unsent):]
            if readable:
                answer = self._respond(os.read(self._near, 65536))
                if answer is None:
                    break
                unsent += answer
        self._link.unlink()
        os.close(self._near)
        os.close(self._far)
