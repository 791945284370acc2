# Helpers for tests that drive the real game in a virtual X server with real
# key presses. A test script starts with
#     source "$(dirname "$0")/../smoke/x_session.sh"
#     run_in_xvfb "$0" "$@"
#     open_work_folder

# run_in_xvfb SCRIPT ARGS...: runs the script again inside a virtual X server
# of its own (1024 x 768, 24 bits, see with_display.sh) unless it already runs
# in one. The server picks its display number itself: xvfb-run -a guesses a
# free one and loses the race when another server starts at the same moment.
run_in_xvfb() {
    if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
        exec "$(dirname "${BASH_SOURCE[0]}")/with_display.sh" "$@"
    fi
}

# open_work_folder: a scratch folder in $work, removed when the script ends;
# FAILED starts at 0.
open_work_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    FAILED=0
}

# wait_for_window PID: until the game's window exists (sets GAME_WINDOW);
# fails if the game ends first or after five minutes without one. A plain
# `xdotool search --sync` would wait for ever on a game that has died.
wait_for_window() {
    local pid=$1 waited=0
    GAME_WINDOW=""
    until [ -n "$GAME_WINDOW" ]; do
        GAME_WINDOW=$(xdotool search --name Roomdrive 2>/dev/null | head -n 1)
        [ -n "$GAME_WINDOW" ] && return 0
        kill -0 "$pid" 2>/dev/null || { echo "FAIL: the game ended before its window opened"; return 1; }
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 1500 ]; then echo "FAIL: no game window after five minutes"; return 1; fi
    done
}

# start_game EXECUTABLE FOLDER LOG: starts the game in FOLDER, waits for its
# loop and focuses its window. Sets GAME_PID and GAME_WINDOW. What counts is
# that the loop starts and the game is alive; the five-minute limit only ends
# a hung run (a loaded machine takes tens of seconds).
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
        if [ $waited -gt 1500 ]; then echo "FAIL: $exe did not reach its loop"; cat "$log"; kill "$GAME_PID"; return 1; fi
    done
    wait_for_window "$GAME_PID" || { cat "$log"; return 1; }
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

# quit_game LOG: Escape, then the game must end by itself with status 0 (given
# minutes: a loaded machine may take long over the frame with the key). The
# game polls Escape once per frame, so the key is held until it has ended: a
# short press can fall between two polls of a slow frame.
quit_game() {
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

# own_display [SCREEN]: starts a virtual X server (SCREEN as WxHxD, default
# 1024x768x24) on a display number the server picks itself, so that two runs
# on one machine never meet, and exports DISPLAY. Needs $work
# (open_work_folder); the server ends with the script.
own_display() {
    local numbered=$work/display waited=0 screen=${1:-1024x768x24}
    : >"$numbered"
    # -noreset: by default the server starts itself over whenever its last
    # client leaves (the intro film closing before the game's window opens,
    # one screen dump ending before the next), and a client connecting just
    # then is refused: "Failed to open display".
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$numbered" >/dev/null 2>&1 &
    OWN_XVFB_PID=$!
    trap 'kill "$OWN_XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
    until [ -s "$numbered" ]; do
        sleep 0.1; waited=$((waited + 1))
        if [ $waited -gt 1800 ]; then echo "FAIL: the virtual X server did not start"; return 1; fi
    done
    export DISPLAY=":$(head -n 1 "$numbered")"
}

# data_without_film DATA_FOLDER: the game's data as links in $work/data (sets
# $data), without the intro film, which would only delay each start. Needs
# $work (open_work_folder).
data_without_film() {
    data=$work/data
    mkdir -p "$data"
    local entry
    for entry in "$1"/*; do
        [ "$(basename "$entry")" = video ] || ln -s "$(cd "$(dirname "$entry")" && pwd)/$(basename "$entry")" "$data/"
    done
}

# few_drawing_threads: two drawing threads of the software renderer, unless
# LP_NUM_THREADS says otherwise; plenty for a few pictures, and cheap on a
# shared machine.
few_drawing_threads() {
    export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
}

# wait_for_line LOG TEXT: until TEXT appears in LOG as a whole line, for at
# most two minutes.
wait_for_line() {
    local log=$1 text=$2 waited=0
    until grep -qxF -- "$text" "$log"; do
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 600 ]; then echo "FAIL: no line \"$text\""; tail -n 5 "$log"; return 1; fi
    done
}

# resize_window WIDTH HEIGHT: resizes the game's window ($GAME_WINDOW) and
# waits, at most a minute, until the window manager has given it that size;
# sets WINDOW_X and WINDOW_Y to where it stands on the screen.
resize_window() {
    local width=$1 height=$2 waited=0 X Y WIDTH HEIGHT
    xdotool windowsize "$GAME_WINDOW" "$width" "$height"
    while :; do
        eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
        [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] && break
        sleep 0.2; waited=$((waited + 1))
        if [ $waited -gt 300 ]; then echo "FAIL: the window did not take ${width}x${height}"; return 1; fi
    done
    WINDOW_X=$X WINDOW_Y=$Y
}
