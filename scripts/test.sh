#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Builds everything and runs every test: once in a release build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the
# Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_WERROR=ON -DTAVRIN_SANITIZE=OFF \
  -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRIN_SANITIZE=ON \
  -DTAVRIN_WERROR=ON -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The Debian package, built from HEAD and checked (lintian, the unpacked
# programs, desktop entry, metainfo, man pages, a game played in Xvfb).
scripts/package.sh
