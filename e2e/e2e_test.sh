#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Plays the real program in a real X server: finds its window, clicks cells
# with xdotool, reads the stones back from screenshots, starts a
# computer-first game from the menu and ends the program from "退出(&E)".
# Usage: e2e_test.sh TAVRIN READ_BOARD
set -euo pipefail
tavrin=$1
read_board=$2
source "$(dirname "$0")/screen_lib.sh"

start_xvfb
start_game
echo "window $win on $DISPLAY"

# A click places a black stone; the computer answers with one white stone.
click_cell 3 4
eventually stones_are 1 1 || fail "no black stone and white reply after the first click"
[[ $(cell 3 4) == X ]] || fail "the black stone is not on (3, 4)"

# A second move keeps the first stones and adds one of each.
read -r -a target < <(first_empty "15 15" "16 16")
click_cell "${target[@]}"
eventually stones_are 2 2 || fail "no second black stone and white reply"
[[ $(cell "${target[@]}") == X && $(cell 3 4) == X ]] || fail "black stones are not where they were played"
cp "$work/board" "$work/before"

# A press on an occupied cell changes nothing. The arrow key after it shows
# the keyboard cursor (where it starts, on (9, 9)); once the cursor shows,
# the press has been handled.
click_cell 3 4
xdotool key Right
eventually cursor_at 9 9 || fail "the arrow key did not show the keyboard cursor"
stones_are 2 2 && cells | cmp -s - <(tail -n 20 "$work/before") ||
  fail "a press on an occupied cell changed the board"

# 游戏 > 计算机先, through the menu: exactly one white stone in the centre square.
open_game_menu
xdotool key --delay 50 Down Down Return
eventually stones_are 0 1 || fail "计算机先 did not start a game with one white stone"
white=$(cells | grep -n O | head -n 1)
row=$((${white%%:*} - 1))
col=$(($(expr index "${white#*:}" O) - 1))
((col >= 5 && col <= 14 && row >= 5 && row <= 14)) || fail "the opening stone ($col, $row) is outside the centre square"

# 退出(&E) ends the program at once.
quit_by_menu "$win"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || { cat "$work/app.log" >&2; fail "the program ended with status $status"; }
echo "1 passed, 0 failed"
