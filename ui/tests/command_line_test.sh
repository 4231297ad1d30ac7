#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Runs the game's program with each command line below and checks its exit
# code and what it printed. None of the cases needs an X server: either the
# program must stop before opening a window (a minute at most, a guard), or
# it runs on the offscreen platform and is stopped after five seconds (exit
# 124 from timeout; a program that has not ended a minute after that is
# killed, exit 137, and fails); those cases run side by side, beside the
# others. A busy machine only makes the cases slower: a program that keeps
# running is still running after five seconds however slow it starts.
# Usage: command_line_test.sh TAVRIN VERSION ENGINE
# ENGINE is a working brain-protocol engine (pbrain-tavrin).
set -uo pipefail
tavrin=$1
version=$2
engine=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The runs that go on open no game kept by a player, and keep none.
export XDG_DATA_HOME=/dev/null/tavrin-tests
failures=0

# A display number with no server behind it.
nowhere=":4711"
while [[ -e /tmp/.X11-unix/X${nowhere#:} ]]; do nowhere=":$((${nowhere#:} + 1))"; done

# check NAME EXPECTED_CODE STDOUT_REGEX STDERR_REGEX ENV... -- ARGS...
# An empty regex means that stream must be empty.
check() {
  local name=$1 code=$2 out_re=$3 err_re=$4
  shift 4
  local env=()
  while [[ $1 != -- ]]; do env+=("$1"); shift; done
  shift
  # Runs that must go on are stopped after five seconds; the others get a
  # minute to end by themselves.
  local limit=(-k 5 60)
  [[ $code -eq 124 ]] && limit=(-k 60 5)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${env[@]}" \
    timeout "${limit[@]}" "$tavrin" "$@" </dev/null >"$work/out" 2>"$work/err"
  local got=$?
  local ok=1
  [[ $got -eq $code ]] || ok=0
  if [[ -z $out_re ]]; then [[ ! -s $work/out ]] || ok=0; else grep -Eq -- "$out_re" "$work/out" || ok=0; fi
  if [[ $err_re != '*' ]]; then
    if [[ -z $err_re ]]; then [[ ! -s $work/err ]] || ok=0; else grep -Eq -- "$err_re" "$work/err" || ok=0; fi
  fi
  # Qt's abort text must never reach the user.
  grep -q 'Reinstalling' "$work/err" && ok=0
  if [[ $ok -eq 1 ]]; then
    echo "ok   $name"
  else
    echo "FAIL $name: exit $got (expected $code)"
    sed 's/^/  stdout: /' "$work/out"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  fi
}

# check_beside: check, in the background beside the other cases, with a
# scratch folder of its own; await_checks waits for them all and reports.
beside=0
check_beside() {
  beside=$((beside + 1))
  local dir="$work/beside$beside"
  mkdir "$dir"
  (work=$dir check "$@") >"$dir/result" 2>&1 &
}
await_checks() {
  wait
  local result
  for result in "$work"/beside*/result; do
    cat "$result"
    if grep -q '^FAIL' "$result"; then failures=$((failures + 1)); fi
  done
}

# Qt's own options still work, and so does a working engine: the game starts
# on the offscreen platform and keeps running until timeout stops it.
check_beside "-platform offscreen -style Fusion" 124 '' '*' -- -platform offscreen -style Fusion
check_beside "QT_QPA_PLATFORM=offscreen" 124 '' '*' "QT_QPA_PLATFORM=offscreen" --
check_beside "--engine with a working engine" 124 '' '*' "QT_QPA_PLATFORM=offscreen" -- \
  --engine "$engine" --turn-time 500
check_beside "--level 3" 124 '' '*' "QT_QPA_PLATFORM=offscreen" -- --level 3
check_beside "--rule renju" 124 '' '*' "QT_QPA_PLATFORM=offscreen" -- --rule renju
check_beside "--engine found on PATH" 124 '' '*' "QT_QPA_PLATFORM=offscreen" "PATH=$(dirname "$engine"):$PATH" \
  -- --engine "$(basename "$engine")"

no_display_line='^tavrin: .*display.*Xvfb'
check "--help" 0 '^Usage: tavrin \[options\]' '' -- --help
check "-h" 0 '--version' '' -- -h
check "--help with Qt's -platform" 0 '^Usage: tavrin' '' -- -platform offscreen --help
check "--version" 0 "^tavrin ${version//./\\.}\$" '' -- --version
check "-v on a display that is not there" 0 "^tavrin ${version//./\\.}\$" '' "DISPLAY=$nowhere" -- -v
check "unknown option" 2 '' "^tavrin: Unknown option 'frobnicate'" -- --frobnicate
check "usage after an unknown option" 2 '' '^Usage: tavrin' -- -x
check "a second file" 2 '' "^tavrin: unexpected argument 'game.txt'" -- game.sgf game.txt
check "--help names the record file" 0 '^  FILE +A game record to open' '' -- --help
check "-platform without its value" 2 '' "^tavrin: Missing value after '-platform'" -- -platform
check "no DISPLAY, no WAYLAND_DISPLAY" 2 '' "$no_display_line" --
check "DISPLAY pointing nowhere" 2 '' "cannot open display '$nowhere'.*Xvfb" "DISPLAY=$nowhere" --
check "-display pointing nowhere" 2 '' "cannot open display '$nowhere'" -- -display "$nowhere"
# A dead Wayland socket is named as such (or, where Qt's Wayland plugin is
# not installed, as unusable without it), also when Wayland is asked for
# while an X display is set.
dead_wayland="cannot (connect to|use) the Wayland display 'nowhere-$$'( without [^;]*)?"
check "WAYLAND_DISPLAY pointing nowhere" 2 '' "^tavrin: $dead_wayland; .*Xvfb" "WAYLAND_DISPLAY=nowhere-$$" \
  "XDG_RUNTIME_DIR=$work" --
for chosen in "QT_QPA_PLATFORM=wayland|" "-platform wayland|-platform wayland"; do
  IFS='|' read -r name arguments <<<"$chosen"
  environment=("WAYLAND_DISPLAY=nowhere-$$" "XDG_RUNTIME_DIR=$work" "DISPLAY=$nowhere")
  [[ $name == QT_QPA_PLATFORM=* ]] && environment+=("$name")
  # shellcheck disable=SC2086  # the arguments are words
  check "$name, Wayland socket dead, DISPLAY set" 2 '' "^tavrin: $dead_wayland; start it" "${environment[@]}" \
    -- $arguments
  [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "FAIL: $name: not one line"; failures=$((failures + 1)); }
done
check "Wayland session, both displays dead" 2 '' "^tavrin: cannot open display '$nowhere' and $dead_wayland; " \
  "WAYLAND_DISPLAY=nowhere-$$" "XDG_RUNTIME_DIR=$work" "DISPLAY=$nowhere" --
check "Wayland display with no XDG_RUNTIME_DIR" 2 '' "the Wayland display 'wayland-0'" "XDG_SESSION_TYPE=wayland" \
  "XDG_RUNTIME_DIR=" --
check "QT_QPA_PLATFORM=xcb, DISPLAY nowhere" 2 '' "$no_display_line" "QT_QPA_PLATFORM=xcb" \
  "DISPLAY=$nowhere" --
check "one stderr line without a display" 2 '' '*' --
[[ $(wc -l <"$work/err") -eq 1 ]] || { echo "FAIL: $(wc -l <"$work/err") lines on stderr"; failures=$((failures + 1)); }

# The outside engine: refused before any window (also with a display) when
# it is not an executable file; one line on stderr, exit 2.
printf 'not a program\n' >"$work/plain-file"
bad_engines=("missing file|$work/no-such-engine|not found"
             "bare name not on PATH|no-such-engine-$$|not found"
             "file without the execute bit|$work/plain-file|is not an executable file"
             "folder|$work|is not an executable file"
             "empty path||not found")
for case in "${bad_engines[@]}"; do
  IFS='|' read -r name path why <<<"$case"
  check "--engine: $name" 2 '' "^tavrin: engine '${path//./\\.}' $why\$" "QT_QPA_PLATFORM=offscreen" \
    -- --engine "$path"
  [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "FAIL: --engine $name: not one line"; failures=$((failures + 1)); }
done
check "--engine checked before the display" 2 '' "engine '$work/plain-file' is not" -- --engine "$work/plain-file"
for ms in 0 -5 abc 3600001; do
  check "--turn-time $ms" 2 '' "^tavrin: --turn-time takes a number of milliseconds from 1 to 3600000, not '$ms'" \
    "QT_QPA_PLATFORM=offscreen" -- --engine "$engine" --turn-time "$ms"
done
check "--turn-time without its value" 2 '' "^tavrin: Missing value after '--turn-time'" -- --turn-time
for level in 0 5 x 2.5; do
  check "--level $level" 2 '' "^tavrin: --level takes 1, 2, 3 or 4, not '$level'" -- --level "$level"
done
for rule in gomoku 4 Renju ""; do
  check "--rule '$rule'" 2 '' "^tavrin: --rule takes freestyle, standard or renju, not '$rule'" -- --rule "$rule"
done
check "--level with --engine" 2 '' "^tavrin: --level and --engine cannot be combined" \
  -- --engine "$engine" --level 2
check "--help names the options" 0 '--engine <PATH>.*' '' -- --help
grep -q -- '--level <N>' "$work/out" || { echo "FAIL: --help lacks --level"; failures=$((failures + 1)); }
grep -q -- '--rule <RULE>' "$work/out" || { echo "FAIL: --help lacks --rule"; failures=$((failures + 1)); }
check "--help names both options" 0 '--engine <PATH>.*' '' -- --help
grep -q -- '--turn-time <MS>' "$work/out" || { echo "FAIL: --help lacks --turn-time"; failures=$((failures + 1)); }

await_checks
[[ $failures -eq 0 ]] || { echo "$failures case(s) failed" >&2; exit 1; }
