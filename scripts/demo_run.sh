#!/usr/bin/env bash
# Runs the demo (the game played by its autopilot) in a virtual X server in
# real time; the demo saves its screenshots and ends itself after the end
# screen. Ends with a line naming the end screen and the score, or with the
# reason it failed and a non-zero exit status.
# usage: demo_run.sh DEMO_EXECUTABLE DATA_FOLDER SCREENSHOT_FOLDER [LOG_FILE]
set -euo pipefail
exe=$1 data=$2 shots=$3 log=${4:-}

if [ -z "${ROOMDRIVE_IN_XVFB:-}" ]; then
    ROOMDRIVE_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

rm -rf "$shots"
mkdir -p "$shots"
[ -n "$log" ] || log="$shots/demo.log"
cd "$data"
# Nobody hears the virtual display: OpenAL's null output keeps ALSA's
# complaints about the missing sound card out of the log.
export ALSOFT_DRIVERS=null
# The intro's player wants a runtime folder; a fresh machine's root shell has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
# The whole game takes a few minutes of real time; a stuck demo is ended.
status=0
timeout 1200 "$exe" "$shots" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}

echo "Screenshots of the start, each task and the end saved in $shots"
end=$(grep -o 'demo: result: .*' "$log" | tail -n 1 | sed 's/^demo: result: //' || true)
if [ "$status" -eq 0 ] && [ -n "$end" ]; then
    echo "Result: $end"
    exit 0
fi
reason=""
[ -z "$end" ] || reason="no win: $end"
[ -n "$reason" ] || reason=$(grep -o 'the autopilot gave up: .*\|the game ended before an end screen' "$log" | tail -n 1 || true)
[ -n "$reason" ] || { [ "$status" -eq 124 ] && reason="the demo did not finish within 20 minutes"; } || true
[ -n "$reason" ] || reason="the demo ended with status $status and no end screen"
echo "Result: FAILED: $reason" >&2
[ "$status" -ne 0 ] || status=1
exit "$status"
