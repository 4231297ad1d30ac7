#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The measuring probe at work, once, in a real X server: it must see both
# programs' windows settle, read their memory, find the game's board and
# time clicks on it. Checks what the probe reports, never how fast.
# Usage: measure_test.sh TAVRIN_MEASURE TAVRIN BARE_QT
set -euo pipefail
measure=$1
tavrin=$2
bare=$3
source "$(dirname "$0")/screen_lib.sh"
start_xvfb

"$measure" --runs 1 --reference "$bare" "$tavrin" >"$work/out"
cat "$work/out"

# A figure line for each program, with a positive time and memory, the
# anonymous part below the proportional and that below the resident.
figures='first paint median +[0-9.]+ ms .* anonymous +[0-9.]+ MiB +PSS +[0-9.]+ MiB +RSS +[0-9.]+ MiB'
for name in "$(basename "$tavrin")" "$(basename "$bare")"; do
  line=$(grep -E "^$name +$figures" "$work/out") || { echo "FAIL: no figures for $name" >&2; exit 1; }
  read -r paint anon pss rss < <(sed -E \
    's/.*median +([0-9.]+) ms.*anonymous +([0-9.]+) MiB +PSS +([0-9.]+) MiB +RSS +([0-9.]+) MiB.*/\1 \2 \3 \4/' <<<"$line")
  awk -v p="$paint" -v a="$anon" -v s="$pss" -v r="$rss" 'BEGIN { exit !(p > 0 && a > 0.1 && a < s && s <= r) }' ||
    { echo "FAIL: $name: first paint $paint ms, anonymous $anon MiB, PSS $pss MiB, RSS $rss MiB" >&2; exit 1; }
done
grep -qE '^ratio ' "$work/out" || { echo "FAIL: no ratios" >&2; exit 1; }
grep -qE '^first paint ratio within each run: median [0-9.]+$' "$work/out" ||
  { echo "FAIL: no paired ratio" >&2; exit 1; }
# Empty cells clicked (up to five), each answered on the board the probe found.
grep -qE '^click to both stones drawn: median [0-9.]+ ms over [1-5] clicks' "$work/out" ||
  { echo "FAIL: the clicks were not timed" >&2; exit 1; }
echo "measure test passed"
