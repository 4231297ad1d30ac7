#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The game on a Wayland desktop: weston (headless, 1280 x 1024) with Xwayland.
# With both WAYLAND_DISPLAY and DISPLAY the window opens on X and the
# compositor shows it centred; with no DISPLAY, or when QT_QPA_PLATFORM asks
# for Wayland, it runs natively on Wayland; with QT_QPA_PLATFORM=wayland and a
# dead Wayland socket it names that socket. Where the window is comes from the
# compositor's own scene graph (weston --debug), since weston 10 does not
# always tell the X client where it put its window.
# Usage: wayland_test.sh TAVRIN
set -euo pipefail
tavrin=$1
source "$(dirname "$0")/screen_lib.sh"
# Under AddressSanitizer, whole stacks, so that e2e/lsan.supp knows Mesa's
# leak behind its unloaded driver.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="tavrin-test-$$"
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$socket" \
  --xwayland --idle-time=0 --debug --log="$work/weston.log" >/dev/null 2>&1 &
server_pids+=($!)
x_offered() { grep -qs 'xserver listening on display :' "$work/weston.log"; }
eventually x_offered || { cat "$work/weston.log" >&2; fail "weston offered no X display"; }
x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
echo "weston on $socket, Xwayland on $x_display"

# The platform plugin the program loaded: xcb or wayland.
platform_of() { grep -o 'platforms/libq[a-z-]*\.so' "/proc/$1/maps" | sed 's/.*libq//; s/\.so//; s/-.*//' | head -n 1; }
# The compositor's view of a window titled Tavrin, as "x1 y1 x2 y2", from the
# client whose PID matches the pattern given (any for a window on Xwayland).
view_of() {
  WAYLAND_DISPLAY=$socket timeout 30 weston-debug scene-graph 2>/dev/null |
    grep -A1 "PID $1, .*top-level window 'Tavrin'" |
    sed -n 's/.*position: (\(-*[0-9]*\), \(-*[0-9]*\)) -> (\(-*[0-9]*\), \(-*[0-9]*\)).*/\1 \2 \3 \4/p' | head -n 1
}
has_view() { [[ -n $(view_of "$1") ]]; }
# Starts the program with the environment given, no DISPLAY, WAYLAND_DISPLAY
# or QT_QPA_PLATFORM from outside.
start() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$tavrin" 2>"$work/app.log" &
  app_pid=$!
}
stop() {
  kill -TERM "$app_pid"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || { cat "$work/app.log" >&2; fail "$1: the program ended with status $status"; }
}

# Both displays: the window is an X window on Xwayland, and the compositor
# shows it centred (give or take weston's title bar and borders).
start WAYLAND_DISPLAY="$socket" DISPLAY="$x_display"
win=$(DISPLAY=$x_display timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
  { cat "$work/app.log" >&2; fail "both displays: no window on the X display $x_display"; }
[[ $(platform_of "$app_pid") == xcb ]] || fail "both displays: the program runs on $(platform_of "$app_pid"), not xcb"
eventually has_view '[0-9]*' || fail "both displays: the compositor shows no window titled Tavrin"
read -r x1 y1 x2 y2 < <(view_of '[0-9]*')
middle_x=$(((x1 + x2) / 2)) middle_y=$(((y1 + y2) / 2))
echo "both displays: X window $win; the compositor's view ($x1, $y1) -> ($x2, $y2), middle ($middle_x, $middle_y)"
((middle_x >= 600 && middle_x <= 680 && middle_y >= 472 && middle_y <= 552)) ||
  fail "both displays: the window's middle is at ($middle_x, $middle_y), not near (640, 512)"
stop "both displays"

# No X display, or Wayland asked for: a native Wayland window of the game's
# own process, which stays up.
for case in "no DISPLAY|" "QT_QPA_PLATFORM=wayland|DISPLAY=$x_display QT_QPA_PLATFORM=wayland"; do
  IFS='|' read -r name settings <<<"$case"
  # shellcheck disable=SC2086  # the settings are words
  start WAYLAND_DISPLAY="$socket" $settings
  eventually has_view "$app_pid" || { cat "$work/app.log" >&2; fail "$name: no Wayland window of the program"; }
  [[ $(platform_of "$app_pid") == wayland ]] || fail "$name: the program runs on $(platform_of "$app_pid"), not wayland"
  echo "$name: a Wayland window at $(view_of "$app_pid")"
  stop "$name"
done

# Wayland asked for, its socket dead, X working: the error names the socket.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="no-such-$$" \
  DISPLAY="$x_display" timeout 60 "$tavrin" >"$work/out" 2>"$work/err" || status=$?
echo "dead Wayland socket: exit $status: $(cat "$work/err")"
[[ $status -eq 2 && $(wc -l <"$work/err") -eq 1 && ! -s $work/out ]] ||
  fail "dead Wayland socket: exit $status, $(wc -l <"$work/err") lines on stderr"
grep -q "^tavrin: cannot connect to the Wayland display 'no-such-$$';" "$work/err" ||
  fail "dead Wayland socket: the message does not name it"
echo "1 passed, 0 failed"
