#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The rules in the real program in a real X server: 游戏 > 规则 > 连珠（有禁手）
# chosen by keys gives an empty board of 15 lines, kept across a restart;
# presses play on it; under renju black's double three carries a red cross,
# and a press or a key there places nothing; 标准 chosen by mouse, and
# --rule for one run. The outside engine that plays the first empty cell,
# column by column, answers black, so the position is the same on every
# run; the program's own level plays the rest.
# Usage: rules_test.sh TAVRIN READ_BOARD FAKE_ENGINE
set -euo pipefail
tavrin=$1
read_board=$2
fake_engine=$3
source "$(dirname "$0")/screen_lib.sh"

conf="$XDG_CONFIG_HOME/tavrin/tavrin.conf"
rule_kept() { grep -qx "rule=$1" "$conf" 2>/dev/null; }
size_is() { read_screen && [[ $(board_size) -eq $1 ]]; }
empty_board_of() { size_is "$1" && stones_are 0 0; }
stop_game() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
# Opens 游戏 > 规则 by keys, its first item (自由) highlighted; the submenu
# is the newest window of the program.
open_rule_menu() {
  open_game_menu
  xdotool key --delay 50 Down Down Down Down Down Right
  eventually windows_at_least 3 || fail "the 规则 submenu did not open"
  submenu=$(xdotool search --onlyvisible --pid "$app_pid" | tail -n 1)
}

start_xvfb

# ---- 连珠（有禁手） by keys: a new game on 15 lines, kept -------------------------------
start_game
[[ $(board_size) -eq 20 ]] || fail "the board at the start has $(board_size) lines, not 20"
click_cell 9 9
eventually stones_are 1 1 || fail "the first stone was not answered"
open_rule_menu
xdotool key --delay 50 Down Down Return
eventually empty_board_of 15 || fail "连珠（有禁手） did not give an empty board of 15 lines"
eventually rule_kept renju || fail "连珠（有禁手） was not kept: $(cat "$conf" 2>&1)"
# The last square of the board plays; the reply stays on the 15 lines.
click_cell 14 14
eventually stones_are 1 1 || fail "a press on the 15-line board was not answered"
[[ $(cell 14 14) == X ]] || fail "black's stone is not on O1"
echo "连珠（有禁手） by keys: 15 lines, kept; a press plays and is answered"
stop_game

# ---- Renju's forbidden point, against the engine -----------------------------------
# Kept across the restart: black's row and column meet at H8 (7 7), a double
# three; the engine's replies fill column A from the top.
start_game --engine "$fake_engine"
size_is 15 || fail "the rule kept did not come back: $(board_size) lines"
n=0
for c in "5 7" "6 7" "7 5" "7 6"; do
  click_cell $c
  n=$((n + 1))
  eventually stones_are $n $n || fail "black's stone $n was not answered"
done
[[ $(cell 7 7) == x ]] || fail "no red cross on H8, black's double three"
[[ $(count x) -eq 1 ]] || fail "$(count x) crosses, not only H8's"
# A press on it places nothing. The cursor shown by a key afterwards says
# that the press before it has been handled.
click_cell 7 7
xdotool key Left
eventually cursor_at 7 7 || fail "the cursor did not show on H8"
stones_are 4 4 || fail "a press on the forbidden point placed a stone"
[[ $(cell 7 7) == x ]] || fail "the cross left H8 after the refused press"
# Return on it places nothing either.
xdotool key Return Right
eventually cursor_at 8 7 || fail "the cursor did not move right of H8"
stones_are 4 4 || fail "Return on the forbidden point placed a stone"
# Elsewhere black plays (under the engine's four, A11); the engine
# answers, and the cross is back with black to move.
click_cell 0 4
eventually stones_are 5 5 || fail "black's stone on A11 was not answered"
[[ $(cell 7 7) == x ]] || fail "no cross on H8 with black to move again"
echo "renju: a cross on H8 only; a press and Return there place nothing"
stop_game

# ---- 标准 by mouse; --rule for one run ---------------------------------------------------
start_game
open_rule_menu
eval "$(xdotool getwindowgeometry --shell "$submenu")"  # sets X, Y, WIDTH, HEIGHT
xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click --delay 0 1
eventually rule_kept standard || fail "标准 clicked was not kept: $(cat "$conf" 2>&1)"
eventually empty_board_of 15 || fail "标准 did not give an empty board of 15 lines"
stop_game
start_game --rule freestyle
size_is 20 || fail "--rule freestyle did not give 20 lines"
click_cell 19 19
eventually stones_are 1 1 || fail "a press on T1 was not answered"
rule_kept standard || fail "--rule freestyle changed the rule kept: $(cat "$conf" 2>&1)"
quit_by_menu "$win"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(tail -n 20 "$work/app.log")"
echo "标准 by mouse, kept; --rule freestyle for the run only"
echo "PASS"
