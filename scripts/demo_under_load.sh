#!/usr/bin/env bash
# The demo in a virtual X server in real time, as on a shared or slow machine:
# with --load, two busy loops keep both cores busy while it plays (started
# here, ended here by their process ids). Reports the end screen, the game
# time and each task's time. Not part of ./test.sh: it takes minutes.
# usage: demo_under_load.sh [--load] [BUILD_FOLDER] [OUTPUT_FOLDER]
set -uo pipefail
load=0
if [ "${1:-}" = "--load" ]; then
    load=1
    shift
fi
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
out="${2:-$build/demo-under-load}"
mkdir -p "$out"
log="$out/demo.log"

busy=()
stop_load() {
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null; done
    busy=()
}
trap stop_load EXIT
if [ "$load" -eq 1 ]; then
    for _ in 1 2; do
        ( while :; do :; done ) &
        busy+=("$!")
    done
    echo "Two busy loops load the cores: process ids ${busy[*]}"
fi

start=$(date +%s)
"$here/scripts/demo_run.sh" "$build/demo" "$build/data" "$out/screenshots" "$log"
status=$?
stop_load
echo "Real time: $(( $(date +%s) - start )) s (with the start-up and the intro)"

echo "Tasks (time since the first frame, game time, score):"
grep -E '^demo: .* (done|end screen [0-9]) after' "$log" | sed 's/^demo: /  /'
grep -E '^demo: recovery' "$log" | sed 's/^demo: /  /'
grep -E '^FPS: ' "$log" | sed 's/^/  calibrated /'
exit "$status"
