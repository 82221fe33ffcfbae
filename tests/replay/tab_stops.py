#!/usr/bin/env python3
"""Every Tab stop of every screen says something: in each room (loaded from a save that
starts there, or walked to), the menu bar, the inventory, the quit question and the save
and load lists, each press of Tab must make the game say what the pointer is on now, as the player who
does not see the screen hears it. Tab goes round each screen more than once, so the way
from the last stop back to the first is heard too.

    tab_stops.py VRBOL PICTURES REPLAY-CASES
"""
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import blind_walkthrough as blind  # noqa: E402

TABS = 30  # more than any screen's stops
ROUND = 8  # a short screen (a list, a question) is gone round this often

# A save that starts in each room, as the replay cases keep them (saves.txt).
ROOM_SAVES = {
    "zacatek": "street_worked_flow/files/vrbol1.sav",
    "chodba": "press_with_arrival_on_bar/files/vrbol1.sav",
    "kuch": "press_with_arrival_on_bar/files/vrbol2.sav",
    "cho_est": "aesthetics_lockers/files/vrbol1.sav",
    "ch_j": "deputy_head/files/vrbol1.sav",
    "telocvicna": "gym_after_theft/files/vrbol1.sav",
    "h_pat_st": "load_each_room/files/vrbol8.sav",
    "tvk": "anteroom_teacher/files/vrbol1.sav",
    "brokk": "cabinet_items/files/vrbol1.sav",
    "chemie": "lab_objects/files/vrbol1.sav",
    "skrinka": "locker_backpack/files/vrbol1.sav",
    "v_duosu": "second_group_quit/files/vrbol1.sav",
    "zorgl": "zorgl_story/files/vrbol1.sav",
}


def load_first_save(walk):
    walk.press("l")
    walk.tab_to(lambda line: line.startswith("1: "))
    walk.go_on(walk.press("ENTER"))


def in_street(walk):
    walk.go_on(walk.press(None))


# Each screen: how a player gets there by keys, the save it starts from, and how many
# Tabs to press there.
SCREENS = [(room, [in_street, load_first_save], save, TABS) for room, save in ROOM_SAVES.items()] + [
    ("pred_duosem", [in_street, lambda w: w.reach("Exit to VuRO")], None, TABS),
    ("menu bar", [in_street, lambda w: w.tab_to(lambda line: line == blind.BAR[0])], None, ROUND),
    ("inventory", [in_street, lambda w: w.go_on(w.press("i"))], None, ROUND),
    ("quit question", [in_street, lambda w: w.press("k")], None, ROUND),
    ("save list", [in_street, lambda w: w.press("s")], None, ROUND),
    ("load list", [in_street, lambda w: w.press("l")], None, ROUND),
]


def names_a_stop(line):
    """Something to hear beyond the item in hand ("Stravenka &"), which the status line
    shows whenever the pointer is on nothing."""
    return any(c.isalnum() for c in line) and not line.endswith("&")


def silent_stops(vrbol, pictures, cases, screen):
    """The presses of Tab in `screen` that said nothing, with what was heard before each."""
    name, steps, save, tabs = screen
    with tempfile.TemporaryDirectory() as out_dir:
        files = [os.path.join(cases, save)] if save else []
        press, _ = blind.replay_game(vrbol, pictures, out_dir, files)
        walk = blind.Walk(press)
        for step in steps:
            step(walk)
        silent = []
        for k in range(1, tabs + 1):
            if not any(names_a_stop(line) for line in walk.press("TAB")):
                silent.append("Tab %d after %r" % (k, walk.heard[-1] if walk.heard else None))
        return name, silent


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    vrbol, pictures, cases = sys.argv[1:]
    failed = False
    with ThreadPoolExecutor(max_workers=4) as pool:
        for name, silent in pool.map(lambda s: silent_stops(vrbol, pictures, cases, s), SCREENS):
            print("%s  %s%s" % ("FAIL" if silent else "ok  ", name, ": " + "; ".join(silent) if silent else ""))
            failed |= bool(silent)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
