#!/usr/bin/env python3
"""Writes the save files that start the room cases in a later state of the game.

A save file: the save name, then 50 slot records, each opened by byte 255 with every
character stored as its code minus 17 (mod 256), then the sum of all slot character codes
in decimal and CR LF. Slot 0 is the room, 1 the held item, 2 the flag string, 5 on the
carried items. Run it from anywhere; it rewrites every file listed in SAVES.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHIFT = 17


# The letters of the game's code page (Kamenický) from byte 80h on; below 80h it is ASCII.
KAMENICKY = {c: 0x80 + k for k, c in enumerate("ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ")}


def encode(text):
    return bytes(ord(c) if ord(c) < 128 else KAMENICKY[c] for c in text)


def flags(*set_positions):
    return "".join("A" if p in set_positions else " " for p in range(1, 36))


def save(name, room, held="", flag_string=flags(), items=()):
    slots = [room, held, flag_string, "", ""] + list(items)
    slots += [""] * (50 - len(slots))
    out = bytearray(encode(name))
    total = 0
    for slot in slots:
        out.append(255)
        for b in encode(slot):
            out.append((b - SHIFT) % 256)
            total += b
    out += str(total).encode() + b"\r\n"
    return bytes(out)


START = ("Stravenka", "Kopačky")

# case folder -> {position: save}
SAVES = {
    "street_worked_flow": {1: save("ulice", "zacatek", "Stravenka", items=START)},
    "pointless_clicks": {1: save("ulice", "zacatek", "Kopačky", items=START)},
    "stale_button_after_menu": {
        1: save("chodba", "chodba", "Kopačky", items=START),
        2: save("jidelna", "kuch", "Kopačky", flags(3), items=("Kopačky",)),
    },
    "aesthetics_lockers": {
        1: save("zamceno", "cho_est", "Kopačky", items=START),
        2: save("klice", "cho_est", "Ferdyho Klice", items=START + ("Ferdyho Klice",)),
        3: save("odemceno", "cho_est", "", flags(15), items=START),
        4: save("oboje", "cho_est", "Ferdyho Klice", flags(15), items=START + ("Ferdyho Klice",)),
    },
    "deputy_head": {
        1: save("kopacky", "ch_j", "Kopačky", items=("Kopačky", "Boty")),
        2: save("boty", "ch_j", "Boty", items=("Kopačky", "Boty")),
    },
    "canteen_chain": {1: save("listek", "kuch", "Stravenka", items=START)},
    "canteen_no_ticket": {1: save("bez listku", "kuch", items=START)},
    "gym_after_theft": {1: save("whisky", "telocvicna", "Whisky", flags(2), items=START + ("Whisky",))},
    "gym_states": {1: save("caj", "telocvicna", "Čajíček", flags(3, 4, 5), items=("Kopačky", "Čajíček"))},
    "load_each_room": {
        1: save("ulice", "zacatek", items=START),
        2: save("obed", "kuch", "", flags(3, 4), items=("Kopačky",)),
        3: save("rizoto", "kuch", "Čajíček", flags(3, 4, 5), items=("Kopačky", "Čajíček")),
        4: save("bez whisky", "telocvicna", "", flags(2), items=("Whisky",)),
        5: save("spi", "telocvicna", "", flags(2, 12), items=("Whisky",)),
        6: save("jidelna", "ch_j", "Boty", flags(11), items=("Boty",)),
        7: save("estetika", "cho_est", items=START),
        8: save("nahore", "h_pat_st", items=START),
        9: save("chodba", "chodba", items=START),
        10: save("velka", "Kuch", items=START),
    },
    "entry_menu_result_2": {1: save("estetika", "cho_est", items=START)},
    "quit_from_entry_menu": {1: save("estetika", "cho_est", items=START)},
}

for case, positions in SAVES.items():
    files = os.path.join(HERE, "..", case, "files")
    os.makedirs(files, exist_ok=True)
    for position, data in positions.items():
        with open(os.path.join(files, f"vrbol{position}.sav"), "wb") as f:
            f.write(data)
