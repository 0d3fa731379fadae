#!/usr/bin/python3
"""Writes a copy of a TrueType font under another family name (the TAM font the windows ask for by name).

usage: rename-font.py SOURCE.ttf FAMILY DEST.ttf
"""
import sys

from fontTools.ttLib import TTFont


def main():
    source, family, dest = sys.argv[1:4]
    font = TTFont(source)
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "")
    font.save(dest)


if __name__ == "__main__":
    main()
