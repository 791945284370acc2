#!/usr/bin/env bash
# Builds the frame benchmark's game from another commit, for a before-and-after
# run of frame_bench.sh: the commit is checked out into its own work tree, this
# folder's benchmark sources (and the car placement they use) are laid over
# it, and only the frame game and that commit's game data are built (the world
# is part of what a commit changes). Prints the path of the executable last.
# usage: build_other.sh COMMIT [FOLDER]   (FOLDER defaults to build-other/)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
commit=$1
folder=$(readlink -f "${2:-$root/build-other}")
source=$folder/source

if [ ! -d "$source" ]; then
    git -C "$root" worktree add --detach "$source" "$commit" >&2
else
    git -C "$source" checkout --detach "$commit" >&2
fi
cp "$here"/frame_game.cpp "$here"/clear_swap.cpp "$here"/cpu_clock.h "$here"/CMakeLists.txt "$source/bench/render/"
cp "$root"/tests/support/car_placement.* "$source/tests/support/"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$source" -B "$folder/build" -DCMAKE_BUILD_TYPE=Release -DROOMDRIVE_TESTS=OFF "${launcher[@]}" >&2
cmake --build "$folder/build" -j"$(nproc)" --target frame_game gamedata >&2
echo "$folder/build/bench/render/frame_game"
