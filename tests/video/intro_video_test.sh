#!/usr/bin/env bash
# The intro film in a real X server: without the film the game starts at once
# with "Couldn't load video."; with the generated film, a screenshot during
# playback shows it over the whole screen and the game starts after it.
# usage: intro_video_test.sh GAME_EXECUTABLE DATA_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
run_in_xvfb "$0" "$@"
game=$1 data=$2
open_work_folder

quit_with_escape() {  # ends the game with Escape; kills it and fails if it will not end
    local tries window
    for tries in 1 2 3; do
        window=$(timeout 10 xdotool search --sync --name Roomdrive 2>/dev/null | head -n 1)
        [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
        sleep 0.3
        xdotool key Escape 2>/dev/null
        for _ in $(seq 1 50); do kill -0 "$GAME_PID" 2>/dev/null || { wait "$GAME_PID"; return 0; }; sleep 0.1; done
    done
    echo "FAIL: the game did not end after Escape"; FAILED=1
    kill -9 "$GAME_PID" 2>/dev/null; wait "$GAME_PID"
}

seconds_until_loop() {  # LOG START: waits for the game loop, prints the seconds it took
    local log=$1 start=$2
    for _ in $(seq 1 300); do
        grep -q "starting game loop..." "$log" && { echo "$(date +%s.%N) - $start" | bc; return 0; }
        sleep 0.1
    done
    echo 999
}

# Without the film.
mkdir -p "$work/empty"
start=$(date +%s.%N)
(cd "$work/empty" && exec "$game") >"$work/nofilm.log" 2>&1 &
GAME_PID=$!
took=$(seconds_until_loop "$work/nofilm.log" "$start")
grep -Pzq "init video...\nCouldn't load video.\n" "$work/nofilm.log" || { echo "FAIL: no video message pair"; FAILED=1; }
(( $(echo "$took < 5" | bc) )) || { echo "FAIL: without the film the loop took $took s"; FAILED=1; }
quit_with_escape

# With the generated film.
[ -f "$data/video/fullVideo_r.AVI" ] || { echo "FAIL: the film was not generated"; exit 1; }
start=$(date +%s.%N)
(cd "$data" && exec "$game") >"$work/film.log" 2>&1 &
GAME_PID=$!
sleep 2.8
import -window root "$work/film.png"
took=$(seconds_until_loop "$work/film.log" "$start")
echo "the game loop started $took s after launch"
grep -q "Couldn't load video." "$work/film.log" && { echo "FAIL: the film was not played"; FAILED=1; }
(( $(echo "$took > 2.8 && $took < 15" | bc) )) || { echo "FAIL: the loop started after $took s"; FAILED=1; }
# Full screen: every quarter of the screen shows the film, not the black root window.
for quarter in 512x384+0+0 512x384+512+0 512x384+0+384 512x384+512+384; do
    mean=$(convert "$work/film.png" -crop "$quarter" -format "%[fx:mean]" info:)
    (( $(echo "$mean > 0.05" | bc) )) || { echo "FAIL: quarter $quarter is dark ($mean)"; FAILED=1; }
done
quit_with_escape

if [ $FAILED -ne 0 ]; then
    cat "$work/nofilm.log" "$work/film.log" | grep -v "^loading texture\|^Error reading"
    exit 1
fi
echo "intro video test passed"
