#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. It needs the release build to have been configured.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
run-clang-tidy-19 -quiet -p build/release -j "${JOBS:-$(nproc)}" -config-file .clang-tidy 'units/(src|tools)\.|/main\.cpp$' 2>&1 |
    { grep -E -A2 'error:|warning:' || echo "clang-tidy found nothing."; }
