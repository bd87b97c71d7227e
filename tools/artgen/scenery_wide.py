"""The big maps' places: a fairground, a winter village and a farm, each drawn as one wide scene
(SCENE_W x SCENE_H) and cut in two backdrops, so the halves meet without a seam.

The pieces the places are built from are registered as scenery as well; the levels stand their things on
the shelves, counters and branches drawn here (see each place's landmarks in its picture template).
"""
import re

import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import scenery_places  # noqa: F401  (its pieces are drawn into these places)
import scenery_shops  # noqa: F401
import scenery_outdoors  # noqa: F401
from scenery_places import DARK, MIDWOOD, SNOWY
from scenery_shops import bunting

HALF_W, SCENE_H = 2560, 1720
SCENE_W = 2 * HALF_W
ICE, ICE2 = "#cfeaf3", "#a9d4e4"
SNOW_SHADE = "#dcebf2"
BARN, BARN2 = "#d9574a", "#b8443a"
HAY, HAY2 = "#f2c45a", "#d9a23e"
SOIL, SOIL2 = "#9c6139", "#7a4a2c"


def recolour(body, swaps):
    """The drawing with some of its colours swapped (lower-case hex to hex)."""
    return re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: swaps.get(m.group(0).lower(), m.group(0)), body)


def piece(name):
    return svglib.REG[S + name][2]()


def halves(name, body):
    """Registers the two backdrops of a wide scene: the west half and the east half."""
    west, east = name
    add(S + "backdrops/" + west, HALF_W, SCENE_H, body)
    add(S + "backdrops/" + east, HALF_W, SCENE_H, f'<g transform="translate({-HALF_W} 0)">{body}</g>')


def far_land(hills_y, trees_y, hill_swaps=None, tree_swaps=None):
    """Hills and a far tree line stretched across the whole scene."""
    sx = SCENE_W / 1280
    hills = recolour(piece("hills"), hill_swaps or {})
    trees = recolour(piece("far_trees"), tree_swaps or {})
    return (f'<g transform="translate(0 {hills_y}) scale({sx} 1.2)">{hills}</g>'
            f'<g transform="translate(0 {trees_y}) scale({sx} 1.4)">{trees}</g>')


def row(name, x0, x1, y, step, s=1.0):
    return "".join(inst(name, x, y, s) for x in range(x0, x1, step))


# ---------------------------------------------------------------- the fairground
def carousel():
    """A merry-go-round: a striped canopy on a pole over a round deck, three horses on brass poles."""
    out = shadow(380, 742, 360, 14)
    out += part(E(380, 690, 350, 46), CREAM2, sh="#efd7ad", k=6) + part(R(30, 690, 700, 40, 8), CORAL, sh="#d65a4c", k=4)
    out += part(R(350, 150, 60, 560, 8), GOLD, sh="#e8a93a", hl=hl("M364 170v480"))
    for i, (x, c) in enumerate(((150, CREAM2), (380, LILAC), (610, SKY))):
        top, lift = 210, (40, 0, 60)[i]
        out += line(f"M{x} {top}V690", 8) + line(f"M{x} {top}V690", 4, GOLD)
        y = 430 + lift
        out += (part(P(f"M{x - 90} {y}q0-36 40-36h100q34 0 34 34v16q0 30-40 30h-94q-40 0-40-44z"), c, k=4,
                     hl=hl(f"M{x - 60} {y - 24}h60"))
                + part(P(f"M{x - 84} {y - 10}l-36-70q-6-20 14-26l30-4q18 2 20 20l4 70z"), c, k=3)
                + part(P(f"M{x - 52} {y - 96}q22 20 18 66l-12 26-8-60z"), GOLD, sh="#e8a93a", k=3)
                + dot(x - 100, y - 78, 4)
                + line(f"M{x - 70} {y + 36}l-14 60M{x - 40} {y + 40}l-6 56M{x + 50} {y + 40}l10 56M{x + 74} {y + 30}l22 50", 9)
                + line(f"M{x - 70} {y + 36}l-14 60M{x - 40} {y + 40}l-6 56M{x + 50} {y + 40}l10 56M{x + 74} {y + 30}l22 50", 4, c)
                + part(P(f"M{x - 20} {y - 36}h56l-6 34h-44z"), CORAL, k=3))
    roof = "M20 200L380 30l360 170z"
    stripes = "".join(f'<path d="M380 30L{20 + i * 90} 200h90z" fill="{CORAL if i % 2 == 0 else CREAM}" stroke="none"/>'
                      for i in range(8))
    out += scenery_places.clip(roof, stripes) + line(roof, 3)
    out += "".join(flat(P(f"M{20 + i * 60} 200h60v36q-30 22-60 0z"), GOLD if i % 2 == 0 else CORAL2) for i in range(12))
    out += part(C(380, 30, 22), GOLD, k=3) + line("M380 8V-10", 4)
    out += "".join(part(C(50 + i * 60, 214, 7), "#fff2b3", k=0, sw=2) for i in range(12))
    return out


def ferris_wheel():
    """A big wheel on two legs, eight gondolas hanging from its rim."""
    cx, cy, r = 560, 520, 440
    out = shadow(560, 1150, 420, 14)
    out += line(f"M{cx} {cy}L240 1140M{cx} {cy}L880 1140", 22) + line(f"M{cx} {cy}L240 1140M{cx} {cy}L880 1140", 14, TEAL)
    out += line("M330 960h460", 12) + line("M330 960h460", 6, TEAL)
    spokes = "".join(f"M{cx} {cy}L{cx + r * math.cos(a / 4 * math.pi):.0f} {cy + r * math.sin(a / 4 * math.pi):.0f}"
                     for a in range(8))
    out += line(spokes, 6) + line(spokes, 3, CREAM)
    out += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke-width="22"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{CORAL}" stroke-width="12"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r - 70}" fill="none" stroke-width="4"/>'
    out += part(C(cx, cy, 46), GOLD, sh="#e8a93a") + part(C(cx, cy, 14), CREAM, k=0)
    cols = (GOLD, SKY, LEAF, LILAC, CORAL2, TEAL, ORANGE, PINK)
    for a in range(8):
        t = (a + 0.5) / 4 * math.pi
        gx, gy = cx + r * math.cos(t), cy + r * math.sin(t)
        out += line(f"M{gx:.0f} {gy:.0f}v30", 5)
        out += part(P(f"M{gx - 58:.0f} {gy + 30:.0f}h116l-10 70q-48 18-96 0z"), cols[a], k=4)
        out += part(P(f"M{gx - 66:.0f} {gy + 30:.0f}q66-44 132 0z"), CREAM, sh=PALE, k=3)
        out += line(f"M{gx - 46:.0f} {gy + 62:.0f}h92", 3, CREAM)
    return out


def prize_tent(c1=CORAL, c2=CREAM):
    """A game stall: a striped tent roof over three prize shelves and a counter at the front.
    Shelf tops at y 236, 356 and 476; the counter's top at y 560."""
    out = shadow(320, 714, 310, 10)
    out += part(R(30, 120, 580, 470, 6), "#fbe3c0", sh=None, k=0)
    out += part(R(20, 120, 18, 590, 5), WOOD2) + part(R(602, 120, 18, 590, 5), WOOD2)
    for y in (236, 356, 476):
        out += part(R(40, y, 560, 16, 5), WOOD, hl=hl(f"M56 {y + 5}h100"))
    roof = "M0 130L60 20h520l60 110z"
    stripes = "".join(f'<path d="M{60 + i * 65} 20h65L{i * 80 + 80} 130h-80z" fill="{c1 if i % 2 == 0 else c2}" stroke="none"/>'
                      for i in range(8))
    out += scenery_places.clip(roof, stripes) + line(roof, 3)
    out += "".join(flat(P(f"M{i * 40} 130h40v28q-20 16-40 0z"), c1 if i % 2 == 0 else c2) for i in range(16))
    out += part(R(0, 560, 640, 28, 8), WOOD, hl=hl("M20 568h140"))
    out += part(R(14, 588, 612, 120, 6), c1, sh=shade(c1, .15), k=0)
    out += "".join(part(C(80 + i * 120, 648, 20), c2, k=0, sw=2.5) for i in range(5))
    return out


def fairground():
    clouds = inst("cloud", 300, 90) + inst("cloud", 1500, 170, 0.8) + inst("cloud", 3300, 80, 0.7) + inst("cloud", 4300, 200)
    lights = ""
    for x0, x1 in ((1300, 1840), (2480, 2660), (3780, 4300)):
        lights += f'<g transform="translate({x0} 600)">{bunting(x1 - x0, max(3, (x1 - x0) // 70))}</g>'
    return (inst("sky", 0, 0, 2.0, sx=4.0) + inst("sun", 4760, 60) + clouds
            + inst("objects/hot_air_balloon", 2100, 110, 1.8)
            + far_land(300, 460)
            + tile("grass", 0, 760, SCENE_W, 960)
            + row("fence", 0, SCENE_W, 700, 400)
            + tile("sand", 0, 1150, SCENE_W, 280)
            + line(f"M0 1150H{SCENE_W}M0 1430H{SCENE_W}", 4, "#e2c27f")
            # the west half: the gate's ticket booth, the carousel, the sweet stall and the prize tent
            + inst("ticket_booth", 60, 560) + inst("carousel", 460, 320)
            + inst("lamp_post", 1250, 690)
            + recolour(inst("market_stall", 1300, 640), {LEAF.lower(): PINK, LEAF2.lower(): "#d9716a"})
            + inst("prize_tent", 1840, 420)
            + inst("lamp_post", 2490, 690)
            # the east half: the wheel, the ice cream cart and the ring toss
            + inst("ferris_wheel", 2620, 40)
            + inst("tree_round", 3720, 620, 1.0) + inst("ice_cream_cart", 3880, 730)
            + inst("prize_tent_teal", 4320, 420)
            + lights
            # the front of the path
            + inst("bench", 720, 1300, 0.9) + inst("picnic_blanket", 120, 1500) + inst("bush", 1500, 1560, 1.2)
            + inst("crate_wood", 2200, 1480) + inst("barrel", 2420, 1440, 0.9)
            + inst("bench", 3150, 1290, 0.9) + inst("bush", 3900, 1570, 1.2) + inst("rock", 4700, 1560, 1.1)
            + inst("picnic_blanket", 4260, 1480, 0.9, True))


# ---------------------------------------------------------------- the winter village
def snow_cap(d, w=16):
    """A soft band of snow along the top edge d of a roof or a branch."""
    return line(d, w + 6) + line(d, w, SNOWY)


def house_snowy():
    return (piece("house") + snow_cap("M26 176L220 22l194 154", 18)
            + flat(P("M284 48h52v-10h-52z"), SNOWY) + snow_cap("M88 314h64M308 314h64", 10))


def shop_snowy():
    return piece("shop_front") + snow_cap("M44 22h412", 18) + snow_cap("M56 388h228", 10)


def pine_snowy():
    drifts = "".join(flat(P(f"M{x0} {y}q{(x1 - x0) / 4:.0f}-18 {(x1 - x0) / 2:.0f}-8t{(x1 - x0) / 2:.0f}-2"
                            f"q-{(x1 - x0) / 4:.0f} 14-{(x1 - x0) / 2:.0f} 8t-{(x1 - x0) / 2:.0f} 2z"), SNOWY, sw=2.5)
                     for x0, x1, y in ((64, 166, 104), (34, 196, 204), (10, 220, 314)))
    return piece("tree_pine") + drifts + flat(P("M92 36l18-30 18 30q-9 8-18 0-9 8-18 0z"), SNOWY, sw=2.5)


def snowman():
    return (shadow(110, 320, 100, 10)
            + part(C(110, 240, 84), SNOWY, sh=SNOW_SHADE) + part(C(110, 116, 58), SNOWY, sh=SNOW_SHADE)
            + part(R(70, 20, 80, 46, 6), DARK, sh=None, k=0) + part(R(54, 60, 112, 14, 6), DARK, sh=None, k=0)
            + dot(90, 104, 6) + dot(130, 104, 6) + dot(110, 220, 6) + dot(110, 256, 6)
            + part(P("M110 120l40 10-40 10z"), ORANGE, k=0, sw=2.5)
            + line("M80 140q30 16 60 0", 3)
            + line("M36 210L-4 160M184 210l40-50", 6, BROWN))


def ice_pond():
    rim = "M40 200q0-170 660-180t660 180q-20 170-660 180T40 200z"
    ice = "M80 200q10-140 620-150t620 150q-20 140-620 150T80 200z"
    return (part(P(rim), SNOWY, sh=SNOW_SHADE, k=8) + part(P(ice), ICE, sh=ICE2, k=10)
            + scenery_places.clip(ice, line("M240 140l120-30M300 170l60-14M900 250l160-40M1000 280l80-20M520 300l100-20", 5, "#ffffff", ".8")
                                  + line("M400 230q100 40 260 10t300 20", 3, ICE2)))


def christmas_tree():
    return (pine_snowy() + "".join(part(C(x, y, 10), c, k=0, sw=2.5) for x, y, c in
                                   ((110, 80, CORAL), (90, 160, GOLD), (140, 176, SKY), (70, 270, LILAC),
                                    (120, 250, CORAL), (170, 280, GOLD), (40, 300, SKY), (110, 296, GOLD)))
            + part(P("M110 0l8 16 18 2-13 12 4 18-17-9-17 9 4-18-13-12 18-2z"), GOLD, k=0, sw=2.5))


def winter_village():
    sky = ('<linearGradient id="wintersky" x2="0" y2="1"><stop stop-color="#b9dcef"/><stop offset="1" stop-color="#f2fafc"/></linearGradient>'
           f'<rect width="{SCENE_W}" height="1000" fill="url(#wintersky)" stroke="none"/>')
    flakes = "".join(f'<circle cx="{(i * 379) % SCENE_W}" cy="{40 + (i * 211) % 560}" r="{4 + i % 3 * 2}" fill="#ffffff" stroke="none"/>'
                     for i in range(60))
    pines = "".join(inst("pine_snowy", x, y, s) for x, y, s in
                    ((2540, 560, 1.2), (2700, 640, 1.0), (4760, 540, 1.3), (4950, 640, 1.1), (3740, 600, 0.9)))
    return (sky + inst("cloud", 500, 100) + inst("cloud", 2200, 60, 0.8) + inst("cloud", 3900, 120, 0.9)
            + far_land(280, 450, {"#a8d68a": "#eef6f8", "#7fbf6c": "#dcebf2"},
                       {"#9fcf86": "#8fc2b8", "#8cc665": "#6fa89f"})
            + tile("snow", 0, 750, SCENE_W, 960)
            # the west half: the village street
            + inst("house_snowy", 40, 420, 1.35) + inst("shop_snowy", 640, 420, 1.35)
            + inst("house_snowy", 1340, 420, 1.35, True) + inst("shop_snowy", 1940, 420, 1.35)
            + inst("lamp_post", 580, 690) + inst("lamp_post", 1880, 690)
            + tile("cobbles", 0, 1040, HALF_W + 200, 140) + line(f"M0 1040H{HALF_W + 200}M0 1180H{HALF_W + 200}", 4, "#b9a789")
            + part(P(f"M{HALF_W + 120} 1190q-40-90 40-170 110-20 150 60t-30 110z"), SNOWY, sh=SNOW_SHADE)  # where the street ends
            + recolour(inst("market_stall", 160, 1080, 1.1), {LEAF.lower(): CORAL, LEAF2.lower(): "#d65a4c"})
            + inst("snowman", 1060, 1180, 1.1)
            + inst("christmas_tree", 1520, 1020, 1.4)
            + inst("bench", 2080, 1330, 0.9) + snow_cap("M2090 1302h290", 10)
            + inst("crate_wood", 840, 1500) + inst("barrel", 2360, 1470)
            # the east half: the frozen pond under the pines, the woodcutter's cabin
            + pines
            + inst("ice_pond", 2900, 1100)
            + row("fence", 2880, 4300, 960, 400, 0.8)
            + recolour(inst("house_snowy", 4300, 560, 1.2), {CREAM2.lower(): WOOD, "#efd7ad": WOOD2})
            + inst("snowman", 4450, 1200, 0.9)
            + inst("rock", 4700, 1500, 1.2) + snow_cap("M4780 1536q56-28 124-12", 10)
            + flakes)


# ---------------------------------------------------------------- the farm
def barn():
    """A red barn: the hay loft's hatch at (380, 250), the big doors from y 420 down to the ground at 700."""
    out = shadow(380, 704, 370, 12)
    out += part(P("M40 700V300L380 80l340 220v400z"), BARN, sh=BARN2)
    out += line("M40 300L380 80l340 220", 12) + line("M40 300L380 80l340 220", 6, CREAM)
    out += part(R(310, 200, 140, 110, 6), DARK, sh=None, k=0) + part(R(318, 206, 124, 98, 4), "#fbe3c0", sh=None, k=0)
    out += line("M310 200l140 110M450 200L310 310", 4, CREAM)
    out += part(R(220, 420, 320, 280, 6), BARN2, k=0) + line("M220 420h320v280H220zM380 420v280", 8, CREAM)
    out += line("M220 420l160 280M380 420l160 280M380 420L220 700M540 420L380 700", 5, CREAM)
    out += part(R(300, 130, 160, 40, 6), CREAM, k=0) + line("M300 150h160", 2)
    return out


def hay_bale():
    return (shadow(120, 154, 110, 7)
            + part(R(10, 30, 220, 120, 30), HAY, sh=HAY2, hl=hl("M40 50h60"))
            + line("M30 60q90-10 180 0M30 96q90-10 180 0M30 128q90-10 180 0", 3, HAY2)
            + line("M80 30v120M160 30v120", 5, "#c97a5a"))


def hen_house():
    """A coop on legs with a ramp: its door at (170, 170), the nest box's ledge at y 208."""
    return (shadow(180, 312, 170, 8)
            + line("M70 240v70M290 240v70", 12) + line("M70 240v70M290 240v70", 6, WOOD2)
            + part(R(40, 100, 280, 140, 6), WOOD, sh=MIDWOOD)
            + line("M40 136h280M40 172h280M40 208h280", 3, MIDWOOD)
            + part(P("M20 110L180 20l160 90z"), CORAL, sh="#d65a4c")
            + part(R(140, 130, 60, 80, 24), DARK, sh=None, k=0)
            + part(P("M150 240l-120 70h30l120-70z"), WOOD2, k=0) + line("M80 290l20-10M110 272l20-10", 3)
            + part(R(240, 196, 90, 24, 4), WOOD2, k=0))


def veg_rows():
    """Five furrows of soil with greens on their ridges; ridges at y 60, 120, 180, 240, 300."""
    out = part(R(0, 30, 1000, 300, 20), SOIL, sh=SOIL2, k=0)
    for i in range(5):
        y = 60 + i * 60
        out += line(f"M20 {y}H980", 14, SOIL2) + line(f"M20 {y - 4}H980", 6, "#b77a4a")
        out += "".join(part(P(f"M{x} {y}q-18-24-4-40 6 16 4 40zM{x} {y}q18-24 4-40-6 16-4 40z"), LEAF, k=0, sw=2.5)
                       for x in range(60 + (i % 2) * 40, 980, 80))
    return out


def farm():
    return (inst("sky", 0, 0, 2.0, sx=4.0) + inst("sun", 300, 70) + inst("cloud", 900, 120) + inst("cloud", 2300, 60, 0.7)
            + inst("cloud", 3500, 160, 0.9) + inst("cloud", 4600, 90, 0.8)
            + far_land(320, 500)
            + tile("grass", 0, 790, SCENE_W, 930)
            # the west half: the barn and its yard, the coop, the vegetable garden
            + inst("barn", 80, 360)
            + inst("hay_bale", 860, 900) + inst("hay_bale", 940, 800, 0.9) + inst("hay_bale", 1060, 920)
            + inst("hen_house", 1300, 760)
            + row("fence", 1700, HALF_W, 880, 400, 0.9)
            + inst("veg_rows", 1560, 1120)
            + inst("wheelbarrow", 1100, 1380) + inst("flower_bed", 160, 1520) + inst("bush", 640, 1560, 1.1)
            # the east half: the farmhouse, the orchard, the duck pond and the shed
            + inst("house", 2700, 500, 1.3) + inst("washing_line", 2620, 1060, 0.9)
            + inst("tree_round", 3380, 460, 1.4) + inst("tree_round", 3760, 520, 1.3) + inst("tree_round", 4140, 460, 1.4)
            + inst("garden_shed", 4620, 600)
            + inst("pond", 3600, 1320, 1.4)
            + row("fence", 3320, 4640, 1040, 400, 0.8)
            + inst("hay_bale", 2620, 1500) + inst("rock", 4700, 1540, 1.1) + inst("bush", 3260, 1580))


add(S + "tiles/snow", 160, 160,
    f'<g stroke="none"><rect width="160" height="160" fill="{SNOWY}"/>'
    + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="6" fill="{SNOW_SHADE}"/>' for x, y, rx in
              [(30, 30, 20), (110, 70, 26), (60, 120, 18), (140, 140, 14)])
    + "</g>")
for name, w, h, fn in [
        ("carousel", 760, 760, carousel), ("ferris_wheel", 1120, 1170, ferris_wheel), ("prize_tent", 640, 720, prize_tent),
        ("prize_tent_teal", 640, 720, lambda: prize_tent(TEAL, CREAM)),
        ("house_snowy", 440, 440, house_snowy), ("shop_snowy", 500, 440, shop_snowy), ("pine_snowy", 220, 420, pine_snowy),
        ("christmas_tree", 220, 420, christmas_tree), ("snowman", 220, 330, snowman), ("ice_pond", 1400, 400, ice_pond),
        ("barn", 760, 716, barn), ("hay_bale", 240, 162, hay_bale), ("hen_house", 360, 320, hen_house),
        ("veg_rows", 1000, 340, veg_rows)]:
    svglib.obj(S + name, w, h)(fn)

halves(("fairground_west_wide", "fairground_east_wide"), fairground())
halves(("winter_street_wide", "winter_pond_wide"), winter_village())
halves(("farm_yard_wide", "farm_orchard_wide"), farm())
