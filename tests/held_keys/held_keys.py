#!/usr/bin/env python3
"""A key held down on the program's buttons, as a person holds it.

Starts the built program in an X server of its own, with the server's own
key repeat on, and holds Space or Return on a button with xdotool (keydown,
a pause, keyup): between them the server sends the program a release and a
press for every repeat, and the program is told which of them are repeats
only as far as the events reach it in time. The calculations are counted by
the four diagnostic lines that screen 2 writes to its standard output for
each one.

    held_keys.py PROGRAM CASE

CASE is calculate_space, calculate_return, back_space or back_return.
"""

import os
import re
import subprocess
import sys
import tempfile
import threading
import time

HOLD_SECONDS = 2.5

# Screen 2's worked example: area 2 mm², step 0.1 mm, angle 65°. The third
# of its four diagnostic lines holds the heights of the pairs it offers.
AREA, STEP, ANGLE = "2", "0.1", "65"
OFFERED_HEIGHTS = ("(1.28, 1.34, 1.4, 1.47, 1.54, 1.62, 1.71, 1.81, 1.93, 2.05, "
                   "2.2, 2.37, 2.57, 2.8, 3.08, 3.42)")


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


class XServer:
    """An Xvfb of this test's own, on the first free display."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            fail("Xvfb did not start")
        self.display = ":" + number

    def run(self, *command):
        return subprocess.run(command, env=dict(os.environ, DISPLAY=self.display), check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        self.process.terminate()
        self.process.wait()


class Program:
    """The program in that server; its standard output is read as it comes."""

    def __init__(self, path, x):
        self.x = x
        env = dict(os.environ, DISPLAY=x.display, QT_QPA_PLATFORM="xcb")
        for name in ("WAYLAND_DISPLAY", "QT_QUICK_BACKEND", "QT_IM_MODULE"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="held-keys-")
        self.process = subprocess.Popen([path], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.lines = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        window = x.run("xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)).split()
        if not window:
            fail("the program shows no window")
        self.window = window[0]
        x.run("xdotool", "windowfocus", "--sync", self.window)
        # The menu's first frame comes before Qt Quick Controls have loaded.
        time.sleep(1.5)

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))

    def key(self, *keys):
        self.x.run("xdotool", "key", "--delay", "80", *keys)
        time.sleep(0.3)

    def type(self, text):
        self.x.run("xdotool", "type", "--delay", "80", text)
        time.sleep(0.3)

    def hold(self, key):
        self.x.run("xdotool", "keydown", key)
        time.sleep(HOLD_SECONDS)
        self.x.run("xdotool", "keyup", key)
        time.sleep(1.0)

    # The calculations so far, each the four lines it wrote.
    def calculations(self):
        lines = [line for line in self.lines if re.fullmatch(r"\(.*\)", line)]
        if len(lines) % 4:
            fail("diagnostic lines in no set of four: %r" % lines)
        return [lines[i:i + 4] for i in range(0, len(lines), 4)]

    def close(self):
        self.process.terminate()
        self.process.wait()
        self.reader.join(5)


def fill_worked_example(program):
    """On a fresh screen 2, its first field focused: the worked example, the
    focus left on the angle field."""
    program.type(AREA)
    program.key("Tab")
    # After the drop-down's blank; the field settles on its entry when left.
    program.type(STEP)
    program.key("Tab")
    program.type(ANGLE)


def expect_worked_example(calculations, count):
    if len(calculations) != count:
        fail("%d calculations, expected %d" % (len(calculations), count))
    for number, calculation in enumerate(calculations, 1):
        if calculation[2] != OFFERED_HEIGHTS:
            fail("calculation %d is not the worked example's; its offered heights: %s" % (number, calculation[2]))


def held_on_calculate(program, key):
    """Held on a focused "Рассчитать": one calculation."""
    program.key("2")
    fill_worked_example(program)
    # From the angle field to "Рассчитать", the next in the chain.
    program.key("Tab")
    program.hold(key)
    expect_worked_example(program.calculations(), 1)


def held_on_back(program, key):
    """Held on "Назад в меню": the menu comes back, and the key that left
    opens nothing there, although the menu's button that opened the screen
    has the focus again."""
    # Menu button 2, focused by the keyboard, opens screen 2.
    program.key("Tab", "Tab", "space")
    fill_worked_example(program)
    program.key("Return")
    expect_worked_example(program.calculations(), 1)
    # Back over the two fields above to "Назад в меню", the first item.
    program.key("shift+Tab", "shift+Tab", "shift+Tab")
    program.hold(key)
    # On the menu, digit 2 opens a fresh screen 2; on any other screen it
    # would be typed into a field, and the calculation would not be the
    # worked example's.
    program.key("2")
    fill_worked_example(program)
    program.key("Return")
    expect_worked_example(program.calculations(), 2)


CASES = {
    "calculate_space": (held_on_calculate, "space"),
    "calculate_return": (held_on_calculate, "Return"),
    "back_space": (held_on_back, "space"),
    "back_return": (held_on_back, "Return"),
}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in CASES:
        print(__doc__)
        sys.exit(2)
    run, key = CASES[sys.argv[2]]
    x = XServer()
    try:
        x.run("xset", "r", "on")
        if not re.search(r"auto repeat:\s+on", x.run("xset", "q")):
            fail("the X server does not repeat held keys")
        program = Program(sys.argv[1], x)
        try:
            run(program, key)
        finally:
            program.close()
    finally:
        x.close()
    print("PASS")


if __name__ == "__main__":
    main()
