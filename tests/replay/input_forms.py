#!/usr/bin/env python3
"""Rewrites a replay script so that its clicks reach the game in another form of input, at
the same times as written, so that every screen and save must come out the same:

  together    a press and its release in one report (a terminal that reports clicks
              only, a touch pad's tap);
  one_report  the pointer's arrival, the press and the release in one report (a
              terminal without motion reports, a tablet).

The press reaches the game when it was written: the report comes then, or one reading of
the mouse (10 us on the replay's clock) earlier when the arrival is read first. Pointless
clicks earn a line picked by the time of day to the microsecond, so the press must keep
its time for the screens to come out the same.

    input_forms.py together|one_report < script.txt > script_in_form.txt
"""
import sys

READING_US = 10


def us(ms):
    whole, _, fraction = ms.partition(".")
    return int(whole) * 1000 + int((fraction + "000")[:3])


def ms(us_):
    return "%d.%03d" % (us_ // 1000, us_ % 1000)


def expanded(lines):
    """A click as the move, the press and the release it stands for."""
    for line in lines:
        words = line.split()
        if words and words[0] == "click":
            yield "move %s %s" % (words[1], words[2])
            yield "press" + ("" if len(words) == 3 else " " + words[3])
            yield "release"
        else:
            yield line.rstrip("\n")


def rewritten(lines, form):
    lines = list(expanded(lines))
    step_us = 50_000
    out = []
    k = 0
    while k < len(lines):
        words = lines[k].split()
        command = words[0] if words else ""
        follows = lambda n, name: k + n < len(lines) and lines[k + n].split()[:1] == [name]
        # The commands of a group took one step each; all of them come at the press's time
        # (a wait puts the next command at its end, and step 0 keeps the group together),
        # and what follows keeps its time.
        if form == "one_report" and command == "move" and follows(1, "press") and follows(2, "release"):
            group, press, early_us = lines[k:k + 3], 1, READING_US
        elif command == "press" and follows(1, "release"):
            group, press, early_us = lines[k:k + 2], 0, 0
        else:
            group = None
        if group:
            before_us = max(0, press * step_us - early_us)
            out += ["wait " + ms(before_us), "step 0"] + group
            out += ["wait " + ms(len(group) * step_us - before_us), "step " + ms(step_us)]
            k += len(group)
            continue
        if command == "step":
            step_us = us(words[1])
        out.append(lines[k])
        k += 1
    return out


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in ("together", "one_report"):
        sys.exit(__doc__)
    for line in rewritten(sys.stdin, sys.argv[1]):
        print(line)


main()
