"""The game on a terminal that has stopped reading its output ends on a signal all the same.

A pseudo-terminal whose other side is never read holds only so much: the game, made to
redraw the whole screen again and again (the help opened and closed), is soon held in a
write. SIGTERM must end it anyway, with the terminal's modes put back.
    python3 unread_terminal.py VRBOL PICTURES
"""
import fcntl
import os
import pty
import signal
import struct
import sys
import termios
import time

vrbol, pictures = sys.argv[1:3]
# A generous bound: a program held in its write never ends at all.
ENDS_WITHIN_S = 10


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


pid, master = pty.fork()
if pid == 0:
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    os.environ.update(TERM="xterm-256color", LANG="C.UTF-8")
    os.execv(vrbol, [vrbol, "--dir", pictures])

shell_modes = termios.tcgetattr(master)
# Read until the game has the terminal (echo off), then never again.
deadline = time.monotonic() + ENDS_WITHIN_S
while termios.tcgetattr(master)[3] & termios.ECHO:
    if time.monotonic() > deadline:
        fail("the game never took the terminal")
    time.sleep(0.05)
    os.set_blocking(master, False)
    try:
        os.read(master, 65536)
    except BlockingIOError:
        pass
os.write(master, b"\x1b")  # past the intro
os.set_blocking(master, False)
# Help on, help off, one at a time (a burst would come to no change): a whole screen each.
for _ in range(150):
    try:
        os.write(master, b"\x1bOP")
        time.sleep(0.01)
        os.write(master, b"q")
        time.sleep(0.01)
    except BlockingIOError:
        break

os.kill(pid, signal.SIGTERM)
started = time.monotonic()
while True:
    ended, status = os.waitpid(pid, os.WNOHANG)
    if ended:
        break
    if time.monotonic() - started > ENDS_WITHIN_S:
        os.kill(pid, signal.SIGKILL)
        fail("SIGTERM did not end the game held in a write")
    time.sleep(0.02)
if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
    fail(f"the game ended with status {status}")
modes = termios.tcgetattr(master)
for flag, name in ((termios.ECHO, "echo"), (termios.ICANON, "icanon"), (termios.ISIG, "isig")):
    if modes[3] & flag != shell_modes[3] & flag:
        fail(f"{name} not put back")
print(f"unread terminal: ended {time.monotonic() - started:.2f} s after SIGTERM, modes put back")
