#!/usr/bin/env python3
"""Turns a replay script that clicks into one that plays by the keyboard alone: each move
becomes arrow keys and each click arrow keys and Enter. The pointer goes along its row
first, then along its column, except that it leaves the bottom row (the menu bar) first and
reaches it last, so that it never crosses the bar on its way.

    keys_from_clicks.py < script.txt > keys.txt
"""
import sys


def arrows(here, there):
    (c, r), (tc, tr) = here, there
    across = ["key RIGHT" if tc > c else "key LEFT"] * abs(tc - c)
    down = ["key DOWN" if tr > r else "key UP"] * abs(tr - r)
    return down + across if r == 24 else across + down


def main():
    here = (40, 12)
    print("# Made by keys_from_clicks.py from a script that clicks: arrows move the pointer and")
    print("# Enter clicks.")
    for line in sys.stdin:
        words = line.split()
        if words and words[0] in ("move", "click") and len(words) == 3:
            there = (int(words[1]), int(words[2]))
            for key in arrows(here, there):
                print(key)
            here = there
            if words[0] == "click":
                print("key ENTER")
        else:
            print(line, end="")


main()
