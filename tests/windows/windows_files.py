#!/usr/bin/env python3
"""Reads back what the Windows build makes, as Windows would read it.

  windows_files.py program EXE VERSION   vrbol.exe: a GUI-subsystem program with the game's
                                         icon at every size, its version and its manifest
  windows_files.py console EXE           a console-subsystem program
  windows_files.py shortcut LNK          prints the shortcut's target, working folder and icon
Exits 1 naming what is wrong."""
import struct
import sys

GUI, CONSOLE = 2, 3
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


class Bad(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise Bad(message)


class Pe:
    def __init__(self, data):
        self.data = data
        expect(data[:2] == b"MZ", "no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        expect(data[pe:pe + 4] == b"PE\0\0", "no PE header")
        sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        expect(magic == 0x20B, "not a 64-bit program (magic %#x)" % magic)
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        self.resource_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
        self.sections = []
        table = optional + optional_size
        for k in range(sections):
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, table + 40 * k + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise Bad("address %#x is in no section" % rva)

    def resources(self):
        """{(type, id): data} for resources named by number, first language of each."""
        expect(self.resource_rva, "no resources")
        base = self.offset(self.resource_rva)
        found = {}

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
            for k in range(named + numbered):
                name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * k)
                yield name, target

        for kind, types in entries(0):
            for ident, names in entries(types & 0x7FFFFFFF):
                languages = list(entries(names & 0x7FFFFFFF))
                leaf = languages[0][1]
                rva, size = struct.unpack_from("<II", self.data, base + leaf)
                at = self.offset(rva)
                found[(kind, ident)] = self.data[at:at + size]
        return found


def check_icons(resources):
    groups = [v for (kind, _), v in resources.items() if kind == RT_GROUP_ICON]
    expect(groups, "no icon")
    group = groups[0]
    count = struct.unpack_from("<H", group, 4)[0]
    sizes = []
    for k in range(count):
        width, height, _, _, _, bits, _, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * k)
        side = width or 256
        expect(width == height, "an icon image is not square")
        expect(bits == 32, "the %d-pixel icon has %d bits a pixel, not 32" % (side, bits))
        image = resources.get((RT_ICON, ident))
        expect(image, "the %d-pixel icon's image is missing" % side)
        if image[:8] == b"\x89PNG\r\n\x1a\n":
            got = struct.unpack_from(">I", image, 16)[0]
        else:
            header, got = struct.unpack_from("<Ii", image, 0)
            expect(header == 40, "the %d-pixel icon is neither a bitmap nor a PNG" % side)
            # A picture, not an empty square: its pixels are not all alike.
            expect(len(set(image[40:40 + 4 * side * side])) > 8, "the %d-pixel icon is blank" % side)
        expect(got == side, "the icon listed at %d pixels holds %d" % (side, got))
        sizes.append(side)
    expect(sorted(sizes) == [16, 24, 32, 48, 256], "icon sizes %s" % sorted(sizes))


def check_version(resources, version):
    blob = resources.get((RT_VERSION, 1))
    expect(blob, "no version resource")
    fixed = blob.find(struct.pack("<I", 0xFEEF04BD))
    expect(fixed >= 0, "no fixed version information")
    ms, ls = struct.unpack_from("<II", blob, fixed + 8)
    numbers = [ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF]
    expect(numbers[:3] == [int(n) for n in version.split(".")], "file version %s, not %s" % (numbers, version))
    text = blob.decode("utf-16-le", "replace")
    for key, value in [("ProductName", "vrbol"), ("ProductVersion", version), ("FileDescription", "vrbol"),
                       ("LegalCopyright", "General Public License")]:
        at = text.find(key)
        expect(at >= 0, "the version resource has no %s" % key)
        expect(value in text[at:at + 120], "%s does not say %s" % (key, value))


def check_manifest(resources):
    manifest = resources.get((RT_MANIFEST, 1))
    expect(manifest, "no manifest")
    text = manifest.decode("utf-8")
    for wanted in ["<activeCodePage", ">UTF-8<", "PerMonitorV2", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"]:
        expect(wanted in text, "the manifest lacks %s" % wanted)


def shortcut(data):
    """(target, working folder, icon) of a shell link."""
    expect(data[:4] == b"L\0\0\0", "not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x1:  # the target as an item list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & 0x2:  # where the target is
        size, header, _, _, local = struct.unpack_from("<IIIII", data, at)
        if header >= 0x24:
            unicode = struct.unpack_from("<I", data, at + 28)[0]
            end = data.find(b"\0\0", at + unicode)
            while (end - at - unicode) % 2:
                end = data.find(b"\0\0", end + 1)
            target = data[at + unicode:end].decode("utf-16-le")
        else:
            target = data[at + local:data.index(b"\0", at + local)].decode("latin-1")
        at += size
    wide = bool(flags & 0x80)
    strings = {}
    for bit, name in [(0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon")]:
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            length = count * (2 if wide else 1)
            strings[name] = data[at + 2:at + 2 + length].decode("utf-16-le" if wide else "latin-1")
            at += 2 + length
    return target, strings.get("folder", "").rstrip("\0"), strings.get("icon", "").rstrip("\0")


def main(argv):
    try:
        if argv[1] == "shortcut":
            target, folder, icon = shortcut(open(argv[2], "rb").read())
            print(target)
            print(folder)
            print(icon)
            return 0
        pe = Pe(open(argv[2], "rb").read())
        if argv[1] == "console":
            expect(pe.subsystem == CONSOLE, "subsystem %d, not the console's" % pe.subsystem)
            return 0
        expect(pe.subsystem == GUI, "subsystem %d, not the GUI's" % pe.subsystem)
        resources = pe.resources()
        check_icons(resources)
        check_version(resources, argv[3])
        check_manifest(resources)
        return 0
    except Bad as e:
        print("%s: %s" % (argv[2], e))
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
