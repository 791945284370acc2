#!/usr/bin/env bash
# Pictures for judging texture sizes: the frame benchmark's four placements
# (lamp narrow and open), the start of every route (lamp open, so every
# surface shows its texture at full light) and the radio and record player
# close-ups, each the same frame of a fixed clock. Run it on two data folders
# and compare the pictures with texture_compare.sh.
# usage: texture_views.sh BUILD_FOLDER DATA_FOLDER OUT_FOLDER [VIEW...]
#   VIEW names a picture (e.g. podium-lamp-open, route-7, radio); by default
#   all of them. JOBS=N (default 2): pictures taken side by side, each in a
#   virtual X server of its own.
set -u
if [ $# -lt 3 ]; then
    echo "usage: $0 BUILD_FOLDER DATA_FOLDER OUT_FOLDER [VIEW...]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(readlink -f "$1") data=$(readlink -f "$2") out=$3
shift 3
mkdir -p "$out"
out=$(readlink -f "$out")
export ALSOFT_DRIVERS=null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The data without the intro film, which would only delay each start.
farm=$work/data
mkdir "$farm"
for entry in "$data"/*; do
    [ "$(basename "$entry")" = video ] || ln -s "$entry" "$farm/"
done

views=("$@")
if [ ${#views[@]} -eq 0 ]; then
    for placement in start podium tv paw; do views+=("$placement-lamp-narrow" "$placement-lamp-open"); done
    while IFS= read -r view; do views+=("$view"); done < <("$build/bench/textures/view_shot" --list 2>/dev/null |
        grep -E '^(route-[0-9]+|radio|record)$')
fi

# shoot VIEW: one picture, OUT/VIEW.png.
shoot() {
    local view=$1 file=$out/$1.png command
    case $view in
        *-lamp-narrow) command=("$build/bench/render/frame_game" "${view%-lamp-narrow}" --warmup 29 --frames 1 --shot "$file") ;;
        *-lamp-open) command=("$build/bench/render/frame_game" "${view%-lamp-open}" --warmup 29 --frames 1 --lamp-open --shot "$file") ;;
        route-*) command=("$build/bench/textures/view_shot" "$view" --lamp-open --shot "$file") ;;
        *) command=("$build/bench/textures/view_shot" "$view" --shot "$file") ;;
    esac
    rm -f "$file"
    (cd "$farm" && "${command[@]}") >"$work/$view.log" 2>&1
    grep -h "^view-shot:" "$work/$view.log"
    [ -s "$file" ] || { echo "no picture for $view"; tail -n 3 "$work/$view.log"; return 1; }
}

# worker K: every JOBS-th view from the K-th, in a server of its own.
worker() {
    local k=$1 i status=0
    for ((i = k; i < ${#views[@]}; i += jobs)); do shoot "${views[i]}" || status=1; done
    return $status
}
jobs=${JOBS:-2}
status=0
pids=()
for ((k = 0; k < jobs; ++k)); do
    (ROOMDRIVE_IN_XVFB=1 "$here/../../tests/smoke/with_display.sh" bash -c "$(declare -p views build out farm work jobs); $(declare -f shoot worker); worker $k") &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
