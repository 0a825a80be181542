#!/usr/bin/env python3
"""tree_camera.py DRIVER: on Dusk Heights a player who walks at the last turnip is knocked about by it against the tree
beside the goal, and up into its crown. The side game's camera swings round the tree at most once, does not cut to
and fro between views as the tumbling body moves, and the camera's check finds the player nowhere out of sight."""
import json
import math
import subprocess
import sys

FRAME = 1 / 60  # Seconds: one look a frame.
SECONDS = 5  # From the first step until well after the last knock.
# Metres that the eye may move in one frame and still be seen to move: the body's fastest tumble moves it about 0.3.
CUT = 0.75
MOST_CUTS = 1  # Swinging round the tree once is fair; back and forth is not.

FIRST_LAUNCH = ["wait 2", "tap Over18", "wait 2", "tap Accept", "until scene TrailSlots", "wait 2",
                "tap Slot1/Empty/New", "tap Slot1/Data/Load", "until scene TrailLevels", "wait 2"]
script = FIRST_LAUNCH + ["scene TrailDusk", "wait 3", "camera watch on", "teleport -5 17.1 137 90", "wait 0.3",
                        "key W down"]
frames = round(SECONDS / FRAME)
for frame in range(frames):
    if frame == round(1 / FRAME):
        script.append("key W up")
    script += ["state", f"wait {FRAME}"]
script += ["state", "camera watch off", "expect /errors 0"]
run = subprocess.run([sys.argv[1], "--scene", "Trails"], input="\n".join(script) + "\n", capture_output=True,
                     text=True, check=False)
answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
# A failing answer names its command.
watch_failed = next((answer for answer in answers if answer.get("command") == "camera watch off"), None)
failed = [answer for answer in answers if not answer.get("ok") and answer is not watch_failed]
looks = [answer for answer in answers if "camera" in answer]
if failed or len(looks) < frames:
    sys.exit(f"the drive failed: {failed[:1]} (exit {run.returncode})\n{run.stderr[-2000:]}")

cuts = []
for before, after in zip(looks, looks[1:]):
    moved = math.dist(before["camera"]["position"], after["camera"]["position"])
    if moved > CUT:
        player = (after.get("player") or {}).get("position")
        cuts.append(f"at {after['time']:.3f} s the eye moved {moved:.2f} m (player at {player})")
largest = max(math.dist(a["camera"]["position"], b["camera"]["position"]) for a, b in zip(looks, looks[1:]))
print(f"{len(cuts)} cuts, largest step {largest:.2f} m, over {len(looks)} frames")
faults = cuts if len(cuts) > MOST_CUTS else []
if watch_failed:
    faults.append(f"the camera's check: {watch_failed['error']}")
if faults or run.returncode != 0:
    sys.exit("\n".join(faults) or f"the drive failed (exit {run.returncode})\n{run.stderr[-2000:]}")
