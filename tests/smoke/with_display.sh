#!/usr/bin/env bash
# Runs a command in a virtual X server of its own (1024 x 768, 24 bits, or the
# screen given in ROOMDRIVE_SCREEN), on a display number the server picks
# itself, so that tests started side by side never meet; ends the server and
# returns the command's status.
# usage: with_display.sh COMMAND [ARGS...]
set -u
source "$(dirname "$0")/x_session.sh"
open_work_folder
own_display "${ROOMDRIVE_SCREEN:-1024x768x24}" || exit 1
export ROOMDRIVE_IN_XVFB=1
"$@"
