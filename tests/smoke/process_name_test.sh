#!/usr/bin/env bash
# Each build is listed under its own name while it plays (ps, top and pgrep -x
# read /proc/PID/comm): the process that reaches the game loop is the one that
# was started, never replaced by another program image or name.
# usage: process_name_test.sh BUILD_FOLDER
set -u
source "$(dirname "$0")/x_session.sh"
run_in_xvfb "$0" "$@"
build=$(cd "$1" && pwd)
open_work_folder

# The game's data without the intro film, which would only lengthen the wait.
farm=$work/data
mkdir "$farm"
for entry in "$build"/data/*; do
    [ "$(basename "$entry")" = video ] || ln -s "$entry" "$farm/"
done

for name in game game_novbo game_fullscreen demo; do
    log=$work/$name.log
    start_game "$build/$name" "$farm" "$log" || { FAILED=1; continue; }
    comm=$(cat "/proc/$GAME_PID/comm" 2>/dev/null)
    image=$(readlink "/proc/$GAME_PID/exe" 2>/dev/null)
    if [ "$comm" != "$name" ]; then
        echo "FAIL: $name is listed as \"$comm\""; FAILED=1
    elif [ "$image" != "$build/$name" ]; then
        echo "FAIL: $name runs the program image $image"; FAILED=1
    else
        echo "ok: $name listed as $comm, running $image"
    fi
    kill "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
done
exit $FAILED
