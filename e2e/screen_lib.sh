# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Shared by the end-to-end scripts: a scratch folder, an Xvfb of their own,
# polling, reading the stones back from screenshots and clicking cells.
# Source it after setting read_board (the read_board program's path); set
# app_pid to the program under test so that the exit trap ends it.
work=$(mktemp -d)
# The program's texts follow the locale. They are checked in Chinese, the
# language they are written in, which the C locale shows: whatever the
# machine's locale, unless the test sets test_lang (en_US.UTF-8, say)
# before it sources this file.
# (The shell's own complaint about a locale that is not installed here is
# left out: the program reads the variable itself.)
{
  export LANG=${test_lang:-C.UTF-8}
  unset LANGUAGE LC_ALL LC_MESSAGES
} 2>/dev/null
# The program under test keeps its view options here, starting with none.
# Its data (the game on its board, the finished games) goes nowhere (a
# folder that cannot be made): each start shows an empty board as the tests
# expect, and no player's games are touched.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME=/dev/null/tavrin-tests
xvfb_pid=""
app_pid=""
server_pids=()  # further servers a test starts: a window manager, a compositor
cleanup() {
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null
  local pid
  for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done  # some may have ended
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [[ -f "$work/board" ]] && cat "$work/board" >&2; exit 1; }

# Polls until a condition holds. The half minute is a guard against a hang,
# never a measure: the tests wait for what they expect to see, so a slow or
# busy machine only makes them slower.
eventually() {
  local i
  for ((i = 0; i < 600; i++)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}

# A fresh screenshot, read into $work/board: the board's origin and size,
# then its rows (20, or 15 on a 15-line board).
# grab_screen, built beside read_board, reads the screen through shared
# memory at a third of the processor time of ImageMagick's import.
read_screen() {
  "${read_board%/*}/grab_screen" "$work/shot.ppm" 2>/dev/null && "$read_board" "$work/shot.ppm" >"$work/board"
}
cells() { tail -n +2 "$work/board"; }
board_size() { head -n 1 "$work/board" | cut -d' ' -f3; }
# Where the game draws a board of N lines: grid lines $cell_px apart from
# client pixel $grid_px (25 and 25 on 20 lines, 34 and 21 on 15).
grid_of() {  # grid_of N
  cell_px=$(((550 - 40) / $1))
  grid_px=$((((550 - cell_px * $1) / 2) | 1))
}
# The screen position of the middle of cell X Y on the board read last.
cell_centre() {  # cell_centre X Y
  local ox oy n
  read -r ox oy n < <(head -n 1 "$work/board")
  grid_of "$n"
  echo "$((ox + grid_px + cell_px * $1 + cell_px / 2)) $((oy + grid_px + cell_px * $2 + cell_px / 2))"
}
count() { cells | tr -cd "$1" | wc -c; }
cell() { cells | sed -n "$(($2 + 1))p" | cut -c"$(($1 + 1))"; }  # cell X Y
stones_are() { read_screen && [[ $(count X) -eq $1 && $(count O) -eq $2 && $(count '?') -eq 0 ]]; }

click_cell() {  # click_cell X Y
  local at
  read -r -a at < <(cell_centre "$1" "$2")
  xdotool mousemove "${at[0]}" "${at[1]}" click --delay 0 1
}
# The first of the cells given ("X Y" each) that is empty in the stones read
# last; the test's moves come from the position, whatever the computer played.
first_empty() {
  local c x y
  for c in "$@"; do
    read -r x y <<<"$c"
    [[ $(cell "$x" "$y") == . ]] && { echo "$c"; return 0; }
  done
  return 1
}
# Whether the stones read last hold five in a row of X or O.
has_five() {
  cells | awk -v c="$1" '
    function at(x, y) { return x < 0 || x >= n || y < 0 || y >= n ? "" : substr(row[y], x + 1, 1) }
    { row[NR - 1] = $0; n = NR }
    END {
      split("1 0 0 1 1 1 1 -1", d, " ")
      for (y = 0; y < n; y++)
        for (x = 0; x < n; x++)
          for (k = 1; k <= 8; k += 2) {
            n = 0
            while (n < 5 && at(x + n * d[k], y + n * d[k + 1]) == c) n++
            if (n == 5) exit 0
          }
      exit 1
    }'
}

# Whether the keyboard cursor's magenta frame is drawn around cell X Y, read
# on a fresh screenshot at the frame's left side, clear of any stone. Once
# a key's cursor shows, every input sent before the key has been handled:
# the tests wait for it where an input must change nothing.
cursor_at() {  # cursor_at X Y
  local ox oy n
  read_screen || return 1
  read -r ox oy n < <(head -n 1 "$work/board")
  grid_of "$n"
  [[ $("$read_board" "$work/shot.ppm" --pixel $((ox + grid_px + cell_px * $1)) \
    $((oy + grid_px + cell_px * $2 + cell_px / 2))) == FF00FF ]]
}

# The visible windows of the program under test: the main window, plus any
# open menu or box.
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l; }
windows_at_least() { [[ $(windows) -ge $1 ]]; }
windows_are() { [[ $(windows) -eq $1 ]]; }
# A message box (titled with one blank) shows.
box_shown() { xdotool search --onlyvisible --name '^ $' >/dev/null 2>&1; }

# Opens 游戏 in window $win with a click on the menu bar, and waits until
# it shows.
open_game_menu() {
  local ox oy X Y WIDTH HEIGHT SCREEN WINDOW
  read -r ox oy _ < <(head -n 1 "$work/board")
  eval "$(xdotool getwindowgeometry --shell "$win")"  # sets X, Y, WIDTH, HEIGHT
  xdotool mousemove "$((ox + 15))" "$(((Y + oy) / 2))" click --delay 0 1
  eventually windows_at_least 2 || fail "the game menu did not open"
}

# Starts Xvfb on a display it picks itself (it writes the number to fd 3)
# and exports DISPLAY. The screen is 1024x768 unless a size is given. With
# -noreset the server stays up between one program's exit and the next
# start: by default it resets when its last client leaves, and a client that
# connects meanwhile is refused.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp -br -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  eventually test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# Starts the program under test ($tavrin) with the given options and waits
# for its window (win) and the empty board; the window then has the focus.
start_game() {
  "$tavrin" "$@" 2>"$work/app.log" &
  app_pid=$!
  win=$(timeout 60 xdotool search --sync --onlyvisible --name '^Tavrin$' | head -n 1) ||
    fail "no visible window named Tavrin"
  eventually stones_are 0 0 || fail "the empty board did not show"
  xdotool windowfocus --sync "$win" 2>/dev/null || true
}

# Starts a session bus of its own (exported as DBUS_SESSION_BUS_ADDRESS)
# with the accessibility bus up, as on a desktop with a screen reader: a
# program started afterwards joins it.
start_accessibility_bus() {
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  server_pids+=($!)
  eventually test -s "$work/bus" || fail "no session bus"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/a11y.log" &
  server_pids+=($!)
  eventually accessibility_bus_ready || fail "no accessibility bus: $(cat "$work/a11y.log")"
}
accessibility_bus_ready() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# Starts openbox and waits until it manages the screen (it sets the work
# area then): a window mapped before that waits about half a minute to be
# shown.
start_openbox() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  server_pids+=($!)
  eventually openbox_ready || fail "openbox did not start: $(cat "$work/openbox.log")"
}
openbox_ready() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= '; }

# Chooses 退出(&E) in window $1 and waits until the program under test
# (app_pid) has ended (a minute at most, a guard); its exit status is then
# for the caller to wait for.
quit_by_menu() {
  local i
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  xdotool key alt+e
  for ((i = 0; i < 600; i++)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$app_pid" 2>/dev/null && fail "the program did not end from 退出(&E)"
  return 0
}
