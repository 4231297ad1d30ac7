#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Measures the real program in Xvfb: launch to first painted board, resident
# memory after start, one click to both stones drawn (medians over RUNS
# starts), then one DrawBoard through the benchmark.
# Usage: scripts/measure.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON >/dev/null
cmake --build build --target tavrin tavrin-measure tavrin_draw_bench >/dev/null

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -br 3>"$displayfile" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [[ -s "$displayfile" ]] && break; sleep 0.05; done
DISPLAY=":$(head -n 1 "$displayfile")" build/e2e/tavrin-measure "$PWD/build/ui/tavrin" "${1:-9}"

build/bench/tavrin_draw_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  2>/dev/null | grep -E 'median|Benchmark'
