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
add(S + "tiles/wall_planks", 200, 120,
    f'<g stroke="none"><rect width="200" height="120" fill="#e8c397"/><rect y="60" width="200" height="60" fill="#e2b98a"/></g>'
    + line("M0 1h200M0 60h200M70 1v59M150 60v60", 4, "#c99a66") + line("M20 30h30M110 90h24", 3, "#f0d2ad"))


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
