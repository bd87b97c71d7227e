"""Shops and public places: the toy shop, the bakery and the train station, with their furniture."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import scenery_places  # noqa: F401  (its pieces are drawn into these places)
from scenery_places import clip, DARK, MIDWOOD, baseboard

MINT, MINT2 = "#84c5b9", "#5a9d93"
GLASS = "#a8dcf0"
SNOWY = "#fffdf6"

# ---------------------------------------------------------------- tiles
add(S + "tiles/wall_stars", 160, 160,
    f'<g stroke="none"><rect width="160" height="160" fill="#fdf0d5"/>'
    + "".join(f'<path d="M{x} {y - 9}l2.6 5.6 6.1.7-4.5 4.2 1.2 6-5.4-3-5.4 3 1.2-6-4.5-4.2 6.1-.7z" fill="{c}"/>'
              for x, y, c in [(40, 40, "#f7c86a"), (120, 120, "#f3a9a0"), (120, 40, "#b9dcd3"), (40, 120, "#d4c0ef")])
    + "</g>")
add(S + "tiles/wall_planks", 160, 240,
    f'<g stroke="none"><rect width="160" height="240" fill="#e8c397"/><rect x="80" width="80" height="240" fill="#e2b98a"/></g>'
    + line("M1 0v240M80 0v240M40 150h0M1 170h79M80 60h80", 4, "#c99a66")
    + dot(12, 20, 3, "#b9884f") + dot(68, 20, 3, "#b9884f") + dot(92, 200, 3, "#b9884f") + dot(148, 200, 3, "#b9884f")
    + line("M30 60v40M110 120v50", 3, "#f0d2ad"))


# ---------------------------------------------------------------- the toy shop
def bunting(w, n, cols=(CORAL, GOLD, TEAL, LILAC, LEAF)):
    """A string of flags sagging across w px."""
    out = line(f"M0 10Q{w / 2} 70 {w} 10", 3)
    for i in range(n):
        t = (i + 0.5) / n
        x = w * t
        y = 10 + 120 * t * (1 - t)
        out += part(P(f"M{x - 22:.0f} {y - 2:.0f}h44l-22 40z"), cols[i % len(cols)], k=3, sw=2.5)
    return out


def toy_shelf():
    """A long shop unit with three open shelves; what stands on them is placed in the level."""
    out = shadow(350, 556, 340, 8) + part(R(8, 40, 684, 510, 8), WOOD2)
    out += part(R(26, 60, 648, 472, 4), "#fbe3c0", sh=None, k=0, sw=2.5)
    out += line("M26 130h648M26 300h648M26 470h648", 3, "#f3d2a6")
    for y in (200, 370, 540):
        out += part(R(16, y, 668, 18, 5), WOOD, hl=hl(f"M30 {y + 6}h120"))
    out += part(R(0, 16, 700, 34, 10), CORAL, sh="#d65a4c", hl=hl("M20 26h140"))
    out += "".join(flat(P(f"M{10 + i * 40} 50h40v18q-20 14-40 0z"), CREAM if i % 2 else CORAL2) for i in range(17))
    return out


def rocking_horse():
    return (shadow(150, 250, 130, 8)
            + line("M14 226Q150 290 286 226", 12) + line("M14 226Q150 290 286 226", 6, CORAL)
            + line("M70 150l-20 92M104 154l-6 92M196 154l6 92M230 150l20 92", 10) + line("M70 150l-20 92M104 154l-6 92M196 154l6 92M230 150l20 92", 5, CREAM2)
            + part(P("M232 100q40 0 50 40-10 10-20 0-10-20-30-20z"), GOLD, sh="#e8a93a", k=3)            # tail
            + part(P("M60 110q0-30 40-30h110q34 0 34 34v20q0 30-40 30H100q-40 0-40-30z"), CREAM2, sh="#efd7ad",
                   hl=hl("M90 96h60"))
            + part(P("M60 120L40 40q-4-24 20-30l30-4q20 2 22 22l-8 86z"), CREAM2, sh="#efd7ad")     # neck and head
            + part(P("M44 18q-4-14 6-16 4 6 2 14z"), CREAM2, k=0, sw=2.5)
            + part(P("M94 8q20 20 16 60-8 30-24 40l-6-60z"), GOLD, sh="#e8a93a", k=3)                 # mane
            + dot(56, 34, 4) + part(E(34, 56, 10, 8), PINK, k=0, sw=2.5)
            + part(P("M120 86h70l-6 40h-58z"), CORAL, k=3) + line("M70 60l40 30", 3, CORAL))


def toy_cubbies():
    """A tall case of cubbies, the toys in it painted on: the far side of the shop."""
    out = shadow(150, 636, 140, 8) + part(R(6, 6, 288, 626, 10), TEAL, sh=MINT2)
    fills = [[("ball", CORAL), ("box", GOLD)], [("box", LILAC), ("ball", SKY)], [("ball", LEAF), ("box", CORAL2)],
             [("box", SKY), ("ball", GOLD)], [("ball", LILAC), ("box", LEAF)]]
    for r in range(5):
        for c in range(2):
            x, y = 22 + c * 136, 22 + r * 122
            out += part(R(x, y, 120, 106, 4), DARK, sh=None, k=0, sw=2.5)
            kind, col = fills[r][c]
            if kind == "ball":
                out += part(C(x + 60, y + 70, 32), col, hl=hl_arc(x + 60, y + 70, 24, 200, 245)) + line(f"M{x + 30} {y + 66}q30 14 60 0", 3, CREAM)
            else:
                out += part(R(x + 22, y + 44, 76, 62, 6), col) + line(f"M{x + 60} {y + 44}v62M{x + 22} {y + 74}h76", 5, CREAM)
    return out


def till_stool():
    return (shadow(70, 176, 56, 6) + line("M30 60L14 172M110 60l16 112M70 60v112", 8) + line("M30 60L14 172M110 60l16 112M70 60v112", 4, WOOD2)
            + line("M24 130h92", 6) + line("M24 130h92", 2.5, WOOD) + part(E(70, 50, 60, 16), CORAL, sh="#d65a4c"))


def toy_shop():
    return (tile("wall_stars", 0, 0, 1280, 1200) + tile("floor_boards", 0, 1200, 1280, 520) + baseboard(1190, 1280, TEAL)
            + part(R(0, 0, 1280, 40, 0), WOOD2, k=0)
            + f'<g transform="translate(0 36)">{bunting(1280, 14)}</g>'
            + inst("window", 420, 100, 1.0, sx=1.3)
            + inst("toy_cubbies", -40, 520, 1.0) + inst("door", 1070, 800, 1.0)
            + line("M1120 790v-40", 3) + part(P("M1104 750q16-30 32 0z"), GOLD, sh="#e8a93a", k=0)
            + inst("toy_shelf", 290, 400, 1.0)
            + inst("rug_round", 130, 1400, 1.6) + inst("wall_hooks", 350, 960, 1.0)
            + inst("shop_counter", 640, 1000, 1.0)
            + inst("till_stool", 1130, 1190, 1.0)
            + inst("toy_box", 300, 1070, 1.0)
            + inst("rocking_horse", -30, 1330, 1.0)
            + inst("toy_box", 950, 1480, 0.9, True))


for name, w, h, fn in [("toy_shelf", 700, 564, toy_shelf), ("rocking_horse", 300, 262, rocking_horse),
                       ("toy_cubbies", 300, 642, toy_cubbies), ("till_stool", 140, 182, till_stool)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/toy_shop", 1280, 1720, toy_shop())


# ---------------------------------------------------------------- the bakery
CRUST, CRUST2 = "#eeb468", "#d48e42"


def brick_oven():
    """A baker's oven of brick with a glowing arched mouth and a chimney hood."""
    mouth = "M110 330q0-90 100-90t100 90v40H110z"
    bricks = "".join(f'<rect x="{x}" y="{y}" width="56" height="26" rx="4" fill="{c}" stroke="none"/>'
                     for i, y in enumerate(range(150, 520, 32))
                     for j, x in enumerate(range(28 - (i % 2) * 30, 400, 62))
                     for c in [("#e2895a", "#e79a6c", "#d97d52")[(i + j) % 3]])
    body = "M24 140h372v380H24z"
    return (shadow(210, 524, 200, 8)
            + part(P("M120 10h180l40 130H80z"), "#c97a5a", sh="#b56a4c", hl=hl("M130 30l-10 60"))
            + part(R(70, 128, 280, 22, 6), WOOD2, k=3)
            + flat(P(body), "#c97a5a", line=False) + clip(body, bricks) + line(body, 3)
            + part(P("M90 340q0-120 120-120t120 120"), "none", sh="", k=0, sw=14)
            + part(P(mouth), "#7a3f2c", sh=None, k=0)
            + flat(P("M130 370q0-40 30-50 20 20 50 6 30 14 40-4 30 10 30 48z"), "#ffb347", line=False)
            + flat(P("M150 370q10-30 30-30 16 14 30 4 20 10 24 26z"), "#ffe08a", line=False)
            + part(R(96, 368, 228, 22, 6), "#a8603f", k=3)
            + part(R(150, 420, 120, 70, 8), DARK, sh=None, k=0)
            + "".join(part(R(160 + i * 36, 446, 28, 40, 4), WOOD2, k=0, sw=2.5) for i in range(3)))


def bread_rack():
    """Slatted shelves of pale wood with wicker baskets on the top and the floor."""
    out = shadow(280, 556, 270, 8)
    out += part(R(10, 20, 22, 532, 6), WOOD2) + part(R(528, 20, 22, 532, 6), WOOD2)
    out += part(R(32, 30, 496, 500, 2), "#f5d9b0", sh=None, k=0, sw=2.5)
    out += line("".join(f"M{x} 32v496" for x in range(70, 528, 44)), 3, "#ecc898")
    for y in (160, 320, 480):
        out += part(R(20, y, 520, 16, 5), WOOD, hl=hl(f"M34 {y + 5}h100"))
    out += part(R(0, 8, 560, 24, 8), WOOD2, hl=hl("M16 16h120"))
    return out


def wicker_basket(w=200, h=70):
    body = f"M6 10h{w - 12}l-12 {h - 14}H18z"
    weave = "".join(f"M0 {y}h{w}" for y in range(22, h, 14)) + "".join(f"M{x} 0v{h}" for x in range(20, w, 18))
    return (part(P(body), WOOD, sh=MIDWOOD) + clip(body, line(weave, 2.5, MIDWOOD))
            + part(R(0, 2, w, 14, 7), WOOD2, hl=hl("M14 7h40")))


def display_case():
    """A baker's counter: a wooden base, a glass case on it with a shelf inside (the glass itself is a
    separate sprite, drawn over what sits in the case)."""
    return (shadow(320, 326, 310, 8)
            + part(R(10, 180, 620, 140, 8), WOOD2)
            + "".join(part(R(30 + i * 150, 198, 130, 104, 8), WOOD, sh=MIDWOOD, k=0) for i in range(4))
            + part(R(0, 164, 640, 24, 6), CREAM2, sh="#efd7ad", hl=hl("M16 172h100"))
            + part(R(20, 20, 600, 146, 6), "#fbeedd", sh=None, k=0)
            + part(R(20, 100, 600, 10, 3), "#e6d3b8", k=0, sw=2.5)
            + part(R(10, 6, 620, 18, 6), WOOD2, k=3))


def display_glass():
    return (f'<rect x="20" y="20" width="600" height="146" rx="6" fill="#d7f0f4" fill-opacity=".28" stroke="none"/>'
            + hl("M40 40l40 100M70 40l30 76M560 40l30 80", 6, .6) + line("M20 20v146M620 20v146", 4))


def flour_sack():
    return (shadow(80, 196, 70, 7)
            + part(P("M20 40q-14 70 0 150h120q14-80 0-150z"), "#f4ead8", sh="#e2d2b6", hl=hl("M30 60q-6 50 0 100"))
            + part(P("M20 40q20-30 60-24 40-6 60 24-20 10-60 4-40 6-60-4z"), "#ece0c8", sh=None, k=0)
            + line("M56 24q24 10 48 0", 4, WOOD2)
            + part(P("M80 88q16 10 8 34-10 12-16 12-8-2-16-12-8-24 8-34z"), "#eeb468", k=0, sw=2.5)
            + line("M76 100l8 8M84 94l-4 22", 2, "#d48e42"))


def menu_board():
    """A chalkboard with pictures for words: a loaf, a cup, a cake, and prices in dots."""
    chalk = CREAM
    return (line("M40 0l-24 44M160 0l24 44", 3) + part(C(100, 4, 6), GOLD, k=0, sw=2.5)
            + part(R(4, 40, 192, 240, 10), WOOD2) + part(R(18, 54, 164, 212, 4), "#4f7d6a", sh=None, k=0)
            + line("M34 96q16-24 40 0v12H34z", 3, chalk) + line("M100 100h60", 4, chalk, op=".7")
            + line("M38 148h28v20q-14 8-28 0zM66 152q10 0 8 10", 3, chalk) + line("M100 160h50", 4, chalk, op=".7")
            + line("M36 230l20-28 20 28zM56 202v-8", 3, chalk) + line("M100 220h56", 4, chalk, op=".7")
            + "".join(dot(x, y, 3, GOLD) for x, y in [(170, 100), (160, 160), (170, 220)]))


def awning(w=400, n=8, c1=CORAL, c2=CREAM):
    out = part(R(0, 0, w, 30, 6), shade(c1, .1), k=0)
    step = w / n
    out += "".join(flat(P(f"M{i * step:.0f} 30h{step:.0f}v40q-{step / 2:.0f} 24-{step:.0f} 0z"), c1 if i % 2 == 0 else c2) for i in range(n))
    return out


def bakery():
    return (tile("wall_dots", 0, 0, 1280, 1180) + tile("floor_tiles", 0, 1180, 1280, 540) + baseboard(1170, 1280, WOOD)
            + tile("wall_bricks", 0, 480, 430, 700)
            + inst("brick_oven", -20, 640, 1.0)
            + inst("window", 960, 200, 0.95) + f'<g transform="translate(950 170)">{awning(340, 7)}</g>'
            + inst("menu_board", 1030, 600, 1.0)
            + inst("wall_hooks", 40, 430, 1.1)
            + inst("bread_rack", 440, 400, 1.0)
            + f'<g transform="translate(466 332)">{wicker_basket(220, 74)}</g>'
            + f'<g transform="translate(730 332)">{wicker_basket(200, 74)}</g>'
            + inst("display_case", 330, 960, 1.0)
            + inst("flour_sack", 60, 1190, 1.1) + inst("flour_sack", 200, 1230, 1.0, True)
            + inst("objects/stool", 1100, 1120, 1.4) + inst("rug_round", 700, 1460, 1.1))


for name, w, h, fn in [("brick_oven", 420, 534, brick_oven), ("bread_rack", 560, 562, bread_rack),
                       ("display_case", 640, 332, display_case), ("display_glass", 640, 180, display_glass),
                       ("flour_sack", 160, 206, flour_sack), ("menu_board", 200, 284, menu_board)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/bakery", 1280, 1720, bakery())


# ---------------------------------------------------------------- the train station
IRON, IRON2 = "#4f958b", "#3f7c73"
CARRIAGE, CARRIAGE2 = "#5fa55a", "#4c8c4a"


def train_carriage(w=1300):
    """The side of a waiting carriage; the platform's edge hides its wheels."""
    out = part(R(0, 40, w, 380, 20), CARRIAGE, sh=CARRIAGE2, hl=hl(f"M20 70h{w - 60}"))
    out += part(P(f"M0 60Q0 0 60 0h{w - 120}q60 0 60 60z"), "#e8ddc7", sh=PALE, k=4)
    out += line(f"M0 320h{w}", 14, GOLD) + line(f"M0 320h{w}", 3)
    for i, x in enumerate(range(60, w - 120, 190)):
        if i % 3 == 2:      # a door
            out += part(R(x, 100, 120, 300, 10), CARRIAGE2, sh="#3f7a3d") + part(R(x + 20, 120, 80, 100, 8), GLASS, sh=None, k=0)
            out += part(C(x + 100, 280, 6), GOLD, k=0)
        else:
            out += part(R(x, 110, 150, 130, 14), GLASS, sh=None, k=0) + line(f"M{x + 6} 240h138", 8, CREAM2)
            out += hl(f"M{x + 20} 130l20 40", 5, .6)
    return out


def station_clock():
    import math
    ticks = "".join(f"M{80 + 52 * math.cos(a * 0.5236):.1f} {150 + 52 * math.sin(a * 0.5236):.1f}"
                    f"L{80 + 60 * math.cos(a * 0.5236):.1f} {150 + 60 * math.sin(a * 0.5236):.1f}" for a in range(12))
    return (line("M80 0v70", 8) + line("M80 0v70", 4, IRON)
            + part(C(80, 150, 76), IRON, sh=IRON2) + part(C(80, 150, 64), CREAM, sh=PALE, k=4)
            + line(ticks, 4) + line("M80 150V110M80 150l28 16", 6) + part(C(80, 150, 6), CORAL, k=0, sw=2.5))


def ticket_booth():
    return (shadow(180, 494, 170, 8)
            + part(R(20, 120, 320, 370, 8), CREAM2, sh="#efd7ad")
            + part(P("M0 130L30 30h300l30 100z"), CORAL, sh="#d65a4c", hl=hl("M40 110l20-60"))
            + "".join(flat(P(f"M{i * 45} 130h45v30q-22 16-45 0z"), CORAL if i % 2 == 0 else CREAM) for i in range(8))
            + part(R(50, 190, 260, 150, 8), DARK, sh=None, k=0)
            + part(R(60, 200, 240, 130, 6), "#fbe3c0", sh=None, k=0)
            + line("M60 266h240", 4, WOOD2) + part(R(36, 336, 288, 22, 6), WOOD, hl=hl("M50 342h80"))
            + part(R(50, 380, 260, 100, 6), CORAL2, sh="#e28474", k=0)
            + part(R(140, 44, 80, 50, 8), CREAM, k=0) + flat(P("M160 80l20-28 20 28z"), CORAL, sw=2.5))


def luggage_cart():
    return (shadow(190, 236, 176, 7)
            + line("M30 30v170", 10) + line("M30 30v170", 5, IRON) + line("M10 30h40", 10) + line("M10 30h40", 5, IRON)
            + part(R(20, 180, 340, 26, 6), WOOD, sh=MIDWOOD, hl=hl("M40 188h100"))
            + "".join(part(C(x, 220, 18), DARK, sh=None, k=0) + part(C(x, 220, 6), STEEL, k=0, sw=2) for x in (70, 310)))


def notice_board():
    return (line("M40 240v60M280 240v60", 10) + line("M40 240v60M280 240v60", 5, WOOD2)
            + part(R(4, 4, 312, 240, 10), WOOD2) + part(R(20, 20, 280, 208, 4), "#d9b27c", sh=None, k=0)
            + part(R(34, 32, 80, 96, 3), CREAM, sh=None, k=0, sw=2.5, tf="rotate(-4 74 80)")
            + line("M44 56h56M44 72h56M44 88h40", 3, "#a89373") + part(C(74, 36, 5), CORAL, k=0, sw=2)
            + part(R(200, 120, 86, 90, 3), "#cfe9c1", sh=None, k=0, sw=2.5, tf="rotate(5 243 165)") + part(C(244, 124, 5), SKY2, k=0, sw=2)
            + line("M214 150l20-16 20 10 22-18", 3, CORAL))


def planter_box():
    from scenery_places import flower, leafy
    return (shadow(160, 176, 150, 6) + flower(60, 40, CORAL, 60) + flower(100, 30, GOLD, 70) + leafy(160, 90, 0.9)
            + flower(220, 40, LILAC, 60) + flower(260, 56, CORAL, 44)
            + part(R(10, 96, 300, 78, 8), IRON, sh=IRON2, hl=hl("M24 108h80")) + line("M10 120h300", 3, IRON2))


def station():
    canopy = "M0 0H1280V170H0z"
    return (inst("sky", 0, 0, 1.0) + inst("cloud", 880, 200, 0.7)
            + f'<g transform="translate(0 470) scale(1 0.8)">' + svglib.REG[S + "far_trees"][2]() + "</g>"
            + inst("train_carriage", -20, 300, 1.0)
            + tile("cobbles", 0, 790, 1280, 930)
            + part(R(0, 780, 1280, 40, 0), "#e8ddc7", sh=PALE, k=4) + line("M0 804h1280", 10, GOLD)
            + line("M40 170v660M1240 170v660", 26, IRON) + line("M40 170v660M1240 170v660", 3)
            + flat(P(canopy), IRON, line=False) + line("M0 170h1280", 3)
            + "".join(flat(P(f"M{i * 64} 170h64v30q-32 22-64 0z"), CREAM if i % 2 else IRON2) for i in range(20))
            + "".join(line(f"M{i * 160 + 80} 0v170", 4, IRON2) for i in range(8))
            + inst("station_clock", 560, 206, 1.0)
            + inst("ticket_booth", 780, 560, 1.0)
            + inst("notice_board", 160, 560, 1.0)
            + inst("bench", 260, 950, 1.1)
            + inst("luggage_cart", 650, 1010, 1.0)
            + inst("lamp_post", 10, 900, 1.0)
            + inst("planter_box", -60, 1160, 1.1) + inst("planter_box", 940, 1300, 1.0, True))


for name, w, h, fn in [("train_carriage", 1300, 424, train_carriage), ("station_clock", 160, 230, station_clock),
                       ("ticket_booth", 360, 500, ticket_booth), ("luggage_cart", 380, 242, luggage_cart),
                       ("notice_board", 320, 300, notice_board), ("planter_box", 320, 182, planter_box)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/station", 1280, 1720, station())
