#!/usr/bin/env python3
"""Damages one value of a real save, or puts in the data folder what no save file should be, and checks that the
game starts from the most that a readable copy holds, loses no value that the good copy could read, and keeps the
folder small; or, when no copy can be read, that it stops at once and says why.

save_damage.py DRIVER

Run as root, the game is run as "nobody" on a folder that it owns, since a file's or a folder's permissions do not
hold root back.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from save_files import GOOD, NEWEST, PROGRESS, WALLET, check_rows, inner_bytes, outer_bytes, table_of, two_copies, \
    with_table

DRIVER = sys.argv[1]
LIMIT = 4 << 20  # Bytes: the largest save file that the game reads.
START_SECONDS = 10  # A launch that has not reached the menu by then hangs.
MEMORY_MB = 1500  # A launch that holds more reads what it should not.
NOBODY = 65534
AS_NOBODY = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"] if os.geteuid() == 0 else []


def resident_mb(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
    except OSError:
        pass
    return 0


def drive(folder, script):
    """Runs the script and answers the answers, the seconds until the first one, the log and why it was stopped."""
    game = subprocess.Popen([*AS_NOBODY, DRIVER, "--data", str(folder)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors="replace")
    started = time.monotonic()
    answers, first = [], []
    log = []

    def read_answers():
        for line in game.stdout:
            first.append(first[0] if first else time.monotonic() - started)
            answers.append(json.loads(line))

    readers = [threading.Thread(target=read_answers), threading.Thread(target=lambda: log.append(game.stderr.read()))]
    for reader in readers:
        reader.start()
    game.stdin.write(script)
    game.stdin.close()
    stopped = None
    while game.poll() is None:
        if not first and time.monotonic() - started > START_SECONDS * 3:
            stopped = "it hung at launch"
        elif resident_mb(game.pid) > MEMORY_MB:
            stopped = f"it held more than {MEMORY_MB} MB"
        elif time.monotonic() - started > 600:
            stopped = "it ran for ten minutes"
        if stopped:
            game.kill()
        time.sleep(0.05)
    for reader in readers:
        reader.join()
    return answers, (first[0] if first else None), log[0] if log else "", stopped


def readable_table(text):
    """The save store's table in the bytes of a preferences file, or None."""
    try:
        return table_of(text)
    except (ValueError, KeyError, TypeError):
        return None


def value_in(table, key):
    try:
        return json.loads(table[key])
    except (ValueError, KeyError, TypeError):
        return None


def coins_in(table):
    wallet = value_in(table, WALLET)
    return wallet.get("CoinsCurrency") if isinstance(wallet, dict) else None


def readable_values(text):
    """The keys of the store whose texts read, with those texts."""
    table = readable_table(text) or {}
    readable = {}
    for key, value in table.items():
        try:
            json.loads(value)
            readable[key] = value
        except ValueError:
            pass
    return readable


def damaged_wallet(text):
    """The wallet's text with its coins no number: the file and the table in it are still JSON."""
    def change(table):
        coins = json.loads(table[WALLET])["CoinsCurrency"]
        table[WALLET] = table[WALLET].replace(f'"CoinsCurrency":{coins}', '"CoinsCurrency":2x')
    return with_table(text, change)


def misspelt_progress(text):
    return with_table(text, lambda table: table.update({"lvl1Prggress": table.pop(PROGRESS)}))


def oversized(text):
    """A whole save, with one value that makes it larger than the game reads."""
    return with_table(text, lambda table: table.update({"padding": json.dumps("x" * (2 * LIMIT))}))


class Place:
    """What is put at a copy's path instead of its bytes: the game can read none of them, and it must set a damaged one
    aside."""

    def __init__(self, make, damaged):
        self.make, self.damaged = make, damaged


UNREADABLE = Place(lambda path, text: (path.write_bytes(text), path.chmod(0)), False)
ZEROS = Place(lambda path, text: path.symlink_to("/dev/zero"), True)
PIPE = Place(lambda path, text: os.mkfifo(path), True)

# A row: what is done to the newest copy and to the good one (a change of its bytes or a Place), whether the folder is
# read-only, how many launches, and whether the game must stop.
ROWS = {
    "a damaged value in the newest": dict(newest=damaged_wallet),
    "a misspelt key in the newest": dict(newest=misspelt_progress),
    "a damaged value in the good copy": dict(good=damaged_wallet),
    "a read-only folder with the newest damaged": dict(newest=outer_bytes, read_only=True),
    "a read-only folder with the good copy damaged": dict(good=outer_bytes, read_only=True),
    "the newest unreadable": dict(newest=UNREADABLE),
    "the good copy unreadable": dict(good=UNREADABLE),
    "both copies unreadable": dict(newest=UNREADABLE, good=UNREADABLE, stops=True),
    "the newest a link to /dev/zero": dict(newest=ZEROS),
    "the newest a named pipe": dict(newest=PIPE),
    "the newest over the limit": dict(newest=oversized, readable=False),
    "the same damage on ten launches": dict(newest=inner_bytes, good=inner_bytes, launches=10),
}


def place(folder, copies, row):
    """Puts the row's copies in the folder; answers the bytes that each readable one holds."""
    held = {}
    for file, key in ((NEWEST, "newest"), (GOOD, "good")):
        path, damage, text = folder / file, row.get(key), copies[key]
        if path.exists() or path.is_symlink():
            path.unlink()
        if isinstance(damage, Place):
            damage.make(path, text)
            continue
        text = damage(text) if damage else text
        path.write_bytes(text)
        if key != "newest" or row.get("readable", True):
            held[file] = text
    # A read-only folder still holds its lock, which the game cannot make there.
    Path(folder, "lock").touch()
    give_to_the_game(folder)
    return held


def give_to_the_game(folder):
    if AS_NOBODY:
        for path in (folder, *folder.iterdir()):
            os.chown(path, NOBODY, NOBODY, follow_symlinks=False)


def files_in(folder):
    """The bytes of each regular file that can be read."""
    return {path.name: path.read_bytes() for path in folder.iterdir() if path.is_file() and os.access(path, os.R_OK)}


def most(held, read):
    values = [value for value in (read(readable_table(text)) for text in held.values()) if isinstance(value, int)]
    return max(values) if values else None


def check_row(copies, name):
    row = ROWS[name]
    with tempfile.TemporaryDirectory() as temporary:
        os.chmod(temporary, 0o755)
        folder = Path(temporary, "data")
        folder.mkdir()
        for _ in range(row.get("launches", 1) - 1):
            place(folder, copies, row)
            answers, _, log, stopped = drive(folder, "boot\n")
            assert not stopped and all(answer["ok"] for answer in answers), f"{stopped} {answers}\n{log[-1500:]}"
        held = place(folder, copies, row)
        before = files_in(folder)
        if row.get("read_only"):
            folder.chmod(0o555)
        coins, progress = most(held, coins_in), most(held, lambda table: value_in(table, PROGRESS))
        script = "boot\nstate\n" if row.get("stops") else f"boot\nstate\nlevel lvl1\nclimb {(progress or 0) + 1}\nstate\n"
        answers, first, log, stopped = drive(folder, script)
        folder.chmod(0o755)
        assert not stopped, f"{stopped}\n{log[-1500:]}"
        assert first is not None and first < START_SECONDS, f"the first answer came after {first} s\n{log[-1500:]}"

        if row.get("stops"):
            error = answers[0].get("error", "")
            assert not answers[0]["ok"] and NEWEST in error and "Permission denied" in error, f"{answers[0]}"
            assert files_in(folder) == before, "a file was changed"
            assert not list(folder.glob("*.damaged-*")), "a file was set aside"
            return

        failures = [answer for answer in answers if not answer["ok"]]
        assert not failures, f"{failures}\n{log[-1500:]}"
        menu, played = answers[1], answers[4]
        assert menu["wallet"]["coins"] == (coins or 0), f"{menu['wallet']['coins']} coins at the menu, not {coins}"
        assert menu["save"].get(PROGRESS) == progress, f"progress {menu['save'].get(PROGRESS)} at the menu, not {progress}"
        assert played["wallet"]["coins"] > (coins or 0), f"{played['wallet']['coins']} coins after a save point"
        assert played["save"].get(PROGRESS) == (progress or 0) + 1, f"progress {played['save'].get(PROGRESS)}"

        if row.get("read_only"):
            # Nothing can be written: every file is as it was, the damaged one too.
            after = files_in(folder)
            assert after == before, f"files changed in a read-only folder: {sorted(set(after) ^ set(before))}"
            return

        # Both copies now hold what was played, and every value that the good copy could read.
        good_values = readable_values(held.get(GOOD, b"{}"))
        for file in (NEWEST, GOOD):
            text = Path(folder, file).read_bytes()
            assert len(text) < LIMIT, f"{file} holds {len(text)} bytes"
            table = readable_table(text)
            assert table is not None, f"{file} does not read"
            assert coins_in(table) == played["wallet"]["coins"], f"{file} holds {coins_in(table)} coins"
            assert value_in(table, PROGRESS) == (progress or 0) + 1, f"{file} holds progress {value_in(table, PROGRESS)}"
            lost = [key for key in good_values if key not in readable_values(text)]
            assert not lost, f"{file} lost what the good copy held: {lost}"
            assert not [key for key in json.loads(text) if ".damaged" in key], f"{file} repeats a damaged copy"
        names = sorted(path.name for path in folder.iterdir())
        set_aside = [name for name in names if ".damaged-" in name]
        damaged = [key for key in ("newest", "good") if row.get(key) and getattr(row[key], "damaged", True)]
        assert len(set_aside) == len(damaged), f"set aside: {set_aside}"
        assert len(names) == 4 + len(damaged), f"the folder holds {names}"


def staged_for_nobody(temporary):
    """Root's checkout may lie where "nobody" cannot reach, as under a home folder that only root may enter: the game
    is then run from a copy of the driver, with its content beside it where it looks for it."""
    global DRIVER
    staged = Path(temporary)
    os.chmod(staged, 0o755)
    (staged / "bin").mkdir()
    shutil.copy2(DRIVER, staged / "bin")
    content = (Path(DRIVER).resolve().parent.parent / "share/cragspire/content").resolve()
    shutil.copytree(content, staged / "share/cragspire/content")
    for path in (staged / "share", staged / "share/cragspire"):
        os.chmod(path, 0o755)
    DRIVER = str(staged / "bin" / Path(DRIVER).name)


def main():
    if AS_NOBODY:
        stage = tempfile.TemporaryDirectory()
        staged_for_nobody(stage.name)
    def play(folder, script):
        answers, _, log, stopped = drive(folder, script)
        assert not stopped and all(answer["ok"] for answer in answers), f"{answers}\n{log[-1500:]}"

    copies = two_copies(play, give_to_the_game)
    assert coins_in(table_of(copies["good"])) < coins_in(table_of(copies["newest"])), "the copies should differ"
    check_rows(ROWS, check_row, copies)
    print(f"{len(ROWS)} damaged saves and odd files kept every value that a copy could read")

main()
