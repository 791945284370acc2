#!/usr/bin/env bash
# The game window resized as a player or a tiling window manager would: larger
# and smaller than it opened. The picture must fill the window (no band of the
# clear colour), the heart monitor must stay in its corner, and a click on a
# menu row must still reveal that row's task.
# usage: resize_test.sh RESIZE_GAME DATA_FOLDER SHOTS_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
source "$(dirname "$0")/image_measures.sh"
open_work_folder
own_display 1600x1200x24 || exit 1
game=$1 shots=$3
mkdir -p "$shots"
export ALSOFT_DRIVERS=null
data_without_film "$2"

log=$work/game.log
start_game "$game" "$data" "$log" || exit 1

# try_size W H ROW V NAME: resizes the window, checks the picture, then clicks
# the menu row at its height V (0 at the bottom, 1 at the top) and expects the
# pointer NAME among those revealed.
try_size() {
    local width=$1 height=$2 row=$3 v=$4 name=$5
    resize_window "$width" "$height" || { FAILED=1; return; }
    # A few frames at the new size: the frame after the next buffer swap
    # already has it, the rest is margin for a slow machine.
    local frames_before
    frames_before=$(grep -c '^frame size' "$log")
    sleep 3
    local x=$WINDOW_X y=$WINDOW_Y waited
    local shot=$shots/resized-${width}x${height}.png
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$shot"

    # The clear colour is (0.1, 0.1, 0.1): a frame stuck at its old size leaves
    # the top and the right of a larger window in it. The right band, clear of
    # the menu's dark panel, shows only the room when the frame fills the window.
    local grey bw=$((width * 28 / 100)) bh=$((height * 70 / 100))
    grey=$(fraction_near "$shot" "${bw}x${bh}+$((width - bw))+0" "rgb(26,26,26)" "2%")
    if awk -v f="$grey" 'BEGIN { exit !(f > 0.01) }'; then
        echo "FAIL: ${width}x${height}: $grey of the window's right band shows the clear colour"; FAILED=1
    fi
    # The heart monitor's green trace, in the window's lower right corner.
    local cw=$((width * 12 / 100)) ch=$((height * 10 / 100))
    local green
    green=$(fraction_where "$shot" "${cw}x${ch}+$((width - cw))+$((height - ch))" "g > 0.45 && r < 0.35 && b < 0.45")
    if awk -v f="$green" 'BEGIN { exit !(f < 0.002) }'; then
        echo "FAIL: ${width}x${height}: no heart monitor in the lower right corner ($green green)"; FAILED=1
    fi

    local revealed_before
    [ "$(grep -c '^frame size' "$log")" -gt "$frames_before" ] || echo "note: the game printed no new frame size"
    revealed_before=$(grep -c '^revealed:' "$log")
    xdotool mousemove --window "$GAME_WINDOW" "$((width * 4 / 10))" "$(awk -v v="$v" -v h="$height" 'BEGIN { printf "%d", (1 - v) * h }')"
    sleep 0.3
    xdotool click 1
    waited=0
    until [ "$(grep -c '^revealed:' "$log")" -gt "$revealed_before" ]; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 300 ]; then echo "FAIL: ${width}x${height}: the click on row $row revealed nothing"; FAILED=1; return; fi
    done
    local line
    line=$(grep '^revealed:' "$log" | tail -n 1)
    if [[ " ${line#revealed:} " != *" $name "* ]]; then
        echo "FAIL: ${width}x${height}: row $row revealed \"${line#revealed:}\", not $name"; FAILED=1
    else
        echo "ok: ${width}x${height}: fills the window ($grey clear colour), monitor shown, row $row revealed $name"
    fi
}

wait_for_line "$log" "frame size 1024 x 768" || exit 1
try_size 1280 1024 3 0.775 radio
sleep 5.5   # the revealed pointers hide again after five seconds
try_size 640 480 7 0.575 tv
quit_game "$log" || FAILED=1
exit $FAILED
