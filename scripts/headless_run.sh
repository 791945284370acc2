#!/usr/bin/env bash
# Runs a game executable in a virtual X server, takes a screenshot after a
# while and ends the game with Escape.
# usage: headless_run.sh EXECUTABLE DATA_FOLDER SCREENSHOT SECONDS
set -euo pipefail
exe=$1 data=$2 shot=$3 seconds=$4

if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
    ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

cd "$data"
"$exe" &
pid=$!
sleep "$seconds"
import -window root "$shot"
xdotool key Escape || true
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    xdotool search --name Roomdrive windowfocus --sync key Escape 2>/dev/null || true
    sleep 2
    kill "$pid" 2>/dev/null || true
fi
wait "$pid" || true
