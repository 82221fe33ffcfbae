#!/usr/bin/env python3
"""Writes a save file that starts a replay case in a given state.

  make_save.py OUT --room KEY [--name NAME] [--held ITEM] [--flags 1,16,...] [--items A,B,...]

Texts are UTF-8 here and stored as the game's code-page bytes, read from the game's own
glyph table. A new game's state is the base: slot 2 holds 35 blank flags; --flags sets
the given positions to 'A'; --items replaces the list (slots 5 on) in its order.
"""
import argparse
import pathlib
import re

SHIFT = 17
TABLE = pathlib.Path(__file__).resolve().parents[2] / "src/text/glyph_tables.h"


def code_page():
    text = TABLE.read_text()
    first = text.index("kamenicky_glyphs")
    body = text[first:text.index("};", first)]
    glyphs = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]+)", body)]
    assert len(glyphs) == 256
    table = {chr(g): b for b, g in reversed(list(enumerate(glyphs)))}
    table.update({chr(b): b for b in range(32, 127)})
    return table


def encode(s, table):
    return bytes(table[c] for c in s)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("out")
    p.add_argument("--room", required=True)
    p.add_argument("--name", default="case")
    p.add_argument("--held", default="")
    p.add_argument("--flags", default="")
    p.add_argument("--items", default="")
    a = p.parse_args()
    table = code_page()
    flags = [" "] * 35
    for f in filter(None, a.flags.split(",")):
        flags[int(f) - 1] = "A"
    slots = [b""] * 50
    slots[0] = encode(a.room, table)
    slots[1] = encode(a.held, table)
    slots[2] = encode("".join(flags), table)
    for k, item in enumerate(filter(None, a.items.split(","))):
        slots[5 + k] = encode(item, table)
    out = bytearray(encode(a.name, table))
    for s in slots:
        out.append(255)
        out += bytes((b - SHIFT) % 256 for b in s)
    out += str(sum(sum(s) for s in slots)).encode() + b"\r\n"
    pathlib.Path(a.out).write_bytes(out)


if __name__ == "__main__":
    main()
