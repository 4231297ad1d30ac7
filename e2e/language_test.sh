#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The program's texts in the language of the locale it starts under, as a
# screen reader reads them from the accessibility tree of the real program
# in a real X server: the menus, the board, About, the help (F1) and a
# result box, then the exit from the menu by its key. English for every
# language but Chinese; Chinese, as the texts are written, under a Chinese
# and under the C locale. The outside engine (a fake one that plays the
# first empty cell) lets black win in five stones.
# Usage: language_test.sh TAVRIN READ_BOARD FAKE_ENGINE LOCALE
set -euo pipefail
tavrin=$1
read_board=$2
fake_engine=$3
test_lang=$4
source "$(dirname "$0")/screen_lib.sh"

# The lines of the tree expected, as "role: name" (| description).
case $test_lang in
  zh* | C | C.* | POSIX)
    menus=("menu item: 游戏" "menu item: 用户先" "menu item: 计算机先" "menu item: 自动下棋" "menu item: 难度"
      "radio button: 初级" "radio button: 中级" "radio button: 高级" "radio button: 大师"
      "menu item: 规则" "radio button: 自由" "radio button: 标准" "radio button: 连珠（有禁手）" "menu item: 棋盘颜色"
      "radio button: 正常色" "radio button: 保护色" "radio button: 灰色" "menu item: 关于(A)" "menu item: 退出(E)"
      "filler: 棋盘 | 空棋盘。轮到黑棋。")
    about=("dialog: 关于" "label: 主页:" "label: 邮件:" "push button: 关闭")
    help=("dialog: 帮助" "push button: 关闭")
    help_text=("难度\n  现在：初级。" "按键\n  单击棋盘上的空格：在那一格落子" "命令行选项\n  --level N：" "手册\n  man 6 tavrin（")
    won=("label: 您赢了" "push button: 确定")
    result="对局结束，黑棋五连获胜。" ;;
  *)
    menus=("menu item: Game" "menu item: New game: you first" "menu item: New game: computer first"
      "menu item: Automatic play" "menu item: Level" "radio button: Beginner" "radio button: Intermediate"
      "radio button: Advanced" "radio button: Master" "menu item: Rules" "radio button: Freestyle"
      "radio button: Standard" "radio button: Renju (forbidden moves)" "menu item: Board colour" "radio button: Normal"
      "radio button: Restful green" "radio button: Grey" "menu item: About" "menu item: Exit"
      "filler: Board | Empty board. Black to move.")
    about=("dialog: About" "label: Home page:" "label: Email:" "push button: Close")
    help=("dialog: Help" "push button: Close")
    help_text=("Level\n  Now: Beginner." "Keys\n  A press on an empty square: play a stone on that square"
      "Command-line options\n  --level N: " "Manual\n  man 6 tavrin (")
    won=("label: You win" "push button: OK")
    result="Game over: black wins with five in a row." ;;
esac

start_xvfb
start_accessibility_bus
start_openbox

tree() { /usr/bin/python3 "$(dirname "$0")/a11y_tree.py" "$app_pid" >"$work/tree" 2>&1; }
has_lines() {  # has_lines LINE...: each LINE is a whole line of the tree, indented
  local line
  tree || return 1
  for line in "$@"; do grep -qxF -- "$line" <(sed 's/^ *//' "$work/tree") || return 1; done
}
has_text() { tree && grep -qF -- "$1" "$work/tree"; }
no_dialog() { tree && ! grep -qE '^ *(dialog|alert):' "$work/tree"; }
# Like eventually, for a slower check: until it holds, with half a minute
# as the guard against a hang, however long each reading of the tree takes.
soon() {
  local until=$((SECONDS + 30))
  while ((SECONDS < until)); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
expect() {  # expect WHAT LINE...: waits until the tree has every LINE
  local what=$1
  shift
  soon has_lines "$@" || fail "$what: the tree lacks one of: $(printf '\n  %s' "$@")
the tree:
$(cat "$work/tree")"
}
# In English, nothing of the Chinese is left.
no_chinese() {
  [[ ${won[0]} == "label: You win" ]] || return 0
  ! grep -P '\p{Han}' "$work/tree" >&2 || fail "$1: Chinese left in the English tree"
}

start_game
expect "the menus and the board" "${menus[@]}"
no_chinese "the menus and the board"
echo "menus and board: $(grep -cE 'menu item|radio button' "$work/tree") items read"

xdotool key alt+a
expect "About" "${about[@]}"
no_chinese "About"
xdotool key Escape
soon no_dialog || fail "Escape did not close About"

xdotool key F1
expect "the help" "${help[@]}"
for text in "${help_text[@]}"; do
  soon has_text "$text" || fail "the help lacks '$text': $(grep -F dialog -A 3 "$work/tree")"
done
no_chinese "the help"
xdotool key Escape
soon no_dialog || fail "Escape did not close the help"

quit_by_menu "$win"
wait "$app_pid" || fail "the program did not end cleanly"
app_pid=""

# Five black stones in a row against the engine that plays the first empty
# cell, column by column (A20, A19, ...): black wins, and says so.
start_game --engine "$fake_engine"
for ((k = 0; k < 5; k++)); do
  click_cell $((8 + k)) 10
  ((k == 4)) && break
  eventually stones_are $((k + 1)) $((k + 1)) || fail "stone $((k + 1)) was not answered"
done
expect "the result box" "${won[@]}"
no_chinese "the result box"
xdotool key Return
soon no_dialog || fail "Return did not close the result box"
soon has_text "$result" || fail "the board does not tell the result: $(grep -F filler "$work/tree")"

quit_by_menu "$win"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(tail -n 20 "$work/app.log")"
echo "PASS: $test_lang"
