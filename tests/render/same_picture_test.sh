#!/usr/bin/env bash
# The fast frame draws the same picture as the plain one: at each placement of
# the frame benchmark, with the lamp's narrow cone and with the lamp lighting
# the whole room (the car's shadow then shows), the same frame is rendered by
# both paths and no channel of any pixel may differ by more than 2/255. The
# frame game runs on a fixed clock, so both runs draw the same moment.
# usage: same_picture_test.sh FRAME_GAME DATA_FOLDER SHOTS_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
open_work_folder
own_display || exit 1
game=$1 shots=$3
mkdir -p "$shots"
data_without_film "$2"
export ALSOFT_DRIVERS=null

# shoot PLACEMENT LAMP PATH: the 30th frame at the placement as a picture.
shoot() {
    local placement=$1 lamp=$2 path=$3 extra=()
    [ "$lamp" = open ] && extra+=(--lamp-open)
    [ "$path" = plain ] && extra+=(--plain)
    local file=$shots/$placement-lamp-$lamp-$path.png
    (cd "$data" && "$game" "$placement" --warmup 29 --frames 1 --shot "$file" "${extra[@]}") \
        >"$work/$placement-$lamp-$path.log" 2>&1
    if [ ! -s "$file" ]; then
        echo "FAIL: no picture for $placement, lamp $lamp, $path path"
        tail -n 5 "$work/$placement-$lamp-$path.log"
        return 1
    fi
    echo "$file"
}

for placement in start podium tv paw; do
    for lamp in narrow open; do
        fast=$(shoot "$placement" "$lamp" fast) || { FAILED=1; continue; }
        plain=$(shoot "$placement" "$lamp" plain) || { FAILED=1; continue; }
        # The largest difference of any channel of any pixel, in 0..1.
        peak=$(compare -metric PAE "$fast" "$plain" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
        differing=$(compare -metric AE -fuzz 0.8% "$fast" "$plain" null: 2>&1)
        if awk -v p="$peak" 'BEGIN { exit !(p == "" || p > 2 / 255) }'; then
            echo "FAIL: $placement, lamp $lamp: peak difference $peak, $differing pixels beyond 2/255"
            FAILED=1
        else
            echo "ok: $placement, lamp $lamp: peak difference ${peak} (${differing} pixels beyond 2/255)"
        fi
    done
done
exit $FAILED
