#!/usr/bin/python3
"""Remakes content/sounds and content/music: `tools/sounds/make.py [NAME...]`.

The files are checked in, so only someone who changes a sound needs this and its Debian packages: python3-numpy and
vorbis-tools. Each file is decoded again and measured; one that clips, is too big or clicks as it loops fails the run.
"""
import subprocess
import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

import sequencer
import synth
from effects import EFFECTS
from tunes import TUNES

CONTENT = Path(__file__).resolve().parents[2] / "content"
EFFECT_LEVEL = 0.22  # Of the loudest tenth of a second.
LARGEST_FILE = 300_000
BUSY_TUNES = ("lvl6", "lvl7")  # Their percussion is dear to encode.


def make_effect(name):
    decibels, recipe = EFFECTS[name]
    signal = recipe()
    if not name.endswith("_loop"):
        audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * 0.004)[-1]
        signal = synth.fade(signal[:audible], 0.0005, 0.01)
    return synth.limit(signal * EFFECT_LEVEL * 10 ** (decibels / 20) / synth.loudest(signal))


def encode(signal, path, quality):
    """Writes the file and returns what a player will hear."""
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "-Q", "-r", "-C", "1", "-R", str(synth.RATE), "-q", str(quality), "-s", "1", "-o", path, "-"],
                   input=(signal * 32767).astype("<i2").tobytes(), check=True)
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", path], capture_output=True, check=True).stdout
    return np.frombuffer(decoded, "<i2") / 32768


def check(path, heard, loops):
    peak = np.abs(heard).max()
    steps = np.abs(np.diff(np.concatenate([heard[-400:], heard[:400]])))
    faults = [fault for fault, found in (
        ("clips", peak > 0.98),
        ("too big", path.stat().st_size > LARGEST_FILE),
        ("clicks as it loops", loops and steps[399] > 1.5 * np.delete(steps, 399).max())) if found]
    peak, loudest, mean = 20 * np.log10([peak, synth.loudest(heard), synth.rms(heard)])
    print(f"{path.parent.name + '/' + path.stem:24}{len(heard) / synth.RATE:6.2f} s{path.stat().st_size / 1000:5.0f} kB"
          f"  peak{peak:6.1f}  loudest{loudest:6.1f}  mean{mean:6.1f} dB", *faults)
    return not faults


def make(name):
    synth.reseed(name)
    if name in TUNES:
        path = CONTENT / "music" / f"{name}.ogg"
        return check(path, encode(sequencer.render(TUNES[name]), path, 0 if name in BUSY_TUNES else 1), loops=True)
    path = CONTENT / "sounds" / f"{name}.ogg"
    return check(path, encode(make_effect(name), path, 4), loops=name.endswith("_loop"))


if __name__ == "__main__":
    names = sys.argv[1:] or [*EFFECTS, *TUNES]
    if unknown := [name for name in names if name not in EFFECTS and name not in TUNES]:
        sys.exit(f"no such sound: {', '.join(unknown)}")
    sys.exit(not all([make(name) for name in names]))
