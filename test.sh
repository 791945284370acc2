#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest
# (Release build, in build/), then builds the game's libraries and the headless
# tests where outside data and arithmetic meet (the asset readers, collision,
# car motion and the frame loop, the tasks, the sound bank) with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and runs
# them, failing on any sanitizer report.
#
#     ./test.sh [ctest arguments...]     e.g. ./test.sh -R collision
#
# ROOMDRIVE_RELEASE=0 skips the first half, ROOMDRIVE_SANITIZE=0 the second;
# ROOMDRIVE_BUILD_DIR and ROOMDRIVE_SANITIZE_DIR name other build folders.
# The real-window tests (CTest label "display": `./test.sh -LE display` leaves
# them out on a machine without X) run in the Release half only: Mesa's
# software driver leaves a small allocation behind when it is unloaded at
# exit, which LeakSanitizer would report.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
jobs="$(nproc)"

if [ "${ROOMDRIVE_RELEASE:-1}" != 0 ]; then
    release_start=$SECONDS
    build="${ROOMDRIVE_BUILD_DIR:-build}"
    # The benchmarks are built too (a plain configure leaves them out): one
    # test compares the frame benchmark's two drawing paths.
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DROOMDRIVE_BENCH=ON "${launcher[@]}"
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@"
    echo "Release build and tests: $((SECONDS - release_start)) s"
fi

[ "${ROOMDRIVE_SANITIZE:-1}" = 0 ] && exit 0

# --- Sanitizer half ---------------------------------------------------------
sanitize_start=$SECONDS
sanitized="${ROOMDRIVE_SANITIZE_DIR:-build-sanitize}"
# GCC's "undefined" leaves out float-to-integer overflow; it is asked for by name.
sanitize_flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
# Executable (folder under tests/, name): each runs all its cases in one process,
# which is much faster under the sanitizers than one process per case.
sanitized_tests=(
    assets/assets_tests
    collision/collision_tests
    gameplay/gameplay_tests
    shell/shell_tests
    missions/missions_tests
    missions/missions_silent_tests
    audio/audio_tests
    audio/audio_no_device_tests
)
targets=()
for test in "${sanitized_tests[@]}"; do targets+=("$(basename "$test")"); done

cmake -S . -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROOMDRIVE_BENCH=OFF "${launcher[@]}" \
    -DCMAKE_CXX_FLAGS="$sanitize_flags" -DCMAKE_C_FLAGS="$sanitize_flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined,float-cast-overflow" >/dev/null
cmake --build "$sanitized" -j"$jobs" --target "${targets[@]}"

# Any report ends the test with a failure status; the log is searched as well,
# in case a report came from a child process whose status was not passed on.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ALSOFT_DRIVERS=null
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

run_sanitized() {
    local test=$1 log
    log="$logs/$(basename "$test").log"
    if (cd "$sanitized/tests/$(dirname "$test")" && "./$(basename "$test")") >"$log" 2>&1 &&
        ! grep -qE "runtime error:|ERROR: (Address|Leak)Sanitizer|SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer" "$log"; then
        echo "sanitized $test: $(grep -E '^\[  PASSED  \]' "$log" || echo passed)"
    else
        echo "sanitized $test: FAILED"
        tail -n 60 "$log"
        return 1
    fi
}
export -f run_sanitized
export sanitized logs

failed=0
printf '%s\n' "${sanitized_tests[@]}" | xargs -P "$jobs" -I{} bash -c 'run_sanitized "$1"' _ {} || failed=1
echo "Sanitizer build and tests: $((SECONDS - sanitize_start)) s"
[ "$failed" -eq 0 ] || { echo "sanitizer tests failed"; exit 1; }
echo "all tests passed"
