#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The computer's reply times in the real program, in its own Xvfb: games
# against a level, each black move clicked on the board, each reply's time
# from the program's own log (from the black stone to the white one).
#
#   scripts/move_times.sh [--games N] [--moves N] [--black "J10 K9 ..."] [TAVRIN OPTIONS...]
#
# Black's moves come from `pbrain-tavrin --level 1 --seed 3`, told white's
# replies, or with --black from that list of cells (a cell already taken
# ends the game). Each game after the first starts from 游戏 > 用户先 in the
# same run. Prints each game's replies and the median and maximum reply
# time. Options after the script's own go to tavrin, e.g. --level 4 or
# --seed 7. Uses the build in build/ (scripts/test.sh --fast makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
games=1 moves=60 black=""
while [[ $# -gt 0 ]]; do
  case $1 in
    --games) games=$2; shift 2 ;;
    --moves) moves=$2; shift 2 ;;
    --black) black=$2; shift 2 ;;
    *) break ;;
  esac
done
tavrin=build/ui/tavrin
pbrain=build/engine/pbrain-tavrin
read_board=build/e2e/read_board
for program in "$tavrin" "$pbrain" "$read_board"; do
  [[ -x $program ]] || { echo "move_times.sh: $program is missing; build first" >&2; exit 2; }
done
source e2e/screen_lib.sh

columns=ABCDEFGHIJKLMNOPQRST
xy() { local before=${columns%%"${1:0:1}"*}; echo "${#before} $((20 - ${1:1}))"; }
name() { echo "${columns:$1:1}$((20 - $2))"; }
replies() { grep -c '^tavrin.moves: white' "$work/app.log" || true; }

start_xvfb
export QT_LOGGING_RULES="tavrin.moves.debug=true"
start_game "$@"
for ((g = 1; g <= games; g++)); do
  if ((g > 1)); then
    xdotool windowfocus --sync "$win" 2>/dev/null || true
    open_game_menu
    xdotool key --delay 50 Down Return  # 用户先
    eventually stones_are 0 0 || fail "用户先 did not empty the board"
  fi
  if [[ -z $black ]]; then
    coproc brain { "$pbrain" --level 1 --seed 3; }
    echo "START 20" >&"${brain[1]}"
    read -r _ <&"${brain[0]}"
    echo "BEGIN" >&"${brain[1]}"
  fi
  list=($black)
  line=""
  for ((n = 0; n < moves; n++)); do
    if [[ -n $black ]]; then
      ((n < ${#list[@]})) || break
      read -r x y < <(xy "${list[n]}")
    else
      IFS=, read -r x y <&"${brain[0]}"
      y=${y%$'\r'}
    fi
    read_screen
    [[ $(cell "$x" "$y") == . ]] || break
    before=$(replies)
    click_cell "$x" "$y"
    # The reply, or the end of the game (its message box).
    answered() { [[ $(replies) -gt $before ]] || box_shown; }
    eventually answered || fail "no reply to black $(name "$x" "$y")"
    box_shown && break
    reply=$(grep '^tavrin.moves: white' "$work/app.log" | tail -n 1 | awk '{print $3}')
    line+=" $(name "$x" "$y")-$reply"
    if [[ -z $black ]]; then
      read -r rx ry < <(xy "$reply")
      echo "TURN $rx,$ry" >&"${brain[1]}"
    fi
  done
  if box_shown; then xdotool key Return; eventually windows_are 1 || true; fi
  [[ -z $black ]] && { echo "END" >&"${brain[1]}"; wait "$brain_PID" 2>/dev/null || true; }
  echo "game $g:$line"
done
grep '^tavrin.moves: white' "$work/app.log" | awk '{print $5}' | sort -n | awk '
  { t[NR] = $1 }
  END {
    if (NR == 0) { print "no replies"; exit 1 }
    m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "%d replies: median %d ms, maximum %d ms\n", NR, m, t[NR]
  }'
