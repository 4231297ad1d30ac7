#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
usage() {
  cat <<'USAGE'
Usage: scripts/test.sh [--fast]

With no option, the full run, each stage timed:
  1. g++ release build (warnings as errors) of everything, in build/, and
     beside it the start of a clang build under
     AddressSanitizer and UndefinedBehaviorSanitizer (warnings as errors)
     of everything and of the three fuzz targets, in build-sanitize/;
  2. every test of the release build, the end-to-end ones in a real X
     server among them, while the clang build goes on and the Debian
     package is built and checked by scripts/package.sh (lintian, the
     unpacked programs, a game of the packaged program in Xvfb); the
     package's build runs no tests, since they run here on the same
     sources;
  3. every test once more in the sanitized build, while beside them the
     engine's, the client's and the record readers' fuzz targets run for a
     minute each.
Tests mostly wait (for windows, engines, timeouts): what runs beside them
takes the cores they leave idle.

--fast: the g++ release build and every unit and Qt test (no tests in a
real X server, no second compiler, no package): the quick answer after a
change.

Installs what is missing first (scripts/install-deps.sh). With ccache
installed, a second run compiles little.
USAGE
}
set -euo pipefail
fast=0
case "${1:-}" in
  "") ;;
  --fast) fast=1 ;;
  -h | --help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."

# Each stage's wall time, printed as it ends and all together at the end.
times=()
stage() {  # stage NAME COMMAND...
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  times+=("$(printf '%-44s %5d s' "$name" $((SECONDS - start)))")
  echo "== $name: $((SECONDS - start)) s"
}
report() {  # report EXIT_STATUS
  local status=$1
  echo
  echo "== stage times"
  [[ ${#times[@]} -eq 0 ]] || printf '%s\n' "${times[@]}"
  printf '%-44s %5d s%s\n' "all" "$SECONDS" "$([[ $status -eq 0 ]] || echo "  (FAILED, exit $status)")"
}

jobs=$(nproc)
# Most tests wait (for windows, engines, timeouts) more than they compute.
test_jobs=$((jobs + 1))
logs=$(mktemp -d)
background=()
finish() {
  local status=$?
  local pid
  for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$logs"
  report "$status"
}
trap finish EXIT

# timed COMMAND...: runs it and says how long it took.
timed() {
  local start=$SECONDS status=0
  "$@" || status=$?
  echo "(took $((SECONDS - start)) s)"
  return "$status"
}

# beside NAME COMMAND...: starts a command in the background, its output in
# a log of its own; `await NAME` waits for it, shows the end of its log (all
# of it when it failed) and fails when it failed. Each runs in a process
# group of its own (job control), so that an early end stops all of it.
set -m
declare -A pids
beside() {
  local name=$1
  shift
  "$@" >"$logs/$name" 2>&1 &
  pids[$name]=$!
  background+=($!)
}
await() {
  local name=$1 status=0
  wait "${pids[$name]}" || status=$?
  if [[ $status -eq 0 ]]; then
    tail -n "${2:-8}" "$logs/$name"
  else
    cat "$logs/$name"
    echo "test.sh: $name failed (exit $status)" >&2
    return 1
  fi
}

if [[ $fast -eq 1 ]]; then
  stage "install what is missing" scripts/install-deps.sh build run speed test xserver
else
  stage "install what is missing" scripts/install-deps.sh
fi

build_release() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_WERROR=ON -DTAVRIN_SANITIZE=OFF \
    -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build -j "$jobs"
}
# Sanitizers at -O1 (the usual level for them: quick tests, exact reports),
# with line tables for the stack traces; no benchmarks, which no test runs
# (the release build compiles them). It builds beside the g++
# build and the release tests at their priority: at a lower one, other
# busy programs on the machine would starve it and the whole run.
build_sanitized() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DTAVRIN_WERROR=ON \
    -DTAVRIN_SANITIZE=ON -DTAVRIN_FUZZ=ON -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=OFF \
    -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build-sanitize -j "$jobs"
}

if [[ $fast -eq 1 ]]; then
  stage "g++ release build" build_release
  stage "g++ release: unit and Qt tests" ctest --test-dir build --output-on-failure -j "$test_jobs" -LE xserver
  exit 0
fi

# The full run is one pipeline on every core: the clang build starts at
# once, beside the g++ build and then beside the release build's tests and
# the package; the sanitized tests follow it.
release_build_beside_sanitized_build() {
  beside sanitized-build timed build_sanitized
  build_release
}
stage "g++ release build | clang ASan+UBSan build begins" release_build_beside_sanitized_build

# The Debian package, built from HEAD and checked (lintian, the unpacked
# programs, desktop entry, metainfo, man pages, a game played in Xvfb). Its
# build runs no tests: they run here on the same sources.
release_tests_beside_package() {
  beside package timed env DEB_BUILD_OPTIONS=nocheck scripts/package.sh
  ctest --test-dir build --output-on-failure -j "$test_jobs"
  echo "-- clang ASan+UBSan build"
  await sanitized-build 2
}
stage "g++ release: every test | clang build | Debian package" release_tests_beside_package

# The three fuzz targets, the protocol engine's, the client's and the
# record readers', a minute each side by side at low priority beside the sanitized tests, which mostly
# wait. Each starts from its committed seed corpus copied to a scratch
# folder, so the run never writes into the tree. Anything they find fails
# the script; the input that shows it is kept in build-sanitize/findings.
# The client's target starts an engine process an input, which a small
# AddressSanitizer quarantine makes twice as quick, and allocates at most
# 2 MiB at once: a reader that kept a line past its limit would need more.
fuzz_target() {  # fuzz_target NAME FOLDER ASAN_OPTIONS [OPTION...]
  local name=$1 folder=$2 asan=$3
  shift 3
  mkdir -p "$logs/corpus-$name" && cp "$folder"/corpus/* "$logs/corpus-$name"/ &&
    env ASAN_OPTIONS="$asan" nice -n 10 "build-sanitize/$folder/$name" -max_total_time=60 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix=build-sanitize/findings/ -print_final_stats=1 "$@" "$logs/corpus-$name"
}
sanitized_tests_beside_fuzzing() {
  mkdir -p build-sanitize/findings
  beside fuzz fuzz_target brain_fuzz engine/fuzz ""
  beside client-fuzz fuzz_target client_fuzz client/fuzz quarantine_size_mb=16 -malloc_limit_mb=2 -max_len=4096
  beside record-fuzz fuzz_target record_fuzz record/fuzz ""
  env ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$test_jobs"
  echo "-- engine fuzz target"
  await fuzz 6
  echo "-- client fuzz target"
  await client-fuzz 6
  echo "-- record readers' fuzz target"
  await record-fuzz 6
  echo "-- Debian package and its checks"
  await package 30
}
stage "clang ASan+UBSan: every test | fuzz targets | package's end" sanitized_tests_beside_fuzzing
