#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The game under the Orca screen reader, as a blind player meets it: Orca,
# its speech server and the accessibility bus run in an Xvfb of their own
# under openbox, keys go to the window, and every key must make Orca say
# what it did. Speech goes to a file through ALSA; Orca's debug log holds
# each spoken text as a "SPEECH OUTPUT: '…'" line, which is what is checked.
# The game speaks the language of the locale given (C.UTF-8 by default,
# where it speaks Chinese, the language its texts are written in); Orca's
# own words (radio button, selected) are English here either way.
# Usage: orca_test.sh TAVRIN PBRAIN_TAVRIN [LOCALE]
set -euo pipefail
tavrin=$1
pbrain=$2
test_lang=${3:-C.UTF-8}
read_board=/bin/false  # the screen is not read here
source "$(dirname "$0")/screen_lib.sh"
source "$(dirname "$0")/orca_lib.sh"

# What the game says, in its two languages; a cell's name and its parts
# are put together by the script.
declare -A say
case $test_lang in
  zh* | C | C.* | POSIX)
    say=([board]="空棋盘。轮到黑棋。" [empty]="，空" [black]="黑棋 " [white]="白棋 " [end]="。"
      [taken]=" 已有黑棋。" [undone]="悔棋。空棋盘。轮到黑棋。" [nothing_back]="没有可悔的棋。"
      [redone]="重下。最后：" [moves_sep]="，" [next]="" [turn]="轮到黑棋。" [nothing_again]="没有可重下的棋。"
      [hint]="提示：" [help]="帮助" [help_line]="方向键：移动光标" [close]="关闭" [cursor]="光标在 "
      [normal]="正常色" [green]="保护色" [grey]="灰色" [colours]="棋盘颜色" [level1]="初级" [level2]="中级"
      [edge]="，已到边缘。" [stones]="空|黑棋|白棋" [won]="您赢了" [result]="对局结束，黑棋五连获胜。"
      [numbers_on]="手数：开。" [numbers_off]="手数：关。" [numbered]="J10，黑棋，第 1 手。"
      [status_on]="状态栏：开。" [status]="已下 2 手。" [status_off]="状态栏：关。") ;;
  *)
    say=([board]="Empty board. Black to move." [empty]=", empty" [black]="Black " [white]="White " [end]="."
      [taken]=" is taken by black." [undone]="Taken back. Empty board. Black to move."
      [nothing_back]="Nothing to take back." [redone]="Put back. Last moves: " [moves_sep]=", "
      [next]=" " [turn]="Black to move." [nothing_again]="Nothing to put back." [hint]="Hint: " [help]="Help"
      [help_line]="Arrow keys: move the cursor" [close]="Close" [cursor]="Cursor on " [normal]="Normal"
      [green]="Restful green" [grey]="Grey" [colours]="Board colour" [level1]="Beginner"
      [level2]="Intermediate" [edge]=", at the edge." [stones]="empty|black stone|white stone" [won]="You win"
      [result]="Game over: black wins with five in a row." [numbers_on]="Move numbers on."
      [numbers_off]="Move numbers off." [numbered]="J10, black stone, move 1." [status_on]="Status line on."
      [status]="Moves played: 2." [status_off]="Status line off.") ;;
esac
# The cell in "…白棋 K11。…" or "…White K11. …": the last one named after a white stone.
white_cell() { sed -n "s/.*${say[white]}\([A-T][0-9]*\)[${say[end]}].*/\1/p" | tail -n 1; }

orca_session
# The game starts before the screen reader, as when a player turns Orca on
# with the game already open. Its chain of rules draws from a fixed seed, and
# so does the engine that picks black's moves below: the game is the same on
# every run.
TAVRIN_SEED=11 "$tavrin" 2>"$work/tavrin.log" &
app_pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) ||
  fail "no window: $(tail -n 5 "$work/tavrin.log")"
xdotool windowactivate --sync "$win"
start_orca

# Orca reaches the game that was there before it.
apps=$(orca -l 2>&1)
grep -q tavrin <<<"$apps" || fail "Orca does not list the game: $apps"
# The board has the focus: Orca reads its name and the position.
wait_said 20 "${say[board]}" || fail "Orca did not read the board: $(said | tail -n 5)"

press Down "J11${say[empty]}${say[end]}"
press Down "J10${say[empty]}${say[end]}"
press Return "${say[black]}J10${say[end]}${say[next]}${say[white]}"
reply=$(said | grep -F "${say[black]}J10${say[end]}" | white_cell)
[[ -n "$reply" ]] || fail "no reply cell in: $(said | tail -n 3)"
press space "J10${say[taken]}"
press ctrl+z "${say[undone]}"
press ctrl+z "${say[nothing_back]}"
press ctrl+y "${say[redone]}${say[black]}J10${say[moves_sep]}${say[white]}$reply${say[end]}${say[next]}${say[turn]}"
press ctrl+y "${say[nothing_again]}"
press h "${say[hint]}"

# N puts the move numbers on the stones, and the cursor's cell tells its
# stone's number; S shows the status line, which is read when it shows.
press n "${say[numbers_on]}"
press Up "J11"
press Down "${say[numbered]}"
press n "${say[numbers_off]}"
press s "${say[status_on]}" "${say[status]}"
press s "${say[status_off]}"

# F1's help is read when it opens; its 关闭 button has the focus, and then
# the board again, which tells where its cursor stands.
press F1 "${say[help]}" "${say[help_line]}" "${say[close]}"
press Return "${say[cursor]}J10${say[end]}"

# The colours are radio items: each says whether it is the one chosen
# (Orca's words for a radio item: selected, not selected).
xdotool mousemove --window "$win" 72 10 click 1
eventually windows_at_least 2 || fail "the colour menu did not open"
press Down "${say[normal]}" "selected radio button" | tee "$work/chosen"
grep -q "not selected" "$work/chosen" && fail "the chosen colour is told as not selected"
press Down "${say[green]}" "not selected radio button"
press Down "${say[grey]}" "not selected radio button"
press Escape "${say[colours]}"
press Escape "${say[cursor]}J10${say[end]}"

# The levels under 游戏 > 难度 are radio items too; the one chosen plays at
# once, is told as selected the next time, and level 1 is chosen back.
level_menu() {
  xdotool mousemove --window "$win" 20 10 click 1
  eventually windows_at_least 2 || fail "the game menu did not open"
  xdotool key --delay 60 Down Down Down Down
  press Right "${say[level1]}" "radio button"
}
level_menu | tee "$work/levels"
grep -q "${say[level1]}.*not selected\|not selected.*${say[level1]}" "$work/levels" &&
  fail "level 1, which plays, is told as not selected"
press Down "${say[level2]}" "not selected radio button"
press Return "${say[cursor]}J10${say[end]}"
level_menu >/dev/null
press Down "${say[level2]}" "selected radio button" | tee "$work/chosen-level"
grep -q "not selected" "$work/chosen-level" && fail "the level chosen is told as not selected"
press Up "${say[level1]}" "not selected radio button"
press Return "${say[cursor]}J10${say[end]}"

# Against the top edge the cursor stays, and says so.
mark=$(said | wc -l)
xdotool key --delay 60 $(printf 'Up %.0s' {1..12})
wait_said 30 "${say[edge]}" || fail "no edge told: $(since_mark)"
said | tail -n 2 | sed "s/^/Up → /"

# A game to its end by keys, black's moves chosen by the searching engine
# (level 4, through the brain protocol) from the replies Orca speaks.
coproc brain { "$pbrain" --level 4 --seed 11 2>/dev/null; }
server_pids+=($brain_PID)
engine() {  # engine LINE...: sends the lines, prints the engine's next answer
  local line
  printf '%s\n' "$@" >&"${brain[1]}"
  while IFS= read -r -t 60 line <&"${brain[0]}"; do
    line=${line%$'\r'}
    [[ $line == MESSAGE* || $line == DEBUG* ]] && continue
    echo "$line"
    return 0
  done
  fail "the engine did not answer $*"
}
[[ $(engine "START 20") == OK ]] || fail "the engine refused START"
# Cells by name (K10) and as the protocol's x,y (10,10).
columns=ABCDEFGHIJKLMNOPQRST
xy() { local before=${columns%%"${1:0:1}"*}; echo "${#before},$((20 - ${1:1}))"; }
name() { echo "${columns:${1%,*}:1}$((20 - ${1#*,}))"; }
move=$(engine BOARD "$(xy J10),1" "$(xy "$reply"),2" DONE)
for ((turn = 0; turn < 40; turn++)); do
  target=$(name "$move")
  # Where the cursor stands, as Orca says it; then the arrows to the cell.
  cursor_told="notification [A-T][0-9]+${say[moves_sep]}(${say[stones]})"
  mark=$(said | wc -l)
  xdotool key Left
  wait_said_re 30 "$cursor_told" || fail "Orca did not tell the cursor's cell: $(since_mark)"
  since_mark | sed "s/^/Left → /"
  here=$(since_mark | grep -oE "$cursor_told" | tail -n 1 | sed "s/notification //; s/${say[moves_sep]}.*//")
  IFS=, read -r hx hy <<<"$(xy "$here")"
  IFS=, read -r tx ty <<<"$move"
  keys=()
  for ((i = hx; i < tx; i++)); do keys+=(Right); done
  for ((i = hx; i > tx; i--)); do keys+=(Left); done
  for ((i = hy; i < ty; i++)); do keys+=(Down); done
  for ((i = hy; i > ty; i--)); do keys+=(Up); done
  if [[ ${#keys[@]} -gt 0 ]]; then
    mark=$(said | wc -l)
    xdotool key --delay 60 "${keys[@]}"
    wait_said 30 "$target${say[empty]}" || fail "the cursor did not reach $target: $(since_mark)"
  fi
  mark=$(said | wc -l)
  xdotool key Return
  wait_said 30 "${say[black]}$target${say[end]}" || fail "Orca did not say the move $target: $(since_mark)"
  # Either black has won, or white replies.
  wait_said_re 30 "${say[won]}|${say[white]}" || fail "Orca said neither a win nor a reply: $(since_mark)"
  if since_mark | grep -qF "${say[won]}"; then
    since_mark | sed "s/^/Return → /"
    break
  fi
  since_mark | sed "s/^/Return → /"
  answer=$(since_mark | white_cell)
  [[ -n "$answer" ]] || fail "no reply cell in: $(since_mark)"
  move=$(engine "TURN $(xy "$answer")")
done
since_mark | grep -qF "${say[won]}" || fail "the game did not end with black's win"
# The box closes; the board says who won.
press Return "${say[result]}"

finish "$win"
