#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Installs from Debian's packages whatever the build, the game and the tests
# need and the machine lacks. Installs nothing when all is there.
set -euo pipefail

packages=(
  cmake ninja-build g++                      # build
  clang libclang-rt-14-dev                   # second compiler, libFuzzer and sanitizers
  qt6-base-dev                               # the desktop program
  fonts-wqy-microhei fontconfig              # Chinese menu captions and messages,
  python3-fonttools                          # cut into the program's own font
  libfontconfig-dev                          # reading the font configuration early
  qt6-translations-l10n                      # Qt's own buttons in Chinese
  libgtest-dev libgmock-dev libbenchmark-dev # tests and benchmarks
  xvfb xauth xdotool imagemagick x11-utils   # tests in a real X server
  libx11-dev libxtst-dev                     # the measuring probe, with
  libxdamage-dev libxext-dev                 # damage reports and XShm reads
  dbus-daemon dbus-bin at-spi2-core          # the accessibility bus for its test
  libxcb1-dev                                # the game's check for a display
  git dpkg-dev debhelper fakeroot            # the Debian package (scripts/package.sh)
  lintian desktop-file-utils appstream man-db # checks of the package
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
