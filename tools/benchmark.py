#!/usr/bin/env python3
"""Prints what each level costs against the budgets, as a Markdown table. Run it on an idle machine, after ./test.

tools/benchmark.py [SCENE...]
"""

import json
import re
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build/release/bin/cragspire-drive"
BOTS_ARRIVE = 60  # Seconds.

# A column's title, its budget and its format.
COLUMNS = [("Simulation, ms", 0.2, ".3f"), ("99th percentile, ms", 1, ".2f"), ("Allocations", 0, ".0f"),
           ("Drawn frame, ms", 14, ".1f"), ("Draw calls", 100, ".0f"), ("Memory, MB", 250, ".0f"), ("Load, s", 0.5, ".2f")]


def load_average():
    """The machine's one-minute load average: a quiet machine keeps it under 1 for the whole run."""
    try:
        return float(Path("/proc/loadavg").read_text().split()[0])
    except (OSError, ValueError, IndexError):
        return float("nan")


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
    loads = [load_average()]
    for level in levels:
        cells = [f"**{value:{form}}**" if value > budget else f"{value:{form}}"
                 for value, (_, budget, form) in zip(measure(level), COLUMNS)]
        print(f"| {level} | " + " | ".join(cells) + " |", flush=True)
        loads.append(load_average())
    if not sys.argv[1:]:
        print(f"\nMemory after 50 more scene changes: {memory_growth(levels):+.1f} MB (budget: 5).")
    # The benchmark itself keeps one core busy, so a load of about 1 is the machine at rest.
    quiet = "quiet" if max(loads) < 1.5 else "BUSY: the figures are not comparable"
    print(f"\nOne-minute load average during the run: {min(loads):.2f} to {max(loads):.2f} ({quiet}).")


if __name__ == "__main__":
    main()
