#!/usr/bin/env bash
# The lamp task in a real window: the car is driven into the lamp's switch
# with a real key press, and the room brightens as the lamp opens its cone.
# usage: lamp_task_test.sh LAMP_TASK_GAME DATA_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
run_in_xvfb "$0" "$@"
game=$1 data=$2
open_work_folder

start_game "$game" "$data" "$work/game.log" || exit 1
sleep 4  # the switch answers only once the game clock is past 2 s
import -window root "$work/before.png"
xdotool keydown w
sleep 3
xdotool keyup w
sleep 2
import -window root "$work/after.png"
quit_game "$work/game.log" || FAILED=1

before=$(convert "$work/before.png" -colorspace Gray -format "%[fx:mean]" info:)
after=$(convert "$work/after.png" -colorspace Gray -format "%[fx:mean]" info:)
echo "mean brightness before $before, after $after"
(( $(echo "$after > $before * 1.1" | bc -l) )) || { echo "FAIL: the room did not brighten"; FAILED=1; }
if [ $FAILED -ne 0 ]; then
    cp "$work/before.png" "$work/after.png" /tmp/ 2>/dev/null
    grep -v "^loading texture" "$work/game.log" | tail -20
    exit 1
fi
echo "lamp task test passed"
