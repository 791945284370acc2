#!/usr/bin/env bash
# Without a display the game says so and ends with status 1, and still closes
# its sound device on the way out: OpenAL Soft reports a device left open at
# exit ("alc_cleanup: 1 device not closed").
# usage: no_display_test.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY ALSOFT_DRIVERS=null "$game") >"$work/out.log" 2>&1
status=$?
failed=0
if [ "$status" != 1 ]; then
    echo "FAIL: exit status $status, expected 1"
    failed=1
fi
if ! grep -qx "Could not initialise the window system." "$work/out.log"; then
    echo "FAIL: no word that the window system could not be initialised"
    failed=1
fi
if grep -q "AL lib" "$work/out.log"; then
    echo "FAIL: OpenAL reported at exit:"
    grep "AL lib" "$work/out.log"
    failed=1
fi
[ "$failed" = 0 ] && echo "ok: status 1, the reason printed, nothing from OpenAL"
exit "$failed"
