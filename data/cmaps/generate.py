#!/usr/bin/env python3
"""Turns the predefined CMaps that names.txt lists into compact C++ tables.

Usage: python3 generate.py OUTPUT.cpp [CMAP_DIRECTORY]

The programs are the published Adobe CMap resources as Debian's poppler-data installs them
(default /usr/share/poppler/cMap, searched recursively by name). Each CMap keeps its CIDSystemInfo,
WMode, usecmap base and its codespace, CID and .notdef sections; bfchar and bfrange sections (the
CID-to-Unicode CMaps hold only those) are not kept. Every section becomes one byte string of
variable-length records, see zezav_ivoridovid/predefined_cmaps/builtin_cmap_tables.hpp.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_CMAP_DIRECTORY = pathlib.Path("/usr/share/poppler/cMap")
DECLARATIONS = "zezav_ivoridovid/predefined_cmaps/builtin_cmap_tables.hpp"
SECTIONS = ("codespacerange", "cidrange", "cidchar", "notdefrange", "notdefchar")
HEX_CODE = re.compile(r"<([0-9A-Fa-f]*)>")


def read_names():
    names = []
    for number, line in enumerate((HERE / "names.txt").read_text(encoding="ascii").splitlines(), start=1):
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        if len(fields) > 2 or (len(fields) == 2 and fields[1] != "table118"):
            sys.exit(f"names.txt:{number}: expected a CMap name and optionally table118")
        names.append((fields[0], len(fields) == 2))
    return names


def program_paths(directory):
    paths = {}
    for path in sorted(directory.rglob("*")):
        if path.is_file():
            paths.setdefault(path.name, path)
    return paths


def read_program(paths, directory, name):
    if name not in paths:
        sys.exit(f"no CMap program named {name} under {directory} (is poppler-data installed?)")
    return paths[name].read_bytes().decode("latin-1")


def code(token, where):
    match = HEX_CODE.fullmatch(token)
    if not match or not 1 <= len(match.group(1)) <= 8 or len(match.group(1)) % 2:
        sys.exit(f"{where}: {token!r} is not a code of 1 to 4 bytes")
    return len(match.group(1)) // 2, int(match.group(1), 16)


def parse_program(name, text):
    tokens = text.split()
    sections = {section: [] for section in SECTIONS}
    for index, token in enumerate(tokens):
        if not token.startswith("begin") or token[5:] not in SECTIONS:
            continue
        section = token[5:]
        count = int(tokens[index - 1])
        width = 2 if section in ("codespacerange", "cidchar", "notdefchar") else 3
        body = tokens[index + 1:index + 1 + count * width]
        if len(body) != count * width or tokens[index + 1 + count * width] != "end" + section:
            sys.exit(f"{name}: section {section} does not hold {count} entries")
        for start in range(0, len(body), width):
            entry = body[start:start + width]
            length, low = code(entry[0], name)
            if section == "codespacerange":
                high_length, high = code(entry[1], name)
                sections[section].append((length, low, high, 0))
            elif width == 2:
                sections[section].append((length, low, low, int(entry[1])))
            else:
                high_length, high = code(entry[1], name)
                sections[section].append((length, low, high, int(entry[2])))

    def after(key, pattern):
        match = re.search(re.escape(key) + pattern, text)
        return match.group(1) if match else None

    usecmap = re.search(r"/(\S+)\s+usecmap", text)
    registry = after("/Registry", r"\s*\(([^)]*)\)")
    ordering = after("/Ordering", r"\s*\(([^)]*)\)")
    supplement = after("/Supplement", r"\s+(\d+)")
    if registry is None or ordering is None or supplement is None:
        sys.exit(f"{name}: the program lacks its /Registry, /Ordering or /Supplement")
    return {
        "registry": registry,
        "ordering": ordering,
        "supplement": int(supplement),
        "wmode": int(after("/WMode", r"\s+(\d+)") or 0),
        "usecmap": usecmap.group(1) if usecmap else "",
        "sections": sections,
    }


def varint(value, out):
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return


def zigzag(value):
    return value * 2 if value >= 0 else -value * 2 - 1


def encode_section(entries):
    """Each record: zigzag(low - previous high) << 2 | (length - 1), high - low, zigzag(value -
    previous next value); the first record counts from 0. For codespace ranges the value is 0."""
    out = bytearray()
    previous_high, next_value = 0, 0
    for length, low, high, value in entries:
        if high < low:
            sys.exit(f"range {low:x}..{high:x} is reversed")
        varint(zigzag(low - previous_high) << 2 | (length - 1), out)
        varint(high - low, out)
        varint(zigzag(value - next_value), out)
        previous_high, next_value = high, value + (high - low) + 1
    return bytes(out)


def literal(data):
    """A C++ string literal of the bytes, octal escapes for everything but plain characters."""
    pieces, line = [], []
    for byte in data:
        character = chr(byte)
        if 0x20 <= byte < 0x7F and character not in '"\\?':
            line.append(character)
        else:
            line.append(f"\\{byte:03o}")
        if len(line) >= 100:
            pieces.append('"' + "".join(line) + '"')
            line = []
    if line or not pieces:
        pieces.append('"' + "".join(line) + '"')
    return "std::string_view(" + "\n        ".join(pieces) + f", {len(data)})"


def text_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: generate.py OUTPUT.cpp [CMAP_DIRECTORY]")
    directory = pathlib.Path(sys.argv[2]) if len(sys.argv) == 3 else DEFAULT_CMAP_DIRECTORY
    names = read_names()
    carried = {name for name, _ in names}
    paths = program_paths(directory)
    rows = []
    for name, table118 in sorted(names):
        program = parse_program(name, read_program(paths, directory, name))
        if program["usecmap"] and program["usecmap"] not in carried:
            sys.exit(f"{name} uses {program['usecmap']}, which names.txt does not carry")
        sections = ",\n     ".join(literal(encode_section(program["sections"][s])) for s in SECTIONS)
        rows.append(
            f"    {{{text_literal(name)}, {'true' if table118 else 'false'}, {text_literal(program['registry'])}, "
            f"{text_literal(program['ordering'])}, {program['supplement']}, {program['wmode']}, "
            f"{text_literal(program['usecmap'])},\n     {sections}}},")
    parts = [
        "// Generated by data/cmaps/generate.py from the Adobe CMap resources. Do not edit.\n",
        f'#include "{DECLARATIONS}"\n',
        "namespace zezav_ivoridovid::predefined_cmaps {\n",
        "const BuiltinCmap builtin_cmap_rows[] = {\n" + "\n".join(rows) + "\n};\n",
        "const std::span<const BuiltinCmap> builtin_cmaps(builtin_cmap_rows);\n",
        "}  // namespace zezav_ivoridovid::predefined_cmaps\n",
    ]
    pathlib.Path(sys.argv[1]).write_text("\n".join(parts), encoding="ascii")


if __name__ == "__main__":
    main()
