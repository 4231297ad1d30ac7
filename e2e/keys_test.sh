#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Plays the real program by keys alone in a real X server: the arrows and
# Return or space place black stones and the computer replies; Ctrl+Z takes
# moves back, Ctrl+Y and Ctrl+Shift+Z put them back; after a decided game
# Ctrl+Z stops the blink and play goes on. Reads the stones from screenshots.
# Usage: keys_test.sh TAVRIN READ_BOARD
set -euo pipefail
tavrin=$1
read_board=$2
source "$(dirname "$0")/screen_lib.sh"
board_is() { read_screen && cells | cmp -s - "$1"; }  # the stones exactly as saved in file $1
not_board_is() { read_screen && ! cells | cmp -s - "$1"; }
save() { cells >"$work/$1"; }

# The keyboard cursor, as this script has moved it. It starts at (9, 9), and
# the first arrow only shows it.
cx=9
cy=9
cursor_shown=0
key() { xdotool key --delay 30 "$@"; }
cursor_to() {  # cursor_to X Y
  if ((cursor_shown == 0)); then key Right; cursor_shown=1; fi
  while ((cx < $1)); do key Right; cx=$((cx + 1)); done
  while ((cx > $1)); do key Left; cx=$((cx - 1)); done
  while ((cy < $2)); do key Down; cy=$((cy + 1)); done
  while ((cy > $2)); do key Up; cy=$((cy - 1)); done
}
# Moves the cursor and waits until it shows there: every key sent before has
# then been handled, also one that must change nothing.
cursor_shows() {  # cursor_shows X Y
  cursor_to "$1" "$2"
  eventually cursor_at "$1" "$2" || fail "the keyboard cursor did not show on ($1, $2)"
}

start_xvfb
# The chain of rules draws from a fixed seed, so that the computer's replies,
# and the game decided below, are the same on every run.
TAVRIN_SEED=5 start_game

# Ctrl+Z on an empty board does nothing.
key ctrl+z
cursor_shows 6 12
stones_are 0 0 || fail "Ctrl+Z changed an empty board"

# Arrows and Return: a black stone on the cursor's cell and one white reply.
key Return
eventually stones_are 1 1 || fail "Return placed no black stone with a white reply"
[[ $(cell 6 12) == X ]] || fail "the black stone is not on (6, 12)"
save one

# Space plays too.
read -r -a target < <(first_empty "14 4" "15 4")
cursor_to "${target[@]}"
key space
eventually stones_are 2 2 || fail "space placed no black stone with a white reply"
[[ $(cell "${target[@]}") == X ]] || fail "the second black stone is not on (${target[*]})"
save two

# Ctrl+Z takes back the pair, then the first pair; then nothing is left to take.
key ctrl+z
eventually board_is "$work/one" || fail "Ctrl+Z did not take back the last pair exactly"
key ctrl+z
eventually stones_are 0 0 || fail "a second Ctrl+Z did not empty the board"

# Ctrl+Y and Ctrl+Shift+Z put back exactly the same stones, one pair each.
key ctrl+y
eventually board_is "$work/one" || fail "Ctrl+Y did not put back the first pair"
key ctrl+shift+z
eventually board_is "$work/two" || fail "Ctrl+Shift+Z did not put back the second pair"

# A new move drops what could be put back.
key ctrl+z
eventually board_is "$work/one" || fail "Ctrl+Z after the redo did not take back the pair"
read -r -a target < <(first_empty "17 17" "17 18")
cursor_to "${target[@]}"
key Return
eventually stones_are 2 2 || fail "the new move was not answered"
save branched
key ctrl+y
cursor_shows "$cx" $((cy - 1))
board_is "$work/branched" || fail "Ctrl+Y put back a move that a new move had dropped"

# 游戏 > 计算机先 by the menu's keys: Ctrl+Z never takes the opening white stone.
open_game_menu
key Down Down Return
eventually stones_are 0 1 || fail "计算机先 did not start a game with one white stone"
save opening
# The new game starts without the cursor's frame; the next arrow shows it
# where it stood.
cursor_shown=0
key ctrl+z
cursor_shows "$cx" $((cy - 1))
board_is "$work/opening" || fail "Ctrl+Z took the opening white stone"

# A decided game: black plays far from white along the edges until white has
# five; the result box is closed by its key, then the five blinks.
edge_cells=()
for x in 1 4 7 10 13 16; do edge_cells+=("$x 0" "$x 19"); done
for y in 3 6 9 12 15; do edge_cells+=("0 $y" "19 $y"); done
# The move's black stone and white's reply drawn, or the result box up.
answered() { box_shown || { read_screen && (($(count X) == black_before + 1 && $(count O) == before + 1)); }; }
box_gone() { ! box_shown; }
decided=0
for c in "${edge_cells[@]}"; do
  read -r x y <<<"$c"
  read_screen
  [[ $(cell "$x" "$y") == . ]] || continue
  before=$(count O)
  black_before=$(count X)
  cursor_to "$x" "$y"
  key Return
  eventually answered || fail "no reply to the move on ($x, $y)"
  # White's five brings the result box, which takes the keyboard: Return
  # closes it. Without a five no box comes.
  if box_shown || has_five O; then
    eventually box_shown || fail "white's five on the board brought no result box"
    key Return
    eventually box_gone || fail "Return did not close the result box"
    decided=1
    break
  fi
done
((decided == 1)) || fail "no result box after the edge moves"
# The five blinks: the board leaves the picture it shows now, and comes back.
read_screen
save blink
eventually not_board_is "$work/blink" || fail "the winning five does not blink"
eventually board_is "$work/blink" || fail "the blinking five did not come back"
# Without a window manager nobody gives the focus back after the box.
xdotool windowfocus --sync "$win" 2>/dev/null || true

# Ctrl+Z takes back the deciding pair, or the human's deciding stone alone,
# and the blink stops: the board then stays as it is, watched for more than
# two blinks (a working game passes however slow the machine; the window
# tests check the blink's timer itself).
key ctrl+z
eventually stones_are "$black_before" "$before" || fail "Ctrl+Z did not take back the deciding moves"
save after_undo
sleep 0.7
board_is "$work/after_undo" || fail "the board still blinks after Ctrl+Z"
black=$(count X)
white=$(count O)

# Play goes on: Return places a stone again and the computer answers (its
# answer may well be the same five again, with its result box).
read -r -a target < <(first_empty "19 18" "18 19")
cursor_to "${target[@]}"
key Return
reopened() {
  read_screen && [[ $(cell "${target[@]}") == X ]] && (($(count X) == black + 1)) &&
    { (($(count O) == white + 1)) || box_shown; }
}
eventually reopened || fail "no move and reply after Ctrl+Z reopened the game"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "1 passed, 0 failed"
