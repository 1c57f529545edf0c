#!/usr/bin/env python3
"""Fails (exit 1) when a face lacks a character the texts use, naming the face and each character.

usage: check-faces.py TEXT_CHARS FONT...

TEXT_CHARS is the file chars.py writes: the characters of the content and of the game's sources
(its built-in texts among them), in both scripts. A face cut down to them still lacks a character
the original face never had; the browser build has no other face to fall back on.
"""
import sys

from fontTools.ttLib import TTFont


def main():
    with open(sys.argv[1], encoding="utf-8") as fh:
        wanted = [c for c in fh.read() if c != "\n"]
    failed = False
    for path in sys.argv[2:]:
        cmap = TTFont(path).getBestCmap()
        missing = [c for c in wanted if ord(c) not in cmap]
        for c in missing:
            print(f"{path}: lacks {c} (U+{ord(c):04X}), which the texts use")
        failed = failed or bool(missing)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
