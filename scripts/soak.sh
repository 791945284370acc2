#!/usr/bin/env bash
# Soak run: the real game in a virtual X server of its own for a given number
# of minutes, played with seeded random keys (every key of the README's table
# but Escape, driving keys held for a while) and mouse clicks, its resident
# memory sampled every 30 s. Escape ends it at the end. Not part of ./test.sh.
#
#     scripts/soak.sh [MINUTES] [GAME] [DATA_FOLDER] [SEED]
#         defaults: 30, build/game, build/data, 1
#
# Fails when the game ends before Escape or with a status other than 0, when
# its output holds a sanitizer report (run it with a game from the sanitizer
# build: cmake --build build-sanitize --target game), or when its resident
# memory grows by more than 1 MB after the first five minutes (the least of
# the last three samples against the sample at five minutes, so that a
# texture reload caught in the last sample is not counted as growth).
# The action log, memory samples and game output go to $SOAK_OUT (default a
# fresh folder under /tmp), printed at the end.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes=${1:-30}
game=$(realpath "${2:-$root/build/game}")
data=$(realpath "${3:-$root/build/data}")
seed=${4:-1}
out=${SOAK_OUT:-$(mktemp -d /tmp/roomdrive-soak.XXXXXX)}
mkdir -p "$out"
[ -x "$game" ] || { echo "no game at $game"; exit 1; }
[ -d "$data" ] || { echo "no data folder at $data"; exit 1; }

source "$root/tests/smoke/x_session.sh"
open_work_folder
own_display || exit 1
# The sound goes nowhere unless asked: a machine without a sound card still
# opens OpenAL's device. Leak reports are left to the memory samples: Mesa's
# software driver leaves a small block behind when it is unloaded at exit.
export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

log=$out/game.log
actions=$out/actions.log
samples=$out/memory.tsv
: >"$actions"
printf 'seconds\trss_kb\n' >"$samples"

start_game "$game" "$data" "$log" || exit 1

# Keys of the README's table (Escape only at the end), as xdotool names them.
held_keys=(w s a d space Up Down Left Right q y)
tapped_keys=(Tab F1 c l z t F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 v f m o)
RANDOM=$seed

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$GAME_PID/status" 2>/dev/null; }
crashed() {
    echo "FAIL: the game ended during the soak (after $((SECONDS - began)) s)"
    tail -n 60 "$log"
    exit 1
}

began=$SECONDS
next_sample=0
count=0
end=$((minutes * 60))
while [ $((SECONDS - began)) -lt $end ]; do
    kill -0 "$GAME_PID" 2>/dev/null || crashed
    now=$((SECONDS - began))
    if [ $now -ge $next_sample ]; then
        printf '%d\t%s\n' "$now" "$(rss_kb)" >>"$samples"
        next_sample=$((next_sample + 30))
    fi
    choice=$((RANDOM % 10))
    if [ $choice -lt 5 ]; then
        key=${held_keys[RANDOM % ${#held_keys[@]}]}
        hold=$((RANDOM % 20 + 1))  # tenths of a second
        hold="$((hold / 10)).$((hold % 10))"
        echo "$now hold $key $hold" >>"$actions"
        xdotool keydown "$key"; sleep "$hold"; xdotool keyup "$key"
    elif [ $choice -lt 8 ]; then
        key=${tapped_keys[RANDOM % ${#tapped_keys[@]}]}
        echo "$now tap $key" >>"$actions"
        xdotool key "$key"
    else
        # Anywhere in the window; the task menu's rows are among the spots.
        x=$((RANDOM % 1024)) y=$((RANDOM % 768))
        echo "$now click $x $y" >>"$actions"
        xdotool mousemove --window "$GAME_WINDOW" "$x" "$y" click 1
    fi
    count=$((count + 1))
    sleep "0.$((RANDOM % 8 + 2))"
done
kill -0 "$GAME_PID" 2>/dev/null || crashed
printf '%d\t%s\n' "$((SECONDS - began))" "$(rss_kb)" >>"$samples"

xdotool keyup w s a d space 2>/dev/null
quit_game "$log" || FAILED=1

if grep -qE "runtime error:|ERROR: (Address|Leak)Sanitizer|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer" "$log"; then
    echo "FAIL: sanitizer report"; grep -A 30 -E "runtime error:|ERROR: .*Sanitizer" "$log" | head -n 80
    FAILED=1
fi

# Growth after the first five minutes.
read -r first_kb growth_kb peak_kb < <(awk -F'\t' 'BEGIN { n = 0 } NR > 1 && $2 != "" {
        t[n] = $1; m[n] = $2; n++ }
    END {
        base = -1; peak = 0
        for (i = 0; i < n; i++) { if (base < 0 && t[i] >= 300) base = m[i]; if (m[i] > peak) peak = m[i] }
        if (base < 0 || n < 3) { print m[0], "none", peak; exit }
        last = m[n - 1]; for (i = n - 3; i < n; i++) if (m[i] < last) last = m[i]
        print m[0], last - base, peak }' "$samples")
echo "soak: $minutes min, seed $seed, $count actions, $(grep -c ' F4$\| F5$' "$actions") texture reloads (F4/F5)"
echo "soak: resident memory first ${first_kb} kB, peak ${peak_kb} kB, growth after five minutes ${growth_kb} kB"
echo "soak: samples in $samples, actions in $actions, game output in $log"
if [ "$growth_kb" != none ] && [ "$growth_kb" -gt 1024 ]; then
    echo "FAIL: resident memory grew by $growth_kb kB after the first five minutes"; FAILED=1
fi
[ $FAILED -eq 0 ] && echo "soak passed"
exit $FAILED
