#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavrin developers
"""Cuts the program's own Chinese font out of the system's.

Every non-ASCII character in the given source files (and in --extra) is
looked up in the font that fontconfig picks for Chinese sans-serif text, and
just those glyphs are written to a small TrueType file under the family name
"Tavrin Han". The program carries it in its resources, so showing its
Chinese texts does not need the system's multi-megabyte font file.

Usage: make_han_font.py --output FONT [--fc-match PATH] [--extra TEXT] SOURCE...
"""
import argparse
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Tavrin Han"
QUERY = "sans-serif:lang=zh-cn"

# FreeType's auto-hinter sets its Chinese blue zones and stem widths from the
# outlines of these characters (its standard characters and its CJK blue
# strings), wherever the font has them. Without them in the cut font, the
# hinted glyphs would come out a pixel off from the full font's.
HINTER_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通"
    "即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起"
    "例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
)

def wanted_text(paths, extra):
    chars = set(extra)
    for path in paths:
        with open(path, encoding="utf-8") as source:
            chars.update(c for c in source.read() if ord(c) > 0x7F)
    return "".join(sorted(chars))


def rename(font):
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18):
            record.string = FAMILY
        elif record.nameID in (3, 6):
            record.string = FAMILY.replace(" ", "")
        elif record.nameID == 17:
            record.string = "Regular"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--fc-match", default="fc-match")
    parser.add_argument("--extra", default="")
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    path, index = subprocess.run([args.fc_match, "-f", "%{file}\n%{index}", QUERY], check=True,
                                 capture_output=True, text=True).stdout.split("\n")
    text = wanted_text(args.sources, args.extra)
    # The original's timestamps are kept, so that a build gives the same bytes.
    font = TTFont(path, fontNumber=int(index or 0), recalcTimestamp=False)
    cmap = font.getBestCmap()
    missing = [c for c in text if ord(c) not in cmap]
    if len(missing) == len(text):
        sys.exit(f"{path} has none of the program's Chinese characters")
    if missing:
        # Shown through the system's own fallback instead.
        print(f"{path} lacks {''.join(missing)}", file=sys.stderr)

    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "FFTM", "vhea", "vmtx"]
    subsetter = subset.Subsetter(options)
    kept = "".join(c for c in text + HINTER_REFERENCE if ord(c) in cmap)
    subsetter.populate(text=kept)
    subsetter.subset(font)
    rename(font)
    font.save(args.output)


if __name__ == "__main__":
    main()
