#!/usr/bin/env python3
"""Checks that a folder of src/ includes only the folders below it, and that each library stays in its folder."""

import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

# Bottom to top. Folders of one height are peers and may not include each other.
HEIGHTS = [["engine"], ["core"], ["character"], ["economy"], ["services"], ["levels"], ["bots"],
           ["special_levels", "level12"], ["app"]]
HEIGHT_OF = {folder: height for height, folders in enumerate(HEIGHTS) for folder in folders}

# The start of a library's include path, and the one folder that may use it.
LIBRARY_HOMES = {
    r"(SDL2/)?SDL_image": "engine/render",
    r"(SDL2/)?SDL": "engine/platform",
    r"GLES|EGL": "engine/render",
    r"ft2build|freetype": "engine/ui",
    r"AL/|stb": "engine/audio",
    r"bullet/|bt[A-Z]|Bullet|LinearMath": "engine/physics",
    r"recastnavigation/|Recast|Detour": "engine/navigation",
    r"nlohmann": "engine/base",
    r"CLI/": "app",
}


def fault_of(file, bracket, header):
    if bracket == "<":
        home = next((home for start, home in LIBRARY_HOMES.items() if re.match(start, header)), None)
        return f"only {home}/ may see this library" if home and not file.is_relative_to(home) else None
    own, other = file.parts[0], header.split("/")[0]
    if other not in HEIGHT_OF:
        return "includes are written from src/"
    if other != own and HEIGHT_OF[other] >= HEIGHT_OF[own]:
        return f"{own}/ may not include {other}/"
    return None


def main():
    faults = []
    for path in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        file = path.relative_to(SOURCE)
        for bracket, header in re.findall(r'^#include ([<"])([^>"]+)', path.read_text(), re.MULTILINE):
            if fault := fault_of(file, bracket, header):
                faults.append(f"src/{file}: {header}: {fault}")
    print("\n".join(faults) or "The layers are in order.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
