#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Builds the Debian package of Tavrin and checks it; installs nothing.
usage() {
  cat <<'USAGE'
Usage: scripts/package.sh [--help]

Builds dist/tavrin_<version>_<arch>.deb from the committed tree (an export of
HEAD: changes that are not committed are NOT in the package), runs the
package's own tests (DEB_BUILD_OPTIONS=nocheck skips them), then checks it:
lintian -EvIL +pedantic must print no tag; unpacked into a temporary folder,
both programs must answer --version with the version of CMakeLists.txt, the
desktop entry and the AppStream metainfo must validate, the manual pages must
be there, the package must depend on a CJK font, and the game is played by
pointer presses in Xvfb (e2e/e2e_test.sh). Nothing is installed into the
system.
USAGE
}
set -euo pipefail
case "${1:-}" in
  -h | --help) usage; exit 0 ;;
  "") ;;
  *) usage >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
root=$PWD

version=$(sed -n 's/^project(Tavrin VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }
arch=$(dpkg --print-architecture)
deb="dist/tavrin_${version}_${arch}.deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Build from an export of HEAD, so that build folders never end up in it.
echo "== building $deb from $(git rev-parse --short HEAD)"
mkdir "$work/src"
git archive HEAD | tar -x -C "$work/src"
(
  cd "$work/src"
  export DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
  dpkg-buildpackage -us -uc -b
) >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; echo "package.sh: the package build failed" >&2; exit 1; }
mkdir -p dist
built=("$work"/tavrin_*_"$arch".deb)
[[ -f "${built[0]}" && "${built[0]##*/}" == "${deb##*/}" ]] ||
  { echo "package.sh: expected ${deb##*/}, the build made: ${built[*]##*/}" >&2; exit 1; }
mv "${built[0]}" "$deb"
echo "built $deb"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# lintian: any tag fails, except lintian's own notice that it runs as root.
echo "== lintian -EvIL +pedantic"
lintian -EvIL +pedantic "$deb" >"$work/lintian.log" 2>&1 || true
tags=$(grep -E '^[EWIPXCOM]: ' "$work/lintian.log" | grep -Ev 'running-as-root|Running as root' || true)
if [[ -n "$tags" ]]; then
  fail "lintian tags:"
  echo "$tags" >&2
fi

echo "== checking the unpacked package"
unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"

for program in tavrin pbrain-tavrin; do
  answer=$(timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/games/$program" --version </dev/null 2>&1 || true)
  [[ "$answer" == "$program $version" ]] || fail "$program --version printed '$answer', expected '$program $version'"
done

app_id=$(basename "$(ls "$unpacked"/usr/share/applications/*.desktop)" .desktop)
out=$(desktop-file-validate "$unpacked/usr/share/applications/$app_id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[[ -z "$out" ]] || fail "desktop-file-validate: $out"
# Launchers and root's PATH may lack /usr/games: the entry and each of its
# actions (the levels) name the program in full.
exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$unpacked/usr/share/applications/$app_id.desktop" | sort -u)
[[ $(grep -c '^Exec=.* --level [1-4]$' "$unpacked/usr/share/applications/$app_id.desktop") -eq 4 ]] ||
  fail "the desktop entry does not offer the four levels"
[[ $exec_path == /usr/games/tavrin && -x "$unpacked$exec_path" ]] ||
  fail "the desktop entry runs '$exec_path', not the packaged /usr/games/tavrin"
appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { fail "appstreamcli validate:"; cat "$work/appstream.log" >&2; }
[[ -f "$unpacked/usr/share/icons/hicolor/48x48/apps/$app_id.png" ]] || fail "no 48x48 icon named $app_id.png"

for page in tavrin pbrain-tavrin; do
  file="$unpacked/usr/share/man/man6/$page.6.gz"
  if [[ -f "$file" ]]; then
    MANWIDTH=80 man -l "$file" 2>&1 | grep -q "^NAME" || fail "man page $page.6 does not render"
  else
    fail "no man page $page.6"
  fi
done

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" =~ (^|[ ,|])fonts-wqy-microhei([ ,|]|$) ]] || fail "Depends lacks a CJK font: $depends"

# The packaged game, played by pointer presses in Xvfb, when the end-to-end
# helper is built in build/ (scripts/test.sh builds it).
read_board="$root/build/e2e/read_board"
if [[ -x "$read_board" ]] && command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  echo "== end-to-end play of usr/games/tavrin"
  e2e/e2e_test.sh "$unpacked/usr/games/tavrin" "$read_board" >"$work/e2e.log" 2>&1 ||
    { fail "end-to-end play of the packaged game:"; tail -n 20 "$work/e2e.log" >&2; }
else
  echo "== end-to-end play skipped: build/e2e/read_board is not built"
fi

if [[ $failures -gt 0 ]]; then
  echo "package.sh: $failures check(s) failed for $deb" >&2
  exit 1
fi
echo "package.sh: $deb passed every check"
