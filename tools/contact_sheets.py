#!/usr/bin/env python3
"""Photographs the menu, every window and every level's HUD in each screen shape, language and layout, and lists what
a player would trip over: a label that does not fit, a control off the screen, buttons on top of each other, a sign's
text or a climber's name under the HUD, and touch targets smaller than 7% of the screen's height. Run it after a release build.

tools/contact_sheets.py [--out FOLDER] [--sizes 1024x768,...] [--languages en,ru,...] [--layouts desktop,touch]
                        [--no-shots] [--jobs N]

The shots go to FOLDER/<size>-<layout>-<language>/, with one index.html there and one at the top that lays them out as
contact sheets. The exit code is 1 if anything was found.
"""

import argparse
import html
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DRIVER = ROOT / "build/release/bin/cragspire-drive"
SIZES = ["1024x768", "1920x1080", "2520x1080"]
LANGUAGES = ["en", "ru", "es", "pt", "tr", "id", "fr", "de"]
LAYOUTS = ["desktop", "touch"]
TOUCH_SHARE = 0.07  # The smallest touch target, as a share of the screen's height.
TEXT_SHARE = 0.014  # The smallest readable letters, likewise: 11 pixels on a 768 pixel high screen.
SETTLE = 0.6  # Seconds for a window to pop in before it is looked at.
OVERLAP = 4  # Pixels two buttons may share, for their rounded corners and shadows.


def read_json(path):
    """Content JSON, which may carry // comments on lines of their own."""
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M))


def levels():
    names = [scene.stem for scene in (ROOT / "content/scenes").glob("lvl*.json")]
    return sorted(names, key=lambda name: (int(re.search(r"\d+", name)[0]), name))


def level_of(asset):
    """The level that a window belongs to, if it lies in that level's folder."""
    match = re.match(r"levels/(lvl\d+)/", asset)
    return match[1] if match else None


def views():
    """The things to look at, in order, each a (name, commands) pair. A level's own windows open while it is played; the
    common level windows in the first level; the rest over the menu."""
    windows = read_json(ROOT / "content/windows/catalogue.json")["Windows"]
    by_level = {}
    for window in windows:
        level = level_of(window["_asset"]) or ("lvl1" if window["_asset"].startswith(("windows/level/", "windows/power_ups/")) else None)
        by_level.setdefault(level, []).append(window["_id"])

    def opening(ids):
        return [(f"window-{id}", [f"window {id}", f"wait {SETTLE}"]) for id in ids]

    yield "menu", ["boot", "wait 1"]
    yield from opening(id for id in by_level.get(None, []) if id != "Main")
    for level in levels():
        yield f"hud-{level}", [f"level {level}", "wait 1"]
        yield from opening(by_level.get(level, []))


def script(folder, shots):
    lines, names = [], []
    for name, commands in views():
        lines += commands
        lines.append("ui")
        if shots:
            lines.append(f'shot "{folder / (name + ".png")}"')
        names.append((name, len(commands)))
    return lines, names


def overlaps(a, b):
    ax, ay, aw, ah = a["rect"]
    bx, by, bw, bh = b["rect"]
    return min(ax + aw, bx + bw) - max(ax, bx) > OVERLAP and min(ay + ah, by + bh) - max(ay, by) > OVERLAP


def related(a, b):
    return a["path"].startswith(b["path"] + "/") or b["path"].startswith(a["path"] + "/")


def layer(item):
    """A window's own controls sit on one layer; the HUD and the touch controls under all windows on another."""
    parts = item["path"].split("/")
    return "/".join(parts[:3]) if parts[0] == "Windows" else "play"


def is_area(item, width, height):
    """A pad or a zone that takes touches over part of the screen, not a button one aims at."""
    _, _, w, h = item["rect"]
    return not item["text"] and w * h > width * height / 8


def faults(items, width, height, touch):
    found = []
    screen = [item for item in items if not item.get("world")]
    # Under a window the play is dimmed, and a pad that takes touches is no panel.
    hud = [item for item in screen if layer(item) == "play" and not is_area(item, width, height)]
    # A board of the scenery may well lie under the HUD: it keeps its place in the world.
    for label in (item for item in items if item.get("world") and not item.get("board")):
        for item in hud:
            if overlaps(label, item):
                found.append(f'under the HUD: {label["path"]} "{label["text"]}" {label["rect"]} and {item["path"]} {item["rect"]}')
    for item in screen:
        x, y, w, h = item["rect"]
        where = f'{item["path"]} "{item["text"]}" at {item["rect"]}'
        # What a scroll view cuts off is meant to be, and the game does not flag it.
        if item["overflows"]:
            off = x < -1 or y < -1 or x + w > width + 1 or y + h > height + 1
            found.append(f"{'off the screen' if off else 'does not fit'}: {where}")
        if 0 < item.get("text_height", 0) < TEXT_SHARE * height - 0.5:
            found.append(f'text too small ({item["text_height"]} px): {where}')
        if touch and item["interactable"] and min(w, h) < TOUCH_SHARE * height - 0.5:
            found.append(f"small touch target ({min(w, h)} px of {TOUCH_SHARE * height:.0f}): {where}")
    buttons = [item for item in items if item["interactable"] and not is_area(item, width, height)]
    for i, a in enumerate(buttons):
        for b in buttons[i + 1:]:
            if layer(a) == layer(b) and not related(a, b) and overlaps(a, b):
                found.append(f'buttons overlap: {a["path"]} {a["rect"]} and {b["path"]} {b["rect"]}')
    return found


def visit(case, out, shots):
    size, layout, language = case
    folder = out / f"{size}-{layout}-{language}"
    if shots:
        folder.mkdir(parents=True, exist_ok=True)
    lines, names = script(folder, shots)
    options = ["--size", size, "--language", language] + (["--touch"] if layout == "touch" else [])
    run = subprocess.run([DRIVER, *options], input="\n".join(lines) + "\n", text=True, capture_output=True)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    width, height = map(int, size.split("x"))
    report, at = {}, 0
    for name, count in names:
        step = answers[at:at + count + 1]
        at += count + 1 + (1 if shots else 0)
        failed = [answer["error"] for answer in step[:count] if not answer.get("ok")]
        if failed:
            report[name] = [f"could not be opened: {failed[0]}"]
        elif len(step) == count + 1:
            report[name] = faults(step[-1]["items"], width, height, layout == "touch")
        else:
            report[name] = ["the driver stopped before this"]
    if shots:
        write_index(folder, [name for name, _ in names], report)
    return case, folder, report


def write_index(folder, names, report):
    cells = []
    for name in names:
        notes = "".join(f"<li>{html.escape(note)}</li>" for note in report.get(name, []))
        cells.append(f'<figure><img src="{name}.png" loading="lazy"><figcaption>{name}<ul>{notes}</ul></figcaption></figure>')
    page = ("<!doctype html><meta charset=utf-8><title>" + folder.name + "</title><style>body{font:13px sans-serif}"
            "figure{display:inline-block;width:30%;margin:4px;vertical-align:top}img{width:100%}li{color:#b00}</style>"
            + "".join(cells))
    (folder / "index.html").write_text(page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=ROOT / "build/sheets")
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--languages", default=",".join(LANGUAGES))
    parser.add_argument("--layouts", default=",".join(LAYOUTS))
    parser.add_argument("--no-shots", dest="shots", action="store_false")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    arguments = parser.parse_args()
    if not DRIVER.exists():
        sys.exit(f"{DRIVER} is missing: build the release preset first")

    cases = [(size, layout, language) for size in arguments.sizes.split(",") for layout in arguments.layouts.split(",")
             for language in arguments.languages.split(",")]
    found = 0
    with ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(pool.map(lambda case: visit(case, arguments.out, arguments.shots), cases))
    for (size, layout, language), folder, report in results:
        for name, notes in report.items():
            for note in notes:
                print(f"{size} {layout} {language} {name}: {note}")
                found += 1
    if arguments.shots:
        links = "".join(f'<li><a href="{folder.name}/index.html">{folder.name}</a></li>' for _, folder, _ in results)
        (arguments.out / "index.html").write_text(f"<!doctype html><meta charset=utf-8><ul>{links}</ul>")
        print(f"Shots: {arguments.out}/<size>-<layout>-<language>/, contact sheets: {arguments.out / 'index.html'}")
    print(f"{found} faults in {len(results)} cases")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
