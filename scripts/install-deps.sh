#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Installs from Debian's packages what the machine lacks of the groups named
# on the command line (all groups when none is named). Installs nothing when
# all is there.
# Usage: scripts/install-deps.sh [GROUP...]
set -euo pipefail

# One list, a group a line: the group's name, then its packages.
groups=(
  "build    cmake ninja-build g++ qt6-base-dev qt6-l10n-tools libxcb1-dev libfontconfig-dev"
  "run      fonts-wqy-microhei qt6-translations-l10n"
  "speed    ccache lld"
  "test     libgtest-dev libgmock-dev libbenchmark-dev"
  "xserver  xvfb xauth xdotool imagemagick x11-utils libx11-dev libxtst-dev libxdamage-dev libxext-dev
            dbus-daemon dbus-bin at-spi2-core openbox weston xwayland qt6-wayland
            orca speech-dispatcher speech-dispatcher-espeak-ng dconf-gsettings-backend procps"
  "clang    clang libclang-rt-14-dev"
  "package  git build-essential dpkg-dev debhelper fakeroot lintian desktop-file-utils appstream man-db"
)
# build: compilers, CMake, the libraries the game links and Qt's translation
#   tools (lrelease compiles the English translation into the program)
# run: the Chinese captions and messages, and Qt's own buttons in the
#   desktop's language (Chinese, German...)
# speed: the compiler cache, which makes a second build of the same sources
#   quick, and LLVM's linker, which links a program in a fifth of the time
# test: GoogleTest, GoogleMock and Google Benchmark
# xserver: the tests in a real X server (screenshots, clicks, the measuring
#   probe's damage reports and XShm reads, the accessibility bus), under a
#   window manager (openbox), on a Wayland compositor with Xwayland
#   (weston, with Qt's Wayland platform plugin), and under the Orca screen
#   reader with its speech server and a voice (dconf carries the desktop
#   setting by which Orca turns on accessibility in Qt; procps: pgrep)
# clang: the second compiler, its sanitizers and libFuzzer
# package: the Debian package and its checks (scripts/package.sh)

usage() { sed -n 's/^# Usage: //p' "$0"; printf 'groups:'; printf ' %s' "${groups[@]%% *}"; echo; }

wanted=("$@")
[[ ${#wanted[@]} -gt 0 ]] || wanted=("${groups[@]%% *}")
packages=()
for name in "${wanted[@]}"; do
  found=0
  for group in "${groups[@]}"; do
    read -r -d '' -a words <<<"$group" || true
    if [[ ${words[0]} == "$name" ]]; then
      packages+=("${words[@]:1}")
      found=1
    fi
  done
  [[ $found -eq 1 ]] || { echo "install-deps.sh: no group '$name'" >&2; usage >&2; exit 2; }
done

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
