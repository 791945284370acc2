#!/usr/bin/env bash
# The launcher's choices, with stand-in builds that report where and as what
# they were started: which build each option starts, which data folder is
# taken (--data-dir, then ROOMDRIVE_DATA_DIR, then the installed folder found
# from the launcher's place, then data/ beside it), that a folder without the
# game's data is passed over, the refusals (no data anywhere: status 1 and
# every place named; an unknown option: the usage and status 2) and --help and
# --version. Nothing of the real game runs here; the installed launcher starts
# the real game in launcher_real_window_test.sh.
# usage: launcher_search_test.sh LAUNCHER VERSION BUILDS_FROM_LAUNCHER DATA_FROM_LAUNCHER
set -u
launcher=$1 version=$2 builds_rel=$3 data_rel=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
FAILED=0
fail() { echo "FAIL: $*"; FAILED=1; }

# A prefix with the launcher, stand-in builds and data in both the installed
# folder and data/ beside the launcher.
bin=$work/prefix/launcherdir
mkdir -p "$bin"
cp "$launcher" "$bin/roomdrive"
builds=$(realpath -m "$bin/$builds_rel")
installed=$(realpath -m "$bin/$data_rel")
mkdir -p "$builds"
for build in game game_novbo game_fullscreen; do
    printf '#!/bin/sh\necho "%s started in $(pwd) with $# arguments"\n' "$build" >"$builds/$build"
    chmod +x "$builds/$build"
done
make_data() { mkdir -p "$1/levels" "$1/models" "$1/sound" "$1/video" && : >"$1/levels/Level.txt"; }
make_data "$installed"
make_data "$bin/data"
make_data "$work/named"
make_data "$work/from env"
mkdir -p "$work/empty"

# run ARGS...: the launcher from / with ROOMDRIVE_DATA_DIR as in $env_dir;
# sets out, err, status.
run() {
    local envs=(-u ROOMDRIVE_DATA_DIR)
    [ -n "${env_dir:-}" ] && envs=(ROOMDRIVE_DATA_DIR="$env_dir")
    (cd / && env "${envs[@]}" "$bin/roomdrive" "$@") >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

# expect_start DESCRIPTION BUILD FOLDER ARGS...
expect_start() {
    local what=$1 build=$2 folder=$3
    shift 3
    run "$@"
    [ "$status" = 0 ] && [ "$out" = "$build started in $folder with 0 arguments" ] ||
        fail "$what: status $status, out '$out', err '$err' (expected $build in $folder)"
}

env_dir=""
expect_start "no option" game "$installed"
expect_start "--no-vbo" game_novbo "$installed" --no-vbo
expect_start "--fullscreen" game_fullscreen "$installed" --fullscreen
expect_start "--fullscreen --no-vbo" game_fullscreen "$installed" --fullscreen --no-vbo
expect_start "--data-dir" game "$work/named" --data-dir "$work/named"
expect_start "--data-dir=" game_novbo "$work/named" --data-dir="$work/named" --no-vbo
expect_start "a relative --data-dir" game "$work/named" --data-dir "${work#/}/named"
env_dir="$work/from env"
expect_start "ROOMDRIVE_DATA_DIR" game "$work/from env"
expect_start "--data-dir before ROOMDRIVE_DATA_DIR" game "$work/named" --data-dir "$work/named"
expect_start "--data-dir without the data" game "$work/from env" --data-dir "$work/empty"
echo "$err" | grep -qF "$work/empty (--data-dir) holds no game data" || fail "the passed-over --data-dir is not named: $err"
env_dir="$work/empty"
expect_start "ROOMDRIVE_DATA_DIR without the data" game "$installed"
env_dir=""
rm -rf "$installed"
expect_start "data beside the launcher" game "$bin/data"
mv "$builds" "$work/builds-away"
mv "$work/builds-away"/* "$bin/"
expect_start "builds beside the launcher (a build tree)" game_novbo "$bin/data" --no-vbo

# No data anywhere.
rm -rf "$bin/data"
env_dir="$work/empty"
run --data-dir "$work/nowhere"
[ "$status" = 1 ] || fail "without data: status $status, expected 1"
[ -z "$out" ] || fail "without data something started: $out"
for place in "$work/nowhere (--data-dir)" "$work/empty (ROOMDRIVE_DATA_DIR)" "$installed (the installed data folder)" \
             "$bin/data (beside roomdrive)" "--data-dir DIR" "ROOMDRIVE_DATA_DIR"; do
    echo "$err" | grep -qF -- "$place" || fail "without data the message does not name '$place': $err"
done
env_dir=""

# Options.
for bad in --bogus -x game --data-dir; do
    run $bad
    [ "$status" = 2 ] || fail "'$bad': status $status, expected 2"
    echo "$err" | grep -q "^usage: roomdrive" || fail "'$bad': no usage on standard error: $err"
    [ -z "$out" ] || fail "'$bad': standard output: $out"
done
run --help
[ "$status" = 0 ] && echo "$out" | grep -q "^usage: roomdrive" && [ -z "$err" ] || fail "--help: status $status, out '$out'"
for option in --fullscreen --no-vbo --data-dir; do
    echo "$out" | grep -q -- "$option" || fail "--help does not list $option"
done
run --version
[ "$status" = 0 ] && [ "$out" = "roomdrive $version" ] || fail "--version: status $status, out '$out'"

[ "$FAILED" = 0 ] && echo "ok: the launcher starts the chosen build in the first data folder found, and refuses"
exit "$FAILED"
