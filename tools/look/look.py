#!/usr/bin/env python3
"""Walk every screen and panel of the game and report what looks wrong.

    tools/look/look.py [--playtest build/release/playtest] [--out /tmp/look]
                       [--languages zh,en,es] [--screens 768x1024,720x1280,1080x2340]
                       [--only STOP,STOP] [--sheets] [--jobs 2]

It drives the playtest tool over standard input (docs/playtest.md): each route below starts a fresh
game with its own saved values (`--set`), taps its way to a screen or panel by the names of the
objects on it, and at every stop writes OUT/STOP_LANGUAGE_WxH.png and checks the `look` answer for

  clipped     a text that does not fit its box, even at its smallest size
  raw key     a text that shows a text key instead of the text it stands for
  language    Latin words on the Chinese screens, or Chinese on the English and Spanish ones
  small       something that takes touches and is smaller than a finger (88 canvas pixels, that is
              88 screen pixels on a 720-wide screen)
  off screen  a text that runs past the edge of the screen

Findings are printed per stop, one line each, with the object's path. `--sheets` also writes
OUT/sheet_STOP.png, the stop's shots side by side (one row per language), for looking at many shots at
once. The exit status is 0 when every route reached its stops, whatever it found there; a route that
cannot go on (a name not on the screen) prints why and the rest still run.
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# A finger covers about this many canvas pixels (the interface is laid out 720 wide).
FINGER = 88
# The canvas layout's reference shape, as in the engine's canvas.
REFERENCE = (720, 1280)
# Components that make an object take touches.
INTERACTIVE = {"Button", "Toggle", "PointerEventSender"}
# Latin words that are fine on Chinese screens: the level badge. The leaderboard's made-up players keep
# their names in every language (read from the timed home, into NAMES).
LATIN_OK = {"Lv"}
NAMES = set()
# Seconds a panel's opening tween takes, with room to spare.
SETTLE = 1.0

# Saved values every route starts with: the first-time guides are done, so none covers a screen.
NO_GUIDES = {f"___TF{t}": True for t in ("FindingGame", "DiffGame", "PuzzleGame", "BSFindingGame")}


class Refused(Exception):
    pass


class Game:
    """One playtest process."""

    def __init__(self, playtest, language, screen, presets):
        args = [playtest, "--language", language, "--screen", f"{screen[0]}x{screen[1]}"]
        for key, value in presets.items():
            args += ["--set", f"{key}={json.dumps(value, ensure_ascii=False)}"]
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        self.data = tempfile.TemporaryDirectory(prefix="look-")
        args += ["--data-dir", self.data.name]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     encoding="utf-8", env=env)
        self.screen = screen
        self.errors = []
        self.scene = None

    def cmd(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise Refused(f"the game ended at '{line}'")
        a = json.loads(answer)
        self.errors += a.get("errors", [])
        self.scene = a.get("scene")
        if "refused" in a:
            raise Refused(f"{line}: {a['refused']}")
        return a

    def wait(self, seconds=SETTLE):
        return self.cmd(f"wait {seconds}")

    def look(self):
        return self.cmd("look")["objects"]

    def find(self, suffix, touchable=True):
        """The first object whose path ends with suffix (and that a touch lands on), or None."""
        for o in self.look():
            p = o["path"]
            if (p == suffix or p.endswith("/" + suffix)) and (o["hit"] or not touchable):
                return o
        return None

    def tap(self, suffix, settle=SETTLE):
        o = self.find(suffix)
        if not o:
            raise Refused(f"nothing to tap called {suffix}")
        self.cmd(f"tap {o['hit'][0]} {o['hit'][1]}")
        self.wait(settle)

    def tap_if(self, suffix, settle=SETTLE):
        if self.find(suffix):
            self.tap(suffix, settle)
            return True
        return False

    def wait_for(self, suffix, seconds, step=5, touchable=True):
        """Runs the game until an object called suffix shows (and takes touches), for at most seconds."""
        for _ in range(int(seconds / step)):
            if self.find(suffix, touchable):
                return
            self.wait(step)

    def drag(self, start, end, steps=12):
        self.cmd(f"down 0 {start[0]} {start[1]}")
        self.cmd("frames 1")
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.cmd(f"move 0 {x:.0f} {y:.0f}")
            self.cmd("frames 1")
        self.cmd("up 0")
        self.cmd("frames 1")

    def scroll_to_end(self, suffix):
        """Drags the scroll view found by suffix up until its content stops moving."""
        view = self.find(suffix, touchable=False)
        if not view:
            raise Refused(f"no scroll view {suffix}")
        x, y, w, h = view["rect"]
        # Left of the middle, where no bubble of the home hangs over the list.
        cx = x + w * 0.25
        last = None
        for _ in range(12):
            self.drag((cx, y + h * 0.7), (cx, y + h * 0.1))
            self.wait(0.6)
            content = self.find(suffix + "/content", touchable=False)
            here = content["rect"][1] if content else None
            if here == last:
                break
            last = here

    def enter(self, scene, settle=2.0):
        if scene != self.scene:
            self.cmd(f"enter {scene}")
        self.wait(settle)

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
            self.proc.wait(timeout=30)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.proc.kill()
        self.data.cleanup()


def agree(g, keep_sign_in=False):
    """Past the start panel, which asks every fresh save for the privacy consent, and the sign-in panel,
    which opens by itself on a day not yet signed for once the first-time guides are done."""
    g.wait(2)
    g.tap_if("StartPanel/window/btnAgree")
    g.wait(1)
    if not keep_sign_in:
        g.tap_if("SignUpPanel/window/btnClose")


# ---- routes: each a fresh game, its saved values and its stops

def route_start(g, stop):
    g.wait(2)
    stop("start")


def route_homes(g, stop):
    agree(g)
    for name, scene, scroll in (("home_finding", "Main_普通寻物", "FindingList"),
                                ("home_big_scene", "Main_大场景寻物", "BSFindingList"),
                                ("home_puzzle", "Main_解谜", "PuzzleList"),
                                ("home_difference", "Main_找不同", "DiffList")):
        g.enter(scene)
        stop(name)
        g.scroll_to_end(scroll)
        stop(name + "_end")
    g.enter("Main_大找茬")
    stop("home_timed")


def route_settings(g, stop):
    agree(g)
    g.tap("button_Setting")
    stop("settings")
    g.tap("SettingPanel/panel/window/links/b4")
    stop("about")


def route_shop(g, stop):
    agree(g)
    g.tap("button_Shop")
    stop("shop")
    g.tap("btnTurntable")
    stop("turntable")
    # The wheel turns for its rotateSpeed (15 s), rests a moment, then pays out.
    g.tap("btnStartRotate", settle=20)
    stop("turntable_prize")
    # Once the free spin is used, the wheel offers another for a video.
    g.tap("GetItemPanel/window/btnClose")
    stop("turntable_video")


def route_eggs(g, stop):
    agree(g)
    g.tap("button_Shop")
    g.tap("btnHammer")
    stop("eggs")


def route_sign_in(g, stop):
    agree(g, keep_sign_in=True)
    if not g.find("SignUpPanel/window/btnClose"):
        g.tap("button_Sign")
    stop("sign_in")
    if not g.tap_if("btnSignUpFree", settle=2):
        g.tap("btnSignUp", settle=2)
    stop("items_received")


def route_achievements(g, stop):
    agree(g)
    g.tap("button_Achievement")
    stop("achievements")


def route_locked(g, stop):
    agree(g)
    g.enter("Main_普通寻物")
    # The third cell stays locked on a fresh save; its tap explains why in the message dialog.
    cells = [o for o in g.look() if "LevelTitleFindingCellScript" in o["components"] and o["hit"]]
    if len(cells) < 3:
        raise Refused("fewer than three level cells on the finding home")
    g.cmd(f"tap {cells[2]['hit'][0]} {cells[2]['hit'][1]}")
    g.wait()
    stop("message")


def route_levels(g, stop):
    agree(g)
    for name, scene in (("level_finding", "Main_厨房"), ("level_big_scene", None),
                        ("level_difference", None), ("level_puzzle", None)):
        scene = scene or FIRST_LEVELS[name]
        g.enter(scene, settle=3)
        stop(name)


def open_finish(g):
    """Into the first level and out through its next button: the gift is offered first, then declined."""
    agree(g)
    g.enter("Main_厨房", settle=3)
    g.tap("nextButton", settle=2)


def route_finish(g, stop):
    # A star shows the next button; its tap offers the gift, and declining it opens the finish panel.
    open_finish(g)
    stop("gift")
    g.tap("GetGameGift/window/buttons/btnCancel", settle=6)
    stop("finish")


def route_level_up(g, stop):
    open_finish(g)
    g.tap("GetGameGift/window/buttons/btnCancel", settle=6)
    # The player-level bar fills past its end: the level-up page offers its keys.
    stop("level_up")


def route_timed(g, stop):
    agree(g)
    g.enter("Main_大找茬")
    g.tap("TimedEntrance/panel/btnStart", settle=2)
    # The offer of a video for a head start comes first.
    if g.find("MessagePanel/window/buttons/btnCancel"):
        stop("timed_offer")
        g.tap("MessagePanel/window/buttons/btnCancel", settle=3)
    stop("timed_round")
    g.wait_for("FinishPanel/window/buttons/btnHome", seconds=400, step=10)
    g.wait(2)
    stop("timed_result")


def route_ads(g, stop):
    agree(g)
    g.enter("Main_厨房", settle=3)
    # Forty seconds without a touch bring the interstitial's countdown.
    # The card shows for the three seconds of the countdown only: look often.
    g.wait_for("InterAdPanel/card/window", seconds=60, step=0.5, touchable=False)
    g.wait(0.5)
    stop("interstitial")


def route_pop_up(g, stop):
    agree(g)
    g.enter("Main_厨房", settle=3)
    g.wait_for("ADPopUpPanel", seconds=150)
    stop("pop_up")


FIRST_LEVELS = {}


def first_levels():
    """The first level scene of each mode, from the level lists."""
    import yaml
    out = {}
    for name, mode in (("level_big_scene", "bs_finding"), ("level_difference", "diff"), ("level_puzzle", "puzzle")):
        with open(os.path.join(ROOT, "content", "levels", mode, "list.yaml"), encoding="utf-8") as f:
            out[name] = yaml.safe_load(f)["titles"][0]["levelSceneName"]
    return out


# A star on the first level, which shows its next button.
FINISH_PRESETS = {"___LSMain_厨房": 1, "___LHSMain_厨房": 1}

ROUTES = [
    (route_start, {}),
    (route_homes, {}),
    (route_settings, {}),
    (route_shop, {}),
    (route_eggs, {"___ICHammer": 5}),
    (route_sign_in, {}),
    (route_achievements, {}),
    (route_locked, {}),
    (route_levels, {}),
    (route_finish, FINISH_PRESETS),
    # Experience enough for a level-up waits to go into the bar.
    (route_level_up, dict(FINISH_PRESETS, ___PSE=100000)),
    (route_timed, {}),
    (route_ads, {}),
    (route_pop_up, {}),
]


# ---- checks

def text_keys():
    """Every key of the language tables."""
    import yaml
    keys = set()
    folder = os.path.join(ROOT, "content", "language")
    for lang in ("zh", "en", "es"):
        with open(os.path.join(folder, lang + ".yaml"), encoding="utf-8") as f:
            keys |= set((yaml.safe_load(f) or {}).get("texts", {}))
    return keys


def player_names():
    import yaml
    with open(os.path.join(ROOT, "content", "modes", "timed", "home.yaml"), encoding="utf-8") as f:
        home = yaml.safe_load(f)
    return {n["name"] for n in home["TargetFindingGameEntranceScript"]["info"]["npcInfos"]}


KEYS = set()
CJK = re.compile(r"[\u3400-\u9fff]")
LATIN_WORD = re.compile(r"[A-Za-zÀ-ÿ]{2,}")
# Inline sprites (the digits of a count) are markup, not words.
MARKUP = re.compile(r"<[^>]*>")


def scale_of(screen):
    w, h = screen
    if w / h < REFERENCE[0] / REFERENCE[1]:
        return w / REFERENCE[0]
    return h / REFERENCE[1]


def check(objects, language, screen):
    found = []
    scale = scale_of(screen)
    # A scroll view shows only part of its content: what lies past the screen's edge there is scrolled out.
    views = [o["path"] + "/" for o in objects if "ScrollRect" in o["components"]]
    for o in objects:
        text, rect, path = o["text"], o["rect"], o["path"]
        if text:
            shown = text.strip()
            if shown in NAMES:
                continue
            if o["clipped"]:
                found.append(("clipped", path, shown))
            if shown in KEYS:
                found.append(("raw key", path, shown))
            if language == "zh":
                words = [w for w in LATIN_WORD.findall(MARKUP.sub("", shown)) if w not in LATIN_OK]
                if words:
                    found.append(("language", path, shown))
            elif CJK.search(shown):
                found.append(("language", path, shown))
            scrolled = any(path.startswith(v) for v in views)
            if rect and not scrolled and (rect[0] < -2 or rect[1] < -2 or rect[0] + rect[2] > screen[0] + 2
                         or rect[1] + rect[3] > screen[1] + 2) and rect[2] > 0:
                found.append(("off screen", path, f"{shown} at {rect}"))
        # Interface only: the things hidden in a picture are meant to be small.
        if o["hit"] and rect and INTERACTIVE & set(o["components"]) and "RectTransform" in o["components"]:
            w, h = rect[2] / scale, rect[3] / scale
            if min(w, h) < FINGER - 0.5:
                found.append(("small", path, f"{w:.0f}x{h:.0f} canvas px"))
    return found


# ---- running

def run_route(playtest, out, route, presets, language, screen, only):
    lines = []
    g = Game(playtest, language, screen, dict(NO_GUIDES, **presets))
    tag = f"{language}_{screen[0]}x{screen[1]}"

    def stop(name):
        if only and name not in only:
            return
        g.cmd(f"shot {os.path.join(out, f'{name}_{tag}.png')}")
        for kind, path, what in check(g.look(), language, screen):
            lines.append(f"{name} {tag}: {kind}: {path}: {what}")

    try:
        route(g, stop)
    except Refused as e:
        lines.append(f"{route.__name__} {tag}: could not go on: {e}")
    finally:
        g.close()
    for e in dict.fromkeys(g.errors):
        lines.append(f"{route.__name__} {tag}: error logged: {e}")
    return lines


def sheet(out, name, languages, screens):
    """Writes OUT/sheet_NAME.png: one row per language, one column per screen, each 400 px tall."""
    import base64
    height, pad, label = 400, 12, 18
    parts, y, width = [], pad, 0
    for lang in languages:
        x = pad
        for w, h in screens:
            png = os.path.join(out, f"{name}_{lang}_{w}x{h}.png")
            tw = round(w * height / h)
            if os.path.exists(png):
                with open(png, "rb") as f:
                    data = base64.b64encode(f.read()).decode()
                parts.append(f'<image x="{x}" y="{y + label}" width="{tw}" height="{height}" '
                             f'href="data:image/png;base64,{data}"/>')
            parts.append(f'<text x="{x}" y="{y + label - 4}" font-size="14">{escape(f"{lang} {w}x{h}")}</text>')
            x += tw + pad
        width = max(width, x)
        y += height + label + pad
    if not parts:
        return
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y}">'
           f'<rect width="{width}" height="{y}" fill="#ddd"/>' + "".join(parts) + "</svg>")
    src = os.path.join(out, f"sheet_{name}.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, f"sheet_{name}.png"), src], check=True)
    os.remove(src)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--playtest", default=os.path.join(ROOT, "build", "release", "playtest"))
    ap.add_argument("--out", default=os.path.join(tempfile.gettempdir(), "look"))
    ap.add_argument("--languages", default="zh,en,es")
    ap.add_argument("--screens", default="768x1024,720x1280,1080x2340")
    ap.add_argument("--only", default="", help="stops to keep, by name (all when empty)")
    ap.add_argument("--routes", default="", help="routes to run, by name without 'route_' (all when empty)")
    ap.add_argument("--sheets", action="store_true")
    ap.add_argument("--jobs", type=int, default=2)
    args = ap.parse_args(argv)

    KEYS.update(text_keys())
    NAMES.update(player_names())
    FIRST_LEVELS.update(first_levels())
    os.makedirs(args.out, exist_ok=True)
    languages = args.languages.split(",")
    screens = [tuple(int(n) for n in s.split("x")) for s in args.screens.split(",")]
    only = set(filter(None, args.only.split(",")))
    wanted = set(filter(None, args.routes.split(",")))
    routes = [(r, p) for r, p in ROUTES if not wanted or r.__name__[len("route_"):] in wanted]

    jobs = [(r, p, lang, s) for r, p in routes for lang in languages for s in screens]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = pool.map(lambda j: run_route(args.playtest, args.out, *j, only), jobs)
        for lines in results:
            for line in lines:
                print(line, flush=True)

    if args.sheets:
        names = sorted({f.rsplit("_", 2)[0] for f in os.listdir(args.out)
                        if f.endswith(".png") and not f.startswith("sheet_")})
        for name in names:
            sheet(args.out, name, languages, screens)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
