#!/usr/bin/env bash
# The white car (T) reads as white: at the start, with the menu closed, its
# boot in the lamp's light (the lamp wide open) is bright and nearly
# colourless, and in the dim room before the lamp is on (and on its side
# turned from the lamp) a grey, not the brown of a cream paint under the
# room's warm ambient light.
# usage: white_car_test.sh LAMP_OPEN_GAME GAME DATA_FOLDER SHOTS_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
open_work_folder
own_display || exit 1
lamp_game=$1 game=$2 shots=$4
mkdir -p "$shots"
export ALSOFT_DRIVERS=null
few_drawing_threads
data_without_film "$3"

# shoot EXECUTABLE NAME: the standing car, white, menu closed.
shoot() {
    local log=$work/$2.log
    start_game "$1" "$data" "$log" || return 1
    press Tab
    press T
    sleep 2
    import -window root "$shots/$2.png"
    quit_game "$log"
}

# colour PICTURE REGION: mean red, green, blue; then how colourful (the
# largest channel less the smallest, over the largest) and how bright.
colour() {
    convert "$1" -crop "$2" +repage -format "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]" info: |
        awk '{ max = $1; min = $1; for (i = 2; i <= 3; i++) { if ($i > max) max = $i; if ($i < min) min = $i }
               printf "%.3f %.3f rgb(%.2f, %.2f, %.2f)\n", (max - min) / max, ($1 + $2 + $3) / 3, $1, $2, $3 }'
}

# expect NAME PICTURE REGION MAX_COLOURFUL MIN_BRIGHT
expect() {
    local measured
    measured=$(colour "$2" "$3")
    read -r colourful bright rest <<<"$measured"
    if awk -v c="$colourful" -v b="$bright" -v mc="$4" -v mb="$5" 'BEGIN { exit !(c <= mc && b >= mb) }'; then
        echo "ok: $1: $rest, colourful $colourful (at most $4), bright $bright (at least $5)"
    else
        echo "FAIL: $1: $rest, colourful $colourful (at most $4), bright $bright (at least $5)"; FAILED=1
    fi
}

shoot "$lamp_game" lamp-open || FAILED=1
shoot "$game" lamp-off || FAILED=1
# The boot, left of the vents (lit by the open lamp) and right of them.
expect "in the lamp's light" "$shots/lamp-open.png" 40x40+450+570 0.25 0.7
expect "turned from the lamp" "$shots/lamp-open.png" 40x40+560+570 0.35 0.3
expect "before the lamp is on" "$shots/lamp-off.png" 40x40+450+570 0.35 0.3
exit $FAILED
