#!/usr/bin/env python3
"""Installs the game and plays it in a real window: real_window.py BUILD_FOLDER, from the repository's root.

The sound goes to a file, which is how the test sees from outside that a click arrived. The display keeps its picture
in a file too, which is how it sees that a level's intro leaves nothing of its bars behind.
"""

import array
import contextlib
import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE = 120  # Seconds; only a failure takes that long.
WAVE_HEADER = 128  # Bytes, rounded up.
SCREEN = (1280, 720)
BARS = (0x15, 0x12, 0x3C)  # The colour of an intro's bars.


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


class Screen:
    """The display's picture, which it keeps in a file in the X window dump format."""

    def __init__(self, file):
        self._file = file

    def rows(self, top, count, left, width):
        """Those rows of the picture, each a list of (red, green, blue)."""
        data = self._file.read_bytes()
        fields = struct.unpack(">25I", data[:100])
        header, byte_order, bits, stride, colours = fields[0], fields[7], fields[11], fields[12], fields[19]
        check(bits == 32 and byte_order == 0, f"the display keeps {bits}-bit pixels in byte order {byte_order}")
        start = header + colours * 12
        rows = []
        for y in range(top, top + count):
            line = data[start + y * stride + left * 4:start + y * stride + (left + width) * 4]
            rows.append([(line[x + 2], line[x + 1], line[x]) for x in range(0, len(line), 4)])
        return rows


def is_band(row, colour, tolerance=6):
    return all(all(abs(a - b) <= tolerance for a, b in zip(pixel, colour)) for pixel in row)


def window_box(window):
    shell = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).splitlines())
    return int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"])


def watch_intro(command, screen):
    """A level's first visit: its intro's bars come, and when it ends they go away whole, at the top and the bottom."""
    with running(command) as game:
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--name", "^Cragspire$"), game, "the window")
        left, top, width, height = window_box(window)
        check((width, height) == SCREEN, f"the window is {width}x{height}")

        def edges():
            return screen.rows(top, 12, left, width) + screen.rows(top + height - 12, 12, left, width)

        wait_for(lambda: all(is_band(row, BARS) for row in edges()), game, "the intro's bars")
        # Halfway down their full height, which is 80 rows here, they have begun to close.
        wait_for(lambda: not is_band(screen.rows(top + 40, 1, left, width)[0], BARS), game, "the intro's end")
        deadline = time.monotonic() + 20
        while any(bands := [is_band(row, BARS) for row in edges()]):
            check(game.poll() is None, "the game ended after the intro")
            check(time.monotonic() < deadline, f"after the intro, {sum(bands[:12])} rows at the top and "
                  f"{sum(bands[12:])} at the bottom of the window are still of the bars' colour")
            time.sleep(0.2)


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

    server = ["Xvfb", "-displayfd", "1", "-screen", "0", "{}x{}x24".format(*SCREEN), "-nolisten", "tcp", "-noreset",
              "-fbdir", folder]
    with running(server, signal.SIGTERM, stdout=subprocess.PIPE, text=True) as display:
        os.environ["DISPLAY"] = ":" + display.stdout.readline().strip()
        play(command, wave)
        play_too_large(command, folder)

        # A player who has answered the first launch's questions, and has not been to the level yet.
        answered = folder / "answered"
        answered.mkdir()
        (answered / "preferences.json").write_text(json.dumps({"ad_consent": "granted", "age_group": "age_18"}))
        size = "{}x{}".format(*SCREEN)
        watch_intro([folder / "bin/cragspire", "--data", answered, "--scene", "lvl1", "--size", size],
                    Screen(folder / "Xvfb_screen0"))


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(sys.argv[1], Path(temporary))
