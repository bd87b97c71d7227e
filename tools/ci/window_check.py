#!/usr/bin/env python3
"""Starts the game in a real window on a virtual display as a new player, agrees to the start panel's privacy
consent and, with the real mouse, follows the first guide's hand into the first level. It checks that the
window's own picture changed and that the game reported the level's start to the host's local log. Needs
Xvfb, xdotool and ImageMagick."""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
GAME = ROOT / "build" / "release" / "findling"
DISPLAY = ":77"
SIZE = (540, 960)
# The start panel's agree button and the first level's cell (where the first guide points) in 720x1280
# layout pixels, scaled to the window.
AGREE = (360 * SIZE[0] / 720, 929 * SIZE[1] / 1280)
FIRST_CELL = (188 * SIZE[0] / 720, 667 * SIZE[1] / 1280)
# What the host's report log holds once the first hidden-object level has started.
LEVEL_STARTED = '"OnLevelStart","b_0"'


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def difference(a, b):
    """How much two pictures differ: the mean absolute difference of their pixels, 0-255."""
    out = subprocess.run(["compare", "-metric", "MAE", a, b, "null:"], capture_output=True, text=True).stderr
    return float(out.split("(")[1].split(")")[0]) * 255


def click(win, at, env):
    """A press and release of the real mouse at a window point."""
    run("xdotool", "mousemove", "--window", win, str(int(at[0])), str(int(at[1])), env=env)
    run("xdotool", "mousedown", "1", env=env)
    time.sleep(0.15)
    run("xdotool", "mouseup", "1", env=env)


def main():
    env = dict(os.environ, DISPLAY=DISPLAY, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    game = None
    try:
        time.sleep(1)
        with tempfile.TemporaryDirectory() as data:
            game = subprocess.Popen([str(GAME), "--size", f"{SIZE[0]}x{SIZE[1]}", "--data-dir", data], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            win = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "Findling", env=env).split()[0]
            time.sleep(5)  # start-up and the first scene
            shots = pathlib.Path(data)
            click(win, AGREE, env)
            time.sleep(1.5)
            run("import", "-window", win, str(shots / "home.png"), env=env)
            click(win, FIRST_CELL, env)
            time.sleep(4)  # the level is built and its opening zoom plays
            run("import", "-window", win, str(shots / "level.png"), env=env)
            changed = difference(str(shots / "home.png"), str(shots / "level.png"))
            reports = shots / "host_reports.log"
            started = reports.exists() and LEVEL_STARTED in reports.read_text()
            print(f"window check: the picture changed by {changed:.1f} of 255; level start reported: {started}")
            if game.poll() is not None:
                print("window check: the game ended early:", game.stderr.read())
                return 1
            if changed < 8 or not started:
                print("window check: the click on the first level's cell did not open the level")
                return 1
    finally:
        if game and game.poll() is None:
            game.terminate()
            game.wait(timeout=10)
        xvfb.terminate()
        xvfb.wait(timeout=10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
