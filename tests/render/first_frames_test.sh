#!/usr/bin/env bash
# The first frames of a game, read back from the back buffer just before
# each swap: none may show the clear colour (0.1, 0.1, 0.1) where the room
# should be. The first frame is drawn through the start-up frustum, whose far
# plane at 200 cuts the far walls away; it must never reach the screen so.
# usage: first_frames_test.sh FIRST_FRAMES_GAME DATA_FOLDER SHOTS_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
source "$(dirname "$0")/image_measures.sh"
open_work_folder
own_display || exit 1
game=$1 shots=$3
rm -rf "$shots"
mkdir -p "$shots"
export ALSOFT_DRIVERS=null
few_drawing_threads
data_without_film "$2"

log=$work/game.log
shots=$(cd "$shots" && pwd)
(cd "$data" && exec "$game" "$shots") >"$log" 2>&1 &
GAME_PID=$!
waited=0
until grep -qxF "first frames saved" "$log"; do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then echo "FAIL: the game ended before its first frames"; cat "$log"; exit 1; fi
    sleep 0.2; waited=$((waited + 1))
    if [ $waited -gt 1500 ]; then echo "FAIL: no first frames after five minutes"; kill "$GAME_PID"; exit 1; fi
done
wait_for_window "$GAME_PID" || exit 1
quit_game "$log" || FAILED=1

# A whole frame of the room has a few pixels of that grey at most (dark
# corners, outlines); the far walls cut away cover a tenth of the window.
for frame in 1 2 3 4; do
    file=$shots/frame-$frame.png
    if [ ! -s "$file" ]; then echo "FAIL: frame $frame was not saved"; FAILED=1; continue; fi
    size=$(identify -format "%wx%h" "$file")
    grey=$(fraction_near "$file" "$size+0+0" "rgb(26,26,26)" "1%")
    if awk -v f="$grey" 'BEGIN { exit !(f > 0.01) }'; then
        echo "FAIL: frame $frame: $grey of the window shows the clear colour"; FAILED=1
    else
        echo "ok: frame $frame: $grey of the window near the clear colour"
    fi
done
exit $FAILED
