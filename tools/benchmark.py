#!/usr/bin/env python3
"""Prints what each level costs against the budgets, as a Markdown table. Run it on an idle machine, after ./test:
its last line says how much else the machine did meanwhile.

tools/benchmark.py [SCENE...]
"""

import json
import os
import re
import resource
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build/release/bin/cragspire-drive"
BOTS_ARRIVE = 60  # Seconds.

# A column's title, its budget and its format.
COLUMNS = [("Simulation, ms", 0.2, ".3f"), ("99th percentile, ms", 1, ".2f"), ("Allocations", 0, ".0f"),
           ("Drawn frame, ms", 14, ".1f"), ("Draw calls", 100, ".0f"), ("Memory, MB", 250, ".0f"), ("Load, s", 0.5, ".2f")]


class OtherWork:
    """How many cores the rest of the machine kept busy while the benchmark ran: what its own drivers used is taken from
    what every core did. The software rasteriser keeps many cores busy itself, so the load average cannot tell."""

    def __init__(self):
        self._start = self._read()

    @staticmethod
    def _read():
        ticks = os.sysconf("SC_CLK_TCK")
        fields = [int(field) for field in Path("/proc/stat").read_text().split("\n")[0].split()[1:]]
        busy = (sum(fields[:8]) - fields[3] - fields[4]) / ticks  # All but idle and waiting for the disk.
        ours = resource.getrusage(resource.RUSAGE_CHILDREN)
        return time.monotonic(), busy, ours.ru_utime + ours.ru_stime

    def cores(self):
        (start, busy, ours), (end, busy_now, ours_now) = self._start, self._read()
        return max(0.0, (busy_now - busy) - (ours_now - ours)) / (end - start)


def drive(*commands):
    run = subprocess.run([DRIVER], input="\n".join(commands), text=True, capture_output=True)
    if run.returncode != 0:
        sys.exit(run.stdout)
    return [json.loads(line) for line in run.stdout.splitlines()]


def measure(level):
    _, loaded, _, simulated, drawn = drive("boot", f"level {level}", f"wait {BOTS_ARRIVE}", "measure 1200", "measure 400 drawn")
    return [simulated["median_ms"], simulated["p99_ms"], simulated["allocations"],
            drawn["median_ms"], drawn["draw_calls"], drawn["rss_mb"], loaded["real_seconds"]]


def memory_growth(levels):
    """After one visit to every level has filled the caches. A tour of every level before the 50 changes and one after
    are compared by their medians, since a single reading moves by megabytes as the allocator takes and gives pages."""
    def tour(count):
        return [command for i in range(count) for command in (f"level {levels[i % len(levels)]}", "measure 2 drawn")]

    sizes = [answer["rss_mb"] for answer in drive("boot", *tour(len(levels) * 2), *tour(50), *tour(len(levels))) if "rss_mb" in answer]
    count = len(levels)
    return statistics.median(sizes[-count:]) - statistics.median(sizes[count:count * 2])


def main():
    shipped = [scene.stem for scene in (ROOT / "content/scenes").glob("lvl*.json")]
    levels = sys.argv[1:] or sorted(shipped, key=lambda name: (int(re.search(r"\d+", name)[0]), name))
    print("| Level | " + " | ".join(title for title, _, _ in COLUMNS) + " |")
    print("|---" * (len(COLUMNS) + 1) + "|")
    print("| *budget* | " + " | ".join(f"*{budget}*" for _, budget, _ in COLUMNS) + " |")
    others = OtherWork()
    for level in levels:
        cells = [f"**{value:{form}}**" if value > budget else f"{value:{form}}"
                 for value, (_, budget, form) in zip(measure(level), COLUMNS)]
        print(f"| {level} | " + " | ".join(cells) + " |", flush=True)
    if not sys.argv[1:]:
        print(f"\nMemory after 50 more scene changes: {memory_growth(levels):+.1f} MB (budget: 5).")
    # A quiet machine runs little else: the kernel's and the shell's own work stays well under a tenth of a core.
    busy = others.cores()
    quiet = "quiet" if busy < 0.25 else "BUSY: these figures are not comparable with a quiet run's"
    print(f"\nOther work on the machine during the run: {busy:.2f} cores ({quiet}).")


if __name__ == "__main__":
    main()
