#!/usr/bin/env bash
# Builds the collision fuzz target (a mesh from fuzzed OBJ text, its triangle
# grid, ground, contact and push-box queries checked against a full scan) with
# clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in its own
# build folder, then runs it for a bounded time.
#
#     tests/collision/fuzz/run_fuzz.sh [seconds]     (default 60)
#
# FUZZ_RUNS=N also ends the run after N executions (whichever comes first).
# Build folder: $FUZZ_BUILD_DIR, or build-fuzz-collision/ at the top of the
# tree. The corpus grows there between runs; crashing inputs are saved there.
# Needs clang and libclang-rt-14-dev (or the clang version's runtime package).
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz-collision}"
cxx="${CXX_FUZZ:-clang++}"
mkdir -p "$build/obj"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I"$root"
       -fsanitize=address,undefined,float-cast-overflow
       -fno-sanitize-recover=undefined,float-cast-overflow)
libs=(-lstb -lGLU -lGL -lglfw -lX11)

# The collision library, the asset library whose OBJ reader it uses, and the
# platform layer the assets call; each compiled again only when it changed.
objects=()
for source in "$root"/collision/*.cpp "$root"/assets/*.cpp "$root"/platform/*.cpp; do
    folder="$(basename "$(dirname "$source")")"
    object="$build/obj/${folder}_$(basename "${source%.cpp}").o"
    newest="$source"
    for header in "$root/$folder"/*.h; do [ "$header" -nt "$newest" ] && newest="$header"; done
    if [ ! -f "$object" ] || [ "$newest" -nt "$object" ]; then
        echo "compiling $source"
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object"
    fi
    objects+=("$object")
done

target=fuzz_collision_queries
echo "linking $target"
"$cxx" "${flags[@]}" -fsanitize=fuzzer "$here/$target.cpp" "${objects[@]}" "${libs[@]}" -o "$build/$target"

runs=()
[ -n "${FUZZ_RUNS:-}" ] && runs=(-runs="$FUZZ_RUNS")
corpus="$build/corpus/$target"
mkdir -p "$corpus" "$build/artifacts/$target"
echo "running $target for ${seconds}s"
if "$build/$target" "$corpus" "$here/seeds" \
    -max_total_time="$seconds" -max_len=16384 "${runs[@]}" \
    -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10 \
    -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 \
    > "$build/$target.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/$target.log" | sed "s/^/  $target /"
    echo "fuzz: passed"
else
    echo "  $target FAILED; log: $build/$target.log"
    tail -n 40 "$build/$target.log"
    exit 1
fi
