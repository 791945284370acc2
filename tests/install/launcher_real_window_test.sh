#!/usr/bin/env bash
# The installed game in a virtual X server: the launcher of the unpacked
# Debian package, started from /, reaches the game loop; the window carries
# the icon of the data tree (_NET_WM_ICON, every size, the pixels of the PNG)
# and the class the desktop entry names (WM_CLASS = StartupWMClass); Escape
# ends it with status 0. With its data folder gone the launcher refuses with
# status 1, names the places it tried on standard error and opens no window.
# The stage is left by package_test.sh.
# usage: launcher_real_window_test.sh STAGE APP_ID
source "$(dirname "$0")/../smoke/x_session.sh"
run_in_xvfb "$0" "$@"
set -u
stage=$1 app_id=$2
open_work_folder
fail() { echo "FAIL: $*"; FAILED=1; }

root=$stage/deb/usr
launcher=$root/games/roomdrive
[ -x "$launcher" ] || { echo "FAIL: no unpacked package in $stage (package_test.sh leaves it)"; exit 1; }
desktop=$root/share/applications/$app_id.desktop
unset ROOMDRIVE_DATA_DIR

start=$SECONDS
start_game "$launcher" / "$work/game.log" || exit 1
echo "from / to the game loop and its window: $((SECONDS - start)) s"

# WM_CLASS is the instance, then the class; desktops match the class.
wm_class=$(xprop -id "$GAME_WINDOW" WM_CLASS)
class=$(echo "$wm_class" | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$class" ] && [ "$class" = "$wanted" ] || fail "window class from '$wm_class', desktop entry wants '$wanted'"

# _NET_WM_ICON: width, height, then width x height ARGB cardinals, per size.
xprop -id "$GAME_WINDOW" -notype 32c _NET_WM_ICON >"$work/icon.txt"
python3 - "$work/icon.txt" "$root/share/games/roomdrive/icons/hicolor" "$app_id" <<'PY' || FAILED=1
import subprocess, sys
text = open(sys.argv[1]).read()
if "=" not in text:
    print("FAIL: the window has no icon:", text.strip()); sys.exit(1)
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()]
icons, i = {}, 0
while i + 2 <= len(values):
    w, h = values[i], values[i + 1]
    icons[(w, h)] = values[i + 2:i + 2 + w * h]
    i += 2 + w * h
sizes = sorted(w for w, h in icons)
if sizes != [16, 24, 32, 48, 64, 128]:
    print("FAIL: window icon sizes", sizes); sys.exit(1)
# The 32 x 32 icon must be the data tree's picture, pixel for pixel.
png = f"{sys.argv[2]}/32x32/apps/{sys.argv[3]}.png"
rgba = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
expected = [(rgba[k + 3] << 24) | (rgba[k] << 16) | (rgba[k + 1] << 8) | rgba[k + 2] for k in range(0, len(rgba), 4)]
got = [v & 0xFFFFFFFF for v in icons[(32, 32)]]
if got != expected:
    print("FAIL: the window's 32 x 32 icon is not", png); sys.exit(1)
print("window icon: sizes", sizes, "and the 32 x 32 picture match the data tree")
PY

# The process's name (game, not exe) is checked where the game starts itself.
quit_game "$work/game.log" || FAILED=1
grep -qx "starting game loop..." "$work/game.log" || fail "no game loop line"

# The data folder gone: a refusal before any window.
data=$root/share/games/roomdrive
mv "$data" "$data.away"
trap 'mv "$data.away" "$data" 2>/dev/null; rm -rf "$work"' EXIT
(cd / && timeout 60 "$launcher") >"$work/refused.out" 2>"$work/refused.err"
status=$?
mv "$data.away" "$data"
[ "$status" = 1 ] || fail "without its data: status $status, expected 1"
[ -s "$work/refused.out" ] && fail "without its data the game said: $(head -n 3 "$work/refused.out")"
for place in "$data (the installed data folder)" "$root/games/data (beside roomdrive)" "--data-dir DIR"; do
    grep -qF -- "$place" "$work/refused.err" || fail "the refusal does not name '$place': $(cat "$work/refused.err")"
done
[ -z "$(xdotool search --name Roomdrive 2>/dev/null)" ] || fail "a window opened without the data"

[ "$FAILED" = 0 ] && echo "ok: the installed launcher plays from /, the window has the icon and class, the refusal opens nothing"
exit "$FAILED"
