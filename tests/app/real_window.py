#!/usr/bin/env python3
"""Installs the game and plays it in a real window: real_window.py BUILD_FOLDER, from the repository's root.

The sound goes to a file, which is how the test sees from outside that a click arrived.
"""

import array
import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 120  # Seconds; only a failure takes that long.
WAVE_HEADER = 128  # Bytes, rounded up.


def check(condition, failure):
    if not condition:
        sys.exit(f"FAILED: {failure}")


def wait_for(condition, game, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        check(game.poll() is None, f"the game ended while waiting for {what}")
        check(time.monotonic() < deadline, f"waited in vain for {what}")
        time.sleep(0.1)
    return result


@contextlib.contextmanager
def running(command, ending=signal.SIGKILL, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.send_signal(ending)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True, text=True).stdout.strip()


def recorded(wave):
    data = wave.read_bytes()[WAVE_HEADER:] if wave.exists() else b""
    return array.array("h", data[:len(data) // 2 * 2])


def has_sounded(wave):
    return max(recorded(wave), default=0) > 300


def check_refusal(command, reason):
    result = subprocess.run(command, capture_output=True, text=True, timeout=PATIENCE)
    check(result.returncode == 1 and reason in result.stderr, f"expected a refusal ({reason}), got {result}")


def play(command, wave):
    with running(command) as game:
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Cragspire$"), game, "the window")
        wait_for(lambda: len(recorded(wave)) > 44100, game, "the sound device")
        check(not has_sounded(wave), "it sounded before any click")
        check_refusal(command, "another copy")

        # The button is in the middle, which it reaches only if the game follows the window's size.
        xdotool("windowmove", window, 0, 0, "windowsize", window, 1200, 700)

        def click_and_listen():
            xdotool("mousemove", "--window", window, 600, 350, "click", 1)
            return has_sounded(wave)

        wait_for(click_and_listen, game, "the button's sound")
        game.send_signal(signal.SIGTERM)
        check(game.wait(PATIENCE) == 0, "SIGTERM did not quit the game cleanly")


# Sizes asked for on the 1280x720 display, and those that the window opens at.
TOO_LARGE = {"8192x8192": "720x720", "2560x720": "1280x360"}


def play_too_large(command, folder):
    """A window asked for larger than the display opens within it, in the shape asked for, and says so."""
    for asked, fitted in TOO_LARGE.items():
        log = folder / f"{asked}.log"
        with log.open("w") as errors, running([*command[:-2], "--size", asked], stderr=errors) as game:
            window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Cragspire$"), game, "the window")
            size = wait_for(lambda: xdotool("getwindowgeometry", window).split("Geometry: ")[-1], game, "its geometry")
        check(size == fitted, f"a window of {asked} on a 1280x720 display opened at {size}")
        line = f"A window of {asked} is larger than the display (1280x720); it opens at {fitted}"
        check(line in log.read_text(), f"no line said so: {log.read_text()[-2000:]}")


def main(build, folder):
    subprocess.run(["cmake", "--install", build, "--prefix", folder], check=True, stdout=subprocess.DEVNULL)
    wave = folder / "heard.wav"
    (folder / "alsoft.conf").write_text(f"drivers = wave\nsample-type = int16\n[wave]\nfile = {wave}\n")
    (folder / "share/cragspire/content/scenes/OneButton.json").write_text(
        Path("tests/content/scenes/OneButton.json").read_text())
    command = [folder / "bin/cragspire", "--scene", "OneButton", "--size", "480x270"]

    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS"):
        os.environ.pop(name, None)
    # The display's own libraries never free what they load.
    os.environ.update(XDG_DATA_HOME=str(folder / "data"), XDG_RUNTIME_DIR=str(folder),
                      ALSOFT_CONF=str(folder / "alsoft.conf"), ASAN_OPTIONS="detect_leaks=0")
    check_refusal(command, "no display")

    server = ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"]
    with running(server, signal.SIGTERM, stdout=subprocess.PIPE, text=True) as display:
        os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()
        play(command, wave)
        play_too_large(command, folder)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(sys.argv[1], Path(temporary))
