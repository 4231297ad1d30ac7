#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The real program against outside engines in a real X server: every press
# against pbrain-tavrin is answered by exactly the move the engine sent; the
# menu opens while a slow engine thinks and its reply still shows; an engine
# that dies brings a message box, and "用户先" then plays against a fresh
# engine; no engine outlives the program, also one that ignores END, nor a
# SIGTERM or SIGKILL to the program; a missing engine exits 2.
# Usage: engine_test.sh TAVRIN READ_BOARD PBRAIN_TAVRIN FAKE_ENGINE
set -euo pipefail
tavrin=$1
read_board=$2
pbrain=$3
fake=$4
source "$(dirname "$0")/screen_lib.sh"

# The visible windows of the program: the main window, plus any open menu
# or box.
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_at_least() { [[ $(windows) -ge $1 ]]; }
windows_are() { [[ $(windows) -eq $1 ]]; }

# The engine processes the program has started (its direct children).
engines() { pgrep -P "$app_pid" || true; }

# Ends the program from 退出(&E) and checks that it and its engines are gone.
quit_game() {
  local kids status=0
  kids=$(engines)
  quit_by_menu "$win"
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || { cat "$work/app.log" >&2; fail "the program ended with status $status"; }
  for pid in $kids; do
    kill -0 "$pid" 2>/dev/null && fail "engine process $pid outlived the program"
  done
  return 0
}

# Opens 游戏 with a click on the menu bar.
open_menu() {
  local ox oy
  read -r ox oy < <(head -n 1 "$work/board")
  eval "$(xdotool getwindowgeometry --shell "$win")"  # sets X, Y, WIDTH, HEIGHT
  xdotool mousemove "$((ox + 15))" "$(((Y + oy) / 2))" click --delay 0 1
  eventually windows_at_least 2 || fail "the game menu did not open"
}

# 游戏 > the Nth item (1 用户先, 2 计算机先, 3 自动下棋), by the keyboard.
game_menu() {
  local downs="" i
  open_menu
  for ((i = 0; i < $1; i++)); do downs+=" Down"; done
  # shellcheck disable=SC2086
  xdotool key --delay 50 $downs Return
}

# ---- Option errors, before any window ----------------------------------------
status=0
"$tavrin" --engine "$work/no-such-engine" 2>"$work/err" || status=$?
[[ $status -eq 2 ]] || fail "a missing engine exited with $status, not 2"
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "a missing engine did not give one line: $(cat "$work/err")"

start_xvfb

# ---- pbrain-tavrin: each reply is the engine's own ---------------------------
# A wrapper keeps a copy of everything the engine says.
cat >"$work/logged-pbrain" <<EOF
#!/bin/sh
"$pbrain" | tee -a "$work/pbrain.out"
EOF
chmod +x "$work/logged-pbrain"
start_game --engine "$work/logged-pbrain"
echo "window $win on $DISPLAY"
moves=(9 9 3 4 15 15 12 6)
n=0
for ((m = 0; m < ${#moves[@]}; m += 2)); do
  x=${moves[m]} y=${moves[m + 1]}
  read_screen
  [[ $(cell "$x" "$y") == . ]] || continue
  click_cell "$x" "$y"
  n=$((n + 1))
  eventually stones_are "$n" "$n" || fail "press $n on ($x, $y) was not answered by one white stone"
  [[ $(cell "$x" "$y") == X ]] || fail "the black stone is not on ($x, $y)"
  reply=$(tr -d '\r' <"$work/pbrain.out" | grep -E '^[0-9]+,[0-9]+$' | tail -n 1)
  [[ $(grep -cE '^[0-9]+,[0-9]+' <(tr -d '\r' <"$work/pbrain.out")) -eq $n ]] ||
    fail "the engine sent $(grep -cE '^[0-9]+,[0-9]+' "$work/pbrain.out") moves for $n presses"
  [[ $(cell "${reply%,*}" "${reply#*,}") == O ]] || fail "the engine's move $reply is not the white stone shown"
  echo "press ($x, $y): engine answered $reply, shown"
done
((n >= 3)) || fail "only $n presses were played"
quit_game

# ---- A slow engine: the menu opens while it thinks -----------------------------
printf '#!/bin/sh\nexec "%s" slow:2500\n' "$fake" >"$work/slow-engine"
chmod +x "$work/slow-engine"
start_game --engine "$work/slow-engine"
sleep 0.5  # the engine has answered START
click_cell 9 9
eventually stones_are 1 0 || fail "the black stone did not show before the slow reply"
click_cell 5 5  # while the engine thinks: no move
open_menu
import -window root -depth 8 "$work/menu-open.png" 2>/dev/null || true
stones_are 1 0 || true  # the menu may cover part of the board
[[ $(count O) -eq 0 ]] || fail "the slow reply came before the menu was open"
xdotool key Escape
eventually windows_are 1 || fail "the menu did not close"
eventually stones_are 1 1 || fail "the slow engine's reply did not show"
[[ $(cell 0 0) == O && $(cell 5 5) == . ]] || fail "the slow reply is not on (0, 0), or a press while it thought was played"
quit_game

# ---- Automatic play: one engine process a side -------------------------------
# This engine loses the first word of the command that follows each of its
# replies, as a strong engine still busy for a moment after its move does;
# the window sends each such command once more: three games in a row end
# without a box.
printf '#!/bin/sh\nexec "%s" hasty:30\n' "$fake" >"$work/hasty-engine"
chmod +x "$work/hasty-engine"
start_game --engine "$work/hasty-engine"
engine_count() { [[ $(engines | wc -l) -eq $1 ]]; }
for game in 1 2 3; do
  game_menu 3
  eventually engine_count 2 || fail "automatic game $game: not one engine process a side"
  for ((i = 0; i < 600; i++)); do engine_count 0 && break; sleep 0.1; done
  engine_count 0 || fail "automatic game $game did not end within a minute"
  windows_are 1 || { import -window root -depth 8 "$work/auto-box.png" 2>/dev/null; fail "automatic game $game ended with a box"; }
  read_screen
  (($(count X) >= 5)) || fail "automatic game $game: only $(count X) black stones"
  echo "automatic game $game: $(count X) black and $(count O) white stones, no box"
done
quit_game

# ---- An engine that dies: a box, then a fresh engine ---------------------------
# Dies at its first move the first time it runs, plays well afterwards.
cat >"$work/dying-engine" <<EOF
#!/bin/sh
if [ -e "$work/died-once" ]; then exec "$fake" good; fi
touch "$work/died-once"
exec "$fake" die
EOF
chmod +x "$work/dying-engine"
start_game --engine "$work/dying-engine"
sleep 0.5
click_cell 9 9
eventually windows_at_least 2 || fail "no message box after the engine died"
import -window root -depth 8 "$work/fault-box.png" 2>/dev/null || true
xdotool key Return
eventually windows_are 1 || fail "the message box did not close"
click_cell 10 10
sleep 0.3
stones_are 1 0 || fail "a press after the fault changed the board"
game_menu 1
eventually stones_are 0 0 || fail "用户先 did not clear the board"
click_cell 10 10
eventually stones_are 1 1 || fail "the fresh engine did not answer"
[[ $(cell 0 0) == O ]] || fail "the fresh engine's reply is not on (0, 0)"
quit_game

# ---- An engine that ignores END and its closed input ---------------------------
# 退出 while it thinks, and a SIGTERM to the program, both end it too.
printf '#!/bin/sh\nexec "%s" silent\n' "$fake" >"$work/deaf-engine"
chmod +x "$work/deaf-engine"
start_game --engine "$work/deaf-engine"
sleep 0.5
click_cell 9 9
eventually stones_are 1 0 || fail "the black stone did not show"
[[ -n $(engines) ]] || fail "no engine process under the program"
quit_game
start_game --engine "$work/deaf-engine"
sleep 0.5
kids=$(engines)
[[ -n $kids ]] || fail "no engine process under the program"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status on SIGTERM"
for pid in $kids; do
  kill -0 "$pid" 2>/dev/null && fail "engine process $pid outlived a SIGTERM to the program"
done

# A program killed outright takes its engine along.
start_game --engine "$work/deaf-engine"
sleep 0.5
kids=$(engines)
[[ -n $kids ]] || fail "no engine process under the program"
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
gone() { local pid; for pid in $kids; do kill -0 "$pid" 2>/dev/null && return 1; done; return 0; }
eventually gone || fail "engine processes $kids outlived a SIGKILL to the program"

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
echo "1 passed, 0 failed"
