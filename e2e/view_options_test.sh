#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The M and C keys in the real program in a real X server: after M the last
# stone of each colour carries a red mark that moves with the next reply and
# goes back with an undo; after C the margins hold the coordinates in the
# grid's black; both are there again after a restart; a settings file of
# random bytes, or a settings folder that cannot be made, leaves the game
# starting with both off.
# Usage: view_options_test.sh TAVRIN READ_BOARD
set -euo pipefail
tavrin=$1
read_board=$2
source "$(dirname "$0")/screen_lib.sh"

shot() { import -window root -depth 8 "ppm:$work/view.ppm" 2>/dev/null; }
# The colour of the screen pixel at the middle of cell X Y.
pixel_at_cell() {
  local ox oy
  read -r ox oy _ < <(head -n 1 "$work/board")
  convert "$work/view.ppm" -format "%[hex:u.p{$((ox + 25 * $1 + 37)),$((oy + 25 * $2 + 37))}]" info: | cut -c1-6
}
# Dark pixels in the board's bottom margin (the column letters).
letters_ink() {
  local ox oy
  read -r ox oy _ < <(head -n 1 "$work/board")
  convert "$work/view.ppm" -crop "500x20+$((ox + 25))+$((oy + 528))" -colorspace Gray -threshold 40% -negate \
    -format '%[fx:round(mean*w*h)]' info:
}
# A fresh screenshot shows the column letters.
letters_shown() { shot && (($(letters_ink) > 100)); }
marked() { shot && [[ $(pixel_at_cell "$1" "$2") == DC0000 ]]; }
unmarked() { shot && [[ $(pixel_at_cell "$1" "$2") != DC0000 ]]; }
last_white() { cells | awk -v n=0 '{ for (x = 1; x <= 20; x++) if (substr($0, x, 1) == "O") print x - 1, NR - 1 }'; }
stop_game() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; }

start_xvfb

# ---- Off by default: the plain board ----------------------------------------------
start_game
shot
[[ $(letters_ink) -eq 0 ]] || fail "coordinates drawn with no settings"
click_cell 9 9
eventually stones_are 1 1 || fail "the first press was not answered"
read -r wx wy < <(last_white)
unmarked 9 9 || fail "a mark with the marker off"

# ---- M: the marks follow the game ------------------------------------------------------
xdotool key m
eventually marked 9 9 || fail "no mark on black's last stone after M"
marked "$wx" "$wy" || fail "no mark on white's reply ($wx, $wy) after M"
click_cell 3 15
eventually stones_are 2 2 || fail "the second press was not answered"
eventually marked 3 15 || fail "the mark did not move to black's new stone"
unmarked 9 9 || fail "the old black stone kept its mark"
xdotool key ctrl+z
eventually stones_are 1 1 || fail "Ctrl+Z did not take the pair back"
eventually marked 9 9 || fail "the mark did not go back with the undo"
marked "$wx" "$wy" || fail "white's first reply lost its mark after the undo"
cp "$work/view.ppm" "$work/marks.ppm"

# ---- C: the coordinates ---------------------------------------------------------------
xdotool key c
shot
eventually letters_shown || fail "no letters under the board after C"
import -window root -depth 8 "$work/view-options.png" 2>/dev/null || true
stop_game

# ---- Kept for the next start ------------------------------------------------------------
start_game
shot
(($(letters_ink) > 100)) || fail "the coordinates were not kept"
click_cell 9 9
eventually stones_are 1 1 || fail "the press after the restart was not answered"
eventually marked 9 9 || fail "the marker was not kept"
stop_game

# ---- Settings that cannot be used ---------------------------------------------------------
head -c 4096 /dev/urandom >"$XDG_CONFIG_HOME/tavrin/tavrin.conf"
start_game
shot
[[ $(letters_ink) -eq 0 ]] || fail "coordinates drawn from a file of random bytes"
click_cell 9 9
eventually stones_are 1 1 || fail "no game with a file of random bytes"
unmarked 9 9 || fail "a mark from a file of random bytes"
stop_game
touch "$work/plain-file"
XDG_CONFIG_HOME="$work/plain-file/config" start_game
click_cell 9 9
eventually stones_are 1 1 || fail "no game with a settings folder that cannot be made"
xdotool key c
eventually letters_shown || fail "C did nothing without a settings folder"
stop_game

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
echo "1 passed, 0 failed"
