#!/usr/bin/env bash
# Start-up time and texture-filter stall of the real game, in one virtual X
# server (Mesa's software OpenGL unless the machine has better), 1024 x 768.
#
# Each run starts the game in a link farm of the data folder without video/, so
# the intro film does not count, and times every console line from the moment
# the process is started. A run ends at "starting game loop..."; the last run
# then presses F4 and F5 with xdotool and times each press to the line its
# handler prints last ("Nearest Neighbor on.", "Mipmapping linear."): the stall
# a player sees, key delivery and the frame in flight included; and, after a
# slash, the handler alone (its first console line to its last).
#
# With a second game, the two are started alternately (baseline first) so that
# both see the same machine load, and the ratio of the medians is printed.
# CPU time is the game's user + system time over all its threads (from /proc)
# at the moment its "starting game loop..." line is read. Every start then
# plays on for 3 s, and the resident memory is read there (VmRSS, and VmHWM,
# the most it has held so far).
#
# Starts right after each other are warm: the kernel has just taken back the
# last game's memory and hands it out again cheaply. The start a player sees
# comes after a while of nothing; COLD=SECONDS waits that long, with no game
# running, before every start (the baseline's and the game's alike).
#
# usage: startup_bench.sh GAME DATA_FOLDER [BASELINE_GAME [BASELINE_DATA_FOLDER]]
#   The baseline plays on DATA_FOLDER unless given a data folder of its own
#   (another commit's game on that commit's data).
#   RUNS (default 5): starts per game.  COLD=SECONDS: the pause before each
#   start (e.g. 20).  SOUND=1: keep the machine's sound device (by default
#   OpenAL's null device, so runs without audio hardware load the sounds like
#   any other).  LINES=FILE: timed console lines of the last run of GAME, one
#   "seconds line" per line. To measure on two cores, start the script under
#   `taskset -c A,B` with LP_NUM_THREADS=2: the server and the games inherit both.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 GAME DATA_FOLDER [BASELINE_GAME [BASELINE_DATA_FOLDER]]" >&2
    exit 2
fi
if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
    ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

game=$(readlink -f "$1")
data=$(readlink -f "$2")
baseline=${3:+$(readlink -f "$3")}
baselineData=$(readlink -f "${4:-$2}")
runs=${RUNS:-5}
cold=${COLD:-0}
memoryAfter=3   # seconds into the loop at which resident memory is read
[ -n "${SOUND:-}" ] || export ALSOFT_DRIVERS=null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# linkFarm DATA FARM: the data folder's entries but video/.
linkFarm() {
    mkdir "$2"
    local entry
    for entry in "$1"/*; do
        [ "$(basename "$entry")" = video ] || ln -s "$entry" "$2/"
    done
}
farm=$work/data
linkFarm "$data" "$farm"
baselineFarm=$work/baseline-data
linkFarm "$baselineData" "$baselineFarm"
clockTicks=$(getconf CLK_TCK)

# cpuSeconds PID: user + system time of the process and all its threads.
cpuSeconds() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || { echo nan; return; }
    stat=${stat##*) }   # the fields after the command name
    set -- $stat
    printf '%.3f' "$(echo "scale=3; (${12} + ${13}) / $clockTicks" | bc)"
}

# memoryMegabytes PID: "VmRSS VmHWM" in MiB (the kernel's kB over 1024).
memoryMegabytes() {
    awk '/^VmRSS:/ { rss = $2 } /^VmHWM:/ { hwm = $2 }
         END { if (rss == "") print "nan nan"; else printf "%.1f %.1f\n", rss / 1024, hwm / 1024 }' \
        "/proc/$1/status" 2>/dev/null || echo "nan nan"
}

elapsed() { printf '%.3f' "$(echo "$2 - $1" | bc)"; }

# timeStart GAME FARM WITH_KEYS: prints "wall cpu rss hwm" for one start (and, with
# keys, "F4 F5" stall seconds on a second line); writes the timed lines to
# $work/lines.
timeStart() {
    local binary=$1 folder=$2 withKeys=$3 fifo=$work/out line t0 wall="" cpu="" pid
    rm -f "$fifo"
    mkfifo "$fifo"
    [ "$cold" != 0 ] && sleep "$cold"
    t0=$EPOCHREALTIME
    (cd "$folder" && exec "$binary") >"$fifo" 2>/dev/null &
    pid=$!
    exec 3<"$fifo"
    # Builtins only while the game prints: a slow reader would hold it up on
    # a full pipe and be timed instead of the game.
    local -a stamps=() texts=()
    while IFS= read -r line <&3; do
        stamps+=("$EPOCHREALTIME"); texts+=("$line")
        if [ "$line" = "starting game loop..." ]; then
            cpu=$(cpuSeconds $pid)
            wall=$(elapsed "$t0" "${stamps[-1]}")
            break
        fi
    done
    local i
    for i in "${!stamps[@]}"; do
        echo "$(elapsed "$t0" "${stamps[i]}") ${texts[i]}"
    done >"$work/lines"
    if [ -z "$wall" ]; then
        echo "the game ended before \"starting game loop...\"" >&2
        exec 3<&-
        echo "nan nan nan nan"
        return
    fi
    # The loop prints a line a second at most: the pipe holds them meanwhile.
    sleep "$memoryAfter"
    echo "$wall $cpu $(memoryMegabytes $pid)"

    if [ "$withKeys" = 1 ]; then
        local window f4 f5
        window=$(xdotool search --sync --name Roomdrive | head -n 1)
        xdotool windowfocus "$window" 2>/dev/null
        sleep 0.2
        f4=$(pressAndWait F4 "Nearest Neighbor on." "$pid")
        sleep 0.5
        f5=$(pressAndWait F5 "Mipmapping linear." "$pid")
        echo "$f4 $f5"
    fi
    kill $pid 2>/dev/null
    exec 3<&-
    wait $pid 2>/dev/null
}

# pressAndWait KEY LAST_LINE PID: seconds from the key press to LAST_LINE, and
# from the handler's first line to LAST_LINE (the handler alone, without the
# key's way into the game and the frame it waited for).
pressAndWait() {
    local t0 t1 first="" line
    # Lines the loop printed before the press are not the handler's.
    while IFS= read -r -t 0.05 line <&3; do :; done
    t0=$EPOCHREALTIME
    xdotool key "$1"
    while IFS= read -r line <&3; do
        [ -z "$first" ] && first=$EPOCHREALTIME
        if [ "$line" = "$2" ]; then
            t1=$EPOCHREALTIME
            echo "$(elapsed "$t0" "$t1")/$(elapsed "$first" "$t1")"
            return
        fi
    done
    echo nan/nan
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -a gameWall gameCpu gameRss gameHwm baseWall baseCpu baseRss baseHwm
keys=""
if [ "$cold" != 0 ]; then
    echo "cold starts: ${cold} s with no game running before each"
else
    echo "warm starts: one right after the other"
fi
printf '%-9s %3s %8s %8s %10s %10s\n' "" run "wall s" "CPU s" "VmRSS MiB" "VmHWM MiB"
for ((run = 1; run <= runs; ++run)); do
    if [ -n "$baseline" ]; then
        read -r w c r h < <(timeStart "$baseline" "$baselineFarm" 0)
        baseWall+=("$w"); baseCpu+=("$c"); baseRss+=("$r"); baseHwm+=("$h")
        printf '%-9s %3d %8s %8s %10s %10s\n' baseline $run "$w" "$c" "$r" "$h"
    fi
    withKeys=0
    [ $run -eq "$runs" ] && withKeys=1
    { read -r w c r h; read -r keys; } < <(timeStart "$game" "$farm" $withKeys)
    gameWall+=("$w"); gameCpu+=("$c"); gameRss+=("$r"); gameHwm+=("$h")
    printf '%-9s %3d %8s %8s %10s %10s\n' game $run "$w" "$c" "$r" "$h"
    [ -n "${LINES:-}" ] && [ $run -eq "$runs" ] && cp "$work/lines" "$LINES"
done

report() {
    local label=$1; shift
    local -n walls=$1 cpus=$2 rss=$3 hwm=$4
    printf '%-9s start-up to "starting game loop...": median %s s (runs: %s); CPU median %s s (runs: %s)\n' \
        "$label" "$(printf '%s\n' "${walls[@]}" | median)" "${walls[*]}" \
        "$(printf '%s\n' "${cpus[@]}" | median)" "${cpus[*]}"
    printf '%-9s resident %s s into the loop: VmRSS median %s MiB, VmHWM median %s MiB (most %s MiB)\n' \
        "$label" "$memoryAfter" "$(printf '%s\n' "${rss[@]}" | median)" "$(printf '%s\n' "${hwm[@]}" | median)" \
        "$(printf '%s\n' "${hwm[@]}" | sort -g | tail -n 1)"
}
report game gameWall gameCpu gameRss gameHwm
[ -n "$baseline" ] && report baseline baseWall baseCpu baseRss baseHwm
if [ -n "$baseline" ]; then
    printf 'ratio     game / baseline start-up medians: wall %.3f, CPU %.3f\n' \
        "$(echo "scale=4; $(printf '%s\n' "${gameWall[@]}" | median) / $(printf '%s\n' "${baseWall[@]}" | median)" | bc)" \
        "$(echo "scale=4; $(printf '%s\n' "${gameCpu[@]}" | median) / $(printf '%s\n' "${baseCpu[@]}" | median)" | bc)"
fi
read -r f4 f5 <<<"$keys"
printf 'game      filter keys, press to last line / handler'"'"'s first to last line: F4 %s s, F5 %s s\n' \
    "${f4:-nan}" "${f5:-nan}"
