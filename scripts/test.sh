#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Builds everything and runs every test: once in a release build, once more
# under AddressSanitizer and UndefinedBehaviorSanitizer, once more built by
# clang; then fuzzes the protocol engine for a minute, and builds the Debian
# package and checks it.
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

# The whole project built by clang as well, warnings as errors, and every
# test run again except the end-to-end one, which needs an X server.
CC=clang CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_WERROR=ON \
  -DTAVRIN_SANITIZE=OFF -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs" -E '^e2e\.'

# The protocol engine's fuzz target for about a minute, starting from the
# committed seed corpus copied to a scratch folder, so the run never writes
# into the tree. Anything it finds fails the script; the input that shows it
# is kept in build-fuzz/findings.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_FUZZ=ON \
  -DTAVRIN_WERROR=ON -DTAVRIN_BUILD_UI=OFF -DTAVRIN_BUILD_BENCH=OFF
cmake --build build-fuzz --target brain_fuzz -j "$jobs"
fuzz_corpus=$(mktemp -d)
trap 'rm -rf "$fuzz_corpus"' EXIT
cp engine/fuzz/corpus/* "$fuzz_corpus"/
mkdir -p build-fuzz/findings
build-fuzz/engine/fuzz/brain_fuzz -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 "$fuzz_corpus"

# The Debian package, built from HEAD and checked (lintian, the unpacked
# programs, desktop entry, metainfo, man pages, a game played in Xvfb).
scripts/package.sh
