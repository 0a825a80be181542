#!/usr/bin/env python3
"""Tries to cost a player the save: kills the game at random moments, and damages the stored values.

save_abuse.py DRIVER kills [COUNT] | damage | limits
"""

import json
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DRIVER = sys.argv[1]
LEVELS = sorted(scene.stem for scene in Path("content/scenes").glob("lvl*.json"))
DAMAGES = {
    "wrong type": lambda text: '["what"]' if text.startswith("{") else '{"what":[1]}',
    "negative": lambda text: "-7",
    "huge": lambda text: "2147483647",
    "cut short": lambda text: text[: len(text) // 2],
}
# Whole numbers that a played save may hold, besides each level's progress, with the wallet's record.
NUMBER_KEYS = {key: "0" for key in ("savePointSpeedrun", "savePoint", "AdSessionCount", "DailyRewardsDay",
                                    "LolipopSavekey", "LolipopCurrentWinSavekey", "Divudud_")}
NUMBER_KEYS["WalletSaveKey"] = json.dumps({"GemsCurrency": 0, "CoinsCurrency": 0, "TicketsCurrency": 0, "LadderCurrency": 0})
LEGACY_LEVEL = "LevelToContinue"
# The ends of the widest whole number that the save holds, and of the int that most of its numbers are read into.
EXTREMES = (2**31 - 1, -2**31, 2**63 - 1, -2**63)
# The game rewrites the keys that start so at every launch, or, the last, when an offer's time is up.
CHANGING_KEYS = ("AdSessionCount", "CheckTimeSaveKey", "captain_offer_over")


def drive(folder, script):
    run = subprocess.run([DRIVER, "--data", folder], input=script, text=True, capture_output=True, timeout=500)
    failures = [line for line in run.stdout.splitlines() if not line.startswith('{"ok":true')]
    assert run.returncode == 0, f"{failures}\n{run.stderr[-2000:]}"
    return json.loads(run.stdout.splitlines()[-1])


def read_preferences(folder):
    return json.loads(Path(folder, "preferences.json").read_text())


def read_save(folder):
    return json.loads(read_preferences(folder)["SaveKey"])


def kill_repeatedly(seed, count):
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        drive(folder, "boot\n")
        for _ in range(count):
            keys = set(read_save(folder))
            with subprocess.Popen([DRIVER, "--data", folder], text=True, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL) as game:
                game.stdin.write(f"boot\nmonkey 100000 {chance.randrange(1 << 30)}\n")
                game.stdin.flush()
                game.stdout.readline()
                time.sleep(chance.uniform(0, 0.4))
                game.kill()
            assert drive(folder, "boot\nstate\n")["errors"] == 0, "the save did not load cleanly"
            assert keys <= set(read_save(folder)), "keys were lost"
            assert not list(Path(folder).glob("*.damaged*")), "a file was torn"


def test_kills(count=200):
    workers = 4
    with ThreadPoolExecutor(workers) as pool:
        list(pool.map(kill_repeatedly, range(workers), [int(count) // workers] * workers))
    print(f"{count} kills left a loadable save each time")


def play_with_save(preferences, save, script, case):
    """Returns the save after `script` has run on the preferences with `save` as their store; `case` names it in a
    failure."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "preferences.json").write_text(json.dumps({**preferences, "SaveKey": json.dumps(save)}))
        try:
            drive(folder, script)
        except AssertionError as failure:
            raise AssertionError(f"with {case}: {failure}") from None
        return read_save(folder)


def play_damaged(preferences, keys, damage, script):
    """Returns the save after `script` has run on one whose `keys` were damaged."""
    save = json.loads(preferences["SaveKey"])
    save.update({key: DAMAGES[damage](save[key]) for key in keys})
    return play_with_save(preferences, save, script, f"{keys if len(keys) == 1 else 'every key'} {damage}")


def test_damage():
    with tempfile.TemporaryDirectory() as folder:
        drive(folder, f"monkey {150 * len(LEVELS)}\n")
        preferences = read_preferences(folder)
    intact = play_damaged(preferences, [], "huge", "boot\n")

    def damage_one(case):
        key, damage = case
        after = play_damaged(preferences, [key], damage, "boot\n")
        lost = [other for other in intact if other != key and not other.startswith(CHANGING_KEYS) and after.get(other) != intact[other]]
        assert not lost, f"with {key} {damage}, these changed: {lost}"

    def damage_all(damage):
        play_damaged(preferences, list(stored), damage, "boot\n" + "".join(f"level {level}\nwait 2\n" for level in LEVELS))

    # The items' flags are all read by the same lines, so each takes one damage in turn; other keys take them all.
    stored = json.loads(preferences["SaveKey"])
    cases = [(key, damage) for index, key in enumerate(stored) for turn, damage in enumerate(DAMAGES)
             if stored[key] not in ("true", "false") or turn == index % len(DAMAGES)]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(damage_all, DAMAGES))
        list(pool.map(damage_one, cases))
    print(f"{len(cases)} damages to {len(stored)} keys left the other keys alone")


def with_every_number(text, number):
    """The stored text with each whole number in it, nested ones too, replaced."""
    try:
        value = json.loads(text)
    except ValueError:
        return text

    def replaced(value):
        if isinstance(value, list):
            return [replaced(item) for item in value]
        if isinstance(value, dict):
            return {key: replaced(item) for key, item in value.items()}
        return number if isinstance(value, int) and not isinstance(value, bool) else value

    return json.dumps(replaced(value))


def test_limits():
    """Every whole number that the save holds at each end of its range: the menu and each level load and play. It is
    short enough for the sanitizers, which see what the release build hides."""
    with tempfile.TemporaryDirectory() as folder:
        drive(folder, "boot\n")
        preferences = read_preferences(folder)
    stored = {**{f"{level}Progress": "0" for level in LEVELS}, **NUMBER_KEYS, **json.loads(preferences["SaveKey"])}
    script = "boot\ntap Play\nuntil window LevelChoice\nwait 1\n" + "".join(f"level {level}\nwait 5\n" for level in LEVELS)

    def play_at(number):
        save = {key: with_every_number(text, number) for key, text in stored.items()}
        # The older format's save point then belongs to the first level, which brings it over.
        save[LEGACY_LEVEL] = "1"
        play_with_save(preferences, save, script, f"every number at {number}")

    with ThreadPoolExecutor(len(EXTREMES)) as pool:
        list(pool.map(play_at, EXTREMES))
    print(f"{len(stored)} keys with their numbers at {len(EXTREMES)} extremes left every level playable")


{"kills": test_kills, "damage": test_damage, "limits": test_limits}[sys.argv[2]](*sys.argv[3:])
