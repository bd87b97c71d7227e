#!/usr/bin/env python3
"""Draw the spot-the-difference pictures and write their level files.

    python3 tools/artgen/diff_levels.py

Each level is described once below: a place (a crop of a backdrop), the things standing in it, and the
changes that make the top picture differ from the bottom one. From that this writes, per level:

* content/art/levels/diff/<level>/picture.svg   the bottom picture (shown in both frames);
* content/art/levels/diff/<level>/spot_<n>.svg  the top picture cut out around change n, laid over the
  first frame only, so each change shows in one picture and not the other;
* content/art/levels/diff/<level>/thumb.svg     the top picture, small, for the level list;
* content/levels/diff/<level>/picture.yaml      the picture template (root sprite + one child per change);
* content/levels/diff/<level>/level.yaml        the level data (picture template, the changes in order).

Pictures are PICTURE_W x PICTURE_H authored px (the frame shows them at half size). Every change is cut
from the top picture as a box around what changed in both pictures, and takes touches over at least
MIN_HIT px, so a finger finds it at rest.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "content", "art")
PICTURE_W, PICTURE_H = 1240, 680
THUMB_W, THUMB_H = 310, 170
MARGIN = 6
MIN_HIT = 80

_cache = {}


def load(address):
    """(width, height, inner markup) of an art file by its address."""
    if address not in _cache:
        with open(os.path.join(ART, address + ".svg"), encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"<svg[^>]*\bwidth=\"([\d.]+)\"[^>]*\bheight=\"([\d.]+)\"[^>]*>", text)
        inner = text[m.end():text.rindex("</svg>")]
        _cache[address] = (float(m.group(1)), float(m.group(2)), inner)
    return _cache[address]


_uses = [0]


def embed(address, recolour=None):
    """The file's markup with its ids made unique, and colours swapped as asked."""
    w, h, inner = load(address)
    _uses[0] += 1
    tag = f"u{_uses[0]}_"
    inner = re.sub(r'\bid="([^"]+)"', lambda m: f'id="{tag}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{tag}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{tag}{m.group(1)}"', inner)
    for old, new in (recolour or {}).items():
        inner = re.sub(re.escape(old), new, inner, flags=re.IGNORECASE)
    return inner


class Thing:
    """Something standing in a picture: a sprite, its centre, its scale, whether it is mirrored."""

    def __init__(self, address, x, y, s=1.0, flip=False, recolour=None):
        self.address, self.x, self.y, self.s, self.flip, self.recolour = address, x, y, s, flip, recolour

    def size(self):
        w, h, _ = load(self.address)
        return w * self.s, h * self.s

    def box(self):
        w, h = self.size()
        return (self.x - w / 2, self.y - h / 2, self.x + w / 2, self.y + h / 2)

    def svg(self):
        w, h = self.size()
        left, top = self.x - w / 2, self.y - h / 2
        if self.flip:
            t = f"translate({left + w:.1f} {top:.1f}) scale({-self.s:.4f} {self.s:.4f})"
        else:
            t = f"translate({left:.1f} {top:.1f}) scale({self.s:.4f})"
        return f'<g transform="{t}">{embed(self.address, self.recolour)}</g>'

    def moved(self, **changes):
        t = Thing(self.address, self.x, self.y, self.s, self.flip, self.recolour)
        for k, v in changes.items():
            setattr(t, k, v)
        return t


class Place:
    """A crop of a backdrop: the backdrop drawn at `s`, its point (ox, oy) at the picture's top left."""

    def __init__(self, address, ox, oy, s=1.0):
        self.address, self.ox, self.oy, self.s = address, ox, oy, s

    def svg(self):
        return (f'<g transform="scale({self.s:.4f}) translate({-self.ox:.1f} {-self.oy:.1f})">'
                f"{embed(self.address)}</g>")


# A change: what the top picture has in place of the bottom one's thing (None: nothing there), by key.
class Change:
    def __init__(self, name, key, top):
        self.name, self.key, self.top = name, key, top


def scene_svg(place, things, width, height, view=None, scale=1.0):
    vb = view or (0, 0, PICTURE_W, PICTURE_H)
    body = place.svg() + "".join(t.svg() for t in things if t is not None)
    if scale != 1.0:
        body = f'<g>{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height:.0f}" '
            f'viewBox="{vb[0]:.1f} {vb[1]:.1f} {vb[2]:.1f} {vb[3]:.1f}">{body}</svg>\n')


def union(*boxes):
    boxes = [b for b in boxes if b]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def build(level, place, things, changes, notes):
    """Writes the art and the level files of one level. `things` maps keys to the bottom picture's things
    (None for a key that only the top picture has); `changes` lists what the top picture differs in."""
    bottom = dict(things)
    top = dict(things)
    for c in changes:
        top[c.key] = c.top
    art = os.path.join(ART, "levels", "diff", level)
    write(os.path.join(art, "picture.svg"), scene_svg(place, bottom.values(), PICTURE_W, PICTURE_H))
    write(os.path.join(art, "thumb.svg"), scene_svg(place, top.values(), THUMB_W, THUMB_H))
    children, hits = [], []
    for n, c in enumerate(changes, 1):
        was = bottom.get(c.key)
        box = union(was.box() if was else None, c.top.box() if c.top else None)
        x0, y0 = max(0, box[0] - MARGIN), max(0, box[1] - MARGIN)
        x1, y1 = min(PICTURE_W, box[2] + MARGIN), min(PICTURE_H, box[3] + MARGIN)
        w, h = x1 - x0, y1 - y0
        write(os.path.join(art, f"spot_{n}.svg"), scene_svg(place, top.values(), w, h, (x0, y0, w, h)))
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hw, hh = max(w, MIN_HIT), max(h, MIN_HIT)
        hit = (cx - hw / 2, cy - hh / 2, cx + hw / 2, cy + hh / 2)
        for other_name, other in hits:
            if overlaps(hit, other):
                raise SystemExit(f"{level}: the changes {other_name} and {c.name} lie too close to tell apart")
        hits.append((c.name, hit))
        at = ((cx - PICTURE_W / 2) / 100, (PICTURE_H / 2 - cy) / 100)
        children.append(
            f"  - name: {c.name}\n"
            f"    at: [{at[0]:.3f}, {at[1]:.3f}]\n"
            f"    SpriteRenderer: {{sprite: levels/diff/{level}/spot_{n}}}\n"
            f"    BoxCollider2D: {{size: [{hw / 100:.3f}, {hh / 100:.3f}]}}\n"
            f"    DiffGameItemScript: {{}}\n")
    header = f"# Written by tools/artgen/diff_levels.py: change the level there and run it again.\n"
    write(os.path.join(ROOT, "content", "levels", "diff", level, "picture.yaml"),
          header + f"# {notes}\nname: {level}\nSpriteRenderer: {{sprite: levels/diff/{level}/picture}}\n"
          "children:\n" + "".join(children))
    items = "".join(f"  - {{name: {c.name}, itemSprite: levels/diff/{level}/spot_{n}}}\n"
                    for n, c in enumerate(changes, 1))
    write(os.path.join(ROOT, "content", "levels", "diff", level, "level.yaml"),
          header + f"levelTemplate: levels/diff/{level}/picture\nitemInfos:\n" + items)


# ---------------------------------------------------------------------------------------------- levels
# Recolourings: each colour of a family to the same place in another (fill, shade, light).
CORAL_TO_SKY = {"#ef6f5e": "#7cbce6", "#cb6251": "#4f8fc7", "#e2574c": "#5d9bd3", "#f29c8c": "#a9d3f0",
                "#e28474": "#6aa6d8"}
CORAL_TO_LEAF = {"#ef6f5e": "#8cc665", "#cb6251": "#5fa55a", "#e2574c": "#6fae57", "#f29c8c": "#b5dc94",
                 "#e28474": "#79b95d"}
SKY_TO_CORAL = {v: k for k, v in CORAL_TO_SKY.items()}
GOLD_TO_LILAC = {"#ffc94d": "#b08fd6", "#e0a93a": "#8a68b3", "#f5a94f": "#9b7cc4"}
TEAL_TO_CORAL = {"#6fb3a8": "#ef6f5e", "#6a968a": "#cb6251"}
WOOD_TO_CORAL = {"#dca56d": "#ef6f5e", "#bd8b5d": "#cb6251", "#b9784a": "#ef6f5e", "#a26942": "#cb6251"}


def standing(address, x, floor, s=1.0, **kw):
    """A thing whose bottom rests on the line y = floor."""
    h = load(address)[1] * s
    return Thing(address, x, floor - h / 2, s, **kw)


def kitchen():
    place = Place("scenery/backdrops/kitchen", 20, 640)
    counter, shelf = 537, 322
    things = {
        "window": Thing("scenery/window", 170, 150, 0.55),
        "cactus": standing("objects/cactus", 170, 246, 0.5),
        "frame": Thing("objects/picture_frame", 545, 115, 0.8),
        "plant": standing("objects/potted_plant", 1150, 357, 0.7),
        "sponge": standing("objects/sponge", 235, counter, 0.6),
        "shelf": Thing("scenery/wall_shelf", 420, 350, 0.8),
        "jam": standing("objects/jam_jar", 330, shelf, 0.9),
        "honey": standing("objects/honey_jar", 410, shelf, 0.9),
        "salt": standing("objects/salt_shaker", 480, shelf, 0.9),
        "pepper": standing("objects/pepper_mill", 530, shelf, 0.9),
        "ladle": Thing("objects/ladle", 690, 250, 0.8),
        "spatula": Thing("objects/spatula", 770, 250, 0.8),
        "whisk": Thing("objects/whisk", 865, 250, 0.8),
        "mitt": Thing("objects/oven_mitt", 950, 245, 0.8),
        "clock": Thing("scenery/wall_clock", 1140, 110, 0.55),
        "teapot": standing("objects/teapot", 150, counter),
        "board": standing("objects/cutting_board", 320, counter),
        "milk": standing("objects/milk_carton", 450, counter),
        "kettle": standing("objects/kettle", 620, counter),
        "bowl": standing("objects/bowl", 870, counter),
        "orange": standing("objects/orange", 975, counter),
        "extra_apple": None,
    }
    changes = [
        Change("teapot", "teapot", things["teapot"].moved(recolour=CORAL_TO_SKY)),
        Change("apple", "extra_apple", standing("objects/apple_green", 800, counter)),
        Change("oven_mitt", "mitt", things["mitt"].moved(flip=True)),
        Change("wall_clock", "clock", None),
        Change("milk", "milk", standing("objects/juice_box", 450, counter)),
        Change("jam_jar", "jam", things["jam"].moved(recolour=CORAL_TO_LEAF)),
    ]
    build("kitchen", place, things, changes, "A kitchen counter at breakfast.")


def living_room():
    place = Place("scenery/backdrops/living_room", 20, 600)
    floor, seat, top = 640, 452, 140
    things = {
        "frame": Thing("objects/picture_frame", 640, 190, 0.9),
        "clock": Thing("scenery/wall_clock", 830, 170, 0.55),
        "vase": standing("objects/vase", 95, top, 0.9),
        "alarm": standing("objects/alarm_clock", 245, top, 0.8),
        "teddy": standing("objects/teddy_bear", 600, seat),
        "book": standing("objects/book_red", 880, seat, 0.8),
        "headphones": None,
        "lamp_cat": standing("characters/cat_happy", 400, 600, 0.42),
        "ball": standing("objects/ball_soccer", 520, floor + 20, 0.8),
        "slipper": standing("objects/slipper", 730, floor + 25, 0.8),
        "car": standing("objects/toy_car", 1010, floor + 25, 0.8),
        "hat": Thing("objects/hat_straw", 1175, 122, 0.8),
        "umbrella": Thing("objects/umbrella", 1085, 500, 0.8),
    }
    changes = [
        Change("teddy_bear", "teddy", None),
        Change("picture_frame", "frame", things["frame"].moved(recolour=WOOD_TO_CORAL)),
        Change("vase", "vase", things["vase"].moved(recolour=SKY_TO_CORAL)),
        Change("ball", "ball", standing("objects/ball_beach", 520, floor + 20, 0.8)),
        Change("umbrella", "umbrella", things["umbrella"].moved(flip=True)),
        Change("headphones", "headphones", standing("objects/headphones", 770, seat, 0.8)),
        Change("slipper", "slipper", things["slipper"].moved(flip=True)),
    ]
    build("living_room", place, things, changes, "A living room on a lazy afternoon.")


def classroom():
    place = Place("scenery/backdrops/classroom", 20, 540)
    desk = 462
    things = {
        "backpack": Thing("objects/backpack", 75, 130, 0.8),
        "scarf": Thing("objects/scarf", 150, 135, 0.75),
        "cap": Thing("objects/cap_baseball", 230, 100, 0.75),
        "clock": Thing("scenery/wall_clock", 450, 100, 0.55),
        "map": Thing("scenery/wall_map", 690, 110, 0.42),
        "globe": standing("objects/globe", 360, desk, 0.8),
        "books": standing("objects/book_blue", 450, desk, 0.7),
        "apple": standing("objects/apple_red", 540, desk, 0.8),
        "notebook": standing("objects/notebook", 640, desk, 0.7),
        "calculator": standing("objects/calculator", 720, desk, 0.7),
        "pencil": Thing("objects/pencil", 860, desk - 40, 0.7),
        "drum": standing("objects/drum", 1060, 488, 0.75),
        "blocks": standing("objects/toy_block", 985, 368, 0.8),
        "ball": standing("objects/ball_basket", 1120, 368, 0.8),
        "glue": standing("objects/glue_bottle", 1000, 598, 0.7),
        "extra_block": None,
    }
    changes = [
        Change("apple", "apple", None),
        Change("globe", "globe", things["globe"].moved(flip=True)),
        Change("backpack", "backpack", things["backpack"].moved(recolour=TEAL_TO_CORAL)),
        Change("cap", "cap", things["cap"].moved(flip=True)),
        Change("wall_clock", "clock", None),
        Change("drum", "drum", standing("objects/xylophone", 1060, 488, 0.75)),
        Change("toy_block", "extra_block", standing("objects/toy_block", 1070, 598, 0.8, recolour=CORAL_TO_SKY)),
        Change("calculator", "calculator", things["calculator"].moved(x=800)),
    ]
    build("classroom", place, things, changes, "A classroom just before the bell.")


def garden():
    place = Place("scenery/backdrops/garden", 20, 560)
    ground = 600
    things = {
        "kite": Thing("objects/kite", 560, 120, 0.9),
        "balloon": Thing("objects/hot_air_balloon", 690, 200, 0.6),
        "birdhouse": Thing("objects/sunflower", 480, 500, 0.8),
        "dog": standing("characters/dog_happy", 1080, 660, 0.5),
        "can": standing("objects/watering_can", 620, 655, 0.8),
        "bucket": standing("objects/bucket", 270, 660, 0.7),
        "rake": standing("objects/rake", 440, 662, 0.8),
        "mushroom": standing("objects/mushroom", 100, 650, 0.7),
        "flower": standing("objects/tulip", 1190, 610, 0.7),
        "mailbox": standing("scenery/mailbox", 1205, 520, 0.45),
        "apple": standing("objects/apple_red", 200, 660, 0.6),
        "butterfly": None,
    }
    changes = [
        Change("kite", "kite", things["kite"].moved(recolour=GOLD_TO_LILAC, flip=True)),
        Change("dog", "dog", None),
        Change("watering_can", "can", things["can"].moved(flip=True)),
        Change("bucket", "bucket", things["bucket"].moved(recolour=CORAL_TO_SKY)),
        Change("tulip", "flower", standing("objects/daisy", 1190, 610, 0.7)),
        Change("daisy", "butterfly", standing("objects/daisy", 850, 560, 0.6)),
        Change("rake", "rake", None),
    ]
    build("garden", place, things, changes, "A sunny back garden.")


def harbour():
    place = Place("scenery/backdrops/harbour_wide", 40, 360, 0.5)
    sand = 640
    things = {
        "gull_boat": Thing("objects/sailboat", 760, 270, 0.55),
        "umbrella": standing("scenery/beach_umbrella", 140, sand, 0.55),
        "castle": standing("scenery/sandcastle", 330, sand + 20, 0.45),
        "ball": standing("objects/ball_beach", 480, sand + 10, 0.8),
        "bucket": standing("objects/bucket", 250, sand + 25, 0.6),
        "shovel": Thing("objects/shovel", 590, sand - 30, 0.6),
        "crate": standing("scenery/crate_wood", 690, 560, 0.4),
        "fish": Thing("objects/fish_gold", 690, 470, 0.6),
        "barrel": standing("scenery/barrel", 1010, 660, 0.35),
        "duck": standing("objects/rubber_duck", 860, 660, 0.7),
        "flipflop": Thing("objects/flip_flop", 1110, 600, 0.6),
        "hat": None,
        "seagull_cloud": Thing("scenery/cloud", 330, 60, 0.45),
    }
    changes = [
        Change("sailboat", "gull_boat", None),
        Change("beach_ball", "ball", things["ball"].moved(x=410)),
        Change("fish", "fish", standing("objects/fish_blue", 690, 495, 0.6)),
        Change("rubber_duck", "duck", things["duck"].moved(flip=True)),
        Change("straw_hat", "hat", standing("objects/hat_straw", 1140, 480, 0.7)),
        Change("bucket", "bucket", things["bucket"].moved(recolour=CORAL_TO_LEAF)),
        Change("shovel", "shovel", None),
        Change("cloud", "seagull_cloud", things["seagull_cloud"].moved(x=420)),
        Change("flip_flop", "flipflop", things["flipflop"].moved(recolour=WOOD_TO_CORAL, flip=True)),
    ]
    build("harbour", place, things, changes, "A little harbour on a summer morning.")


def night_market():
    place = Place("scenery/backdrops/market_street_night_wide", 20, 360, 0.5)
    stall = 560
    things = {
        "balloon": Thing("objects/balloon", 150, 300, 0.7),
        "lantern_bulb": Thing("objects/light_bulb", 540, 215, 0.55),
        "cat": standing("characters/cat_neutral", 760, 400, 0.36),
        "melon": standing("objects/watermelon_slice", 90, stall, 0.7),
        "pear": standing("objects/pear", 175, stall, 0.7),
        "grapes": standing("objects/grapes", 250, stall, 0.7),
        "candy": standing("objects/lollipop", 520, stall, 0.7),
        "cupcake": standing("objects/cupcake", 600, stall, 0.7),
        "donut": standing("objects/donut", 680, stall, 0.7),
        "teapot": standing("objects/teapot", 870, 530, 0.6),
        "radio": standing("objects/radio", 1150, stall, 0.6),
        "hat": standing("objects/hat_party", 1060, stall, 0.7),
        "umbrella": Thing("objects/umbrella", 420, 620, 0.6),
        "kite": None,
    }
    changes = [
        Change("balloon", "balloon", things["balloon"].moved(recolour=CORAL_TO_SKY)),
        Change("cat", "cat", None),
        Change("pear", "pear", standing("objects/apple_green", 175, stall, 0.7)),
        Change("lollipop", "candy", things["candy"].moved(flip=True, recolour=CORAL_TO_LEAF)),
        Change("donut", "donut", None),
        Change("teapot", "teapot", things["teapot"].moved(recolour=CORAL_TO_SKY)),
        Change("radio", "radio", things["radio"].moved(flip=True)),
        Change("party_hat", "hat", things["hat"].moved(recolour=GOLD_TO_LILAC)),
        Change("umbrella", "umbrella", things["umbrella"].moved(x=340)),
        Change("kite", "kite", Thing("objects/kite", 980, 250, 0.55)),
    ]
    build("night_market", place, things, changes, "A market street after dark.")


def main():
    kitchen()
    living_room()
    classroom()
    garden()
    harbour()
    night_market()


if __name__ == "__main__":
    main()
