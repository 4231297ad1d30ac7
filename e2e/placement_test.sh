#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Where the window opens on a 1280 x 1024 X screen under a window manager
# (openbox): at scale 1 centred on the screen; at scale 2, where the window
# (1100 x 1140 pixels) is taller than the screen, still centred across but
# with its title bar at the top of the work area, and its menu opens from a
# pointer press on the menu bar.
# Usage: placement_test.sh TAVRIN
set -euo pipefail
tavrin=$1
source "$(dirname "$0")/screen_lib.sh"

start_xvfb 1280x1024
start_openbox
read -r area_x area_y _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g')

framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '= '; }
menus_open() { [[ $(xdotool search --onlyvisible --pid "$app_pid" | wc -l) -ge 2 ]]; }

for scale in 1 2; do
  QT_SCALE_FACTOR=$scale "$tavrin" 2>"$work/app.log" &
  app_pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) ||
    { cat "$work/app.log" >&2; fail "scale $scale: no visible window"; }
  # The client area from the X server, the frame around it from openbox.
  eventually framed "$win" || fail "scale $scale: openbox gave the window no frame"
  read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  info=$(xwininfo -id "$win")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/^ *Width: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  frame_x=$((x - left)) frame_y=$((y - top))
  frame_width=$((width + left + right)) frame_height=$((height + top + bottom))
  echo "scale $scale: client ${width}x${height}+$x+$y, frame ${frame_width}x${frame_height}+$frame_x+$frame_y"
  ((width == 550 * scale)) || fail "scale $scale: the window is $width pixels wide"

  # Centred across; the frame is known only once the window is mapped, so
  # the middle may miss by the frame's own width or height.
  middle_x=$((frame_x + frame_width / 2))
  ((middle_x >= 640 - left - right && middle_x <= 640 + left + right)) ||
    fail "scale $scale: the window's middle is at x = $middle_x, not 640"
  if ((frame_height <= 1024)); then
    middle_y=$((frame_y + frame_height / 2))
    ((middle_y >= 512 - top - bottom && middle_y <= 512 + top + bottom)) ||
      fail "scale $scale: the window's middle is at y = $middle_y, not 512"
  else
    ((frame_y == area_y)) ||
      fail "scale $scale: the title bar starts at y = $frame_y, not at the work area's top ($area_y)"
  fi
  ((frame_x >= area_x && frame_y >= area_y)) ||
    fail "scale $scale: the frame's corner ($frame_x, $frame_y) is off the work area"

  # A press on 游戏, at the left of the menu bar, opens its menu: one more
  # visible window of the program.
  ! menus_open || fail "scale $scale: more than one window before the press"
  xdotool mousemove "$((x + 15 * scale))" "$((y + 8 * scale))" click --delay 0 1
  eventually menus_open ||
    fail "scale $scale: no menu opened from a press on the menu bar"
  # TAVRIN_SHOTS names a folder to keep a screenshot of each scale in.
  if [[ -n ${TAVRIN_SHOTS:-} ]]; then
    import -window root -depth 8 "$TAVRIN_SHOTS/placement-scale-$scale.png"
  fi

  kill -TERM "$app_pid"
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [[ $status -eq 0 ]] || { cat "$work/app.log" >&2; fail "scale $scale: the program ended with status $status"; }
done
echo "1 passed, 0 failed"
