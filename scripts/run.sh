#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Builds Tavrin and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build run
# A new build folder gets the game alone: no tests, no benchmarks, so none of
# their packages are needed. One that the tests configured stays as it is.
options=()
[[ -f build/CMakeCache.txt ]] ||
  options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTAVRIN_BUILD_BENCH=OFF)
cmake -S . -B build -G Ninja "${options[@]}" >/dev/null
cmake --build build --target tavrin

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'MSG'
run.sh: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a terminal inside a desktop session, or give it a virtual X server:
    Xvfb :99 -screen 0 1024x768x24 -nolisten tcp &
    DISPLAY=:99 ./scripts/run.sh
MSG
  exit 2
fi

exec build/ui/tavrin
