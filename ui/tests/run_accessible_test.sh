#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Runs a Qt Test program the way a screen reader's desktop would: on the xcb
# platform in its own Xvfb, with a private D-Bus session whose AT-SPI bus is
# up before the program starts, so that Qt's accessibility turns on.
# Usage: run_accessible_test.sh TEST [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../../e2e/screen_lib.sh"
start_xvfb
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starting the accessibility bus once makes it registered when Qt looks.
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
  exec "$@"' run-test "$@" 2> >(grep -v -e "fd limit" -e "Activating service" -e "Successfully activated" \
  -e "SpiRegistry daemon" >&2)
