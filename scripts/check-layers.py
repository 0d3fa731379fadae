#!/usr/bin/env python3
"""Checks that every folder of src/ includes only the layers below it.

Usage: check-layers.py SRC_DIR

Prints every include that runs up the layers (or sideways between two feature folders) as
FILE:LINE: message, and exits with 1 when there is one. A folder missing from LAYERS fails too,
so a new folder gets its place in the layering on purpose.
"""
import pathlib
import re
import sys

# Lowest first. A folder may include its own files and the folders of the layers before its own;
# the feature folders share a layer and reach each other only through the frame's commands table.
LAYERS = [
    ("platform", "resources"),                   # our layer over Qt and the OS; compiled-in pictures
    ("store",),                                  # dictionary engine, lookup keys, settings record
    ("tamil",),                                  # TAM text: glyph tables, converters, transliterator
    ("frame",),                                  # the main window's shell and its state
    ("lookup", "display", "language", "tamilbox"),  # the features
    ("app",),                                    # start-up, wiring, command-line modes, main
]

LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def allowed(level):
    return [folder for below in LAYERS[:level] for folder in below]


def check(src):
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src)
        if len(relative.parts) < 2:
            continue  # files at the top of src/ belong to no layer
        folder = relative.parts[0]
        if folder not in LEVEL:
            problems.append(f"{path}:1: folder {folder}/ has no layer in {pathlib.Path(__file__).name}")
            continue
        level = LEVEL[folder]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if target == folder or LEVEL.get(target, len(LAYERS)) < level:
                continue
            what = "a feature beside it" if LEVEL.get(target) == level else "a layer above it"
            problems.append(f"{path}:{number}: {folder}/ includes {target}/, {what} "
                            f"({folder}/ may include {', '.join(allowed(level)) or 'no other folder'})")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layers", file=sys.stderr)
        return 1
    print("layers: every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
