#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The searching levels in the real program in a real X server: at level 3
# every press and every key move is answered by one white stone, H rings a
# cell in deep blue on the yellow board until the next stone; at level 4 the menu opens while the
# computer thinks, and 用户先 from it leaves an empty board that no late
# reply reaches.
# Usage: levels_test.sh TAVRIN READ_BOARD
set -euo pipefail
tavrin=$1
read_board=$2
source "$(dirname "$0")/screen_lib.sh"

# The number of pixels in the hint's colour on the yellow board on the
# screen: the hint's ring.
ring() {
  import -window root -depth 8 "ppm:$work/hint.ppm" 2>/dev/null &&
    convert "$work/hint.ppm" -fill black +opaque '#0000A0' -fill white -opaque '#0000A0' \
      -format '%[fx:round(mean*w*h)]' info:
}
hint_shown() { [[ $(ring) -gt 20 ]]; }
hint_gone() { [[ $(ring) -eq 0 ]]; }
start_xvfb

# ---- Level 3: presses, keys and the hint ------------------------------------------
start_game --level 3
n=0
for cell in "9 9" "11 7" "7 12"; do
  read -r x y <<<"$cell"
  read_screen
  [[ $(cell "$x" "$y") == . ]] || continue
  click_cell "$x" "$y"
  n=$((n + 1))
  eventually stones_are "$n" "$n" || fail "press $n on ($x, $y) was not answered by one white stone"
done
[[ $(ring) -eq 0 ]] || fail "the ring's colour on the board before any hint"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key h
eventually hint_shown || fail "no ring after H"
import -window root -depth 8 "$work/hint.png" 2>/dev/null || true
# The cursor from the middle (the first arrow only shows it) down to the
# first empty cell below; Return plays it.
read_screen
read -r _ row < <(first_empty "9 12" "9 13" "9 14" "9 15") || fail "no empty cell below the middle"
downs=(Down)
for ((r = 9; r < row; r++)); do downs+=(Down); done
xdotool key "${downs[@]}" Return
n=$((n + 1))
eventually stones_are "$n" "$n" || fail "Return at level 3 was not answered by one white stone"
[[ $(cell 9 "$row") == X ]] || fail "Return did not play the cursor's cell (9, $row)"
eventually hint_gone || fail "the hint's ring stayed after the next stone"
echo "level 3: $n moves answered, the hint shown and gone"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# ---- Level 4: the window works while the computer thinks ----------------------------
start_game --level 4
click_cell 9 9
open_game_menu
xdotool key --delay 50 Down Return  # 用户先
eventually stones_are 0 0 || fail "用户先 did not empty the board"
# The new game's first move is answered by one white stone: the reply to the
# game given up never lands. H is refused while the computer thinks, so once
# its ring shows no reply is on its way, and the board holds the two stones.
click_cell 5 5
eventually stones_are 1 1 || fail "level 4 did not answer in the new game"
[[ $(cell 5 5) == X ]] || fail "the black stone is not on (5, 5)"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key h
eventually hint_shown || fail "no hint after the reply in the new game"
read_screen
[[ $(count X) -eq 1 && $(count O) -eq 1 ]] || fail "the new game holds $(count X) black and $(count O) white stones"
echo "level 4: the menu opened while it thought; the new game took no late reply"

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
echo "1 passed, 0 failed"
