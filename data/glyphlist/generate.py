#!/usr/bin/env python3
"""Turns the Adobe Glyph List into a sorted C++ table of glyph name and first Unicode value.

Usage: python3 generate.py OUTPUT.cpp

The list is read, as text, from the copy that Debian's python3-fonttools ships inside
fontTools/agl.py (the string _aglText, Adobe's glyphlist.txt with its BSD licence header);
SOURCE.md beside this script records the origin and licence. Entries with several Unicode values
keep the first. The output defines the table declared in
zezav_ivoridovid/unicode_mapping/builtin_glyph_list.hpp.
"""

import pathlib
import re
import sys

CANDIDATES = [
    pathlib.Path("/usr/lib/python3/dist-packages/fontTools/agl.py"),
    pathlib.Path("/usr/share/python3/dist-packages/fontTools/agl.py"),
]
DECLARATIONS = "zezav_ivoridovid/unicode_mapping/builtin_glyph_list.hpp"


def agl_text():
    for path in CANDIDATES:
        if path.exists():
            source = path.read_text(encoding="utf-8")
            match = re.search(r'_aglText = """\\\n(.*?)"""', source, re.S)
            if match:
                return match.group(1)
            sys.exit(f"{path}: no _aglText string")
    sys.exit("the Adobe Glyph List was not found: install python3-fonttools (scripts/setup)")


def main():
    entries = {}
    for number, line in enumerate(agl_text().splitlines(), start=1):
        if not line or line.startswith("#"):
            continue
        name, _, values = line.partition(";")
        if not re.fullmatch(r"[A-Za-z0-9._]+", name) or not re.fullmatch(r"[0-9A-F]{4}( [0-9A-F]{4})*", values):
            sys.exit(f"glyph list line {number}: {line!r} is not 'name;XXXX'")
        entries.setdefault(name, int(values.split()[0], 16))
    if len(entries) < 4000:
        sys.exit(f"the glyph list has only {len(entries)} names")
    rows = "\n".join(f'    {{"{name}", 0x{value:04X}}},' for name, value in sorted(entries.items()))
    pathlib.Path(sys.argv[1]).write_text(
        f'#include "{DECLARATIONS}"\n\n'
        "namespace zezav_ivoridovid::unicode_mapping {\n\n"
        f"namespace {{\n\nconstexpr GlyphListEntry entries[] = {{\n{rows}\n}};\n\n}}  // namespace\n\n"
        "const std::span<const GlyphListEntry> adobe_glyph_list = entries;\n\n"
        "}  // namespace zezav_ivoridovid::unicode_mapping\n")


if __name__ == "__main__":
    main()
