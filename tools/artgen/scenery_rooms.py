"""Rooms and workplaces: the garden shed, the bathroom, the attic, the painter's studio and the winter
cabin, with their furniture."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import scenery_places  # noqa: F401  (its pieces are drawn into these rooms)
import scenery_shops  # noqa: F401
from scenery_places import clip, DARK, MIDWOOD, baseboard, leafy, pot, TERRA, TERRA2
from scenery_shops import awning

GLASS = "#a8dcf0"
PEG, PEG2 = "#e3c08e", "#c99f68"


# ---------------------------------------------------------------- the garden shed
def pegboard():
    """A board of holes where tools hang; the tools themselves are placed in the level."""
    holes = "".join(dot(x, y, 3.5, PEG2) for x in range(40, 560, 40) for y in range(40, 480, 40))
    return (part(R(4, 4, 572, 472, 8), PEG, sh=PEG2, k=4) + holes
            + part(R(0, 0, 580, 18, 6), WOOD2, k=0) + part(R(0, 462, 580, 18, 6), WOOD2, k=0))


def workbench():
    body = (shadow(360, 336, 350, 8)
            + part(R(40, 80, 26, 250, 6), WOOD2) + part(R(654, 80, 26, 250, 6), WOOD2)
            + part(R(56, 250, 608, 18, 5), WOOD2, k=3)
            + part(R(0, 46, 720, 40, 8), WOOD, hl=hl("M16 56h160")) + line("M120 46v40M300 46v40M480 46v40", 3, MIDWOOD)
            + part(R(80, 90, 200, 70, 6), MIDWOOD, sh=None, k=0) + part(R(160, 116, 40, 12, 6), STEEL, k=0, sw=2.5))
    vice = (part(R(600, 20, 80, 30, 4), "#6fa9b8", sh="#4f8394") + part(R(606, 4, 20, 18, 3), "#6fa9b8", sh="#4f8394", k=0)
            + part(R(654, 4, 20, 18, 3), "#6fa9b8", sh="#4f8394", k=0) + line("M690 34h26", 6) + line("M690 34h26", 2.5, STEEL)
            + part(C(718, 34, 7), CORAL, k=0, sw=2.5))
    return body + vice


def soil_sack():
    return (shadow(90, 176, 80, 7)
            + part(P("M16 30q-10 70 4 140h140q14-70 4-140z"), "#b8a77d", sh="#9c8b62", hl=hl("M28 50q-6 40 0 90"))
            + part(P("M16 30q10-20 74-20t74 20q-20 14-74 14T16 30z"), "#a89468", sh=None, k=0)
            + part(R(50, 80, 80, 56, 8), CREAM2, k=0, sw=2.5) + line("M90 128v-30", 3, LEAF2)
            + part(P("M90 110q-16-2-18-14 14-2 18 14zM90 104q16-4 18-16-14 0-18 16z"), LEAF, k=0, sw=2))


def pot_stack():
    return (shadow(90, 184, 84, 6)
            + "".join(pot(x, b, 70, 56) for x, b in ((46, 184), (126, 184), (86, 130), (86, 84)))
            + part(P("M40 60q10-30 46-30t46 30z"), LEAF2, k=3))


def hose_reel():
    loops = "".join(f'<circle cx="100" cy="96" r="{r}" fill="none" stroke="{LEAF2}" stroke-width="10"/>' for r in (70, 56, 42))
    return (shadow(100, 196, 80, 6)
            + part(R(20, 170, 160, 18, 6), "#4f958b", k=3)
            + line("M40 176L70 100M160 176l-30-76", 8, "#4f958b") + part(C(100, 96, 80), "#e6f2ea", sh=None, k=0)
            + loops + line("M100 96m-70 0a70 70 0 1 0 140 0a70 70 0 1 0-140 0", 2) + part(C(100, 96, 24), CORAL, k=3)
            + part(C(100, 96, 8), GOLD, k=0, sw=2.5) + line("M170 110q30 40 10 90", 10, LEAF2))


def garden_shed_inside():
    return (tile("wall_planks", 0, 0, 1280, 1180) + tile("cobbles", 0, 1180, 1280, 540)
            + part(R(0, 1168, 1280, 24, 0), WOOD2, k=4)
            + inst("window", 40, 180, 0.95)
            + inst("wall_shelf", 20, 560, 0.95)
            + inst("pegboard", 350, 360, 1.0)
            + inst("workbench", 280, 926, 1.0)
            + inst("plant_stand", 1020, 720, 1.1)
            + inst("wall_shelf", 960, 420, 0.8)
            + inst("soil_sack", 470, 1170, 0.9, True)
            + inst("pot_stack", 820, 1120, 1.0)
            + inst("hose_reel", 40, 1000, 1.1)
            + inst("wheelbarrow", 880, 1400, 1.0, True)
            + inst("crate_wood", 80, 1380, 1.1))


for name, w, h, fn in [("pegboard", 580, 480, pegboard), ("workbench", 730, 342, workbench), ("soil_sack", 180, 184, soil_sack),
                       ("pot_stack", 180, 190, pot_stack), ("hose_reel", 200, 204, hose_reel)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/garden_shed", 1280, 1720, garden_shed_inside())


# ---------------------------------------------------------------- the bathroom
PORCELAIN, PORCELAIN2 = "#fdf6ec", "#e9dccb"
add(S + "tiles/wall_bath", 100, 100,
    f'<g stroke="none"><rect width="100" height="100" fill="#f3c9c0"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="46" height="46" rx="5" fill="{c}"/>' for x, y, c in
              [(2, 2, "#fff5ee"), (52, 2, "#fdeee6"), (2, 52, "#fdeee6"), (52, 52, "#fff5ee")]) + "</g>")


def bathtub():
    """A claw-footed tub seen from the front; its foam is a separate sprite laid over what floats in it."""
    body = "M20 60h580q0 150-70 190H90Q20 210 20 60z"
    return (shadow(310, 300, 280, 9)
            + "".join(part(P(f"M{x} 240q-6 30-20 40h36q4-20 4-40z"), GOLD, sh="#e8a93a", k=3) for x in (110, 520))
            + part(P(body), PORCELAIN, sh=PORCELAIN2, hl=hl("M50 90q10 80 50 130"))
            + part(R(6, 40, 608, 30, 14), PORCELAIN, sh=PORCELAIN2, k=4)
            + part(R(30, 44, 560, 14, 7), "#bfe3ee", sh=None, k=0, sw=2.5)
            # the tap on the left end
            + line("M60 40V10h50", 12) + line("M60 40V10h50", 6, STEEL) + part(C(60, 12, 10), STEEL, sh="#9fbcc0", k=0)
            + part(R(40, 0, 40, 12, 5), CORAL, k=0, sw=2.5))


def bath_foam():
    blobs = [(60, 60, 40), (120, 46, 46), (190, 58, 40), (250, 40, 48), (320, 56, 42), (390, 44, 46), (450, 60, 38),
             (96, 82, 30), (170, 84, 30), (290, 82, 32), (420, 84, 30)]
    out = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" stroke="none"/>' for x, y, r in blobs)
    out += "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#bfe3ee" stroke-width="3"/>'
                   for x, y, r in [(40, 30, 10), (220, 10, 8), (360, 14, 11), (480, 26, 8), (150, 12, 6)])
    return out + line("M30 60q30-30 60-10M240 30q20-16 40-4M380 34q20-12 36 0", 3, "#d6eef4")


def sink_cabinet():
    return (shadow(180, 636, 170, 8)
            # the mirror
            + part(E(180, 150, 130, 140), GOLD, sh="#e8a93a") + part(E(180, 150, 112, 122), "#d9eef6", sh=None, k=0)
            + hl("M110 100q20-40 60-50", 8, .8) + hl("M120 140q10-20 24-28", 6, .6)
            # the little shelf under it
            + part(R(40, 320, 280, 16, 6), PORCELAIN, sh=PORCELAIN2, k=3)
            + part(P("M60 336v20l20-20M300 336v20l-20-20"), PORCELAIN2, k=0)
            # the basin and the tap
            + line("M180 440v-40h30", 12) + line("M180 440v-40h30", 6, STEEL) + part(C(180, 398, 9), STEEL, sh="#9fbcc0", k=0)
            + part(P("M10 470h340q0 40-40 50H50q-40-10-40-50z"), PORCELAIN, sh=PORCELAIN2)
            + part(R(0, 450, 360, 26, 10), PORCELAIN, sh=PORCELAIN2, k=3)
            # the cupboard under the basin down to the floor, its right door open
            + part(R(30, 520, 300, 424, 8), LILAC, sh="#9577c0")
            + part(R(44, 536, 130, 392, 6), "#c6acea", sh=None, k=0) + part(C(160, 730, 7), GOLD, k=0)
            + part(R(186, 536, 130, 392, 4), DARK, sh=None, k=0)
            + part(R(186, 730, 130, 12, 3), "#65442f", sh=None, k=0, sw=2.5)
            + part(P("M316 536l40-14v424l-40-16z"), "#c6acea", sh="#9577c0", k=0) + part(C(344, 730, 6), GOLD, k=0)
            + part(R(20, 940, 320, 16, 5), "#9577c0", k=0))


def bath_shelves():
    """A narrow open shelf of folded towels and baskets, the far side of the room."""
    out = shadow(120, 556, 110, 7) + part(R(6, 6, 228, 546, 8), CREAM2, sh="#efd7ad")
    out += part(R(20, 20, 200, 520, 4), "#f6dcc4", sh=None, k=0, sw=2.5)
    for i, y in enumerate((150, 290, 430)):
        out += part(R(14, y, 212, 14, 5), WOOD, k=3)
    for i, (y, cols) in enumerate(((150, (SKY, CORAL2)), (290, (LEAF, GOLD)))):
        for j, c in enumerate(cols):
            for k in range(3):
                out += part(R(32 + j * 96, y - 30 - k * 30, 84, 30, 10), c, k=3, sw=2.5)
    from scenery_shops import wicker_basket
    out += f'<g transform="translate(30 362)">{wicker_basket(180, 68)}</g>'
    out += f'<g transform="translate(30 500)">{wicker_basket(180, 40)}</g>'
    return out


def towel_rail():
    towels = [(30, SKY, SKY2), (130, CORAL2, "#e28474"), (230, LILAC, "#9577c0")]
    out = line("M10 20h300", 10) + line("M10 20h300", 5, STEEL) + part(C(10, 20, 9), STEEL, k=0) + part(C(310, 20, 9), STEEL, k=0)
    for x, c, c2 in towels:
        out += part(P(f"M{x} 14h80v150q-40 8-80 0z"), c, sh=c2, hl=hl(f"M{x + 10} 30v60")) + line(f"M{x} 140q40 8 80 0", 5, CREAM)
    return out


def bathroom():
    return (tile("wall_bath", 0, 0, 1280, 1180) + tile("floor_tiles", 0, 1180, 1280, 540) + baseboard(1170, 1280, PORCELAIN)
            + part(R(0, 760, 1280, 20, 0), CORAL2, k=0)
            + inst("window", 60, 160, 0.95) + inst("wall_shelf", 60, 610, 1.15)
            + inst("sink_cabinet", 600, 230, 1.0)
            + inst("towel_rail", 990, 330, 0.9) + inst("bath_shelves", 1010, 620, 1.0)
            + inst("bathtub", -40, 880, 1.0)
            + inst("rug_round", 560, 1380, 1.1) + inst("laundry_basket", 980, 1240, 1.1)
            + inst("objects/stool", 120, 1260, 1.4)
            )


for name, w, h, fn in [("bathtub", 620, 310, bathtub), ("bath_foam", 520, 120, bath_foam), ("sink_cabinet", 360, 960, sink_cabinet), ("bath_shelves", 240, 562, bath_shelves),
                       ("towel_rail", 320, 180, towel_rail)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/bathroom", 1280, 1720, bathroom())


# ---------------------------------------------------------------- the attic
CARD, CARD2 = "#d9b27c", "#bf9560"
OLDROSE, OLDROSE2 = "#c98b8b", "#ad7070"


def bureau():
    """A writing desk with pigeonholes on top: letters, a watch, a lock ... are placed in the level."""
    out = shadow(180, 464, 170, 8)
    out += part(R(20, 10, 320, 190, 8), WOOD2) + part(R(34, 24, 292, 166, 4), DARK, sh=None, k=0)
    for x in (130, 230):
        out += part(R(x - 6, 24, 12, 166, 2), WOOD, k=0, sw=2.5)
    out += part(R(34, 102, 292, 12, 2), WOOD, k=0, sw=2.5)
    out += part(R(0, 196, 360, 30, 8), WOOD, hl=hl("M16 204h120"))
    out += part(R(16, 224, 328, 226, 8), WOOD2)
    for i, y in enumerate((240, 312, 384)):
        out += part(R(36, y, 288, 58, 6), WOOD, sh=MIDWOOD) + part(R(160, y + 22, 40, 12, 6), GOLD, k=0, sw=2.5)
    return out + part(R(22, 446, 20, 18, 4), DARK, k=0) + part(R(318, 446, 20, 18, 4), DARK, k=0)


def armchair():
    return (shadow(160, 316, 150, 8)
            + part(R(40, 10, 240, 200, 50), OLDROSE, sh=OLDROSE2, hl=hl("M70 40q30-20 80-20"))
            + line("M100 40v120M160 30v130M220 40v120", 3, OLDROSE2)
            + part(R(4, 120, 70, 160, 30), OLDROSE, sh=OLDROSE2) + part(R(246, 120, 70, 160, 30), OLDROSE, sh=OLDROSE2)
            + part(R(60, 190, 200, 60, 16), "#d9a0a0", sh=OLDROSE2)
            + part(R(40, 240, 240, 50, 12), OLDROSE2, sh=None, k=0)
            + part(R(50, 288, 16, 24, 4), DARK, k=0) + part(R(254, 288, 16, 24, 4), DARK, k=0))


def trunk_back():
    """The trunk's lid standing open and its dark inside; the front is a separate sprite laid over what is in it."""
    lid = "M30 150V50q0-40 40-40h260q40 0 40 40v100z"
    return (part(P(lid), "#6fa9b8", sh="#4f8394", hl=hl("M50 60v60"))
            + part(P("M50 150V60q0-30 30-30h240q30 0 30 30v90z"), "#d9c4a0", sh=None, k=0, sw=2.5)
            + line("M130 12v138M270 12v138", 12) + line("M130 12v138M270 12v138", 6, "#c9a86a")
            + part(R(10, 140, 380, 44, 6), "#4a3328", sh=None, k=0))


def trunk_front():
    body = "M6 20h388v150q0 10-10 10H16q-10 0-10-10z"
    return (shadow(200, 182, 194, 6)
            + part(P(body), "#6fa9b8", sh="#4f8394", hl=hl("M20 40v100"))
            + part(R(0, 8, 400, 24, 6), "#4f8394", k=0)
            + line("M110 20v160M290 20v160", 14) + line("M110 20v160M290 20v160", 8, "#c9a86a")
            + part(R(176, 40, 48, 50, 6), GOLD, sh="#e8a93a", k=3) + part(C(200, 62, 6), DARK, k=0, sw=2)
            + "".join(dot(x, y, 4, GOLD) for x in (20, 380) for y in (40, 160)))


def cardboard_box(open_=True):
    out = shadow(110, 176, 104, 6) + part(R(10, 40, 200, 134, 4), CARD, sh=CARD2, hl=hl("M22 52v60"))
    out += part(R(10, 40, 200, 20, 2), CARD2, sh=None, k=0, sw=2.5)
    if open_:
        out += part(P("M10 40L-2 4h60l12 36z"), "#e3c18f", sh=None, k=0) + part(P("M210 40l12-36h-60l-12 36z"), "#e3c18f", sh=None, k=0)
    out += line("M110 60v40", 6, "#e8d3a8") + line("M30 120h50M30 136h30", 3, CARD2)
    return out


def dress_form():
    return (shadow(80, 404, 56, 6) + line("M80 290v100M40 396l40-10 40 10", 6) + line("M80 290v100M40 396l40-10 40 10", 2.5, WOOD2)
            + part(P("M50 40q30-20 60 0 14 40 0 80 20 30 20 90 0 50-50 80-50-30-50-80t20-90q-14-40 0-80z"), "#e7c8a8", sh="#cfa987",
                   hl=hl("M56 60q-6 30 0 50"))
            + part(R(70, 20, 20, 26, 6), WOOD2, k=0) + part(C(80, 16, 10), WOOD, k=0)
            + line("M40 170q40 16 80 0", 3, CORAL) + part(C(62, 150, 4), CORAL, k=0, sw=2) + part(C(98, 150, 4), CORAL, k=0, sw=2))


def standing_mirror():
    return (shadow(100, 424, 80, 7)
            + line("M30 420l20-100M170 420l-20-100", 8) + line("M30 420l20-100M170 420l-20-100", 4, WOOD2)
            + part(E(100, 180, 86, 168), WOOD2, sh="#9c6139") + part(E(100, 180, 70, 150), "#d9eef6", sh=None, k=0)
            + hl("M60 110q10-40 30-60", 8, .7) + hl("M60 170q4-20 12-34", 6, .5))


def round_window():
    return (part(C(130, 130, 122), WOOD2) + part(C(130, 130, 100), "#bfe3f2", sh=None, k=0)
            + f'<path d="M40 170q40-40 90-20t90-10v40H40z" fill="#a8d68a" stroke="none"/>'
            + line("M130 30v200M30 130h200", 10, WOOD2))


def birdcage():
    bars = "".join(f"M{x} 60v130" for x in range(30, 131, 20))
    return (line("M80 0v30", 3) + part(C(80, 30, 8), GOLD, k=0, sw=2.5)
            + line("M20 70Q20 30 80 30t60 40" + bars, 3) + line("M20 70Q20 30 80 30t60 40", 5, GOLD)
            + part(R(10, 186, 140, 18, 5), GOLD, sh="#e8a93a", k=3) + part(R(30, 60, 100, 8, 3), GOLD, k=0, sw=2)
            + line("M40 140h80", 4, WOOD2) + part(E(80, 124, 16, 14), SKY, k=3, sw=2.5) + part(P("M94 120l10 2-10 4z"), ORANGE, k=0, sw=2)
            + dot(84, 118, 2.2))


def attic():
    roof = "M0 0H1280V760L640 90 0 760z"
    rafters = "".join(f"M{640 - i * 130} {90 + i * 136}L{640 - i * 130 - 60} {30 + i * 136}" for i in range(0, 0))
    return (tile("wall_planks", 0, 0, 1280, 1230)
            + flat(P(roof), "#9c6e4a", line=False)
            + line("M0 760L640 90 1280 760", 40, "#7a5340") + line("M0 760L640 90 1280 760", 3)
            + line("M0 500L400 90M1280 500L880 90M0 300L200 90M1280 300L1080 90", 26, "#86603f")
            + inst("round_window", 510, 160, 1.0)
            + part(R(-10, 510, 1300, 40, 4), WOOD2, hl=hl("M20 520h300"))
            + line("M200 550v680M1080 550v680", 30, "#86603f") + line("M200 550v680M1080 550v680", 3)
            + tile("floor_boards", 0, 1230, 1280, 490) + part(R(0, 1222, 1280, 16, 0), "#86603f", k=0)
            + inst("cardboard_box", 40, 1060, 1.1) + inst("cardboard_box", 30, 880, 1.0) + inst("cardboard_box", 220, 1110, 0.9)
            + inst("dress_form", 1110, 830, 1.0)
            + inst("standing_mirror", 1020, 820, 1.0)
            + inst("bookshelf", 60, 790, 1.0)
            + inst("armchair", 260, 910, 1.0)
            + inst("bureau", 580, 770, 1.0)
            + inst("trunk_back", 440, 1010, 1.0)
            + inst("rug_round", 700, 1520, 1.0) + rafters)


for name, w, h, fn in [("bureau", 360, 468, bureau), ("armchair", 320, 320, armchair), ("trunk_back", 400, 190, trunk_back),
                       ("trunk_front", 400, 190, trunk_front), ("cardboard_box", 222, 182, cardboard_box), ("dress_form", 160, 410, dress_form),
                       ("standing_mirror", 200, 430, standing_mirror), ("round_window", 260, 260, round_window), ("birdcage", 160, 210, birdcage)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/attic", 1280, 1720, attic())


# ---------------------------------------------------------------- the painter's studio
def canvas_picture(w, h, kind):
    """What is painted on a canvas: hills under a sun, or a vase of flowers."""
    if kind == "hills":
        return (flat(R(0, 0, w, h), "#bfe3f2", line=False) + f'<circle cx="{w * .75}" cy="{h * .3}" r="{h * .14}" fill="#ffe08a"/>'
                + flat(P(f"M0 {h * .7}q{w * .3}-{h * .3} {w * .6}-{h * .05}t{w * .4}-{h * .1}V{h}H0z"), "#a8d68a", line=False)
                + flat(P(f"M0 {h * .85}q{w * .4}-{h * .2} {w}0V{h}H0z"), "#7fbf6c", line=False))
    return (flat(R(0, 0, w, h), "#fbe3c0", line=False)
            + flat(P(f"M{w * .38} {h * .55}h{w * .24}l-{w * .04} {h * .35}h-{w * .16}z"), SKY2, line=False)
            + "".join(f'<circle cx="{w * x}" cy="{h * y}" r="{h * .08}" fill="{c}"/>' for x, y, c in
                      ((.4, .35, CORAL), (.55, .3, GOLD), (.5, .45, LILAC), (.62, .42, CORAL2))))


def easel():
    cw, ch = 220, 190
    return (shadow(130, 466, 110, 7)
            + line("M130 20L40 460M130 20l90 440M130 60v410", 10) + line("M130 20L40 460M130 20l90 440M130 60v410", 5, WOOD)
            + f'<g transform="translate(20 40)">' + clip(f"M0 0h{cw}v{ch}H0z", canvas_picture(cw, ch, "hills")) + "</g>"
            + part(R(20, 40, cw, ch, 2), "none", sh="", k=0, sw=4)
            + part(R(10, 240, 240, 18, 5), WOOD2, hl=hl("M24 246h60")))


def easel_small():
    cw, ch = 150, 130
    return (shadow(90, 344, 80, 6)
            + line("M90 10L24 340M90 10l66 330", 9) + line("M90 10L24 340M90 10l66 330", 4, WOOD)
            + f'<g transform="translate(15 30)">' + clip(f"M0 0h{cw}v{ch}H0z", canvas_picture(cw, ch, "vase")) + "</g>"
            + part(R(15, 30, cw, ch, 2), "none", sh="", k=0, sw=4) + part(R(8, 170, 164, 14, 5), WOOD2))


def still_life_table():
    """A round side table under a cloth, for the fruit the painter paints."""
    hem = "M12 34q0 60 10 110 20 10 28 0 22 12 36 0 22 12 34 0 22 12 36 0 22 12 34 0 20 10 28 0 10-50 10-110z"
    return (shadow(120, 292, 100, 7)
            + line("M70 140l-14 146M170 140l14 146", 10) + line("M70 140l-14 146M170 140l14 146", 5, WOOD2)
            + part(P(hem), CORAL2, sh="#e28474", hl=hl("M28 50l-2 60"))
            + line("M40 60v80M80 64v84M120 66v84M160 64v84M200 60v80", 2.5, "#e28474")
            + part(E(120, 32, 110, 22), "#f7b3a6", sh="#e28474", k=3))


def art_shelves():
    jars = [(40, CORAL), (96, GOLD), (152, SKY), (208, LEAF), (264, LILAC)]
    out = shadow(170, 696, 160, 8) + part(R(6, 6, 328, 686, 10), WOOD2)
    out += part(R(22, 22, 296, 654, 4), "#fbe3c0", sh=None, k=0, sw=2.5)
    for i, y in enumerate((180, 350, 520, 676)):
        out += part(R(14, y, 312, 16, 5), WOOD, k=3)
        if i == 0:
            out += "".join(part(P(f"M{x - 20} {y}v-50q0-8 8-8h24q8 0 8 8v50z"), c, k=3) + part(R(x - 22, y - 66, 44, 12, 4), CREAM, k=0, sw=2.5) for x, c in jars)
        elif i == 1:
            out += "".join(part(R(30 + j * 34, y - 100 + (j % 3) * 10, 28, 100 - (j % 3) * 10, 3), c, k=3, sw=2.5)
                           for j, c in enumerate((CORAL, SKY2, GOLD, LEAF2, LILAC, CORAL2, TEAL, GOLD)))
        elif i == 2:
            out += part(R(40, y - 60, 120, 60, 4), CREAM2, k=3) + line(f"M52 {y - 40}h96M52 {y - 24}h70", 3, "#c9b79a")
            out += "".join(part(C(220 + j * 30, y - 16, 15), c, k=3, sw=2.5) for j, c in enumerate((CORAL, GOLD, SKY)))
    return out


def paper_drawing(kind):
    body = part(R(4, 4, 112, 92, 2), CREAM, sh=PALE, k=3)
    if kind == 0:
        body += line("M20 70l20-30 20 20 16-24 24 34", 4, LEAF2) + f'<circle cx="86" cy="28" r="10" fill="{GOLD}" stroke="none"/>'
    elif kind == 1:
        body += f'<circle cx="60" cy="50" r="26" fill="none" stroke="{CORAL}" stroke-width="5"/>' + line("M48 46v0M72 46v0M48 60q12 10 24 0", 5, CORAL)
    else:
        body += line("M18 70h84M30 70V40l30-20 30 20v30", 5, SKY2)
    return body


def studio():
    splats = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * .45}" fill="{c}" stroke="none" fill-opacity=".85"/>'
                     for x, y, r, c in [(200, 1330, 26, SKY), (420, 1500, 18, CORAL), (760, 1400, 30, GOLD), (980, 1560, 22, LILAC),
                                         (600, 1620, 16, LEAF), (1120, 1320, 20, CORAL2), (320, 1640, 24, GOLD)])
    line_y = 540
    drawings = "".join(f'<g transform="translate({x} {line_y + 20 + (i % 2) * 16}) rotate({(-4, 5, -3, 4)[i]} 60 50)">{paper_drawing(i % 3)}</g>'
                       + part(R(x + 52, line_y + 12 + (i % 2) * 16, 16, 22, 3), GOLD, k=0, sw=2)
                       for i, x in enumerate((590, 740, 890)))
    return (tile("wall_dots", 0, 0, 1280, 1200) + tile("floor_boards", 0, 1200, 1280, 520) + splats + baseboard(1190, 1280, CREAM2)
            + part(P("M760 60h460v360H700z"), "#bfe3f2", sh=None, k=0) + line("M760 60h460v360H700zM990 60v360M730 240h490", 12, WOOD2)
            + line("M760 60h460v360H700z", 3)
            + line(f"M560 {line_y}Q800 {line_y + 40} 1040 {line_y}", 3) + drawings
            + inst("art_shelves", 1060, 480, 1.0)
            + inst("easel", 290, 440, 1.0)
            + inst("still_life_table", 560, 740, 1.0)
            + inst("easel_small", 40, 620, 1.0)
            + inst("kitchen_table", 230, 1000, 1.0, sx=1.75)
            + inst("objects/stool", 1060, 1180, 1.5) + inst("crate_wood", 20, 1060, 1.0))


for name, w, h, fn in [("easel", 260, 472, easel), ("easel_small", 180, 350, easel_small), ("still_life_table", 240, 298, still_life_table),
                       ("art_shelves", 340, 702, art_shelves)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/studio", 1280, 1720, studio())
