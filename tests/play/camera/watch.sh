#!/usr/bin/env bash
# watch.sh DRIVER SIZE ROW [SEED]: the camera's check watches one row of its table on a screen of SIZE (such as
# 5120x1440), with the driver's seed SEED if one is given.
# A level's row is the autopilot's climb of it. A trail's row is the walk written in ROW.route beside this script, with
# the options that its first line asks for, as a play script's.
# A row fails where the player's body spans much of the picture for a while too, unless SQUEEZED=0 is in the
# environment: where the camera waits near the player behind a press on purpose.
set -euo pipefail
route="$(dirname "$0")/$3.route"
seed=(${4:+--seed "$4"})
off="camera watch off squeezed"
[ "${SQUEEZED:-1}" != 0 ] || off="camera watch off"
if [ -f "$route" ]; then
    read -ra options <<<"$(sed -n '1s/^# options://p' "$route")"
    sed "s/^camera watch off\$/$off/" "$route" | "$1" --size "$2" "${seed[@]}" "${options[@]}"
else
    printf '%s\n' boot "level $3" "camera watch on" climb "$off" "expect /errors 0" | "$1" --size "$2" "${seed[@]}"
fi
