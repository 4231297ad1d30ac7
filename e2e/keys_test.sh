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

start_xvfb

"$tavrin" 2>"$work/app.log" &
app_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tavrin$' | head -n 1) ||
  fail "no visible window named Tavrin"
xdotool windowfocus --sync "$win" 2>/dev/null || true
eventually stones_are 0 0 || fail "the empty board did not show"

# Ctrl+Z on an empty board does nothing.
key ctrl+z
sleep 0.3
stones_are 0 0 || fail "Ctrl+Z changed an empty board"

# Arrows and Return: a black stone on the cursor's cell and one white reply.
cursor_to 6 12
key Return
eventually stones_are 1 1 || fail "Return placed no black stone with a white reply"
[[ $(cell 6 12) == X ]] || fail "the black stone is not on (6, 12)"
save one

# Space plays too.
target=(14 4)
[[ $(cell 14 4) == O ]] && target=(15 4)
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
cursor_to 17 17
[[ $(cell 17 17) == . ]] || cursor_to 17 18
key Return
eventually stones_are 2 2 || fail "the new move was not answered"
save branched
key ctrl+y
sleep 0.3
board_is "$work/branched" || fail "Ctrl+Y put back a move that a new move had dropped"

# 游戏 > 计算机先 by the menu's keys: Ctrl+Z never takes the opening white stone.
read -r ox oy < <(head -n 1 "$work/board")
eval "$(xdotool getwindowgeometry --shell "$win")"  # sets X, Y, WIDTH, HEIGHT
xdotool mousemove "$((ox + 15))" "$(((Y + oy) / 2))" click --delay 0 1
sleep 0.3
key Down Down Return
eventually stones_are 0 1 || fail "计算机先 did not start a game with one white stone"
save opening
key ctrl+z
sleep 0.3
board_is "$work/opening" || fail "Ctrl+Z took the opening white stone"

# A decided game: black plays far from white along the edges until white has
# five; the result box is closed by its key, then the five blinks.
edge_cells=()
for x in 1 4 7 10 13 16; do edge_cells+=("$x 0" "$x 19"); done
for y in 3 6 9 12 15; do edge_cells+=("0 $y" "19 $y"); done
blinking() {  # two screenshots a blink apart that differ
  read_screen && cp "$work/board" "$work/blink_a" && sleep 0.35 && read_screen && ! cmp -s "$work/board" "$work/blink_a"
}
decided=0
for c in "${edge_cells[@]}"; do
  read -r x y <<<"$c"
  read_screen
  [[ $(cell "$x" "$y") == . ]] || continue
  before=$(count O)
  black_before=$(count X)
  cursor_to "$x" "$y"
  key Return
  sleep 0.4
  # The result box (titled with one blank) takes the keyboard: Return closes it.
  if xdotool search --onlyvisible --name '^ $' >/dev/null 2>&1; then
    key Return
    sleep 0.2
    decided=1
    break
  fi
  read_screen && (($(count O) == before + 1)) || fail "no reply to the move on ($x, $y)"
done
((decided == 1)) || fail "no result box after the edge moves"
eventually blinking || fail "the winning five does not blink"
# Without a window manager nobody gives the focus back after the box.
xdotool windowfocus --sync "$win" 2>/dev/null || true

# Ctrl+Z takes back the deciding pair, or the human's deciding stone alone,
# and the blink stops: the board then stays as it is.
key ctrl+z
eventually stones_are "$black_before" "$before" || fail "Ctrl+Z did not take back the deciding moves"
save after_undo
sleep 0.7
board_is "$work/after_undo" || fail "the board still blinks after Ctrl+Z"
black=$(count X)
white=$(count O)

# Play goes on: Return places a stone again and the computer answers (its
# answer may well be the same five again, with its result box).
target=(19 18)
[[ $(cell 19 18) == . ]] || target=(18 19)
cursor_to "${target[@]}"
key Return
reopened() {
  read_screen && [[ $(cell "${target[@]}") == X ]] && (($(count X) == black + 1)) &&
    { (($(count O) == white + 1)) || xdotool search --onlyvisible --name '^ $' >/dev/null 2>&1; }
}
eventually reopened || fail "no move and reply after Ctrl+Z reopened the game"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
echo "1 passed, 0 failed"
