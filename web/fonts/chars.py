#!/usr/bin/env python3
"""Prints, as one UTF-8 line, every character the game may draw: ASCII, the CJK and full-width
punctuation blocks, and each character of the given text files (the content's data files and
templates, the game's own sources for its built-in texts) and of their Traditional forms (the
files are run through OpenCC with the configuration the build converts the data with).

usage: chars.py OPENCC_CONFIG TEXTS_OUT FILE_OR_DIR...

TEXTS_OUT receives the characters of the files alone (without the ASCII and punctuation
blocks, which no face has whole): every face must draw each of them.
"""
import os
import subprocess
import sys

TEXT_SUFFIXES = (".json", ".cpp", ".h")


def files_of(paths):
    for p in paths:
        if os.path.isdir(p):
            for root, _, names in os.walk(p):
                for n in sorted(names):
                    if n.endswith(TEXT_SUFFIXES):
                        yield os.path.join(root, n)
        elif os.path.isfile(p):
            yield p


def drawn(text):
    # Controls are never drawn; every other character a text holds is.
    return {c for c in text if ord(c) >= 0x20 and not 0x7F <= ord(c) <= 0x9F}


def main():
    config, texts_out, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0x3000, 0x3040)}  # CJK punctuation: 、。〈〉《》「」『』【】〜
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width forms: ！（），：；？～
    chars |= set("·—–‘’“”…‧•×÷№℃←↑→↓★☆○●◎◇◆□■△▲♀♂♪")
    simplified = ""
    for f in files_of(paths):
        with open(f, encoding="utf-8", errors="replace") as fh:
            simplified += fh.read() + "\n"
    traditional = subprocess.run(["opencc", "-c", config], input=simplified, capture_output=True,
                                 text=True, check=True).stdout
    texts = (drawn(simplified) | drawn(traditional)) - {"\ufffd"}
    with open(texts_out, "w", encoding="utf-8") as fh:
        fh.write("".join(sorted(texts)) + "\n")
    chars |= texts
    sys.stdout.write("".join(sorted(chars)) + "\n")


if __name__ == "__main__":
    main()
