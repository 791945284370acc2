#!/usr/bin/env bash
# Frame rates of the three drawing paths, with the paw hidden and shown, as the
# game itself measures them: every F6 or F7 press starts a new calibration,
# which ends with an "FPS: " line. Runs the windowed game at 1024 x 768 in a
# virtual X server (Mesa's software OpenGL unless the machine has better).
# usage: fps_table.sh GAME DATA_FOLDER
set -u
if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
    ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
game=$(readlink -f "$1")
data=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}

(cd "$data" && exec "$game") >"$log" 2>&1 &
pid=$!

# next_fps LABEL: waits for the next "FPS: " line and prints it under LABEL.
count=0
next_fps() {
    local waited=0
    count=$((count + 1))
    until [ "$(grep -c '^FPS: ' "$log")" -ge $count ]; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 900 ]; then echo "no frame-rate line for $1"; kill $pid; exit 1; fi
    done
    printf "%-34s %s\n" "$1" "$(grep '^FPS: ' "$log" | sed -n "${count}p" | cut -d' ' -f2)"
}
key() { xdotool key --clearmodifiers "$1"; sleep 0.3; }

until grep -q "starting game loop..." "$log"; do sleep 0.2; done
window=$(xdotool search --sync --name Roomdrive | head -n 1)
xdotool windowfocus "$window" 2>/dev/null
key Tab   # the mission menu closed, so the scene fills the window

next_fps "vertex arrays, paw hidden"
key F6; next_fps "buffer objects, paw hidden"
key F6; next_fps "vertex arrays, paw hidden (again)"
key F7; next_fps "display list, paw hidden"
key F7; next_fps "vertex arrays, paw hidden (third)"
key l
key F6; next_fps "buffer objects, paw shown"
key F6; next_fps "vertex arrays, paw shown"
key F7; next_fps "display list, paw shown"

xdotool keydown Escape; sleep 1; xdotool keyup Escape
wait $pid
