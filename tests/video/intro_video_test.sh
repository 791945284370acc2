#!/usr/bin/env bash
# The intro film in a real X server: without the film the game says
# "Couldn't load video." and starts; with the generated film, a screenshot
# during playback shows it over the whole screen and the game starts after it.
# Judged by order and outcome, not by seconds: a loaded machine is slow.
# usage: intro_video_test.sh GAME_EXECUTABLE DATA_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
run_in_xvfb "$0" "$@"
game=$1 data=$2
open_work_folder

quit_with_escape() {  # holds Escape until the game has ended; kills it and fails if it will not end
    local window="" waited=0
    # A game that has already ended has no window to wait for.
    while kill -0 "$GAME_PID" 2>/dev/null && [ -z "$window" ] && [ $waited -lt 1500 ]; do
        window=$(xdotool search --name Roomdrive 2>/dev/null | head -n 1)
        [ -n "$window" ] || { sleep 0.2; waited=$((waited + 1)); }
    done
    waited=0
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
    xdotool keydown Escape 2>/dev/null
    # The game polls Escape once per frame; minutes only end a hung run.
    while kill -0 "$GAME_PID" 2>/dev/null; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 1500 ]; then
            echo "FAIL: the game did not end after Escape"; FAILED=1
            kill -9 "$GAME_PID" 2>/dev/null
            break
        fi
    done
    xdotool keyup Escape 2>/dev/null
    local status=0
    wait "$GAME_PID" || status=$?
    [ $status -eq 0 ] || [ $waited -gt 1500 ] || { echo "FAIL: exit status $status"; FAILED=1; }
}

wait_for_loop() {  # LOG: until the game loop starts; fails if the game ends first
    local log=$1 waited=0
    until grep -q "starting game loop..." "$log"; do
        kill -0 "$GAME_PID" 2>/dev/null || { echo "FAIL: the game ended before its loop"; FAILED=1; return 1; }
        sleep 0.2; waited=$((waited + 1))
        [ $waited -gt 1500 ] && { echo "FAIL: no game loop after five minutes"; FAILED=1; return 1; }
    done
    return 0
}

# Without the film: the two video lines in a row, then the loop.
mkdir -p "$work/empty"
(cd "$work/empty" && exec "$game") >"$work/nofilm.log" 2>&1 &
GAME_PID=$!
wait_for_loop "$work/nofilm.log"
grep -Pzq "init video...\nCouldn't load video.\n" "$work/nofilm.log" || { echo "FAIL: no video message pair"; FAILED=1; }
quit_with_escape

# With the generated film: the film fills the screen while the game has no
# window yet, and the game's loop starts after it. Raw dumps of the screen are
# taken as fast as xwd can until the game's window appears (ImageMagick takes
# seconds per shot on a loaded machine, longer than the film); a dump followed
# by a search that finds no game window was taken during the film.
[ -f "$data/video/fullVideo_r.AVI" ] || { echo "FAIL: the film was not generated"; exit 1; }
(cd "$data" && exec "$game") >"$work/film.log" 2>&1 &
GAME_PID=$!
mkdir -p "$work/dumps"
dumps=0
until xdotool search --name Roomdrive >/dev/null 2>&1 || ! kill -0 "$GAME_PID" 2>/dev/null; do
    xwd -root -silent >"$work/dumps/$dumps.xwd" 2>/dev/null || continue
    xdotool search --name Roomdrive >/dev/null 2>&1 && break
    dumps=$((dumps + 1))
done
# Full screen: every quarter of some dump shows the film, not the black root window.
film_seen=0
for ((i = dumps - 1; i >= 0 && film_seen == 0; i--)); do
    film_seen=1
    for mean in $(convert "xwd:$work/dumps/$i.xwd" -crop 2x2@ +repage -format "%[fx:mean]\n" info:); do
        (( $(echo "$mean > 0.05" | bc) )) || film_seen=0
    done
    [ $film_seen -eq 1 ] && convert "xwd:$work/dumps/$i.xwd" "$work/film.png"
done
[ $film_seen -eq 1 ] || { echo "FAIL: none of $dumps screen dumps showed the film over the whole screen"; FAILED=1; }
wait_for_loop "$work/film.log"
grep -q "Couldn't load video." "$work/film.log" && { echo "FAIL: the film was not played"; FAILED=1; }
quit_with_escape

if [ $FAILED -ne 0 ]; then
    cat "$work/nofilm.log" "$work/film.log" | grep -v "^loading texture\|^Error reading"
    exit 1
fi
echo "intro video test passed"
