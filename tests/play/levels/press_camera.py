#!/usr/bin/env python3
"""press_camera.py DRIVER: a player who stands by lvl2's press, whose stroke crosses the line of sight for a moment
of each cycle, sees the camera ease, not whip in and out nor cut to a view from overhead, nor go into the press, over
several strokes."""
import json
import math
import subprocess
import sys

STEP = 0.1  # Seconds between looks.
SECONDS = 9  # More than three of the press's cycles.
MOST_MOVE = 2.0  # Metres that the eye may move in one look.
LOWEST_FORWARD = -0.9  # The forward's height under which the camera looks down from overhead.

script = ["boot", "level lvl2", "landing 21", "teleport 59.76 183.30 14.96 331", "wait 0.5"]
script += ["state", f"wait {STEP}"] * int(SECONDS / STEP)
script += ["state", "expect /errors 0"]
run = subprocess.run([sys.argv[1]], input="\n".join(script) + "\n", capture_output=True, text=True, check=False)
answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
failed = [answer for answer in answers if not answer.get("ok")]
cameras = [answer["camera"] for answer in answers if "camera" in answer]
if run.returncode != 0 or failed or len(cameras) < SECONDS / STEP:
    sys.exit(f"the drive failed: {failed[:1]} (exit {run.returncode})\n{run.stderr[-2000:]}")

faults = []
for index, (before, after) in enumerate(zip(cameras, cameras[1:])):
    moved = math.dist(before["position"], after["position"])
    if moved >= MOST_MOVE:
        faults.append(f"at {index * STEP:.1f} s the eye moved {moved:.2f} m")
    if after["inside"]:
        faults.append(f"at {(index + 1) * STEP:.1f} s the lens was inside {after['inside']}")
    if after["forward"][1] < LOWEST_FORWARD:
        faults.append(f"at {(index + 1) * STEP:.1f} s it looked from overhead (forward {after['forward']})")
largest = max(math.dist(a["position"], b["position"]) for a, b in zip(cameras, cameras[1:]))
lowest = min(camera["forward"][1] for camera in cameras)
print(f"largest step {largest:.2f} m, lowest forward y {lowest:.2f}, over {len(cameras)} looks")
if faults:
    sys.exit("\n".join(faults[:20]))
