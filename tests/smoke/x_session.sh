# Helpers for tests that drive the real game in a virtual X server with real
# key presses. A test script starts with
#     source "$(dirname "$0")/../smoke/x_session.sh"
#     run_in_xvfb "$0" "$@"
#     open_work_folder

# run_in_xvfb SCRIPT ARGS...: runs the script again inside a virtual X server
# (1024 x 768, 24 bits) unless it already runs in one.
run_in_xvfb() {
    if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
        ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
    fi
}

# open_work_folder: a scratch folder in $work, removed when the script ends;
# FAILED starts at 0.
open_work_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    FAILED=0
}

# start_game EXECUTABLE FOLDER LOG: starts the game in FOLDER, waits for its
# loop and focuses its window. Sets GAME_PID and GAME_WINDOW.
start_game() {
    local exe=$1 folder=$2 log=$3
    (cd "$folder" && exec "$exe") >"$log" 2>&1 &
    GAME_PID=$!
    local waited=0
    until grep -q "starting game loop..." "$log"; do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            echo "FAIL: $exe ended before its loop"; cat "$log"; return 1
        fi
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 300 ]; then echo "FAIL: $exe did not reach its loop"; cat "$log"; return 1; fi
    done
    GAME_WINDOW=$(xdotool search --sync --name Roomdrive | head -n 1)
    xdotool windowfocus --sync "$GAME_WINDOW" 2>/dev/null || xdotool windowfocus "$GAME_WINDOW"
    sleep 0.5
}

# press KEY [TIMES]: real key presses, each given time to reach a frame.
press() {
    local key=$1 times=${2:-1} i
    for ((i = 0; i < times; i++)); do
        xdotool key --clearmodifiers "$key"
        sleep 0.15
    done
}

# quit_game LOG: Escape, then the game must end by itself with status 0.
quit_game() {
    local log=$1 waited=0
    xdotool key Escape
    while kill -0 "$GAME_PID" 2>/dev/null; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 100 ]; then echo "FAIL: the game did not end after Escape"; kill "$GAME_PID"; return 1; fi
    done
    local status=0
    wait "$GAME_PID" || status=$?
    if [ $status -ne 0 ]; then echo "FAIL: exit status $status"; cat "$log"; return 1; fi
}

# expect_line LOG TEXT [COUNT]: TEXT appears as a whole line at least COUNT times.
expect_line() {
    local log=$1 text=$2 count=${3:-1}
    local found
    found=$(grep -cxF -- "$text" "$log" || true)
    if [ "$found" -lt "$count" ]; then
        echo "FAIL: expected \"$text\" $count time(s), found $found"; FAILED=1
    fi
}

# own_display: starts a virtual X server (1024 x 768, 24 bits) on a display
# number the server picks itself, so that two runs on one machine never meet,
# and exports DISPLAY. Needs $work (open_work_folder); the server ends with
# the script.
own_display() {
    local numbered=$work/display waited=0
    : >"$numbered"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numbered" >/dev/null 2>&1 &
    OWN_XVFB_PID=$!
    trap 'kill "$OWN_XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
    until [ -s "$numbered" ]; do
        sleep 0.1; waited=$((waited + 1))
        if [ $waited -gt 600 ]; then echo "FAIL: the virtual X server did not start"; return 1; fi
    done
    export DISPLAY=":$(head -n 1 "$numbered")"
}
