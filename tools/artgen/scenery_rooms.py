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
