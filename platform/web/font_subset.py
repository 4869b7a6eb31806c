#!/usr/bin/python3
"""Cuts the page's font down to the characters the game can show.

    font_subset.py FONT OUT ROOT...

Keeps printable ASCII (numbers, names and every text so far) and any other character found in
the string literals of the C++ files under each ROOT or anywhere in its data files (.json,
.txt). Hinting goes: the game rasterises outlines itself. Kerning stays. Needs fontTools
(Debian's python3-fonttools); nothing is downloaded.
"""
import pathlib
import re
import sys

from fontTools import subset

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def characters(roots):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.suffix in (".cpp", ".h"):
                text = path.read_text(encoding="utf-8")
                found.update(*LITERAL.findall(text))
            elif path.suffix in (".json", ".txt"):
                found.update(path.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in found if c.isprintable()))


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: font_subset.py FONT OUT ROOT...")
    font, out, roots = argv[1], argv[2], argv[3:]
    text = characters(roots)
    subset.main([font, "--text=" + text, "--output-file=" + out, "--no-hinting",
                 "--drop-tables+=MATH,GSUB,FFTM", "--layout-features=kern"])
    print(f"font_subset: {len(text)} characters, {pathlib.Path(out).stat().st_size} bytes")


if __name__ == "__main__":
    main(sys.argv)
