#!/usr/bin/env python3
"""Plays the whole game as a player who does not see the screen: every key is chosen from
the lines the game has said since the key before (its transcript), never from the screen
or from where things are.

The player knows the way (the plan below names what to reach by what it is called) but not
where anything stands: to reach a thing it presses Tab until the game says its name, then
Enter. Whenever the game says that it waits for a click ("Klikni."), Enter goes on. In the
inventory it presses Dál until the game says the wanted item, then takes it with Vzít.

Two ways to play, the same player in both:

    blind_walkthrough.py replay VRBOL PICTURES EXPECTED_SAVE
        the replay host: the game runs from the start with the keys so far and a few tried
        after them (the run is deterministic), a note in the script marking where each key's
        lines begin; the keys chosen, replayed from the start, must save EXPECTED_SAVE.
    blind_walkthrough.py live TRANSCRIPT
        a running game: each key goes out on stdout, one a line (a replay key name, or
        text:WORDS), and the player reads the game's --transcript file once a line on
        stdin says the game has taken the key and waits again.
"""
import os
import shutil
import subprocess
import sys
import tempfile

CUE = "Klikni."
BAR = ["Load", "Save", "Inventář", "Konec"]  # the menu bar's stops, in Tab's order
MOST_TABS = 60  # more than any screen's stops: a name never said fails the walk

# The way through the school, as a player who knows it would tell it.
PLAN = [
    ("reach", "Hurá do školy"),
    ("reach", "Brokkancl"),
    ("take", "Kopačky"),
    ("reach", "p. p. Brok"),
    ("reach", "Brokův Kabinet"),
    ("reach", "Kos"),
    ("reach", "Kos"),
    ("reach", "Rychle pryc"),
    ("reach", "Rychle pryč"),
    ("reach", "Jít po čichu ..."),
    ("take", "Boty"),
    ("reach", "Zástupka"),
    ("take", "Stravenka"),
    ("reach", "Vražedně vyhlížející kuchařky"),
    ("reach", "Talíř plný slizké hmoty"),
    ("reach", "Nádoba se sklenkama"),
    ("reach", "Sud ze druhé světové"),
    ("reach", "Překvapení šéfky kuchyně"),
    ("reach", "Před jídelnu"),
    ("reach", "Spásná Chodba"),
    ("reach", "Brokkancl"),
    ("reach", "Tělocvična"),
    ("reach", "Whisky"),
    ("take", "Čajíček"),
    ("reach", "Slizký, oplzlý, nejmenovaný, Pepa"),
    ("reach", "Slizký, oplzlý, ozraly, Pepa"),
    ("reach", "Před kabinet"),
    ("reach", "Rychle pryč"),
    ("reach", "K estetice"),
    ("take", "Ferdyho Klice"),
    ("reach", "Skrinka"),
    ("reach", "Bagl"),
    ("reach", "Bagl"),
    ("reach", "Vykoknot ze skrinky"),
    ("take", "Tricko"),
    ("reach", "Ucebna estetiky"),
    ("reach", "Zorgl"),
    ("save", "Konec hry"),
]


class Walk:
    """What the player has heard and the keys it has pressed."""

    def __init__(self, game):
        self.game = game  # press(key) -> the lines said since
        self.heard = []
        self.last = []  # what the last key made the game say

    def press(self, key):
        new = self.game(key)
        self.heard += new
        self.last = new
        return new

    def go_on(self, new):
        """Enter while the game says it waits for a click; the lines heard meanwhile."""
        heard = list(new)
        while new and new[-1] == CUE:
            new = self.press("ENTER")
            heard += new
        return heard

    def tab_to(self, said):
        """Tab until a line said satisfies `said`; where the game has just named it, the
        pointer is on it already. Tab stays in the menu bar once there: Up leaves it."""
        if self.last and said(self.last[-1]):
            return
        for _ in range(MOST_TABS):
            new = self.press("TAB")
            if any(said(line) for line in new):
                return
            if new and new[-1] == BAR[-1] and not any(said(item) for item in BAR):
                self.press("UP")
        raise Walk.Lost("never heard it: " + ", ".join(self.heard[-8:]))

    def reach(self, name):
        # A thing is named alone, or after the item in hand ("Boty & Zástupka").
        named = lambda line: line == name or line.endswith("& " + name)
        self.tab_to(named)
        for _ in range(3):
            new = self.go_on(self.press("ENTER"))
            # Heard only its name again, or the hand: nothing came of it, so once more.
            if not all(named(line) or line.endswith("&") for line in new):
                return
        raise Walk.Lost("nothing comes of " + name)

    def take(self, item):
        self.go_on(self.press("i"))
        self.tab_to(lambda line: line == "Dál")
        said = lambda line: line.startswith(item + ", ")
        for _ in range(MOST_TABS):
            if any(said(line) for line in self.press("ENTER")):
                break
        else:
            raise Walk.Lost("no " + item + " in the bag")
        self.reach("Vzít")

    def save(self, name):
        self.press("s")
        self.tab_to(lambda line: line.startswith("1: "))
        self.press("ENTER")
        self.press("text:" + name)
        confirmed = self.press("ENTER")
        if not any(line.startswith("Hra uložena na pozici 1 jako " + name) for line in confirmed):
            raise Walk.Lost("the save was not confirmed: " + ", ".join(confirmed))

    def play(self):
        self.go_on(self.press(None))  # what the game says before any key: the intro
        for step, what in PLAN:
            getattr(self, step)(what)

    class Lost(Exception):
        pass


# Keys tried in one run of the game past the one pressed: a player presses the same key a
# while (Tab until the name comes, Enter while the game waits for a click), so a run tries
# the key that most often follows, and the player's next keys come from it for as long as
# they are the keys tried.
AHEAD = 8
NOTE = "-- key %d --"  # a note before each key marks in the transcript where its lines begin


def follows(key):
    """The key most often pressed after `key`: typed text is confirmed with Enter, and after
    any other key but Enter comes a search, with Tab."""
    return "ENTER" if key == "ENTER" or key.startswith("text:") else "TAB"


def replay_game(vrbol, pictures, out_dir, files=()):
    """press(key) -> lines said since, and finish() writing the keys to OUT_DIR/script.txt and
    replaying them from the start into OUT_DIR (the saves), in a directory of the pictures and
    `files` (saves to start from). The run is deterministic and a key changes nothing said
    before it, so the game runs from the start with the keys so far, the new key and some
    tried after it, each key after a note in the script: the lines from one note to the next
    are what that key made the game say before the next key came."""
    keys = []
    ahead = []  # (key, lines) for the keys tried past those pressed, from the latest run

    def script(tried, noted):
        lines = ["wait 300", "# Chosen by blind_walkthrough.py from what the game said, key by key."]
        for number, key in enumerate(tried):
            if noted:
                lines.append("note " + NOTE % number)
            lines.append('type "%s"' % key[5:] if key.startswith("text:") else "key " + key)
            lines.append("wait 200")  # the game has done with a key before the next comes
        return "\n".join(lines) + "\n"

    def run(text, saves_to=None):
        """The transcript of one run of `text` from the start; its saves are copied to `saves_to`."""
        with tempfile.TemporaryDirectory() as work:
            for name in os.listdir(pictures):
                shutil.copy(os.path.join(pictures, name), work)
            for source in files:
                shutil.copy(source, work)
            path = os.path.join(work, "script.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            transcript = os.path.join(work, "transcript.txt")
            subprocess.run([vrbol, "--replay", path, "--dir", work, "--transcript", transcript], check=True)
            for name in os.listdir(work):
                if saves_to and name.endswith(".sav"):
                    shutil.copy(os.path.join(work, name), saves_to)
            with open(transcript, encoding="utf-8") as f:
                return f.read().splitlines()

    def try_keys(tried):
        """Runs the keys so far and `tried`; what the game said before them, and keeps what
        each tried key made it say. The last one's lines run on to the end of the script, not
        to a next key, so they are not kept; where the game ended before, no later key was
        noted, and the lines of the last noted one are all it said."""
        said = [[]]
        for line in run(script(keys + tried, noted=True)):
            if line == NOTE % (len(said) - 1):
                said.append([])
            else:
                said[-1].append(line)
        heard = said[len(keys) + 1:]
        if len(heard) == len(tried):
            heard.pop()
        ahead[:] = zip(tried, heard)
        return said[len(keys)] if len(said) > len(keys) else []

    def press(key):
        if key is None:
            return try_keys(["ENTER"] * AHEAD)  # the intro waits for clicks
        if not ahead or ahead[0][0] != key:
            try_keys([key] + [follows(key)] * AHEAD)
        keys.append(key)
        return ahead.pop(0)[1] if ahead else []  # a game that has ended says nothing

    def finish():
        text = script(keys, noted=False)
        with open(os.path.join(out_dir, "script.txt"), "w", encoding="utf-8") as f:
            f.write(text)
        run(text, out_dir)

    return press, finish


def live_game(transcript):
    """Hands each key to whoever types it into the game, and reads the transcript since."""
    heard = [0]

    def press(key):
        if key is not None:
            print(key, flush=True)
            if not sys.stdin.readline():
                raise Walk.Lost("the game went away")
        with open(transcript, encoding="utf-8") as f:
            lines = f.read().splitlines()
        new = lines[heard[0]:]
        heard[0] = len(lines)
        return new

    return press, lambda: None


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "replay":
        vrbol, pictures, expected = sys.argv[2:]
        out_dir = tempfile.mkdtemp()
        press, finish = replay_game(vrbol, pictures, out_dir)
    elif len(sys.argv) == 3 and sys.argv[1] == "live":
        press, finish = live_game(sys.argv[2])
        expected = None
    else:
        sys.exit(__doc__)
    try:
        Walk(press).play()
    except Walk.Lost as lost:
        sys.exit("lost: %s" % lost)
    finally:
        finish()
    if expected:
        save = os.path.join(out_dir, "vrbol1.sav")
        with open(expected, "rb") as want:
            if not os.path.exists(save) or open(save, "rb").read() != want.read():
                sys.exit("the save differs from the mouse walkthrough's; the keys: " + out_dir + "/script.txt")
        shutil.rmtree(out_dir)
        print("played by ear to the walkthrough's final save")


if __name__ == "__main__":
    main()
