#!/usr/bin/env bash
# Screenshots of the real game in a virtual X server (Mesa's software OpenGL),
# in a small fixture world of our own, checked with region colour statistics
# and differences between two shots rather than exact pictures.
# usage: screenshot_test.sh BUILD_FOLDER RENDER_FIXTURE LAMP_OPEN_GAME
set -u
source "$(dirname "$0")/../smoke/x_session.sh"
run_in_xvfb "$0" "$@"
build=$(cd "$1" && pwd)
fixture_tool=$2
lamp_game=$3
source "$(dirname "$0")/image_measures.sh"

open_work_folder
shots=$build/render_screenshots
mkdir -p "$shots"

"$fixture_tool" "$work/world" || { echo "FAIL: fixture"; exit 1; }

# wait_line LOG PATTERN: until a line matching PATTERN (grep -E) appears.
wait_line() {
    local log=$1 pattern=$2 waited=0
    until grep -qE -- "$pattern" "$log"; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 1500 ]; then echo "FAIL: no line /$pattern/ in $log"; cat "$log"; return 1; fi
    done
}

# The first frames are slow while the software renderer builds its shaders;
# the first frame-rate line (after twenty frames) says the game is drawing.
wait_for_frames() { wait_line "$1" "^FPS: "; sleep 1; }

# wait_for_calibration LOG N: until the game has printed N frame-rate lines
# (every F6 or F7 press starts a new calibration).
wait_for_calibration() {
    local log=$1 count=$2 waited=0
    until [ "$(grep -c '^FPS: ' "$log")" -ge "$count" ]; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 1500 ]; then echo "FAIL: no frame-rate line $count"; cat "$log"; return 1; fi
    done
    sleep 1
}

shoot() { import -window root "$shots/$1.png"; }

# Escape is polled once per frame: held until the game has ended, however slow
# its frames (the limit only ends a hung run).
hold_escape_and_wait() {
    local log=$1 waited=0
    xdotool keydown Escape
    while kill -0 "$GAME_PID" 2>/dev/null; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 1500 ]; then
            xdotool keyup Escape; echo "FAIL: the game did not end after Escape"; kill "$GAME_PID"; return 1
        fi
    done
    xdotool keyup Escape 2>/dev/null
    local status=0
    wait "$GAME_PID" || status=$?
    if [ $status -ne 0 ]; then echo "FAIL: exit status $status"; cat "$log"; FAILED=1; fi
}

# --- The loading picture. It is up while the level loads; the level here has
# three hundred more entries, each uploading a 512 x 512 texture of its own,
# and the game is stopped at its first texture line, so the shot meets the
# picture however fast or slow the machine. (The readers take no named pipe,
# which would have held the start-up for as long as we liked.)
cp -r "$work/world" "$work/loading"
python3 -c "import sys; sys.stdout.buffer.write(bytes([0,0,2,0,0,0,0,0,0,0,0,0,0,2,0,2,24,0]) + bytes([90,120,150]) * (512 * 512))" \
    >"$work/loading/models/obj_textures/loading_weight.tga"
for ((i = 0; i < 300; i++)); do
    printf '#GameObject\nfixture/marker.obj\nobj_textures/loading_weight.tga\n1\n0\n0\n-500\n0\n'
done >>"$work/loading/levels/Level.txt"
log=$work/loading.log
(cd "$work/loading" && exec "$build/game") >"$log" 2>&1 &
GAME_PID=$!
waited=0
until grep -q "^loading texture" "$log"; do
    kill -0 "$GAME_PID" 2>/dev/null || { echo "FAIL: the game ended before loading its textures"; cat "$log"; exit 1; }
    sleep 0.01; waited=$((waited + 1))
    [ $waited -gt 30000 ] && { echo "FAIL: no texture loading"; kill "$GAME_PID"; exit 1; }
done
kill -STOP "$GAME_PID"
grep -q "starting game loop" "$log" && { echo "FAIL: the level loaded before the game could be stopped"; FAILED=1; }
shoot loading
kill -CONT "$GAME_PID"
wait_line "$log" "starting game loop" || exit 1
wait_for_window "$GAME_PID" || exit 1
hold_escape_and_wait "$log" || exit 1

img=$shots/loading.png
# Four quadrants of the picture in their places, up to the window's edges.
expect_at_least "loading: top left"     "$(fraction_near "$img" 492x364+10+10 'rgb(220,30,30)' 8%)" 0.97
expect_at_least "loading: top right"    "$(fraction_near "$img" 492x364+522+10 'rgb(30,200,30)' 8%)" 0.97
expect_at_least "loading: bottom left"  "$(fraction_near "$img" 492x364+10+394 'rgb(30,30,220)' 8%)" 0.97
expect_at_least "loading: bottom right" "$(fraction_near "$img" 492x364+522+394 'rgb(230,220,30)' 8%)" 0.97
# The outermost pixels blend with the opposite side (the texture repeats), so
# the edges are checked a few pixels in, and the border for not being empty.
expect_at_least "loading: left edge"    "$(fraction_near "$img" 4x300+8+30 'rgb(220,30,30)' 8%)" 0.97
expect_at_least "loading: right edge"   "$(fraction_near "$img" 4x300+1012+430 'rgb(230,220,30)' 8%)" 0.97
expect_at_least "loading: no black border" "$(fraction_where "$img" 1024x768+0+0 'r+g+b>0.6')" 0.999

# --- The game in the fixture world: menu, scene, wireframe, volumes, end screen.
log=$work/game.log
start_game "$build/game" "$work/world" "$log" || exit 1
wait_for_frames "$log" || exit 1
shoot menu
press Tab; sleep 1.5; shoot game
press Tab; sleep 1.5; shoot menu_again
press Tab; sleep 1
press F3; sleep 1.5; shoot wireframe
press F3; sleep 1
press v; sleep 1.5; shoot volumes
press v; sleep 1.5; shoot game_again
press F6; wait_for_calibration "$log" 2 || exit 1; shoot path_buffer_objects
press F6; wait_for_calibration "$log" 3 || exit 1
press F7; wait_for_calibration "$log" 4 || exit 1; shoot path_display_list
press F7; wait_for_calibration "$log" 5 || exit 1
press o; sleep 1.5; shoot end_screen
hold_escape_and_wait "$log" || exit 1
if grep -q "Open GL Error" "$log"; then echo "FAIL: OpenGL errors"; grep "Open GL Error" "$log" | sort | uniq -c; FAILED=1; fi

game=$shots/game.png
# The car in the middle, nothing of it at the sides.
red='r>2*g && r>2*b && r>0.25'
expect_at_least "game: car body in the middle"   "$(fraction_where "$game" 220x280+400+480 "$red")" 0.5
expect_at_most  "game: no car on the left"       "$(fraction_where "$game" 300x280+0+480 "$red")" 0.02
expect_at_most  "game: no car on the right"      "$(fraction_where "$game" 280x200+724+480 "$red")" 0.02
# The room around it: the tall blue box on the left, the wide green one on the right, the floor below.
expect_at_least "game: blue box on the left"     "$(fraction_where "$game" 120x250+20+160 'b>r+0.05 && b>g+0.05')" 0.6
expect_at_least "game: green box on the right"   "$(fraction_where "$game" 240x80+710+300 'g>r+0.1 && g>b+0.1')" 0.6
expect_at_most  "game: floor covers the bottom"  "$(fraction_near "$game" 250x200+100+500 'rgb(25,25,25)' 3%)" 0.02
expect_at_least "game: floor is a checker"       "$(deviation "$game" 250x200+100+500)" 0.03
expect_at_least "game: empty room above"         "$(fraction_near "$game" 700x80+300+20 'rgb(25,25,25)' 3%)" 0.95

# The mission menu: shown at the start, closed and opened again with Tab.
expect_at_least "menu: Tab closes it"            "$(fraction_differing "$shots/menu.png" "$game" 600x370+45+40 4%)" 0.6
expect_at_most  "menu: the scene stays"          "$(fraction_differing "$shots/menu.png" "$game" 300x260+700+420 4%)" 0.02
expect_at_most  "menu: Tab opens it again"       "$(fraction_differing "$shots/menu.png" "$shots/menu_again.png" 600x370+45+40 4%)" 0.05

# F3: polygons become lines on the clear colour.
wire=$shots/wireframe.png
expect_at_least "wireframe: floor is background" "$(fraction_near "$wire" 250x200+100+500 'rgb(25,25,25)' 3%)" 0.8
expect_at_least "wireframe: lines are drawn"     "$(fraction_where "$wire" 1024x600+0+100 'abs(r-0.1)>0.05 || abs(g-0.1)>0.05')" 0.005
expect_at_most  "wireframe: but not filled"      "$(fraction_where "$wire" 1024x600+0+100 'abs(r-0.1)>0.05 || abs(g-0.1)>0.05')" 0.3

# V: the shadow volumes as grey (0.4) lines over the picture.
changed_grey=$(fraction_changed_to "$shots/game_again.png" "$shots/volumes.png" 1024x768+0+0 'rgb(102,102,102)' 5%)
expect_at_least "volumes: grey lines appear"     "$changed_grey" 0.0005
expect_at_most  "volumes: only lines"            "$changed_grey" 0.2
expect_at_most  "volumes: gone again with V"     "$(fraction_differing "$game" "$shots/game_again.png" 1024x680+0+0 4%)" 0.02

# F6 and F7: buffer objects and the display list draw the same picture as the
# vertex arrays (the heart monitor, which scrolls, is left out).
expect_at_most  "buffer objects draw the same"   "$(fraction_differing "$game" "$shots/path_buffer_objects.png" 1024x680+0+0 4%)" 0.01
expect_at_most  "display list draws the same"    "$(fraction_differing "$game" "$shots/path_display_list.png" 1024x680+0+0 4%)" 0.01

# O: the first end screen over the whole window.
expect_at_least "end screen fills the window"    "$(fraction_near "$shots/end_screen.png" 1024x768+0+0 'rgb(200,40,160)' 6%)" 0.97

# --- The car's shadow with the lamp wide open: against the same world without
# a shadow caster, the floor beside the car turns darker, elsewhere nothing changes.
cp -r "$work/world" "$work/no_caster"
rm "$work/no_caster/models/beetle/beetle_shadowCaster.obj"
for folder in world no_caster; do
    log=$work/lamp_$folder.log
    start_game "$lamp_game" "$work/$folder" "$log" || exit 1
    wait_for_frames "$log" || exit 1
    press Tab; sleep 1.5
    shoot "shadow_$folder"
    hold_escape_and_wait "$log" || exit 1
done
lit=$shots/shadow_no_caster.png
shadowed=$shots/shadow_world.png
expect_at_least "shadow: floor beside the car darkens" "$(fraction_darker "$shadowed" "$lit" 200x130+640+630 0.1)" 0.5
expect_at_most  "shadow: floor far left unchanged"     "$(fraction_darker "$shadowed" "$lit" 250x150+20+600 0.05)" 0.01
expect_at_most  "shadow: the room behind unchanged"    "$(fraction_darker "$shadowed" "$lit" 1024x250+0+40 0.05)" 0.01

if [ $FAILED -ne 0 ]; then
    echo "screenshots kept in $shots"
    exit 1
fi
echo "screenshot test passed (shots in $shots)"
