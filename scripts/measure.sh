#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Measures the real program in Xvfb beside a bare Qt window built alike:
# launch to first paint, and anonymous memory, proportional set size and
# resident memory one second later (medians over RUNS interleaved starts of each, and their
# ratios), one click to both stones drawn, then one DrawBoard through the
# benchmark. The machine's load is printed before and after, since other
# work on it shifts every figure.
# Usage: scripts/measure.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON >/dev/null
cmake --build build --target tavrin tavrin-bare-qt tavrin-measure tavrin_draw_bench >/dev/null

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -br 3>"$displayfile" 2>/dev/null &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do [[ -s "$displayfile" ]] && break; sleep 0.05; done
echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg)"
DISPLAY=":$(head -n 1 "$displayfile")" build/e2e/tavrin-measure --runs "${1:-11}" \
  --reference "$PWD/build/e2e/tavrin-bare-qt" "$PWD/build/ui/tavrin"
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg)"

build/bench/tavrin_draw_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  2>/dev/null | grep -E 'median|Benchmark'
