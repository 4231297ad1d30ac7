#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# The translation is complete and current: lupdate over the sources finds
# no text that it lacks and none that it holds in vain, every text is
# translated, and each translation keeps its text's placeholders (%1, %2)
# and its menu mnemonic (&A), which the program fills in and the menu needs.
# No text in Chinese is written below the window, where lupdate would not
# see it: the parts there hand up message ids (game/message.h).
# Usage: translations_test.sh TS_FILE LUPDATE
set -euo pipefail
ts=$1
export LUPDATE=$2
update="$(dirname "$0")/../translations/update.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if grep -nE 'type="(unfinished|obsolete|vanished)"' "$ts" >&2; then
  fail "$ts holds texts that are not translated, or no longer used"
fi

current="$work/$(basename "$ts")"
cp "$ts" "$current"
"$update" "$current"
diff -u "$ts" "$current" >&2 ||
  fail "lupdate over the sources changes $ts: run ui/translations/update.sh and translate what it adds"

# Strings in Chinese in the sources of every part but the window (ui/) and
# the engine client (client/), which translate their own, outside tests.
root=$(cd "$(dirname "$0")/../.." && pwd)
below=()
for folder in "$root"/*/; do
  name=$(basename "$folder")
  [[ -f $folder/CMakeLists.txt && $name != ui && $name != client ]] || continue
  mapfile -t -O "${#below[@]}" below < <(find "$folder" -path '*/tests' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
done
((${#below[@]} > 0)) || fail "no sources found below the window"
perl -CSD -Mutf8 -0777 -ne '
  s{/\*.*?\*/}{}sg;
  s{//[^\n]*}{}g;
  while (m{"((?:[^"\\\n]|\\.)*)"}g) {
    my $text = $1;
    if ($text =~ /\p{Han}/) { print STDERR "$ARGV: \"$text\"\n"; $bad++; }
  }
  END { die "FAIL: texts in Chinese below the window: hand up a message id (game/message.h) instead\n" if $bad; }
' "${below[@]}"

# Each message: its text, an optional comment, its translation.
perl -0777 -ne '
  my ($count, $bad) = (0, 0);
  while (m{<message>\s*<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?<translation>(.*?)</translation>}sg) {
    my ($source, $translation) = ($1, $2);
    $count++;
    my $what = "\"$source\" -> \"$translation\"";
    if ($translation eq "") { print STDERR "no translation: $what\n"; $bad++; next; }
    my $holders = sub { join " ", sort $_[0] =~ /%\d/g };
    if ($holders->($source) ne $holders->($translation)) { print STDERR "placeholders differ: $what\n"; $bad++; }
    my $mnemonics = sub { scalar(() = $_[0] =~ /&amp;\w/g) };
    if ($mnemonics->($source) != $mnemonics->($translation)) { print STDERR "mnemonics differ: $what\n"; $bad++; }
  }
  die "FAIL: no messages read from the translation\n" if $count == 0;
  die "FAIL: $bad of $count translations are wrong\n" if $bad;
  print "$count texts translated\n";
' "$ts"
echo "PASS"
