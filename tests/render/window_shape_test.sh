#!/usr/bin/env bash
# The game in windows that are not 4:3: 1600 x 900, 2560 x 1080 and
# 768 x 1024 against the 1024 x 768 it opens at.
#  - The 2-D layer (drawn alone by HUD_LAYOUT_GAME, one picture per HUD state):
#    every piece keeps the proportions it has at 4:3 and stays pinned where
#    it belongs (the heart monitor in the lower right corner, the score and
#    the carried notes in the lower left, the frame counter in the upper
#    left, the close-ups, the help and the end screens in the middle).
#  - The 3-D view of the real game (RESIZE_GAME), its window resized: it
#    fills the window (no clear colour), and the middle of a wide window (or
#    the middle band of a tall one) shows the 4:3 view unstretched, nothing
#    of it cut off.
#  - The fullscreen build (FULLSCREEN_GAME) on a wide desktop, the same.
# usage: window_shape_test.sh HUD_LAYOUT_GAME RESIZE_GAME FULLSCREEN_GAME DATA_FOLDER SHOTS_FOLDER
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
source "$(dirname "$0")/image_measures.sh"
open_work_folder
own_display 2600x1200x24 || exit 1
layout_game=$1 game=$2 fullscreen_game=$3 shots=$5
rm -rf "$shots"
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
export ALSOFT_DRIVERS=null
few_drawing_threads
data_without_film "$4"

sizes="1600x900 2560x1080 768x1024"

# ---- The 2-D layer ----------------------------------------------------------
for size in 1024x768 $sizes; do
    mkdir -p "$shots/hud-$size"
    if ! (cd "$data" && "$layout_game" "${size%x*}" "${size#*x}" "$shots/hud-$size") >"$work/hud-$size.log" 2>&1 \
        || ! grep -qxF "window ${size/x/ x }" "$work/hud-$size.log"; then
        echo "FAIL: no 2-D layer pictures at $size"; tail -n 5 "$work/hud-$size.log"; FAILED=1
    fi
done

# scale W H: how the 4:3 layout is narrowed (x) or lowered (y) in this window.
scale() {
    awk -v w="$1" -v h="$2" 'BEGIN { a = (h * 4) / (w * 3); printf "%.6f %.6f\n", (a < 1 ? a : 1), (a > 1 ? 1 / a : 1) }'
}

# box SIZE PICTURE BASE AX AY U0 U1 V0 V1: the box (x0 y0 x1 y1, pixels,
# y downwards) of what PICTURE shows (beyond BASE, when given) inside the
# region U0..U1, V0..V1 of the 4:3 layout (v upwards) pinned at AX, AY.
box() {
    local size=$1 picture=$2 base=$3 ax=$4 ay=$5 w=${1%x*} h=${1#*x} region
    region=$(awk -v w="$w" -v h="$h" -v s="$(scale "$w" "$h")" -v ax="$ax" -v ay="$ay" \
        -v u0="$6" -v u1="$7" -v v0="$8" -v v1="$9" 'BEGIN {
            split(s, k, " ")
            x0 = (ax + (u0 - ax) * k[1]) * w; x1 = (ax + (u1 - ax) * k[1]) * w
            top = (1 - (ay + (v1 - ay) * k[2])) * h; bottom = (1 - (ay + (v0 - ay) * k[2])) * h
            printf "%dx%d+%d+%d\n", x1 - x0, bottom - top, x0, top }')
    local source=$shots/hud-$size/$picture.png
    if [ -n "$base" ]; then
        convert "$source" "$shots/hud-$size/$base.png" -compose difference -composite "$work/difference.png"
        source=$work/difference.png
    fi
    local trim
    trim=$(convert "$source" -crop "$region" +repage -colorspace gray -threshold 6% -format "%@" info:)
    awk -v t="$trim" -v r="$region" 'BEGIN {
        split(t, a, /[x+]/); split(r, b, /[x+]/)
        if (a[1] + 0 <= 1 || a[2] + 0 <= 1) { print "none"; exit }
        printf "%d %d %d %d\n", b[3] + a[3], b[4] + a[4], b[3] + a[3] + a[1], b[4] + a[4] + a[2] }'
}

# piece NAME PICTURE BASE AX AY U0 U1 V0 V1: the piece's box in every window
# against its box at 4:3 moved by the layout's rule.
piece() {
    local name=$1 reference size
    reference=$(box 1024x768 "${@:2}")
    if [ "$reference" = none ]; then echo "FAIL: $name: nothing drawn at 1024x768"; FAILED=1; return; fi
    for size in $sizes; do
        local found
        found=$(box "$size" "${@:2}")
        local verdict
        verdict=$(awk -v ref="$reference" -v got="$found" -v w="${size%x*}" -v h="${size#*x}" \
            -v s="$(scale "${size%x*}" "${size#*x}")" -v ax="$4" -v ay="$5" 'BEGIN {
            if (got == "none") { print "FAIL nothing drawn"; exit }
            split(ref, r, " "); split(got, g, " "); split(s, k, " ")
            # The reference box in the layout (v upwards), pinned and scaled.
            ex0 = (ax + (r[1] / 1024 - ax) * k[1]) * w; ex1 = (ax + (r[3] / 1024 - ax) * k[1]) * w
            ey0 = (1 - (ay + ((1 - r[2] / 768) - ay) * k[2])) * h; ey1 = (1 - (ay + ((1 - r[4] / 768) - ay) * k[2])) * h
            tx = 3 + 0.005 * (ex1 - ex0); ty = 3 + 0.005 * (ey1 - ey0)
            bad = (g[1] - ex0 > tx || ex0 - g[1] > tx || g[3] - ex1 > tx || ex1 - g[3] > tx \
                || g[2] - ey0 > ty || ey0 - g[2] > ty || g[4] - ey1 > ty || ey1 - g[4] > ty)
            printf "%s x %d..%d y %d..%d (expected x %.0f..%.0f y %.0f..%.0f, %.2f wide per high, at 4:3 %.2f)\n",
                bad ? "FAIL" : "ok", g[1], g[3], g[2], g[4], ex0, ex1, ey0, ey1,
                (g[3] - g[1]) / (g[4] - g[2]), (r[3] - r[1]) / (r[4] - r[2]) }')
        echo "${verdict%% *}: $name at $size: ${verdict#* }"
        [ "${verdict%% *}" = ok ] || FAILED=1
    done
}

piece "heart monitor" monitor-score "" 1 0 0.8 1 0 0.2
piece "score" monitor-score "" 0 0 0 0.3 0 0.1
piece "carried letter and number" items "" 0 0 0 0.3 0.075 0.25
piece "frame counter" items "" 0 1 0 0.2 0.9 1
piece "help screen" help monitor-score 0.5 0.5 0 1 0.08 1
piece "radio close-up" radio monitor-score 0.5 0.5 0 1 0.12 1
piece "record close-up" record monitor-score 0.5 0.5 0 1 0.12 1
# Clear of the score and the heart monitor, which an end screen dims.
for screen in 1 2 3 4; do piece "end screen $screen" "end-$screen" monitor-score 0.5 0.5 0.15 0.85 0.08 1; done

# ---- The 3-D view of the real game ------------------------------------------
log=$work/game.log
start_game "$game" "$data" "$log" || exit 1
wait_for_line "$log" "frame size 1024 x 768" || exit 1
# The menu closed, so that the view is the room and the car alone.
press Tab
sleep 2

# shoot W H: the window's picture at that size.
shoot() {
    local width=$1 height=$2
    resize_window "$width" "$height" || return 1
    wait_for_line "$log" "frame size $width x $height" || return 1
    sleep 2
    import -window root -crop "${width}x${height}+${WINDOW_X}+${WINDOW_Y}" +repage "$shots/view-${width}x${height}.png"
}

# check_view PICTURE WHAT: the picture fills the window, and its 4:3 middle
# (of a wide window; the middle band of a tall one) shows the 4:3 window's
# view, both brought to one small size and compared above the bottom tenth
# (the score and the heart monitor move to the window's corners).
check_view() {
    local shot=$1 what=$2 size width height
    size=$(identify -format "%wx%h" "$shot")
    width=${size%x*} height=${size#*x}
    local grey
    grey=$(fraction_near "$shot" "${size}+0+0" "rgb(26,26,26)" "1%")
    if awk -v f="$grey" 'BEGIN { exit !(f > 0.01) }'; then
        echo "FAIL: $what: $grey of the window shows the clear colour"; FAILED=1
    fi
    read -r cw ch cx cy < <(awk -v w="$width" -v h="$height" 'BEGIN {
        if (h * 4 < w * 3) { cw = int(h * 4 / 3 + 0.5); ch = h } else { cw = w; ch = int(w * 3 / 4 + 0.5) }
        printf "%d %d %d %d\n", cw, ch, int((w - cw) / 2), int((h - ch) / 2) }')
    convert "$shot" -crop "${cw}x${ch}+${cx}+${cy}" +repage -resize 256x192! -crop 256x170+0+0 +repage "$work/middle.png"
    convert "$shots/view-1024x768.png" -resize 256x192! -crop 256x170+0+0 +repage "$work/reference.png"
    # Each channel's mean difference, in 0..1; a view zoomed, cut or
    # stretched differs by several times more than one merely resampled.
    local difference
    difference=$(compare -metric MAE "$work/middle.png" "$work/reference.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    if awk -v d="$difference" 'BEGIN { exit !(d == "" || d > 0.02) }'; then
        echo "FAIL: $what: its 4:3 middle differs from the 4:3 window's view by $difference"; FAILED=1
    else
        echo "ok: $what fills the window ($grey clear colour); its 4:3 middle differs from the 4:3 view by $difference"
    fi
}

shoot 1024 768 || FAILED=1
for size in $sizes; do
    shoot "${size%x*}" "${size#*x}" || { FAILED=1; continue; }
    check_view "$shots/view-$size.png" "view at $size"
done
quit_game "$log" || FAILED=1

# The fullscreen build on this wide desktop: the same view, at the desktop's size.
log=$work/fullscreen.log
start_game "$fullscreen_game" "$data" "$log" || exit 1
press Tab
sleep 2
desktop=$(xdotool getdisplaygeometry | tr " " x)
import -window root "$shots/fullscreen-$desktop.png"
check_view "$shots/fullscreen-$desktop.png" "fullscreen build on a $desktop desktop"
quit_game "$log" || FAILED=1
exit $FAILED
