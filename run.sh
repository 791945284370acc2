#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and plays.
# Without a display the demo (the game played by its autopilot) runs under a
# virtual X server instead, saves screenshots of the whole game and ends with
# the end screen it reached and the score, or with a failure and a non-zero
# exit status.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

build=build
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
# Only what playing and installing need; the tests are built by ./test.sh.
cmake --build "$build" -j"$(nproc)" --target game game_novbo game_fullscreen demo gamedata roomdrive packaging_files

data="$build/data"
mkdir -p "$data"
if [ -n "${DISPLAY:-}" ]; then
    cd "$data"
    exec ../game
fi

shots="$PWD/$build/demo-screenshots"
echo "No display found: the autopilot plays the game under Xvfb (a few minutes of real time)."
exec scripts/demo_run.sh "$PWD/$build/demo" "$PWD/$data" "$shots"
