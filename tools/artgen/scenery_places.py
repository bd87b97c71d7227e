"""More scenery to fill levels: furniture with room in, on and behind it, yard and beach
pieces, and three more whole places (living room, classroom, market street by day and night)."""
import re

import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, SHADOW, shadow, inst, tile

DARK = "#7a5340"       # the inside of cupboards and boxes
MIDWOOD = "#c58a54"
TERRA, TERRA2 = "#d9825b", "#b8643f"
SNOWY = "#fffdf6"


def clip(shape_d, body):
    """Draw body clipped to the path shape_d."""
    svglib._ids[0] += 1
    cid = f"c{svglib._ids[0]}"
    return f'<clipPath id="{cid}"><path d="{shape_d}"/></clipPath><g clip-path="url(#{cid})">{body}</g>'


def pot(cx, bottom, w=56, h=50, col=TERRA):
    """A flower pot standing with its foot at (cx, bottom)."""
    x0 = cx - w / 2
    return (part(P(f"M{x0 + 4} {bottom - h + 10}h{w - 8}l-6 {h - 10}H{x0 + 10}z"), col, sh=TERRA2 if col == TERRA else None, k=4)
            + part(R(x0, bottom - h, w, 14, 4), col, sh=TERRA2 if col == TERRA else None, k=3))


def leafy(cx, base, s=1.0, col=LEAF2):
    """A small leafy plant growing up from (cx, base)."""
    leaves = ["M0 0C-30-10-40-40-34-60-10-50 0-30 0 0z", "M0 0C30-10 40-40 34-60 10-50 0-30 0 0z",
              "M0 0C-10-30-6-60 0-76 8-60 10-30 0 0z"]
    out = ""
    for d in leaves:
        out += part(P(d), col, k=3, tf=f"translate({cx} {base}) scale({s})")
    return out + line(f"M{cx} {base}v{-40 * s}", 2.5, shade(col, .3))


def flower(cx, top, col, stem=40):
    return (line(f"M{cx} {top}v{stem}", 3, LEAF2) + part(P(f"M{cx} {top + stem * .6}q-14-4-16-14 12 0 16 14z"), LEAF, k=0, sw=2.5)
            + "".join(part(C(cx + 8 * dx, top + 8 * dy, 7), col, k=0, sw=2.5) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
            + part(C(cx, top, 5), GOLD, k=0, sw=2.5))


# ---------------------------------------------------------------- indoor: storage
def cupboard_open():
    door = "M74 16L10 44V404L74 432z"
    return (shadow(190, 434, 180, 8)
            + part(R(70, 10, 240, 424, 10), WOOD2)
            + part(R(86, 26, 208, 390, 4), DARK, sh=None, k=0)
            + flat(R(86, 26, 208, 16), "#65442f", line=False)
            + "".join(part(R(86, y, 208, 12, 3), WOOD, k=3) + flat(R(88, y + 12, 204, 8), "#65442f", line=False)
                      for y in (150, 282))
            + part(P(door), WOOD, sh=MIDWOOD, hl=hl("M20 60v120"))
            + part(P("M60 40L24 56V190L60 180z"), MIDWOOD, sh=None, k=0, sw=2.5)
            + part(P("M60 214L24 222V388L60 404z"), MIDWOOD, sh=None, k=0, sw=2.5) + part(C(20, 216, 6), GOLD, k=0)
            + part(P(door.replace("M74", "M306").replace("L10", "L370").replace("L74", "L306")), WOOD, sh=MIDWOOD)
            + part(P("M320 40L356 56V190L320 180z"), MIDWOOD, sh=None, k=0, sw=2.5)
            + part(P("M320 214L356 222V388L320 404z"), MIDWOOD, sh=None, k=0, sw=2.5) + part(C(360, 216, 6), GOLD, k=0)
            + part(R(76, 414, 228, 20, 5), BROWN, k=0))


def drawer_unit():
    return (shadow(130, 294, 124, 7)
            + part(R(24, 276, 16, 20, 4), BROWN, k=0) + part(R(220, 276, 16, 20, 4), BROWN, k=0)
            + part(R(10, 36, 240, 244, 8), WOOD2)
            + part(R(2, 22, 256, 22, 6), WOOD, hl=hl("M16 30h80"))
            + part(R(24, 56, 212, 22, 3), DARK, sh=None, k=0)                       # slot of the drawer pulled out
            + part(R(14, 66, 232, 66, 7), CREAM2, sh="#efd7ad") + part(R(108, 90, 44, 12, 6), GOLD, k=0, sw=2.5)
            + "".join(part(R(24, y, 212, 62, 7), CREAM2, sh="#efd7ad") + part(R(108, y + 24, 44, 12, 6), GOLD, k=0, sw=2.5)
                      for y in (142, 210)))


def toy_box():
    body = "M12 92h276v104q0 12-12 12H24q-12 0-12-12z"
    return (shadow(150, 212, 140, 7)
            + part(P("M26 92L42 34h216l16 58z"), "#d65a4c", sh="#b94a3e", k=0)                # lid, tipped back
            + part(P("M54 44h192l10 38H44z"), "#e36a5a", sh=None, k=0, sw=2.5)
            + part(P(body), CORAL, sh="#d65a4c", hl=hl("M24 110v40"))
            + part(R(22, 82, 256, 22, 8), DARK, sh=None, k=0)                              # the open top
            + part(R(6, 92, 288, 18, 6), GOLD, sh="#e8a93a", k=3)
            + "".join(part(R(x, 128, 52, 52, 8), c, k=3) for x, c in ((40, SKY), (124, LEAF), (208, LILAC)))
            + flat(P("M66 140l4 9 10 1-7 7 2 10-9-5-9 5 2-10-7-7 10-1z"), GOLD, sw=2.5)
            + part(C(150, 154, 12), CORAL2, k=0, sw=2.5) + flat(P("M234 142l10 24h-20z"), CORAL2, sw=2.5))


def laundry_basket():
    body = "M16 52h188l-18 118H34z"
    weave = "".join(f"M0 {y}h220" for y in range(72, 172, 18)) + "".join(f"M{x} 40v140" for x in range(34, 200, 22))
    return (shadow(110, 172, 90, 6)
            + part(P("M30 48q10-34 44-32 26 2 34 32z"), SKY, sh=SKY2, k=3)                       # heap of washing
            + part(P("M96 48q14-28 46-24 28 4 30 24z"), GOLD, sh="#e8a93a", k=3)
            + part(P(body), WOOD, sh=MIDWOOD) + clip(body, line(weave, 3, MIDWOOD))
            + part(R(6, 40, 208, 18, 9), WOOD2, hl=hl("M20 46h40"))
            + part(R(18, 44, 20, 8, 4), DARK, sh=None, k=0, sw=2) + part(R(182, 44, 20, 8, 4), DARK, sh=None, k=0, sw=2)
            + part(P("M52 46h44v50q-5 7-11 0-5 7-11 0-5 7-11 0-5 7-11 0z"), SKY, sh=SKY2, k=3)          # towel over the rim
            + line("M52 62h44", 3, CREAM)
            + part(P("M140 46h24v40q0 8 8 12l8 4q6 6 0 12-4 4-12 2l-18-8q-10-6-10-16z"), CORAL2, sh="#e28474", k=3)  # sock
            + line("M140 56h24", 3, CREAM))


def plant_stand():
    return (shadow(120, 334, 112, 7)
            + part(R(18, 40, 14, 292, 5), WOOD2) + part(R(208, 40, 14, 292, 5), WOOD2)
            + "".join(part(R(8, y, 224, 16, 5), WOOD, hl=hl(f"M20 {y + 5}h50")) for y in (110, 216, 316))
            + leafy(72, 62, 0.9) + pot(72, 110, 60, 50)
            + part(P("M150 196q-20-40 10-60 30 20 10 60z"), LEAF, sh=LEAF2, k=3) + dot(160, 150, 3, CREAM) + dot(154, 172, 3, CREAM)
            + pot(160, 216, 50, 40, SKY)
            + line("M176 300q6 30 -4 50M188 300q10 24 4 44", 4, LEAF2)
            + part(P("M150 278q30-30 56 0z"), LEAF2, k=0) + pot(180, 316, 60, 44, CREAM2))


def coat_rack():
    return (shadow(100, 470, 80, 7)
            + line("M100 420L28 468M100 420L172 468M100 420v50", 12) + line("M100 420L28 468M100 420L172 468M100 420v50", 6, WOOD2)
            + part(R(92, 34, 16, 400, 6), WOOD, hl=hl("M97 60v120"))
            + line("M100 80L50 60M100 80l50-20M100 110L54 96M100 110l46-14", 7) + line("M100 80L50 60M100 80l50-20M100 110L54 96M100 110l46-14", 3, GOLD)
            + part(C(100, 28, 14), WOOD2, k=3)
            + part(P("M50 60q-24 8-30 40l-10 150h84l-6-150q-6-32-38-40z"), TEAL, hl=hl("M30 120l-6 80"))           # coat
            + part(P("M50 60l-14 30 14 40 14-40z"), "#5a9d93", k=0, sw=2.5) + dot(50, 160, 4) + dot(50, 196, 4)
            + part(P("M146 96q-14 0-14 20v140h20V130q8 0 8-14 0-20-14-20z"), CORAL, k=3)                           # scarf
            + line("M132 170h20M132 200h20M132 230h20", 5, GOLD) + line("M134 256v10M142 256v10M150 256v10", 2.5))


# ---------------------------------------------------------------- indoor: rooms
def bookshelf():
    books = [  # shelf, x, width, height, colour
        (0, 26, 22, 76, CORAL), (0, 48, 18, 84, SKY2), (0, 66, 24, 70, GOLD), (0, 90, 16, 80, LEAF2), (0, 172, 26, 80, LILAC),
        (0, 198, 20, 72, TEAL), (0, 218, 22, 82, CORAL2),
        (1, 26, 20, 80, TEAL), (1, 46, 26, 70, "#e8a93a"), (1, 72, 18, 84, CORAL), (1, 206, 22, 76, SKY), (1, 228, 18, 84, LEAF),
        (1, 246, 24, 70, LILAC), (1, 270, 24, 80, CORAL2),
        (2, 26, 24, 84, LILAC), (2, 50, 18, 76, LEAF2), (2, 118, 22, 80, SKY2), (2, 140, 20, 70, GOLD), (2, 160, 26, 82, CORAL),
        (3, 80, 20, 76, SKY), (3, 100, 24, 84, CORAL2), (3, 124, 18, 72, LEAF), (3, 236, 26, 82, GOLD), (3, 262, 20, 74, TEAL)]
    out = (shadow(160, 434, 150, 8) + part(R(6, 6, 308, 426, 10), WOOD2)
           + "".join(part(R(22, 22 + i * 102, 276, 88, 4), DARK, sh=None, k=0, sw=2.5) for i in range(4)))
    for sh_i, x, w, h, c in books:
        b = 108 + sh_i * 102
        out += part(R(x, b - h, w, h, 3), c, k=3, sw=2.5) + line(f"M{x + 4} {b - h + 12}h{w - 8}M{x + 4} {b - 14}h{w - 8}", 2.5, CREAM, op=".8")
    # a book leaning on its neighbour, and a small stack lying flat
    out += part(R(0, 0, 20, 80, 3), GOLD, k=3, sw=2.5, tf="translate(100 212) rotate(24 0 0) translate(0 -80)")
    out += part(R(190, 90, 70, 18, 3), CORAL, k=3, sw=2.5) + part(R(196, 74, 60, 16, 3), SKY, k=3, sw=2.5)
    return out + "".join(line(f"M20 {110 + i * 102}h280", 8, WOOD) for i in range(4))


def wall_clock():
    ticks = "".join(f"M{75 + 46 * __import__('math').cos(a * 0.5236):.1f} {75 + 46 * __import__('math').sin(a * 0.5236):.1f}"
                    f"L{75 + 52 * __import__('math').cos(a * 0.5236):.1f} {75 + 52 * __import__('math').sin(a * 0.5236):.1f}"
                    for a in range(12))
    return (part(C(75, 75, 70), WOOD2, hl=hl_arc(75, 75, 63, 200, 245, 5)) + part(C(75, 75, 58), CREAM, sh=PALE, k=4)
            + line(ticks, 4) + line("M75 75L50 55M75 75l30-26", 6) + part(C(75, 75, 6), CORAL, k=0, sw=2.5))


def curtains():
    col, col2, fold = LILAC, "#9577c0", "#c6acea"
    left = "M30 20h150q-10 120-50 180 30 80 30 210H30z"
    right = "M450 20H300q10 120 50 180-30 80-30 210h130z"
    return (part(P(left), col, sh=col2, hl=hl("M48 40v120")) + part(P(right), col, sh=col2)
            + line("M70 30q4 100-10 170M110 30q0 100-30 160M410 30q-4 100 10 170M370 30q0 100 30 160", 3, fold)
            + line("M60 200q40 10 70 0M420 200q-40 10-70 0", 8) + line("M60 200q40 10 70 0M420 200q-40 10-70 0", 4, GOLD)
            + part(R(14, 8, 452, 16, 8), WOOD2) + part(C(14, 16, 12), GOLD, k=0) + part(C(466, 16, 12), GOLD, k=0)
            + "".join(part(C(x, 28, 5), CREAM, k=0, sw=2) for x in (40, 80, 120, 160, 320, 360, 400, 440)))


def shop_counter():
    return (shadow(250, 314, 240, 7)
            + part(R(10, 150, 480, 162, 8), WOOD2)
            + "".join(part(R(26 + i * 118, 172, 100, 120, 8), WOOD, sh=MIDWOOD, k=0) for i in range(4))
            + part(R(0, 134, 500, 24, 6), CREAM2, sh="#efd7ad", hl=hl("M16 142h100"))
            # the till
            + part(P("M302 134l8-50h150l10 50z"), TEAL, hl=hl("M316 96h40")) + part(R(300, 118, 172, 16, 4), "#5a9d93", k=0)
            + "".join(part(R(322 + c * 30, 92 + r * 12, 22, 8, 2), CREAM if (c, r) != (3, 1) else CORAL, k=0, sw=2) for c in range(4) for r in range(2))
            + part(R(380, 44, 70, 40, 5), TEAL) + part(R(388, 52, 54, 20, 3), "#e4f3d8", k=0, sw=2.5)
            + part(P("M336 84V56q0-8 10-8h14q10 0 10 8v28z"), CREAM, sh=PALE, k=3) + line("M344 60h18M344 70h14", 2))


def wall_map():
    sea = "M40 40h320v220H40z"
    return (line("M200 4L70 30M200 4l130 26", 3) + part(C(200, 6, 5), GOLD, k=0, sw=2.5)
            + part(P(sea), "#a8dcf0", sh=None, k=0)
            + clip(sea, line("M40 95h320M40 150h320M40 205h320M100 40v220M160 40v220M220 40v220M280 40v220", 2, CREAM, op=".8")
                   + part(P("M60 70q30-30 70-10 30 10 40 40 10 60-20 20-50 20-30-20-40-30-10-50z"), LEAF, k=3)
                   + part(P("M190 120q30-50 90-40 50 10 60 50-10 50-40 60-30 30-60 0-10-20-40-30-10-30z"), GOLD, sh="#e8a93a", k=3)
                   + part(P("M110 200q20-10 40 10-10 30-40 20-10-20 0-30z"), CORAL2, k=3)
                   + part(P("M300 200q20 0 24 20-20 20-34 0z"), LEAF, k=3))
            + line("M330 230l12-6M336 218v18", 3, CORAL)
            + part(R(26, 24, 348, 20, 9), WOOD2) + part(R(26, 256, 348, 20, 9), WOOD2))


def bunk_bed():
    return (shadow(200, 472, 190, 8)
            + part(R(10, 10, 22, 456, 6), WOOD2) + part(R(300, 10, 22, 456, 6), WOOD2)
            # bottom bunk
            + part(R(30, 330, 272, 30, 6), WOOD) + part(R(34, 290, 264, 42, 12), CREAM, sh=PALE)
            + part(P("M110 286h188v46H110z"), SKY, sh=SKY2, hl=hl("M124 298h60")) + part(R(40, 270, 70, 32, 14), CREAM, sh=PALE)
            # top bunk
            + part(R(30, 150, 272, 30, 6), WOOD) + part(R(34, 110, 264, 42, 12), CREAM, sh=PALE)
            + part(P("M110 106h188v46H110z"), CORAL2, sh="#e28474", hl=hl("M124 118h60")) + part(R(40, 90, 70, 32, 14), CREAM, sh=PALE)
            + part(R(30, 60, 210, 14, 5), WOOD) + part(R(60, 72, 10, 40, 3), WOOD2, k=0) + part(R(140, 72, 10, 40, 3), WOOD2, k=0)
            + part(R(210, 72, 10, 40, 3), WOOD2, k=0)
            # ladder
            + part(R(330, 110, 12, 356, 5), WOOD) + part(R(386, 110, 12, 356, 5), WOOD)
            + "".join(part(R(330, y, 68, 10, 4), WOOD2, k=0) for y in (160, 230, 300, 370, 440))
            + line("M322 120h20M322 180h20", 6, WOOD2))


# ---------------------------------------------------------------- outdoor: yard and street
def picnic_blanket():
    shape = "M70 10h380l62 170H8z"
    checks = "".join(f"M{70 + i * 47.5} 10L{8 + i * 63} 180" for i in range(0, 9))
    return (f'<path d="M70 16h380l62 170H8z" fill="{L}" fill-opacity=".14" stroke="none"/>'
            + flat(P(shape), CREAM, line=False)
            + clip(shape, line(checks, 26, CORAL2, op=".8") + line("M0 32h520M0 84h520M0 140h520", 26, CORAL2, op=".8"))
            + line(shape, 3)
            + line("".join(f"M{16 + i * 20} 180v10" for i in range(25)), 3, CORAL))


def crate_wood():
    return (shadow(100, 166, 96, 6)
            + part(R(6, 24, 188, 140, 6), DARK, sh=None, k=0)
            + "".join(part(R(6, y, 188, 30, 4), WOOD, sh=MIDWOOD, k=3, hl=hl(f"M22 {y + 8}h40")) for y in (24, 70, 116))
            + part(R(6, 20, 24, 146, 4), WOOD2, k=0) + part(R(170, 20, 24, 146, 4), WOOD2, k=0)
            + dot(18, 36, 3) + dot(182, 36, 3) + dot(18, 150, 3) + dot(182, 150, 3))


def barrel():
    body = "M24 18Q6 114 24 210h122q18-96 0-192z"
    return (shadow(85, 214, 74, 6)
            + part(P(body), WOOD, sh=MIDWOOD, hl=hl("M36 50q-8 60 0 120"))
            + clip(body, line("M56 18q-10 96 0 192M85 18v192M114 18q10 96 0 192", 3, MIDWOOD))
            + line("M16 60h138M10 114h150M16 168h138", 10) + line("M16 60h138M10 114h150M16 168h138", 4, STEEL)
            + part(E(85, 18, 61, 12), "#e8b983", sh=MIDWOOD, k=3))


def fruit_crate():
    fruit = [(40, 70, ORANGE), (76, 60, ORANGE), (112, 66, RED), (148, 58, RED), (184, 64, ORANGE), (218, 70, ORANGE),
             (58, 40, RED), (96, 34, ORANGE), (134, 30, RED), (172, 34, ORANGE), (206, 42, RED), (116, 8, ORANGE)]
    out = shadow(130, 166, 124, 6)
    for x, y, c in sorted(fruit, key=lambda f: f[1]):
        out += part(C(x, y + 22, 22), c, hl=hl_arc(x, y + 22, 15, 200, 245))
        out += (part(P(f"M{x} {y + 2}q8-10 16-4-8 8-16 4z"), LEAF2, k=0, sw=2) if c == ORANGE else line(f"M{x} {y + 2}v-8", 3, BROWN))
    return (out + part(R(6, 80, 248, 82, 6), WOOD, sh=MIDWOOD, hl=hl("M22 90h50"))
            + line("M6 108h248M6 134h248", 3, MIDWOOD) + part(R(6, 80, 22, 82, 4), WOOD2, k=0) + part(R(232, 80, 22, 82, 4), WOOD2, k=0))


def flower_pot_row():
    return (shadow(220, 162, 210, 6) + part(R(4, 140, 432, 20, 6), WOOD2, hl=hl("M16 146h80"))
            + flower(60, 40, CORAL, 60) + flower(80, 60, CORAL, 40) + pot(66, 142, 72, 52)
            + leafy(168, 96, 0.9) + pot(168, 142, 64, 48, SKY)
            + flower(262, 50, CREAM, 50) + flower(284, 36, GOLD, 64) + pot(272, 142, 70, 52)
            + part(P("M334 96q0-46 38-46t38 46z"), LEAF2, hl=hl("M350 80q4-14 16-20")) + dot(356, 74, 4, PINK) + dot(388, 66, 4, PINK)
            + dot(372, 86, 4, PINK) + pot(372, 142, 70, 48, LILAC))


def washing_line():
    def y_at(x):
        t = (x - 30) / 620
        return 60 + 100 * t * (1 - t)
    out = (shadow(30, 312, 26, 5) + shadow(650, 312, 26, 5)
           + part(R(22, 40, 16, 270, 5), WOOD2) + part(R(642, 40, 16, 270, 5), WOOD2)
           + part(R(6, 40, 48, 12, 5), WOOD, k=0) + part(R(626, 40, 48, 12, 5), WOOD, k=0)
           + line("M30 56Q340 162 650 56", 3))

    def peg(x):
        y = y_at(x)
        return part(R(x - 4, y - 8, 8, 18, 3), GOLD, k=0, sw=2)
    # a shirt, two socks, a towel and a little dress
    x = 120
    y = y_at(x)
    out += part(P(f"M{x - 50} {y}l-26 30 18 14 10-10v86h96v-86l10 10 18-14-26-30q-24-8-50-8t-50 8z"), SKY, sh=SKY2,
                hl=hl(f"M{x - 36} {y + 30}v50")) + line(f"M{x - 14} {y - 4}q14 16 28 0", 3) + peg(x - 40) + peg(x + 40)
    for sx, col in ((232, CORAL), (272, GOLD)):
        sy = y_at(sx)
        out += part(P(f"M{sx - 12} {sy}h24v54q0 8 8 12l10 6q6 6 0 12-4 4-12 2l-24-10q-6-4-6-14z"), col, k=3) + line(f"M{sx - 12} {sy + 10}h24", 3, CREAM) + peg(sx)
    tx = 380
    ty = y_at(tx)
    out += part(P(f"M{tx - 50} {ty}q50 6 100 0v120q-50 6-100 0z"), LEAF, sh=LEAF2, hl=hl(f"M{tx - 40} {ty + 16}v60")) \
        + line(f"M{tx - 50} {ty + 96}q50 6 100 0", 4, CREAM) + peg(tx - 40) + peg(tx + 40)
    dx = 530
    dy = y_at(dx)
    out += part(P(f"M{dx - 20} {dy}h40l8 40 30 76H{dx - 58}l30-76z"), LILAC, hl=hl(f"M{dx - 18} {dy + 50}l-10 40")) \
        + line(f"M{dx - 28} {dy + 40}h56", 3, CREAM) + peg(dx - 16) + peg(dx + 16)
    return out


def mailbox():
    return (shadow(60, 256, 50, 6)
            + part(R(16, 230, 88, 24, 6), "#4c8c4a")
            + part(P("M20 236V70q0-54 40-54t40 54v166z"), LEAF2, sh="#4c8c4a", hl=hl("M32 70v120"))
            + part(R(14, 64, 92, 16, 6), "#4c8c4a", k=0)
            + part(R(34, 96, 52, 10, 5), DARK, sh=None, k=0)
            + part(R(32, 130, 56, 76, 6), "#6ab365", sh=None, k=0, sw=2.5) + part(C(78, 168, 4), GOLD, k=0, sw=2)
            + part(P("M48 40h24v14H48z"), GOLD, k=0, sw=2.5))


def wheelbarrow():
    return (shadow(170, 192, 150, 6)
            + line("M150 120l-10 66M260 100l10 86", 10) + line("M150 120l-10 66M260 100l10 86", 4, WOOD2)
            + line("M92 140L330 70", 12) + line("M92 140L330 70", 6, WOOD2)
            + part(P("M70 40h230l-40 90H120z"), TEAL, sh="#5a9d93", hl=hl("M90 52h80"))
            + part(R(62, 30, 246, 18, 8), "#5a9d93", k=0)
            + part(C(82, 150, 38), DARK, sh=None, k=0) + part(C(82, 150, 18), STEEL, k=0) + dot(82, 150, 5)
            + part(R(318, 60, 20, 16, 6), CORAL, k=0))


def garden_shed():
    return (shadow(220, 452, 200, 8)
            + part(R(40, 170, 360, 280, 6), WOOD, sh=MIDWOOD)
            + line("".join(f"M{x} 176v270" for x in range(76, 400, 36)), 3, MIDWOOD)
            + part(P("M14 186L220 30l206 156z"), "#4f958b", sh="#3f7c73", hl=hl("M60 172L200 66"))
            + line("M70 150L220 40l150 110", 4, "#3f7c73")
            + part(R(200, 90, 40, 40, 20), "#a8dcf0", sh=None, k=0)
            + part(R(170, 270, 100, 178, 4), DARK, sh=None, k=0)                          # door ajar
            + part(P("M170 270l60 10v176l-60-8z"), WOOD2, hl=hl("M180 290v60")) + part(C(220, 370, 5), GOLD, k=0)
            + part(R(70, 240, 80, 70, 6), "#a8dcf0", sh=None, k=0) + line("M110 240v70M70 275h80", 5, CREAM)
            + part(R(64, 306, 92, 20, 5), WOOD2) + flower(88, 292, CORAL, 14) + flower(126, 292, GOLD, 14)
            + part(R(300, 240, 80, 70, 6), "#a8dcf0", sh=None, k=0) + line("M340 240v70M300 275h80", 5, CREAM))


def pond():
    water = "M30 110q0-80 250-84t250 84q-10 80-250 84T30 110z"
    stones = [(30, 110, 26), (60, 60, 22), (140, 34, 24), (250, 24, 20), (360, 28, 24), (460, 46, 22), (530, 100, 26),
              (500, 160, 24), (400, 194, 24), (280, 200, 22), (160, 192, 24), (66, 160, 24)]
    return (f'<ellipse cx="280" cy="118" rx="278" ry="100" fill="{L}" fill-opacity=".14" stroke="none"/>'
            + "".join(part(E(x, y, r * 1.3, r * .8), "#c9b79a", sh="#a89373", k=3) for x, y, r in stones)
            + part(P(water), SKY, sh=SKY2, k=6)
            + clip(water, line("M80 90q20-10 40 0t40 0M300 70q20-10 40 0t40 0M200 150q20-10 40 0t40 0M400 130q20-10 40 0", 5, "#a7d3ee"))
            + part(P("M140 120a30 18 0 1 0 40 -10l-20 6z"), LEAF, sh=LEAF2, k=3)
            + part(P("M380 90a26 15 0 1 0 34 -10l-17 5z"), LEAF, sh=LEAF2, k=3)
            + part(P("M394 80q-6-14 4-16 2 10 6 10 4-10 8-10 6 8-4 16z"), PINK, k=0, sw=2.5)
            + line("M520 120q-8-60-2-100M540 130q4-50 14-80M500 130q-16-40-14-70", 4, LEAF2)
            + "".join(part(R(x - 5, y, 10, 30, 5), BROWN, k=0, sw=2.5) for x, y in ((518, 20), (554, 46), (486, 58))))


# ---------------------------------------------------------------- beach
def sandcastle():
    sand, sand2 = SAND, "#e6c487"
    def tower(x, top, w, h):
        cren = f"M{x} {top}v-14h{w / 5:.1f}v8h{w / 5:.1f}v-8h{w / 5:.1f}v8h{w / 5:.1f}v-8h{w / 5:.1f}v14"
        return (part(P(f"M{x} {top}h{w}v{h}H{x}z"), sand, sh=sand2, k=4) + part(P(cren + "z"), sand, sh=sand2, k=0)
                + part(R(x + w / 2 - 7, top + 20, 14, 20, 7), DARK, sh=None, k=0, sw=2.5))
    return (shadow(140, 214, 132, 14)
            + part(P("M10 214q10-40 40-44h180q30 4 40 44z"), sand, sh=sand2)
            + tower(30, 110, 60, 64) + tower(190, 110, 60, 64) + tower(100, 60, 80, 114)
            + part(R(122, 136, 36, 38, 18), DARK, sh=None, k=0)
            + line("M140 46V8", 3) + flat(P("M140 8l26 9-26 9z"), CORAL, sw=2.5)
            + dot(60, 200, 3, sand2) + dot(200, 196, 3, sand2) + line("M30 204q10-4 20 0M220 206q10-4 20 0", 2.5, sand2))


def beach_umbrella():
    canopy = "M8 150Q20 30 160 22 300 30 312 150q-25-16-50 0-26-16-51 0-25-16-51 0-25-16-51 0-26-16-51 0-25-16-50 0z"
    ribs = "M160 22L59 150M160 22l-51 128M160 22l0 128M160 22l51 128M160 22l101 128"
    return (shadow(166, 430, 80, 8)
            + line("M160 30l10 400", 10) + line("M160 30l10 400", 5, CREAM2)
            + flat(P(canopy), CORAL, line=False)
            + clip(canopy, "".join(flat(P(f"M160 22L{x0} 170L{x1} 170z"), CREAM, line=False) for x0, x1 in ((8, 59), (109, 160), (211, 261))))
            + line(canopy, 3) + line(ribs, 2.5, "#c9574a") + hl("M40 110q20-50 60-70", 5)
            + part(C(160, 18, 8), GOLD, k=0))


def deck_chair():
    sling = "M62 24h136l22 140H40z"
    return (shadow(130, 234, 118, 7)
            + line("M52 14L24 232M208 14l28 218M40 150l-20 82M220 150l20 82", 12)
            + line("M52 14L24 232M208 14l28 218M40 150l-20 82M220 150l20 82", 6, WOOD)
            + flat(P(sling), CREAM, line=False)
            + clip(sling, "".join(flat(R(x, 0, 24, 200), TEAL, line=False) for x in (40, 88, 136, 184)))
            + line(sling, 3) + hl("M70 40l-6 50", 4)
            + part(R(8, 136, 244, 16, 6), WOOD2, hl=hl("M20 142h40")))


LIT = {"#fff2b3", "#ffe08a", "#ffe9a6", GOLD}


def night(body, tint="#3a3674", t=0.38):
    """The evening shift: every colour drawn toward a deep blue, except the line and lit things."""
    def sub(m):
        c = m.group(0).lower()
        if c in (L, "#ffffff") or c in LIT:
            return c
        if c == "#a8dcf0":          # window glass: lit from inside
            return "#ffe7a0"
        return mix(c, tint, t)
    return re.sub(r"#[0-9a-fA-F]{6}\b", sub, body)


# ---------------------------------------------------------------- whole places
def baseboard(y, w, col=CREAM2):
    return part(R(0, y, w, 22, 0), col, sh=PALE, k=4)


def living_room():
    return (tile("wall_stripes", 0, 0, 1280, 1180) + tile("floor_boards", 0, 1180, 1280, 540) + baseboard(1170, 1280)
            + inst("window", 500, 120, 1.15) + inst("curtains", 440, 96, 1.06)
            + inst("wall_clock", 1040, 110) + inst("wall_shelf", 70, 430, 1.0) + inst("wall_shelf", 880, 470, 0.9)
            + inst("bookshelf", 40, 730, 1.0)
            + inst("floor_lamp", 380, 790, 1.0)
            + inst("coat_rack", 1080, 710, 1.0)
            + inst("rug_round", 260, 1370, 1.5)
            + inst("sofa", 510, 920, 1.0)
            + inst("kitchen_table", 470, 1320, 0.8, sx=0.9)
            + inst("drawer_unit", 30, 1230, 1.0) + inst("plant_stand", 1010, 1240, 0.95)
            + inst("toy_box", 880, 1500, 1.0) + inst("laundry_basket", 60, 1520, 1.0))


def classroom():
    return (tile("wall_stripes", 0, 0, 1280, 760) + tile("wall_tiles", 0, 760, 1280, 380)
            + part(R(0, 748, 1280, 22, 0), WOOD2, k=4) + tile("floor_tiles", 0, 1140, 1280, 580) + baseboard(1132, 1280, WOOD)
            + inst("blackboard", 370, 150, 1.0) + inst("wall_clock", 570, 14, 0.85)
            + inst("wall_map", 930, 160, 0.85) + inst("window", 30, 120, 0.85)
            + inst("wall_shelf", 930, 520, 0.8) + inst("wall_hooks", 60, 560, 0.9)
            + inst("cupboard_open", 890, 760, 0.95)
            + inst("bookshelf", 30, 740, 0.9)
            + inst("school_desk", 330, 960, 1.0) + inst("school_desk", 620, 960, 1.0)
            + inst("school_desk", 150, 1190, 1.15) + inst("school_desk", 520, 1190, 1.15) + inst("school_desk", 890, 1190, 1.15)
            + inst("school_desk", 40, 1420, 1.3) + inst("school_desk", 480, 1420, 1.3) + inst("school_desk", 920, 1420, 1.3))


def market_street(night_sky=False):
    sky = "" if night_sky else (inst("sky", 0, 0, 2.0) + inst("sun", 2260, 70) + inst("cloud", 300, 90)
                                + inst("cloud", 1400, 160, 0.8) + inst("cloud", 2000, 60, 0.6))
    return (sky
            + f'<g transform="translate(0 260) scale(2 1.2)">' + svglib.REG[S + "hills"][2]() + "</g>"
            + f'<g transform="translate(0 420) scale(2 1.4)">' + svglib.REG[S + "far_trees"][2]() + "</g>"
            + tile("wall_bricks", 0, 1080, 2560, 60)
            + tile("cobbles", 0, 1140, 2560, 580)
            + inst("house", 0, 494, 1.35) + inst("shop_front", 600, 494, 1.35) + inst("house", 1290, 494, 1.35, True)
            + inst("shop_front", 1884, 494, 1.35)
            + inst("lamp_post", 540, 760) + inst("lamp_post", 1830, 760) + inst("mailbox", 1240, 880)
            + inst("flower_pot_row", 690, 1010, 0.8) + inst("barrel", 1060, 960, 0.9) + inst("crate_wood", 2300, 990, 0.9)
            + inst("bench", 2010, 970, 0.8) + inst("crate_wood", 440, 996, 0.8)
            + inst("market_stall", 110, 1110, 1.1) + inst("fruit_crate", 180, 1460, 0.9)
            + inst("market_stall", 980, 1110, 1.1) + inst("crate_wood", 920, 1480, 0.9)
            + inst("shop_counter", 1530, 1260, 1.0) + inst("barrel", 1460, 1410, 1.0)
            + inst("market_stall", 2070, 1110, 1.1) + inst("fruit_crate", 2180, 1460, 0.9)
            + inst("wheelbarrow", 620, 1440, 1.0))


def market_street_night():
    rest = night(market_street(night_sky=True))
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff2b3" stroke="none"/>' for x, y, r in
                    [(120, 90, 4), (380, 220, 3), (640, 70, 5), (900, 260, 3), (1160, 120, 4), (1500, 60, 3), (1760, 230, 4),
                     (2000, 110, 3), (2440, 300, 4), (820, 380, 3), (1320, 400, 3), (260, 420, 3)])
    glow = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffe08a" fill-opacity=".18" stroke="none"/>' for x, y, r in
                   [(590, 820, 110), (1880, 820, 110)])
    bulbs = ""
    for x0, x1 in ((120, 600), (990, 1470), (2080, 2560)):
        bulbs += line(f"M{x0} 1150Q{(x0 + x1) / 2} 1230 {x1} 1150", 3)
        for i in range(1, 10):
            t = i / 10
            bx = x0 + (x1 - x0) * t
            by = 1150 + 160 * t * (1 - t)
            bulbs += part(C(round(bx), round(by + 8), 9), "#ffe08a" if i % 2 else CORAL2, k=0, sw=2.5)
    return ('<linearGradient id="nightg" x2="0" y2="1"><stop stop-color="#2b3466"/><stop offset="1" stop-color="#6f6aa8"/></linearGradient>'
            '<rect width="2560" height="1720" fill="url(#nightg)" stroke="none"/>'
            + stars + '<circle cx="2260" cy="170" r="60" fill="#fff2b3" stroke="none"/><circle cx="2286" cy="150" r="52" fill="#2f3868" stroke="none"/>'
            + rest + glow + bulbs)


add(S + "tiles/cobbles", 160, 120,
    f'<g stroke="none"><rect width="160" height="120" fill="#c9b79a"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="76" height="56" rx="18" fill="{c}"/>' for x, y, c in
              [(2, 2, "#e0d2b8"), (82, 2, "#d8c8aa"), (-38, 62, "#d8c8aa"), (42, 62, "#e0d2b8"), (122, 62, "#d8c8aa")])
    + "</g>")

for name, w, h, fn in [
        ("cupboard_open", 380, 440, cupboard_open), ("drawer_unit", 260, 300, drawer_unit), ("toy_box", 300, 220, toy_box),
        ("laundry_basket", 220, 180, laundry_basket), ("plant_stand", 240, 340, plant_stand), ("coat_rack", 200, 476, coat_rack),
        ("bookshelf", 320, 440, bookshelf), ("wall_clock", 150, 150, wall_clock), ("curtains", 480, 420, curtains),
        ("shop_counter", 500, 320, shop_counter), ("wall_map", 400, 280, wall_map), ("bunk_bed", 410, 480, bunk_bed),
        ("picnic_blanket", 520, 196, picnic_blanket), ("crate_wood", 200, 170, crate_wood), ("barrel", 170, 224, barrel),
        ("fruit_crate", 260, 170, fruit_crate), ("flower_pot_row", 440, 166, flower_pot_row), ("washing_line", 680, 320, washing_line),
        ("mailbox", 120, 262, mailbox), ("wheelbarrow", 340, 200, wheelbarrow), ("garden_shed", 440, 460, garden_shed),
        ("pond", 560, 226, pond), ("sandcastle", 280, 230, sandcastle), ("beach_umbrella", 320, 440, beach_umbrella),
        ("deck_chair", 260, 240, deck_chair)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/living_room", 1280, 1720, living_room())
add(S + "backdrops/classroom", 1280, 1720, classroom())
add(S + "backdrops/market_street_wide", 2560, 1720, market_street())
add(S + "backdrops/market_street_night_wide", 2560, 1720, market_street_night())
