#!/usr/bin/env bash
# Builds the asset fuzz targets (OBJ reader, level reader, TGA decoding capped
# at 1024 a side, full-size textures with their mip chain, and the size
# arithmetic of textures at every size without their pixels) with clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in their own build
# folder, then runs each one for a bounded time.
#
#     tests/assets/fuzz/run_fuzz.sh [seconds-per-target]     (default 60)
#
# FUZZ_TARGETS="fuzz_tga_decode ..." runs only those; FUZZ_RUNS=N also ends each
# run after N executions (whichever comes first).
#
# Build folder: $FUZZ_BUILD_DIR, or build-fuzz-assets/ at the top of the tree.
# The corpus grows there between runs; crashing inputs are saved there too.
# Needs clang and libclang-rt-14-dev (or the clang version's runtime package).
set -euo pipefail

seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz-assets}"
cxx="${CXX_FUZZ:-clang++}"
mkdir -p "$build/obj" "$build/seeds/tga"

flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I"$root"
       -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow)
libs=(-lstb -lGLU -lGL -lglfw -lX11)

# Every source of the asset library and the platform layer it calls, built
# again only when it or a header of its folder changed.
objects=()
for source in "$root"/assets/*.cpp "$root"/platform/*.cpp; do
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

read -r -a targets <<<"${FUZZ_TARGETS:-fuzz_obj_reader fuzz_level_reader fuzz_tga_decode fuzz_texture_full_size fuzz_texture_sizes}"
for target in "${targets[@]}"; do
    echo "linking $target"
    "$cxx" "${flags[@]}" -fsanitize=fuzzer "$here/$target.cpp" "${objects[@]}" "${libs[@]}" -o "$build/$target"
done

# Image seeds are binary, so they are written here rather than kept in the tree:
# 2x2 RGB bottom-up, 2x2 grey RLE top-down, 2x1 RGBA, 3x1 RGB RLE.
printf '\0\0\2\0\0\0\0\0\0\0\0\0\2\0\2\0\30\0\1\2\3\4\5\6\7\10\11\12\13\14' > "$build/seeds/tga/rgb.tga"
printf '\0\0\13\0\0\0\0\0\0\0\0\0\2\0\2\0\10\40\201\77\201\300' > "$build/seeds/tga/grey_rle.tga"
printf '\0\0\2\0\0\0\0\0\0\0\0\0\2\0\1\0\40\10\1\2\3\4\5\6\7\10' > "$build/seeds/tga/rgba.tga"
printf '\0\0\12\0\0\0\0\0\0\0\0\0\3\0\1\0\30\0\202\11\12\13' > "$build/seeds/tga/rgb_rle.tga"

declare -A seedsOf=([fuzz_obj_reader]="$here/seeds/obj" [fuzz_level_reader]="$here/seeds/level"
                    [fuzz_tga_decode]="$build/seeds/tga" [fuzz_texture_full_size]="$build/seeds/tga"
                    [fuzz_texture_sizes]="$here/seeds/fuzz_texture_sizes")
declare -A maxLenOf=([fuzz_obj_reader]=65536 [fuzz_level_reader]=16384 [fuzz_tga_decode]=262144
                     [fuzz_texture_full_size]=65536 [fuzz_texture_sizes]=4096)
# A full-size texture and its chain take several hundred megabytes and, on a
# loaded machine, minutes under the sanitizers (a short file still decodes to
# its header's size).
declare -A rssOf=([fuzz_texture_full_size]=6144)
declare -A mallocOf=([fuzz_texture_full_size]=2048)
declare -A timeoutOf=([fuzz_texture_full_size]=900)
runs=()
[ -n "${FUZZ_RUNS:-}" ] && runs=(-runs="$FUZZ_RUNS")

passed=0
failed=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus" "$build/artifacts/$target"
    echo "running $target for ${seconds}s"
    if "$build/$target" "$corpus" "${seedsOf[$target]}" \
        -max_total_time="$seconds" -max_len="${maxLenOf[$target]}" \
        -rss_limit_mb="${rssOf[$target]:-2048}" -malloc_limit_mb="${mallocOf[$target]:-1024}" \
        -timeout="${timeoutOf[$target]:-10}" "${runs[@]}" \
        -artifact_prefix="$build/artifacts/$target/" -print_final_stats=1 \
        > "$build/$target.log" 2>&1; then
        passed=$((passed + 1))
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/$target.log" | sed "s/^/  $target /"
    else
        failed=$((failed + 1))
        echo "  $target FAILED; log: $build/$target.log"
        tail -n 30 "$build/$target.log"
    fi
done

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
