#!/usr/bin/env bash
# CPU time per frame of the real game at four fixed placements, measured over
# every thread of the process (Mesa's rasteriser workers included), against a
# clear-and-swap program with the same framebuffer and, when given one,
# another build of the frame game (an older commit: see build_other.sh), which
# plays on its own commit's data when its build has a data folder.
# The three programs take turns in every round, so a machine that gets busier
# or quieter during the run weighs on all of them alike; the table shows the
# median of the rounds.
#
# --paths adds a second table: the game alone, switching between its fast and
# its plain frame path every 4 frames in one process (median per frame of
# each). Both paths meet the same load within a fraction of a second, so this
# ratio holds steady on a busy machine where the one between runs does not.
#
# usage: frame_bench.sh [--build DIR] [--other FRAME_GAME] [--frames N]
#                       [--rounds N] [--placements "start podium tv paw"] [--paths]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../../build
other=""
frames=300
rounds=3
placements="start podium tv paw"
paths=0
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --other) other=$(readlink -f "$2"); shift 2 ;;
        --frames) frames=$2; shift 2 ;;
        --rounds) rounds=$2; shift 2 ;;
        --placements) placements=$2; shift 2 ;;
        --paths) paths=1; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
build=$(readlink -f "$build")
game=$build/bench/render/frame_game
baseline=$build/bench/render/clear_swap
for exe in "$game" "$baseline"; do
    [ -x "$exe" ] || { echo "missing $exe: build the frame_game and clear_swap targets" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The game's data without the intro film, which would only delay each start.
# data_folder FROM TO
data_folder() {
    mkdir -p "$2"
    for entry in "$1"/*; do
        [ "$(basename "$entry")" = video ] || ln -s "$entry" "$2/"
    done
}
data_folder "$build/data" "$work/data"
# The other build's own data: bench/render/frame_game lies three folders below its build.
other_data=$work/data
if [ -n "$other" ] && [ -d "$(dirname "$other")/../../data/levels" ]; then
    other_data=$work/other-data
    data_folder "$(readlink -f "$(dirname "$other")/../../data")" "$other_data"
fi

# A display of our own, numbered by the server itself.
exec 3<> "$work/display"
# -noreset: a server left by its last client starts over and refuses the
# next program for a moment.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(head -n 1 "$work/display")
export ALSOFT_DRIVERS=null

# measure LABEL DATA COMMAND...: runs it in the data folder, prints its ms per frame.
measure() {
    local label=$1 data=$2 log=$work/$1.log value
    shift 2
    (cd "$data" && "$@") >"$log" 2>&1 || true
    value=$(sed -n 's/^frame-bench: .* cpu_ms_per_frame \([0-9.e+-]*\) .*/\1/p' "$log" | tail -n 1)
    if [ -z "$value" ]; then
        echo "no measurement from $label; its last lines:" >&2
        tail -n 5 "$log" >&2
        exit 1
    fi
    echo "$value"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "frame benchmark: $frames frames per run, $rounds rounds, 1024 x 768, $(nproc) cores"
echo "game:  $game"
[ -n "$other" ] && echo "other: $other (data: $(readlink -f "$other_data/levels/.." 2>/dev/null || echo "$other_data"))"
echo "machine load at start: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
    for placement in $placements; do
        measure "game-$placement" "$work/data" "$game" "$placement" --frames "$frames" >>"$work/game-$placement.values"
        [ -n "$other" ] && measure "other-$placement" "$other_data" "$other" "$placement" --frames "$frames" \
            >>"$work/other-$placement.values"
        measure "baseline" "$work/data" "$baseline" --frames "$frames" >>"$work/baseline-$placement.values"
    done
    echo "round $round done (load $(cut -d' ' -f1-3 /proc/loadavg))"
done

printf "\n%-8s %12s %12s %12s %11s %11s %11s\n" placement "game ms" "other ms" "clear ms" "game/other" "game/clear" "other/clear"
for placement in $placements; do
    g=$(median <"$work/game-$placement.values")
    b=$(median <"$work/baseline-$placement.values")
    if [ -n "$other" ]; then
        o=$(median <"$work/other-$placement.values")
        awk -v p="$placement" -v g="$g" -v o="$o" -v b="$b" \
            'BEGIN { printf "%-8s %12.2f %12.2f %12.3f %11.2f %11.1f %11.1f\n", p, g, o, b, g / o, g / b, o / b }'
    else
        awk -v p="$placement" -v g="$g" -v b="$b" \
            'BEGIN { printf "%-8s %12.2f %12s %12.3f %11s %11.1f %11s\n", p, g, "-", b, "-", g / b, "-" }'
    fi
done

if [ "$paths" = 1 ]; then
    printf "\n%-8s %12s %12s %11s   (one process, paths switched every 4 frames)\n" placement "fast ms" "plain ms" "fast/plain"
    for placement in $placements; do
        log=$work/paths-$placement.log
        (cd "$work/data" && "$game" "$placement" --frames "$frames" --interleave 4) >"$log" 2>&1 || true
        values=$(sed -n 's/^frame-bench: .* fast_ms_per_frame \([0-9.e+-]*\) plain_ms_per_frame \([0-9.e+-]*\) .*/\1 \2/p' "$log")
        if [ -z "$values" ]; then
            echo "no measurement of the two paths at $placement; its last lines:" >&2
            tail -n 5 "$log" >&2
            continue
        fi
        echo "$values" | awk -v p="$placement" '{ printf "%-8s %12.2f %12.2f %11.2f\n", p, $1, $2, $1 / $2 }'
    done
fi
echo "machine load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
