#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and plays.
# Without a display the game runs under a virtual X server for a few seconds
# and a screenshot is saved instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)"

data="$build/data"
mkdir -p "$data"
if [ -n "${DISPLAY:-}" ]; then
    cd "$data"
    exec ../game
fi

shots="$PWD/$build/screenshots"
mkdir -p "$shots"
echo "No display found: running the game under Xvfb for a few seconds."
scripts/headless_run.sh "$PWD/$build/game" "$PWD/$data" "$shots/game.png" 8
echo "Screenshot saved to $shots/game.png"
