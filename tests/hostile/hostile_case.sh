#!/usr/bin/env bash
# One hostile case against the real game: real files in a scratch copy of the
# data folder (symbolic links to the data, with the files of the case put in
# their place), its own virtual X server, real signals, a real server killed.
# Judged by outcome only: the loop reached or the refusal printed, nothing
# hung (each wait has a deadline), the peak memory (VmHWM) under the case's
# limit, the sound device closed (no "device not closed" from OpenAL), and the
# exit status the way out calls for.
#
#     hostile_case.sh GAME DATA CASE          (CASE=list prints the cases)
#
# Prints "outcome: ..." (what happened) and "ok" or "FAIL: ..." (against what
# should); the status is 0 for ok. A game growing past MEMORY_KILL_MB (default
# 3000) is killed at once, so that an old build cannot take the machine.
# KEEP_LOGS=FOLDER keeps the game's console there (CASE.out, CASE.err).
set -u
game=$(realpath "$1") data=$(realpath "$2") case=$3
cases="fifo_level fifo_model fifo_texture fifo_collision fifo_sound fifo_film short_texture_many_entries
rle_textures_huge many_level_entries truncated_texture tiny_texture_4097 pipe_closes resize_huge x_server_killed
window_killed sigterm sigint sighup cr_line_ends name_leaves_folder control_bytes_in_names"
if [ "$case" = list ]; then echo $cases; exit 0; fi

work=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
cleanup() {
    [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null
    if [ -n "${KEEP_LOGS:-}" ]; then
        mkdir -p "$KEEP_LOGS"; cp "$log" "$KEEP_LOGS/$case.out" 2>/dev/null; cp "$err" "$KEEP_LOGS/$case.err" 2>/dev/null
    fi
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
killAt=$((${MEMORY_KILL_MB:-3000} * 1024))
folder=$work/data
log=$work/out.log
err=$work/err.log
OUTCOME=()
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }
note() { OUTCOME+=("$*"); }

# --- the scratch data folder ------------------------------------------------
# Folders copied, files linked; a case removes a link before putting its own
# file there, so nothing is ever written through to the data.
copy_data() {
    (cd "$data" && find . -path ./video -prune -o -type d -print) | while read -r d; do mkdir -p "$folder/$d"; done
    (cd "$data" && find . -path ./video -prune -o -type f -print) | while read -r f; do ln -s "$data/$f" "$folder/$f"; done
}
own() { rm -f "$folder/$1"; mkdir -p "$(dirname "$folder/$1")"; }  # PATH: the case's own file from here on

# A small level of a few real entries, so that a case costs a fraction of the
# whole room's start; ENTRY MODEL TEXTURE writes one entry.
entry() { printf '#GameObject\n%s\n%s\n1\n0\n0\n0\n0\n' "$1" "$2"; }
small_level() {
    own levels/Level.txt
    { entry room/floor.obj obj_textures/room_floor.tga; entry room/podium.obj obj_textures/room_podium.tga; } \
        >"$folder/levels/Level.txt"
}

# A 32-bit RLE TGA of WIDTH x HEIGHT in repeat packets of 128 pixels.
rle_tga() {
    python3 - "$@" <<'EOF'
import struct, sys
w, h, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
with open(out, 'wb') as f:
    f.write(struct.pack('<BBBHHBHHHHBB', 0, 0, 10, 0, 0, 0, 0, 0, w, h, 32, 8))
    f.write(b'\xff\x40\x80\xc0\xff' * ((w * h + 127) // 128))
EOF
}
# A TGA header claiming WIDTH x HEIGHT (24-bit, uncompressed), padded to 100 bytes.
short_tga() {
    python3 -c "import struct,sys; d=struct.pack('<BBBHHBHHHHBB',0,0,2,0,0,0,0,0,$1,$2,24,0); open(sys.argv[1],'wb').write(d+b'\x55'*(100-len(d)))" "$3"
}

# --- the game -----------------------------------------------------------------
screen_width=1024 screen_height=768  # the virtual X server's screen
start_x() {
    local numbered=$work/display waited=0
    : >"$numbered"
    Xvfb -displayfd 3 -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp -noreset 3>"$numbered" >/dev/null 2>&1 &
    XVFB_PID=$!
    until [ -s "$numbered" ]; do
        sleep 0.1; waited=$((waited + 1))
        [ $waited -gt 600 ] && { echo "FAIL: no virtual X server"; exit 1; }
    done
    export DISPLAY=":$(head -n 1 "$numbered")"
}

PEAK_KB=0
# Peak memory so far; kills the game past the limit.
watch_memory() {
    local hwm
    hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$GAME_PID/status" 2>/dev/null)
    [ -n "$hwm" ] && [ "$hwm" -gt "$PEAK_KB" ] && PEAK_KB=$hwm
    if [ "$PEAK_KB" -gt "$killAt" ]; then
        kill -9 "$GAME_PID" 2>/dev/null
        note "memory past $((killAt / 1024)) MB: killed"
        return 1
    fi
    return 0
}

start_game() {  # the game in the scratch folder, its console in $log (or piped: start_game_piped)
    (cd "$folder" && exec env ALSOFT_DRIVERS=null "$game") >"$log" 2>"$err" &
    GAME_PID=$!
}

# Until the game's loop runs (the line on its console, or with PIPED its
# window), SECONDS at most. Sets LOOP=1 when reached.
LOOP=0
wait_for_loop() {
    local seconds=$1 piped=${2:-} waited=0
    LOOP=0
    while [ $waited -lt $((seconds * 10)) ]; do
        watch_memory || return 1
        if [ -z "$piped" ]; then
            grep -q "starting game loop..." "$log" && { LOOP=1; return 0; }
        else
            xdotool search --name Roomdrive >/dev/null 2>&1 && { sleep 1; LOOP=1; return 0; }
        fi
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        sleep 0.1; waited=$((waited + 1))
    done
    note "hung: no loop after $seconds s"
    return 1
}

STATUS=""
# Until the game has ended by itself, SECONDS at most; sets STATUS.
wait_for_end() {
    local seconds=$1 waited=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        watch_memory || break
        sleep 0.1; waited=$((waited + 1))
        if [ $waited -gt $((seconds * 10)) ]; then
            note "hung: did not end within $seconds s"
            kill -9 "$GAME_PID" 2>/dev/null
            break
        fi
    done
    STATUS=0
    wait "$GAME_PID" 2>/dev/null || STATUS=$?
    GAME_PID=""
}

quit_with_escape() {
    local window
    window=$(xdotool search --name Roomdrive 2>/dev/null | head -n 1)
    [ -n "$window" ] && xdotool windowfocus "$window" 2>/dev/null
    xdotool keydown Escape 2>/dev/null
    wait_for_end 60
    xdotool keyup Escape 2>/dev/null
}

# The common judgement of a case that should reach the loop and end by Escape.
run_to_loop_and_quit() {
    local seconds=${1:-60}
    start_game
    if wait_for_loop "$seconds"; then note "loop reached"; else [ "$LOOP" = 1 ] || note "no loop"; fi
    if kill -0 "$GAME_PID" 2>/dev/null; then quit_with_escape; else wait_for_end 1; fi
    note "status $STATUS"
}

expect_loop() { [ "$LOOP" = 1 ] || fail "the game loop was not reached"; }
expect_status() { [ "$STATUS" = "$1" ] || fail "exit status $STATUS, expected $1"; }
expect_line() {  # TEXT: a whole console line
    if grep -qxF -- "$1" "$log"; then note "\"$1\""; else fail "no line \"$1\""; fi
}
expect_line_after() {  # FIRST SECOND: SECOND is the line right after FIRST
    if grep -A1 -xF -- "$1" "$log" | tail -n 1 | grep -qxF -- "$2"; then note "\"$2\" after \"$1\""
    else fail "no \"$2\" right after \"$1\""; fi
}
expect_memory_under() {  # MB
    note "peak $((PEAK_KB / 1024)) MB"
    [ "$PEAK_KB" -le $(($1 * 1024)) ] || fail "peak memory $((PEAK_KB / 1024)) MB over $1 MB"
}
expect_device_closed() {
    if grep -q "device not closed" "$log" "$err"; then note "sound device left open"; fail "the sound device was left open"
    else note "device closed"; fi
}

copy_data
start_x

case $case in
fifo_level)
    own levels/Level.txt; mkfifo "$folder/levels/Level.txt"
    run_to_loop_and_quit 30; expect_loop; expect_status 0; expect_line "Can not open level file"; expect_device_closed ;;
fifo_model)
    small_level; own models/room/podium.obj; mkfifo "$folder/models/room/podium.obj"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    expect_line_after "loading model: room/podium.obj" "Can not open model file"; expect_device_closed ;;
fifo_texture)
    small_level; own models/obj_textures/room_podium.tga; mkfifo "$folder/models/obj_textures/room_podium.tga"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    expect_line_after "loading texture1: models/obj_textures/room_podium.tga" "Error reading texture."; expect_device_closed ;;
fifo_collision)
    small_level
    mesh=$(cd "$folder/models/collision" && ls *.obj | head -n 1)
    own "models/collision/$mesh"; mkfifo "$folder/models/collision/$mesh"
    run_to_loop_and_quit 30; expect_loop; expect_status 0; expect_line "Can not open model file"; expect_device_closed ;;
fifo_sound)
    small_level; own sound/car_idle1.wav; mkfifo "$folder/sound/car_idle1.wav"
    run_to_loop_and_quit 30; expect_loop; expect_status 0; expect_line "error loading sounds"; expect_device_closed ;;
fifo_film)
    small_level; mkdir -p "$folder/video"; mkfifo "$folder/video/fullVideo_r.AVI"
    run_to_loop_and_quit 30; expect_loop; expect_status 0; expect_line "Couldn't load video."; expect_device_closed ;;
short_texture_many_entries)
    # 60 entries naming one 100-byte file that claims 4096 x 8192.
    own levels/Level.txt; own models/hostile/short.tga; short_tga 4096 8192 "$folder/models/hostile/short.tga"
    for i in $(seq 60); do entry room/podium.obj hostile/short.tga; done >"$folder/levels/Level.txt"
    run_to_loop_and_quit 60; expect_loop; expect_status 0
    expect_line_after "loading texture59: models/hostile/short.tga" "Error reading texture."
    expect_memory_under 1500; expect_device_closed ;;
rle_textures_huge)
    # Every texture of the room a 1.3 MB RLE file that decodes to 8192 x 4096.
    mkdir -p "$work/big"; rle_tga 8192 4096 "$work/big/big.tga"
    (cd "$data/models" && find . -name '*.tga') | while read -r t; do own "models/$t"; ln "$work/big/big.tga" "$folder/models/$t"; done
    run_to_loop_and_quit 120; expect_loop; expect_status 0
    expect_line "Texture memory budget of 1024 MB used up: texture left out."
    expect_memory_under 2600; expect_device_closed ;;
many_level_entries)
    # 100,000 entries of a one-triangle model and a 16 x 16 texture: 10 MB of text.
    own levels/Level.txt; own models/hostile/small.tga; rle_tga 16 16 "$folder/models/hostile/small.tga"
    own models/hostile/tri.obj
    printf 'v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvn 0 0 1\nf 1/1/1 2/1/1 3/1/1\n' >"$folder/models/hostile/tri.obj"
    python3 -c "
import sys
e='#GameObject\nhostile/tri.obj\nhostile/small.tga\n1\n0\n0\n0\n0\n'
sys.stdout.write(e*100000)" >"$folder/levels/Level.txt"
    run_to_loop_and_quit 120; expect_loop; expect_status 0
    expect_line "Level file: more than 4096 entries, the rest are left out."
    expect_memory_under 1000; expect_device_closed ;;
truncated_texture)
    small_level; own models/obj_textures/room_podium.tga
    size=$(stat -L -c %s "$data/models/obj_textures/room_podium.tga")
    head -c $((size / 2)) "$data/models/obj_textures/room_podium.tga" >"$folder/models/obj_textures/room_podium.tga"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    expect_line_after "loading texture1: models/obj_textures/room_podium.tga" "Error reading texture."; expect_device_closed ;;
tiny_texture_4097)
    small_level; own models/obj_textures/room_podium.tga; short_tga 4097 4097 "$folder/models/obj_textures/room_podium.tga"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    expect_line_after "loading texture1: models/obj_textures/room_podium.tga" "Error reading texture."
    expect_memory_under 1000; expect_device_closed ;;
pipe_closes)
    # The console into `head -n 5`, which leaves after five lines.
    small_level
    (cd "$folder" && exec env ALSOFT_DRIVERS=null "$game") 2>"$err" > >(head -n 5 >"$log") &
    GAME_PID=$!
    if wait_for_loop 30 piped; then note "window open, game alive"; fi
    sleep 1
    if kill -0 "$GAME_PID" 2>/dev/null; then note "alive after the pipe closed"; quit_with_escape
    else wait_for_end 1; note "ended early"; fi
    note "status $STATUS"
    expect_loop; expect_status 0; expect_device_closed ;;
resize_huge)
    small_level; start_game
    wait_for_loop 30 && note "loop reached"
    window=$(xdotool search --name Roomdrive 2>/dev/null | head -n 1)
    xdotool windowsize "$window" 32767 32767 2>/dev/null
    # Until the window is smaller again or the game has gone (frames of this
    # size are dear on the software renderer: no longer than needed), then a
    # few frames more.
    for i in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        watch_memory
        side=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk -F'[ x]+' '/Geometry/ {print $3}')
        [ -n "$side" ] && [ "$side" -lt 32767 ] && break
        sleep 0.1
    done
    sleep 1; watch_memory
    if kill -0 "$GAME_PID" 2>/dev/null; then
        geometry=$(xdotool getwindowgeometry "$window" 2>/dev/null | awk '/Geometry/ {print $2}')
        note "alive after the resize, window $geometry, peak $((PEAK_KB / 1024)) MB"
        # No larger than the screen: nothing beyond it can be seen, and the
        # driver's buffers for a larger window are all waste.
        case "$geometry" in
        [0-9]*x[0-9]*)
            [ "${geometry%x*}" -le $screen_width ] && [ "${geometry#*x}" -le $screen_height ] ||
                fail "window $geometry, larger than the screen" ;;
        *) fail "no window geometry" ;;
        esac
        quit_with_escape
    else wait_for_end 1; note "died"; fi
    note "status $STATUS"
    expect_loop; expect_status 0; expect_memory_under 600; expect_device_closed ;;
x_server_killed)
    small_level; start_game
    wait_for_loop 30 && note "loop reached"
    kill "$XVFB_PID"; XVFB_PID=""
    wait_for_end 30; note "status $STATUS"
    expect_loop; expect_status 1; expect_line "The connection to the X server was lost."; expect_device_closed ;;
window_killed)
    small_level; start_game
    wait_for_loop 30 && note "loop reached"
    xdotool windowkill "$(xdotool search --name Roomdrive | head -n 1)"
    wait_for_end 30; note "status $STATUS"
    expect_loop; expect_status 1; expect_line "The connection to the X server was lost."; expect_device_closed ;;
sigterm | sigint | sighup)
    small_level; start_game
    wait_for_loop 30 && note "loop reached"
    signal=$(echo "${case#sig}" | tr a-z A-Z)
    kill -s "$signal" "$GAME_PID"
    wait_for_end 30; note "status $STATUS"
    expect_loop; expect_status $((128 + $(kill -l "$signal"))); expect_line "Ending on SIG$signal."; expect_device_closed ;;
cr_line_ends)
    # The room's own level with CR line ends: every model is still read.
    own levels/Level.txt; tr '\n' '\r' <"$data/levels/Level.txt" >"$folder/levels/Level.txt"
    run_to_loop_and_quit 60; expect_loop; expect_status 0
    want=$(grep -c '^#GameObject$\|^#Transparent\|^#Pointer_' "$data/levels/Level.txt")
    got=$(grep -c '^loading texture[0-9]*: ' "$log"); got=$((got - 10))  # the ten alternatives
    note "$got of $want entries"
    [ "$got" = "$want" ] || fail "$got level textures loaded, expected $want" ;;
name_leaves_folder)
    own levels/Level.txt
    { entry room/floor.obj obj_textures/room_floor.tga; entry ../../../../../../../etc/passwd ../../../../../../etc/passwd
      entry /etc/passwd /etc/passwd; } >"$folder/levels/Level.txt"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    expect_line_after "loading model: ../../../../../../../etc/passwd" "Can not open model file"
    expect_line_after "loading model: /etc/passwd" "Can not open model file"
    expect_line_after "loading texture1: models/../../../../../../etc/passwd" "Error reading texture."
    expect_line_after "loading texture2: models//etc/passwd" "Error reading texture." ;;
control_bytes_in_names)
    own levels/Level.txt
    { entry room/floor.obj obj_textures/room_floor.tga; entry $'room/\e[2J\e]0;owned\a.obj' $'obj_textures/\e[31mred.tga'; } \
        >"$folder/levels/Level.txt"
    run_to_loop_and_quit 30; expect_loop; expect_status 0
    if LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$log"; then note "raw control bytes on the console"; fail "raw control bytes on the console"
    else note "no raw control bytes"; fi
    expect_line 'loading model: room/\x1b[2J\x1b]0;owned\x07.obj' ;;
*) echo "unknown case $case (cases: $cases)"; exit 2 ;;
esac

( IFS=';'; echo "outcome: ${OUTCOME[*]}" )
if [ "$FAILED" = 0 ]; then echo ok; else echo "--- console"; tail -n 40 "$log"; echo "--- errors"; tail -n 20 "$err"; fi
exit "$FAILED"
