# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Orca in the test's own Xvfb, for the scripts that listen to the game
# (orca_test.sh, orca_rules_test.sh): sourced after screen_lib.sh. orca_session sets up the speech server (into
# nothing, through ALSA), the session and accessibility buses and openbox;
# start_orca starts the screen reader once the game is up; said and
# press read what Orca has spoken from its debug log ("SPEECH OUTPUT: '…'"
# lines); stop_orca ends it.

speechd_pid_file=""
orca_pid=""
stop_speech_server() {  # the speech server Orca started for this test
  local pid
  [[ -n "$speechd_pid_file" && -s "$speechd_pid_file" ]] || return 0
  pid=$(cat "$speechd_pid_file")
  kill "$pid" 2>/dev/null || true
}
trap 'stop_speech_server; cleanup' EXIT

orca_session() {
  start_xvfb
  # Orca writes to its data folder, so the session gets a real one; the game
  # starts once a run, and keeps its game there unseen.
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
  export XDG_DATA_HOME="$work/home/.local/share"
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  speechd_pid_file="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  # No sound card: the speech server speaks through ALSA into nothing.
  sed 's/^# *AudioOutputMethod .*/AudioOutputMethod "alsa"/' /etc/speech-dispatcher/speechd.conf \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  start_accessibility_bus
  start_openbox
  # Under AddressSanitizer, whole stacks through Qt (which keeps no frame
  # pointers), so that e2e/lsan.supp knows Qt's own leak at exit.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
}

# Starts Orca and waits until it speaks. Orca refuses to start while another
# Orca of the same user runs, in any session: another run waits its turn.
# It writes its debug log in blocks to a file but line by line to a
# terminal: script(1) gives it one and copies each line to the log at once.
log=""
start_orca() {
  local i script_pid
  for ((i = 0; i < 1200; i++)); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    sleep 0.1
  done
  log="$work/orca.log"
  script -qfec "exec orca --debug-file /dev/tty" "$log" </dev/null >/dev/null 2>&1 &
  script_pid=$!
  server_pids+=($script_pid)
  wait_said 30 "Screen reader on" || fail "Orca did not start: $(grep -v DEBUG "$log" | tail -n 5)"
  orca_pid=$(pgrep -P "$script_pid" | head -n 1)
}

# said: the texts Orca has spoken so far, one a line (a text of several
# lines comes back as one).
said() {
  perl -0777 -ne 'while (/SPEECH OUTPUT: \x27(.*?)\x27 *\{\x27established/sg) { (my $t = $1) =~ s/\r?\n\s*/ /g; print "$t\n" }' \
    "$log" 2>/dev/null
}
# since_mark: what Orca has said since the mark was set.
mark=0
since_mark() { said | tail -n +$((mark + 1)); }
# wait_said SECONDS TEXT: until a line spoken after the mark holds TEXT
# (the seconds are a guard).
wait_said() { wait_said_as -F "$@"; }
# wait_said_re SECONDS REGEX: the same for an extended regular expression.
wait_said_re() { wait_said_as -E "$@"; }
# wait_said_as GREP-OPTION SECONDS PATTERN: the two above.
wait_said_as() {
  local i
  for ((i = 0; i < $2 * 20; i++)); do
    if since_mark | grep -q "$1" -- "$3"; then return 0; fi
    sleep 0.05
  done
  return 1
}
# press KEY TEXT...: presses KEY and waits until Orca has said each TEXT;
# prints what Orca said to the key. Each key's texts are its own, so that
# speech of an earlier key still coming cannot stand for them.
press() {
  local key=$1 text
  shift
  mark=$(said | wc -l)
  xdotool key "$key"
  for text in "$@"; do
    wait_said 30 "$text" || fail "after $key Orca did not say '$text'; it said: $(since_mark)"
  done
  since_mark | sed "s/^/$key → /"
}

# finish WINDOW: 退出(&E) ends the game cleanly (under the sanitizers, with
# their checks); then Orca goes, since it refuses to start while another of
# the same user runs, and the test has passed.
finish() {
  quit_by_menu "$1"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || fail "the program ended with status $status: $(tail -n 20 "$work/tavrin.log")"
  stop_orca
  echo "PASS"
}

# Ends Orca, which sometimes takes long over its goodbye: it is killed then.
stop_orca() {
  orca_gone() { ! kill -0 "$orca_pid" 2>/dev/null; }
  kill "$orca_pid" 2>/dev/null || true
  eventually orca_gone || kill -KILL "$orca_pid" 2>/dev/null || true
  eventually orca_gone || fail "Orca did not end"
}
