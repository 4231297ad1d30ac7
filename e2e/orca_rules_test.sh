#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The rules under the Orca screen reader: 游戏 > 规则 read item by item as
# radio items, 连珠（有禁手） chosen by keys, the board named with the rule
# and its 15 lines; after black's row and column meet at H8, the cursor
# there tells the double three, and Return there says why nothing is
# played. The outside engine that plays the first empty cell answers black,
# so the position is the same on every run.
# Usage: orca_rules_test.sh TAVRIN READ_BOARD FAKE_ENGINE [LOCALE]
set -euo pipefail
tavrin=$1
read_board=$2
fake_engine=$3
test_lang=${4:-C.UTF-8}
source "$(dirname "$0")/screen_lib.sh"
source "$(dirname "$0")/orca_lib.sh"

declare -A say
case $test_lang in
  zh* | C | C.* | POSIX)
    say=([board]="空棋盘。轮到黑棋。" [rules]="规则" [freestyle]="自由" [standard]="标准"
      [renju]="连珠（有禁手）" [renju_board]="棋盘：连珠（有禁手），15 × 15" [black]="黑棋 " [white]="白棋 "
      [end]="。" [h8]="H8，空，禁手：三三。" [refused]="禁手：三三。") ;;
  *)
    say=([board]="Empty board. Black to move." [rules]="Rules" [freestyle]="Freestyle" [standard]="Standard"
      [renju]="Renju (forbidden moves)" [renju_board]="Board: Renju (forbidden moves), 15 × 15"
      [black]="Black " [white]="White " [end]="." [h8]="H8, empty, Forbidden: double three."
      [refused]="Forbidden: double three.") ;;
esac

orca_session
"$tavrin" --engine "$fake_engine" 2>"$work/tavrin.log" &
app_pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) ||
  fail "no window: $(tail -n 5 "$work/tavrin.log")"
xdotool windowactivate --sync "$win"
start_orca
wait_said 20 "${say[board]}" || fail "Orca did not read the board: $(said | tail -n 5)"

# 游戏 > 规则: each rule a radio item, freestyle the one chosen.
xdotool mousemove --window "$win" 20 10 click 1
eventually windows_at_least 2 || fail "the game menu did not open"
xdotool key --delay 60 Down Down Down Down
press Down "${say[rules]}"
press Right "${say[freestyle]}" "selected radio button" | tee "$work/freestyle"
grep -q "not selected" "$work/freestyle" && fail "freestyle, which plays, is told as not selected"
press Down "${say[standard]}" "not selected radio button"
press Down "${say[renju]}" "not selected radio button"
# Chosen: the board, named with the rule, has the focus again.
press Return "${say[renju_board]}"
size_15() { read_screen && [[ $(head -n 1 "$work/board" | cut -d' ' -f3) -eq 15 ]]; }
eventually size_15 || fail "the board on the screen has not 15 lines"

# Black's row and column, each answered on column A from the top (Orca
# may cut black's own stone short with the reply that follows it).
n=15
for c in "5 7 F8" "6 7 G8" "7 5 H10" "7 6 H9"; do
  read -r x y name <<<"$c"
  mark=$(said | wc -l)
  click_cell "$x" "$y"
  wait_said 30 "${say[white]}A$n${say[end]}" || fail "Orca did not say white's A$n after $name: $(since_mark)"
  since_mark | sed "s/^/click $name → /"
  n=$((n - 1))
done
stones_are 4 4 || fail "black's four stones and white's four replies are not on the board"
# The first arrow shows the cursor in the middle, on H8, the double three.
press Left "${say[h8]}"
press Return "${say[refused]}"

finish "$win"
