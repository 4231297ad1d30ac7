#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The real program against outside engines in a real X server: every press
# against pbrain-tavrin is answered by exactly the move the engine sent; the
# menu opens while a held engine thinks and its reply still shows; an engine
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

# The engine processes the program has started (its direct children).
engines() { pgrep -P "$app_pid" || true; }
has_engine() { [[ -n $(engines) ]]; }
stopped() { [[ $(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) == T ]]; }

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

# 游戏 > the Nth item (1 用户先, 2 计算机先, 3 自动下棋), by the keyboard.
game_menu() {
  local downs="" i
  open_game_menu
  for ((i = 0; i < $1; i++)); do downs+=" Down"; done
  # shellcheck disable=SC2086
  xdotool key --delay 50 $downs Return
}

# A turn time of half a minute, in the games whose engine is held or busy:
# the program's move timeout (a second plus twice that) is then only a guard.
relaxed=(--turn-time 30000)

# ---- Option errors, before any window ----------------------------------------
status=0
"$tavrin" --engine "$work/no-such-engine" 2>"$work/err" || status=$?
[[ $status -eq 2 ]] || fail "a missing engine exited with $status, not 2"
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "a missing engine did not give one line: $(cat "$work/err")"

start_xvfb

# ---- pbrain-tavrin: each reply is the engine's own ---------------------------
# A wrapper keeps a copy of everything the engine says; the engine is seeded.
# Black's moves come from the position: the first of the cells still empty.
cat >"$work/logged-pbrain" <<EOF
#!/bin/sh
"$pbrain" --seed 9 | tee -a "$work/pbrain.out"
EOF
chmod +x "$work/logged-pbrain"
start_game --engine "$work/logged-pbrain"
echo "window $win on $DISPLAY"
for ((n = 1; n <= 4; n++)); do
  read_screen
  read -r x y < <(first_empty "9 9" "3 4" "15 15" "12 6" "16 3" "4 16" "6 12" "13 10") ||
    fail "no planned cell is empty"
  click_cell "$x" "$y"
  eventually stones_are "$n" "$n" || fail "press $n on ($x, $y) was not answered by one white stone"
  [[ $(cell "$x" "$y") == X ]] || fail "the black stone is not on ($x, $y)"
  reply=$(tr -d '\r' <"$work/pbrain.out" | grep -E '^[0-9]+,[0-9]+$' | tail -n 1)
  [[ $(grep -cE '^[0-9]+,[0-9]+' <(tr -d '\r' <"$work/pbrain.out")) -eq $n ]] ||
    fail "the engine sent $(grep -cE '^[0-9]+,[0-9]+' "$work/pbrain.out") moves for $n presses"
  [[ $(cell "${reply%,*}" "${reply#*,}") == O ]] || fail "the engine's move $reply is not the white stone shown"
  echo "press ($x, $y): engine answered $reply, shown"
done
quit_game

# ---- A held engine: the menu opens while it thinks ----------------------------
# The fake engine logs each line it reads; stopped (SIGSTOP), it thinks until
# it is let go (SIGCONT).
printf '#!/bin/sh\nexec "%s" good "%s"\n' "$fake" "$work/held.log" >"$work/held-engine"
chmod +x "$work/held-engine"
start_game --engine "$work/held-engine" "${relaxed[@]}"
# START answered: the program sends its INFO lines only then.
eventually grep -q "INFO game_type" "$work/held.log" || fail "the engine's START was not answered"
held=$(engines)
kill -STOP "$held"
eventually stopped "$held" || fail "the engine did not stop"
click_cell 9 9
eventually stones_are 1 0 || fail "the black stone did not show before the reply"
click_cell 5 5  # while the engine thinks: no move
open_game_menu
import -window root -depth 8 "$work/menu-open.png" 2>/dev/null || true
xdotool key Escape
eventually windows_are 1 || fail "the menu did not close"
stones_are 1 0 || fail "a press while the engine thought was played, or a reply came from a held engine"
kill -CONT "$held"
eventually stones_are 1 1 || fail "the engine's reply did not show once it was let go"
[[ $(cell 0 0) == O && $(cell 5 5) == . ]] || fail "the reply is not on (0, 0), or a press while it thought was played"
quit_game

# ---- Automatic play: one engine process a side -------------------------------
# This engine loses the first word of the command that follows each of its
# replies, as a strong engine still busy for a moment after its move does;
# the window sends each such command once more: three games in a row end
# without a box. Each process writes its id to a list as it starts.
printf '#!/bin/sh\necho $$ >>"%s"\nexec "%s" hasty:30\n' "$work/hasty.pids" "$fake" >"$work/hasty-engine"
chmod +x "$work/hasty-engine"
start_game --engine "$work/hasty-engine" "${relaxed[@]}"
engine_count() { [[ $(engines | wc -l) -eq $1 ]]; }
listed() { [[ $(cat "$work/hasty.pids" 2>/dev/null | wc -l) -ge $1 ]]; }
# The engine for white, started once the board shows.
eventually listed 1 || fail "no engine started for white"
eventually engine_count 1 || fail "not one engine process before the first game"
for game in 1 2 3; do
  # The processes that play this game: those running now and those started
  # from now on.
  seen=$(wc -l <"$work/hasty.pids")
  running=$(engines)
  game_menu 3
  eventually listed $((seen + 1)) || fail "automatic game $game started no engine"
  for ((i = 0; i < 1200; i++)); do engine_count 0 && break; sleep 0.1; done
  engine_count 0 || fail "automatic game $game did not end within two minutes"
  played=$({ echo "$running"; tail -n +$((seen + 1)) "$work/hasty.pids"; } | grep . | sort -u | wc -l)
  ((played == 2)) || fail "automatic game $game: $played engine processes, not one a side"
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
eventually test -e "$work/died-once" || fail "the engine did not start"
click_cell 9 9
eventually windows_at_least 2 || fail "no message box after the engine died"
import -window root -depth 8 "$work/fault-box.png" 2>/dev/null || true
xdotool key Return
eventually windows_are 1 || fail "the message box did not close"
# A press after the fault changes nothing: once the arrow key after it shows
# the keyboard cursor (on (9, 9), where it starts), the press has been handled.
xdotool windowfocus --sync "$win" 2>/dev/null || true
click_cell 10 10
xdotool key Right
eventually cursor_at 9 9 || fail "the arrow key did not show the keyboard cursor"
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
eventually has_engine || fail "no engine process under the program"
click_cell 9 9
eventually stones_are 1 0 || fail "the black stone did not show"
[[ -n $(engines) ]] || fail "no engine process under the program"
quit_game
start_game --engine "$work/deaf-engine"
eventually has_engine || fail "no engine process under the program"
kids=$(engines)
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
eventually has_engine || fail "no engine process under the program"
kids=$(engines)
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
gone() { local pid; for pid in $kids; do kill -0 "$pid" 2>/dev/null && return 1; done; return 0; }
eventually gone || fail "engine processes $kids outlived a SIGKILL to the program"

[[ -n "${KEEP_SHOTS:-}" ]] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null
echo "1 passed, 0 failed"
