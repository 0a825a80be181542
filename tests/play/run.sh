#!/usr/bin/env bash
# run.sh DRIVER SCRIPT: plays a script with the options that its first line asks for ("# options: --touch").
set -euo pipefail
read -ra options <<<"$(sed -n '1s/^# options://p' "$2")"
exec "$1" "${options[@]}" "$2"
