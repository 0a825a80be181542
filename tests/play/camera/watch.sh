#!/usr/bin/env bash
# watch.sh DRIVER SIZE ROW [SEED]: the camera's check watches one row of its table on a screen of SIZE (such as
# 5120x1440), with the driver's seed SEED if one is given.
# A level's row is the autopilot's climb of it. A trail's row is the walk written in ROW.route beside this script, with
# the options that its first line asks for, as a play script's.
set -euo pipefail
route="$(dirname "$0")/$3.route"
seed=(${4:+--seed "$4"})
if [ -f "$route" ]; then
    read -ra options <<<"$(sed -n '1s/^# options://p' "$route")"
    exec "$1" --size "$2" "${seed[@]}" "${options[@]}" "$route"
fi
printf '%s\n' boot "level $3" "camera watch on" climb "camera watch off" "expect /errors 0" | exec "$1" --size "$2" "${seed[@]}"
