#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# Brings a translation file up to date with the texts of the sources: new
# texts are added as unfinished, texts gone from the sources are dropped.
# The texts are written in Simplified Chinese; the window (ui/) and the
# engine client (client/, whose faults the window shows) hold them; the
# parts below, which know no Qt, hand theirs up as ids (game/message.h) and
# the window holds their texts (ui/Translations.cpp). The file keeps no
# source locations, so that it changes only when a text does.
# Usage: ui/translations/update.sh [TS_FILE] (default: ui/translations/tavrin_en.ts)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
ts=${1:-$root/ui/translations/tavrin_en.ts}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
language=$(basename "$ts" .ts)
language=${language#tavrin_}
mapfile -t sources < <(cd "$root" && find ui client -path '*/tests' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
(cd "$root" && "$lupdate" -silent -I . -no-obsolete -locations none -source-language zh_CN -target-language "$language" \
  "${sources[@]}" -ts "$ts")
# lupdate keeps no comments: the licence lines go back after the XML declaration.
if ! grep -q 'SPDX-License-Identifier' "$ts"; then
  sed -i '1a <!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n<!-- SPDX-FileCopyrightText: 2026 The Tavrin developers -->' "$ts"
fi
