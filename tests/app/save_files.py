"""What the tests that damage real saves share: the two files of a save, the table inside them, the damage done to
their bytes, a pair of copies from real play, and the running of a table of rows side by side."""

import json
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

NEWEST, GOOD = "preferences.json", "preferences.json.good"
PROGRESS, WALLET = "lvl1Progress", "WalletSaveKey"


def table_of(text):
    """The save store's table in the bytes of a preferences file."""
    return json.loads(json.loads(text)["SaveKey"])


def with_table(text, change):
    preferences = json.loads(text)
    table = json.loads(preferences["SaveKey"])
    change(table)
    return json.dumps({**preferences, "SaveKey": json.dumps(table)}).encode()


def outer_bytes(text):
    """Three bytes in the middle, one not UTF-8 and one a control character: the file is no JSON any more."""
    middle = len(text) // 2
    return text[:middle] + b'\xfe\x01"' + text[middle + 3:]


def inner_bytes(text):
    """Three characters of the store's own text: the file is still JSON, the table in it is not."""
    preferences = json.loads(text)
    preferences["SaveKey"] = preferences["SaveKey"].replace('":"', '"#"', 1)
    return json.dumps(preferences).encode()


def two_copies(play, prepare=lambda folder: None):
    """The newest file of a real save after four save points of the first tower, and the one after two, which stands
    for the last good copy. `play(folder, script)` runs the game."""
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        prepare(folder)
        play(folder, "boot\nlevel lvl1\nclimb 2\n")
        good = Path(folder, NEWEST).read_bytes()
        play(folder, "boot\nlevel lvl1\nclimb 4\n")
        return {"good": good, "newest": Path(folder, NEWEST).read_bytes()}


def check_rows(rows, check_row, copies):
    """Checks every row, four at a time, and fails with what each row that failed says."""
    def check(name):
        try:
            check_row(copies, name)
            return None
        except AssertionError as failure:
            return f"{name}: {str(failure)[:700]}"

    with ThreadPoolExecutor(4) as pool:
        failures = [failure for failure in pool.map(check, rows) if failure]
    assert not failures, "\n".join(failures)
