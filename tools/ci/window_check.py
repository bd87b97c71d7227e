#!/usr/bin/env python3
"""Starts the game in a real window on a virtual display, agrees to the start panel's privacy consent, clicks
the home screen's settings button with the real mouse and checks on the window's own picture that the
settings panel dimmed the screen behind it. Needs Xvfb, xdotool and ImageMagick."""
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
# The start panel's agree button and the home's settings button in 720x1280 layout pixels, scaled to the
# window.
AGREE = (360 * SIZE[0] / 720, 929 * SIZE[1] / 1280)
BUTTON = (658 * SIZE[0] / 720, 60 * SIZE[1] / 1280)


def run(*args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw).stdout


def brightness(png, x, y, r=20):
    """Mean brightness (0-255) over a square around (x, y) of a picture."""
    out = run("convert", png, "-crop", f"{2*r}x{2*r}+{int(x-r)}+{int(y-r)}", "-colorspace", "Gray", "-resize",
              "1x1!", "-format", "%[fx:int(255*r)]", "info:")
    return int(out)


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
            time.sleep(1)
            run("import", "-window", win, str(shots / "before.png"), env=env)
            click(win, BUTTON, env)
            time.sleep(1)
            run("import", "-window", win, str(shots / "after.png"), env=env)
            before = brightness(str(shots / "before.png"), *BUTTON)
            after = brightness(str(shots / "after.png"), *BUTTON)
            print(f"window check: brightness at the button {before} before the click, {after} after")
            if game.poll() is not None:
                print("window check: the game ended early:", game.stderr.read())
                return 1
            if before - after < 20:
                print("window check: the click did not open the settings panel")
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
