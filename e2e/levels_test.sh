#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The searching levels in the real program in a real X server: at level 3
# every press and every key move is answered by one white stone, H rings a
# cell in deep blue on the yellow board until the next stone; at level 4 the menu opens while the
# computer thinks, and 用户先 from it leaves an empty board that no late
# reply reaches; 游戏 > 难度 chosen by keys and by mouse is kept across a
# restart, and --level is for one run.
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

# ---- 游戏 > 难度: chosen by keys and by mouse, kept across a restart ----------------
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
conf="$XDG_CONFIG_HOME/tavrin/tavrin.conf"
level_kept() { grep -qx "level=$1" "$conf" 2>/dev/null; }
# Opens 游戏 > 难度 by keys, its first item highlighted; the submenu is the
# newest window of the program.
open_level_menu() {
  open_game_menu
  xdotool key --delay 50 Down Down Down Down Right
  eventually windows_at_least 3 || fail "the 难度 submenu did not open"
  submenu=$(xdotool search --onlyvisible --pid "$app_pid" | tail -n 1)
}
# The brightness of the radio mark of item $1 (1 to 4) of the submenu: the
# chosen item's filled mark is the darkest.
mark_brightness() {
  local X Y WIDTH HEIGHT SCREEN WINDOW row
  eval "$(xdotool getwindowgeometry --shell "$submenu")"
  row=$(((HEIGHT - 8) / 4))
  import -window root -crop "24x${row}+${X}+$((Y + 4 + row * ($1 - 1)))" -depth 8 "ppm:$work/mark.ppm" 2>/dev/null
  convert "$work/mark.ppm" -colorspace Gray -format '%[fx:round(mean*1000)]' info:
}
start_game
open_level_menu
xdotool key --delay 50 Down Down Down Return  # 大师
eventually level_kept 4 || fail "大师 chosen by keys was not kept: $(cat "$conf" 2>&1)"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_game
open_level_menu
xdotool key Down  # the highlight on 中级, off the two items compared
fourth_marked() { [[ $(mark_brightness 4) -lt $(mark_brightness 1) ]]; }
eventually fourth_marked ||
  fail "after a restart 大师 is not the item marked ($(mark_brightness 4) against $(mark_brightness 1))"
xdotool key Escape Escape
eventually windows_are 1 || fail "the menus did not close"
# By mouse: the second item, 中级, clicked in the open submenu.
open_level_menu
eval "$(xdotool getwindowgeometry --shell "$submenu")"
xdotool mousemove "$((X + WIDTH / 2))" "$((Y + 4 + (HEIGHT - 8) * 3 / 8))" click --delay 0 1
eventually level_kept 2 || fail "中级 clicked was not kept: $(cat "$conf" 2>&1)"
# --level plays a level for the run and keeps the one chosen.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
start_game --level 4
click_cell 9 9
eventually stones_are 1 1 || fail "level 4 for the run did not answer"
level_kept 2 || fail "--level 4 changed the level kept: $(cat "$conf" 2>&1)"
echo "难度: chosen by keys and by mouse, kept across a restart, --level for the run only"

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
echo "1 passed, 0 failed"
