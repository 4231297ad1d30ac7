#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The game under the Orca screen reader, as a blind player meets it: Orca,
# its speech server and the accessibility bus run in an Xvfb of their own
# under openbox, keys go to the window, and every key must make Orca say
# what it did. Speech goes to a file through ALSA; Orca's debug log holds
# each spoken text as a "SPEECH OUTPUT: '…'" line, which is what is checked.
# Usage: orca_test.sh TAVRIN
set -euo pipefail
tavrin=$1
read_board=/bin/false  # the screen is not read here
source "$(dirname "$0")/screen_lib.sh"

speechd_pid_file=""
stop_speech_server() {  # the speech server Orca started for this test
  local pid
  [[ -n "$speechd_pid_file" && -s "$speechd_pid_file" ]] || return 0
  pid=$(cat "$speechd_pid_file")
  kill "$pid" 2>/dev/null || true
}
trap 'stop_speech_server; cleanup' EXIT

start_xvfb
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -m 700 "$XDG_RUNTIME_DIR"
speechd_pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
# No sound card: the speech server speaks through ALSA into nothing.
sed 's/^# *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
  >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"

# A session bus of its own; the accessibility bus is up before Orca and the
# game start, as on a desktop with a screen reader.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
server_pids+=($!)
eventually test -s "$work/bus" || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/a11y.log" &
server_pids+=($!)
openbox --sm-disable 2>"$work/openbox.log" &
server_pids+=($!)

# Orca refuses to start while another Orca of the same user runs, in any
# session: another run of this test waits its turn.
for ((i = 0; i < 1200; i++)); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 0.1
done

# Orca writes its debug log in blocks to a file, but line by line to a
# terminal: script(1) gives it one and copies each line to the log at once.
log="$work/orca.log"
script -qfec "exec orca --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
script_pid=$!
server_pids+=($script_pid)

# said: the texts Orca has spoken so far, one a line.
said() { sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$log" 2>/dev/null | tr -d '\r'; }
# wait_said SECONDS TEXT: until a line spoken after the mark holds TEXT.
mark=0
wait_said() {
  local i
  for ((i = 0; i < $1 * 20; i++)); do
    if said | tail -n +$((mark + 1)) | grep -qF -- "$2"; then return 0; fi
    sleep 0.05
  done
  return 1
}
wait_said 30 "Screen reader on" || fail "Orca did not start: $(grep -v DEBUG "$log" | tail -n 5)"
orca_pid=$(pgrep -P "$script_pid" | head -n 1)

# Under AddressSanitizer, whole stacks through Qt (which keeps no frame
# pointers), so that e2e/lsan.supp knows Qt's own leak at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
"$tavrin" 2>"$work/tavrin.log" &
app_pid=$!
win=""
for ((i = 0; i < 200; i++)); do
  win=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | head -n 1) && [[ -n "$win" ]] && break
  sleep 0.05
done
[[ -n "$win" ]] || fail "no window"
xdotool windowactivate --sync "$win"
# The board has the focus: Orca reads its name and the position.
wait_said 20 "空棋盘。轮到黑棋。" || fail "Orca did not read the board: $(said | tail -n 5)"

# press KEY TEXT...: presses KEY and waits until Orca has said each TEXT,
# in one utterance; prints what Orca said to the key.
press() {
  local key=$1 text
  shift
  mark=$(said | wc -l)
  xdotool key "$key"
  for text in "$@"; do
    wait_said 30 "$text" || fail "after $key Orca did not say '$text'; it said: $(said | tail -n +$((mark + 1)))"
  done
  sleep 0.3  # the rest of the key's speech
  said | tail -n +$((mark + 1)) | sed "s/^/$key → /"
}

press Down "J11，空。"
press Down "J10，空。"
press Return "黑棋 J10。白棋 "
reply=$(said | sed -n 's/.*黑棋 J10。白棋 \([A-T][0-9]*\)。.*/\1/p' | tail -n 1)
[[ -n "$reply" ]] || fail "no reply cell in: $(said | tail -n 3)"
press space "J10 已有黑棋。"
press ctrl+z "悔棋。空棋盘。轮到黑棋。"
press ctrl+z "没有可悔的棋。"
press ctrl+y "重下。最后：黑棋 J10，白棋 $reply。轮到黑棋。"
press ctrl+y "没有可重下的棋。"
press h "提示："

# 退出(&E) ends the game cleanly (under the sanitizers, with their checks).
quit_by_menu "$win"
status=0
wait "$app_pid" || status=$?
app_pid=""
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(tail -n 20 "$work/tavrin.log")"
# Orca refuses to start while another of the same user runs: this one is
# gone before the test ends.
kill "$orca_pid" 2>/dev/null || true
eventually bash -c "! kill -0 $orca_pid 2>/dev/null" || fail "Orca did not end"
echo "PASS"
