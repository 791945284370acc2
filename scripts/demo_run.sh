#!/usr/bin/env bash
# Runs the demo (the game played by its autopilot) in a virtual X server in
# real time; the demo saves its screenshots and ends itself after the end
# screen. usage: demo_run.sh DEMO_EXECUTABLE DATA_FOLDER SCREENSHOT_FOLDER
set -euo pipefail
exe=$1 data=$2 shots=$3

if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
    ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

rm -rf "$shots"
mkdir -p "$shots"
cd "$data"
# The whole game takes a few minutes of real time; a stuck demo is ended.
timeout 1200 "$exe" "$shots"
