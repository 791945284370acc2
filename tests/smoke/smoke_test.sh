#!/usr/bin/env bash
# The executables in a real window with real key presses: they reach their loop,
# every console key answers with its line, and Escape ends them with status 0.
# usage: smoke_test.sh BUILD_FOLDER
set -u
source "$(dirname "$0")/x_session.sh"
run_in_xvfb "$0" "$@"
build=$(cd "$1" && pwd)
open_work_folder

# game: every key that prints a line.
log=$work/game.log
start_game "$build/game" "$work" "$log" || exit 1
press f
press m
press F4
press F5 3
press F6
press F7 2
press F8 2
press F10 14
press F11 21
quit_game "$log" || exit 1
expect_line "$log" "init video..."
expect_line "$log" "initializing vbo..."
expect_line "$log" "vbo initialized"
expect_line "$log" "Falling mode disabled."
expect_line "$log" "debug mode on"
expect_line "$log" "Nearest Neighbor on."
expect_line "$log" "Mipmapping linear."
expect_line "$log" "Mipmapping off."
expect_line "$log" "Mipmapping nearest neighbor."
expect_line "$log" "Vertex Buffer Objects activated."
expect_line "$log" "DEBUG: Displaylists activated. (Causes problems with animated mission objects.)"
expect_line "$log" "Displaylists deactivated."
expect_line "$log" "Frustum Culling activated."
expect_line "$log" "Frustum Culling deactivated."
expect_line "$log" "Brightness: 0.55"
expect_line "$log" "Brightness: 0"
expect_line "$log" "Brightness: 1"
grep -q "^FPS: " "$log" || { echo "FAIL: no FPS line"; FAILED=1; }
grep -q "^AL lib" "$log" && { echo "FAIL: OpenAL complained (a device left open at exit?)"; FAILED=1; }

# game_novbo: no buffer objects, and F6 says so every time.
log=$work/novbo.log
start_game "$build/game_novbo" "$work" "$log" || exit 1
press F6 2
quit_game "$log" || exit 1
expect_line "$log" "Current executable does not support Vertex Buffer Objects." 2
grep -q "initializing vbo" "$log" && { echo "FAIL: game_novbo set up buffer objects"; FAILED=1; }
grep -q "^AL lib" "$log" && { echo "FAIL: game_novbo: OpenAL complained at exit"; FAILED=1; }

if [ $FAILED -ne 0 ]; then
    echo "--- game.log"; cat "$work/game.log"; echo "--- novbo.log"; cat "$work/novbo.log"
    exit 1
fi
echo "smoke test passed"
