#!/usr/bin/python3
# Build tool: copies a TrueType face under a family name of the program's own, so that the face the program
# embeds is the one it draws with, whatever faces of the original name the machine has installed too.
# Only the naming records change; the glyphs, metrics and hinting stay as they are. The face's licence (SIL
# Open Font License 1.1) asks that a changed copy not carry the original's reserved name, which this does.
#
#   rename-font.py SOURCE.ttf DEST.ttf FAMILY STYLE
import sys

from fontTools.ttLib import TTFont

FAMILY_IDS = (1, 16)  # family, typographic family
FULL_NAME_ID = 4
UNIQUE_ID = 3
POSTSCRIPT_ID = 6
STYLE_IDS = (2, 17)
REPLACED_NAMES = (21, 22)  # WWS family and style: dropped, the face is its own family


def main(source, dest, family, style):
    # No new time stamp: the same input gives the same bytes.
    face = TTFont(source, recalcTimestamp=False)
    names = face["name"]
    full = family if style == "Regular" else f"{family} {style}"
    postscript = f"{family.replace(' ', '')}-{style.replace(' ', '')}"
    for record in names.names:
        if record.nameID in FAMILY_IDS:
            record.string = family
        elif record.nameID == FULL_NAME_ID:
            record.string = full
        elif record.nameID in (UNIQUE_ID, POSTSCRIPT_ID):
            record.string = postscript
        elif record.nameID in STYLE_IDS:
            record.string = style
    names.names = [r for r in names.names if r.nameID not in REPLACED_NAMES]
    face.save(dest)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__ or "usage: rename-font.py SOURCE DEST FAMILY STYLE")
    main(*sys.argv[1:])
