#!/usr/bin/env python3
"""Damages the two copies of a real save, the newest and the last good one, and checks that the game goes on from
the best that reads whole, writes no worse text over a readable copy, sets damaged ones aside, and logs each cause once.

save_copies.py DRIVER
"""

import json
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

from save_files import GOOD, NEWEST, PROGRESS, WALLET, check_rows, inner_bytes, outer_bytes, table_of, two_copies, \
    with_table

DRIVER = sys.argv[1]


def drive(folder, script):
    """The answers, and the lines logged."""
    run = subprocess.run([DRIVER, "--data", folder], input=script.encode(), capture_output=True, timeout=900)
    try:
        log = run.stderr.decode("utf-8")
    except UnicodeDecodeError as error:
        raise AssertionError(f"the log is not UTF-8: {error}") from None
    answers = [json.loads(line) for line in run.stdout.decode().splitlines()]
    failures = [answer for answer in answers if not answer["ok"]]
    assert run.returncode == 0 and not failures, f"{failures}\n{log[-2000:]}"
    return answers, log.splitlines()


def progress_as(value):
    return lambda text: with_table(text, lambda table: table.update({PROGRESS: value}))


def out_of_range(text):
    def change(table):
        table[PROGRESS] = "2147483647"
        table[WALLET] = json.dumps({**json.loads(table[WALLET]), "CoinsCurrency": -500})
    return with_table(text, change)


# The damage done to the newest copy and to the last good one, and the copy that the game should go on from.
ROWS = {
    "outer bytes of the newest": (outer_bytes, None, "good"),
    "outer bytes of the good copy": (None, outer_bytes, "newest"),
    "outer bytes of both": (outer_bytes, outer_bytes, None),
    "inner bytes of the newest": (inner_bytes, None, "good"),
    "inner bytes of the good copy": (None, inner_bytes, "newest"),
    "inner bytes of both": (inner_bytes, inner_bytes, None),
    "a word for the progress in the newest": (progress_as('"five"'), None, "newest"),
    "a fraction for the progress in both": (progress_as("1.5"), progress_as("1.5"), "newest"),
    "progress and coins out of range in the newest": (out_of_range, None, "newest"),
    "progress and coins out of range in both": (out_of_range, out_of_range, "newest"),
}
# The state at the menu; then the level, so that what it reads every frame is read.
SCRIPT = "boot\nstate\nlevel lvl1\nwait 2\n"


def coins_in(table):
    return max(0, json.loads(table[WALLET])["CoinsCurrency"]) if WALLET in table else 0


def check_row(copies, name):
    damage_newest, damage_good, source = ROWS[name]
    stored = {NEWEST: damage_newest(copies["newest"]) if damage_newest else copies["newest"],
              GOOD: damage_good(copies["good"]) if damage_good else copies["good"]}
    with tempfile.TemporaryDirectory() as folder:
        for file, text in stored.items():
            Path(folder, file).write_bytes(text)
        answers, log = drive(folder, SCRIPT)
        state = answers[1]

        expected = table_of(stored[{"newest": NEWEST, "good": GOOD}[source]]) if source else {}
        assert state["save"].get(PROGRESS) == (json.loads(expected[PROGRESS]) if PROGRESS in expected else None), \
            f"progress {state['save'].get(PROGRESS)}, expected that of the {source or 'fresh'} copy"
        assert state["wallet"]["coins"] == coins_in(expected), f"{state['wallet']['coins']} coins"

        # Both copies now read whole and hold no less than the game went on from.
        for file in (NEWEST, GOOD):
            table = table_of(Path(folder, file).read_bytes())
            assert table.get(PROGRESS) == expected.get(PROGRESS), f"{file} holds progress {table.get(PROGRESS)}"
            assert coins_in(table) == coins_in(expected), f"{file} holds {coins_in(table)} coins"

        set_aside = [aside.read_bytes() for aside in Path(folder).glob("*.damaged-*")]
        for file, damage in ((NEWEST, damage_newest), (GOOD, damage_good)):
            if damage in (outer_bytes, inner_bytes):
                assert stored[file] in set_aside, f"the damaged {file} was not kept as it was"

        repeated = [line for line, count in Counter(log).items() if count > 1]
        assert not repeated, f"logged more than once: {repeated[:3]}"


def main():
    copies = two_copies(drive)
    assert table_of(copies["good"])[PROGRESS] != table_of(copies["newest"])[PROGRESS], "the copies should differ"
    check_rows(ROWS, check_row, copies)
    print(f"{len(ROWS)} damaged saves went on from the best copy")

main()
