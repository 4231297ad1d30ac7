#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
usage() {
  cat <<'USAGE'
Usage: scripts/test.sh [--fast]

With no option, the full run, each stage timed:
  1. g++ release build (warnings as errors) of everything, in build/, and
     every test, the end-to-end ones in a real X server among them;
  2. clang build under AddressSanitizer and UndefinedBehaviorSanitizer
     (warnings as errors) of everything and of the engine's fuzz target, in
     build-sanitize/, and every test once more;
  3. the fuzz target for a minute, beside
  4. the Debian package, built and checked by scripts/package.sh (lintian,
     the unpacked programs, a game of the packaged program in Xvfb); its
     build runs no tests, since they have just run on the same sources.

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
report() {
  local status=$?
  echo
  echo "== stage times"
  [[ ${#times[@]} -eq 0 ]] || printf '%s\n' "${times[@]}"
  printf '%-44s %5d s%s\n' "all" "$SECONDS" "$([[ $status -eq 0 ]] || echo "  (FAILED, exit $status)")"
}
trap report EXIT

jobs=$(nproc)
sanitizer_env=(ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

if [[ $fast -eq 1 ]]; then
  stage "install what is missing" scripts/install-deps.sh build run speed test xserver
else
  stage "install what is missing" scripts/install-deps.sh
fi

configure_release() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRIN_WERROR=ON -DTAVRIN_SANITIZE=OFF \
    -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build -j "$jobs"
}
stage "g++ release build" configure_release

if [[ $fast -eq 1 ]]; then
  stage "g++ release: unit and Qt tests" ctest --test-dir build --output-on-failure -j "$jobs" -LE xserver
  exit 0
fi
stage "g++ release: every test" ctest --test-dir build --output-on-failure -j "$jobs"

# Sanitizers at -O1 (the usual level for them: quick tests, exact reports),
# with line tables for the stack traces.
configure_sanitized() {
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" -DTAVRIN_WERROR=ON \
    -DTAVRIN_SANITIZE=ON -DTAVRIN_FUZZ=ON -DTAVRIN_BUILD_UI=ON -DTAVRIN_BUILD_BENCH=ON \
    -DBUILD_TESTING=ON >/dev/null &&
    cmake --build build-sanitize -j "$jobs"
}
stage "clang ASan+UBSan build, fuzz target too" configure_sanitized
stage "clang ASan+UBSan: every test" env "${sanitizer_env[@]}" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# The protocol engine's fuzz target for a minute, on one core beside the
# package's build, starting from the committed seed corpus copied to a
# scratch folder, so the run never writes into the tree. Anything it finds
# fails the script; the input that shows it is kept in build-sanitize/findings.
fuzz_corpus=$(mktemp -d)
fuzz_pid=""
trap 'status=$?; [[ -z $fuzz_pid ]] || kill "$fuzz_pid" 2>/dev/null; rm -rf "$fuzz_corpus"; (exit $status); report' EXIT
cp engine/fuzz/corpus/* "$fuzz_corpus"/
mkdir -p build-sanitize/findings
build-sanitize/engine/fuzz/brain_fuzz -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-sanitize/findings/ -print_final_stats=1 "$fuzz_corpus" \
  >build-sanitize/fuzz.log 2>&1 &
fuzz_pid=$!
wait_for_fuzz() {
  local status=0
  wait "$fuzz_pid" || status=$?
  fuzz_pid=""
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done )' build-sanitize/fuzz.log || true
  if [[ $status -ne 0 ]]; then
    tail -n 40 build-sanitize/fuzz.log >&2
    echo "test.sh: the fuzz target failed (exit $status); see build-sanitize/findings" >&2
    return 1
  fi
}

# The Debian package, built from HEAD and checked (lintian, the unpacked
# programs, desktop entry, metainfo, man pages, a game played in Xvfb).
stage "Debian package and its checks (fuzzing beside)" env DEB_BUILD_OPTIONS=nocheck scripts/package.sh
stage "fuzz target, the rest of its minute" wait_for_fuzz
