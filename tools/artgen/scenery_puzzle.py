"""Props and whole places of the puzzle levels: things that open, light up, fill or move when touched,
drawn in two states where a level switches between them, and the backdrops the levels stand on."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
from scenery_places import DARK, baseboard, pot, leafy

GLASS = "#a8dcf0"
FLAME, FLAME2 = "#ffb347", "#ffe08a"
MILK = "#fffdf6"
TOAST, TOAST2 = "#e7b36e", "#c98b4a"


# ---------------------------------------------------------------- kitchen
def wall_cupboard_frame():
    return shadow(130, 204, 118, 6) + part(R(6, 6, 248, 190, 12), "#84c5b9", sh="#5f9f94")


add(S + "wall_cupboard", 260, 210,
    wall_cupboard_frame()
    + part(R(20, 20, 106, 162, 8), TEAL, hl=hl("M32 36v50")) + part(R(134, 20, 106, 162, 8), TEAL, hl=hl("M146 36v50"))
    + part(R(38, 40, 70, 122, 6), "#84c5b9", sh=None, k=0, sw=2.5) + part(R(152, 40, 70, 122, 6), "#84c5b9", sh=None, k=0, sw=2.5)
    + part(C(114, 104, 6), GOLD, k=0) + part(C(146, 104, 6), GOLD, k=0))

# The open cupboard is drawn wider than the closed one: its doors swing out on either side.
add(S + "wall_cupboard_open", 420, 210,
    shadow(210, 204, 118, 6) + part(R(86, 6, 248, 190, 12), "#84c5b9", sh="#5f9f94")
    + part(R(100, 20, 220, 162, 6), DARK, sh=None, k=0)
    + part(R(100, 96, 220, 10, 2), WOOD, k=0, sw=2.5)
    + part(P("M86 14L10 30v150l76 16z"), TEAL, k=3) + part(P("M74 40L24 48v104l50 10z"), "#84c5b9", sh=None, k=0, sw=2.5)
    + part(C(22, 104, 5), GOLD, k=0)
    + part(P("M334 14l76 16v150l-76 16z"), TEAL, k=3) + part(P("M346 40l50 8v104l-50 10z"), "#84c5b9", sh=None, k=0, sw=2.5)
    + part(C(398, 104, 5), GOLD, k=0))

add(S + "fridge_open", 360, 420,
    shadow(130, 414, 110, 8)
    + part(R(6, 6, 208, 404, 18), CREAM, sh=PALE)
    + part(R(20, 20, 180, 120, 10), "#dff0f2", sh=None, k=0, sw=2.5)
    + part(R(20, 162, 180, 234, 10), "#dff0f2", sh=None, k=0, sw=2.5)
    + line("M24 250h172M24 330h172", 5, STEEL) + line("M24 250h172M24 330h172", 2.5)
    + line("M6 150h208", 4)
    # the door, swung open to the right, with bottles in its pockets
    + part(P("M214 160l130-24v270l-130 -4z"), CREAM, sh=PALE, hl=hl("M232 180v80"))
    + part(P("M230 200l98-14v30l-98 12z"), "#dff0f2", sh=None, k=0, sw=2.5)
    + part(P("M230 310l98-12v30l-98 10z"), "#dff0f2", sh=None, k=0, sw=2.5)
    + part(R(246, 168, 16, 36, 5), CORAL2, k=0, sw=2.5) + part(R(274, 166, 16, 34, 5), LEAF, k=0, sw=2.5)
    + part(R(246, 276, 20, 38, 6), GOLD, k=0, sw=2.5)
    + part(P("M214 14l130 6v110l-130 10z"), CREAM, sh=PALE) + part(R(318, 50, 10, 50, 5), STEEL, k=0, sw=2.5))

add(S + "toaster", 200, 150,
    shadow(100, 144, 90, 6)
    + part(R(20, 30, 160, 108, 30), CORAL, hl=hl("M36 52q4-10 16-14"))
    + part(R(54, 22, 36, 14, 5), "#7a5340", sh=None, k=0, sw=2.5) + part(R(110, 22, 36, 14, 5), "#7a5340", sh=None, k=0, sw=2.5)
    + part(R(174, 56, 20, 34, 6), STEEL, k=0, sw=2.5) + line("M184 70v46", 3)
    + part(C(100, 96, 12), CREAM, k=0, sw=2.5) + line("M100 96l6-6", 2.5)
    + part(R(30, 134, 22, 10, 4), "#7a5340", sh=None, k=0, sw=2.5) + part(R(148, 134, 22, 10, 4), "#7a5340", sh=None, k=0, sw=2.5))

# The warm glow of the slots; a level fades it in while the bread toasts.
add(S + "toaster_glow", 130, 50,
    f'<ellipse cx="40" cy="30" rx="30" ry="18" fill="{FLAME}" fill-opacity=".55" stroke="none"/>'
    f'<ellipse cx="92" cy="30" rx="30" ry="18" fill="{FLAME}" fill-opacity=".55" stroke="none"/>'
    f'<ellipse cx="40" cy="32" rx="16" ry="8" fill="{FLAME2}" stroke="none"/>'
    f'<ellipse cx="92" cy="32" rx="16" ry="8" fill="{FLAME2}" stroke="none"/>')

add(S + "stove_knob", 44, 44,
    part(C(22, 22, 18), CREAM, sh=PALE) + part(R(18, 6, 8, 20, 4), CORAL, k=0, sw=2.5))

add(S + "flame", 140, 40,
    "".join(part(P(f"M{x} 36q-14-4-10-18 4-10 10-16 0 10 8 14 6-6 8 4 4 14-8 16z"), FLAME, sh=None, k=0, sw=2.5)
            + part(P(f"M{x} 34q-6-2-4-8 4-4 4-8 4 6 4 8-2 6-4 8z"), FLAME2, sh=None, k=0, sw=2)
            for x in (22, 54, 86, 118)))

add(S + "egg_raw", 84, 60,
    f'<path d="M14 26c4-20 30-22 40-14 12-10 30 0 26 16 4 14-6 24-22 24-10 8-32 6-38-6C8 42 10 32 14 26z" fill="#f4fbff" '
    f'fill-opacity=".7" stroke="{L}" stroke-width="2.5" stroke-dasharray="1 0"/>'
    + part(C(42, 30, 12), "#ffb830", sh="#f09a20", k=3, sw=2.5) + hl("M35 25q2-5 7-6", 3, 1))

add(S + "pet_bowl", 130, 52,
    shadow(65, 46, 58, 6)
    + part(P("M6 16h118l-12 30H18z"), CORAL, hl=hl("M22 26h30"))
    + part(E(65, 16, 59, 9), "#c2584b", sh=None, k=0))
add(S + "pet_bowl_milk", 130, 52,
    shadow(65, 46, 58, 6)
    + part(P("M6 16h118l-12 30H18z"), CORAL, hl=hl("M22 26h30"))
    + part(E(65, 16, 59, 9), "#c2584b", sh=None, k=0)
    + part(E(65, 16, 48, 6), MILK, sh=None, k=0, sw=2.5))

add("objects/toast", 84, 84,
    part(P("M10 40C2 24 10 6 30 6q12 0 12 6 0-6 12-6c20 0 28 18 20 34v32q0 10-10 10H20q-10 0-10-10z"), TOAST2, sh="#a86c36",
         k=4)
    + part(P("M18 40C12 28 18 16 32 16q8 0 10 6 2-6 10-6c14 0 20 12 14 24v26q0 6-6 6H24q-6 0-6-6z"), TOAST, sh="#d9a05c",
           k=3, hl=hl("M24 32q2-8 10-10"))
    + dot(34, 46, 2, TOAST2) + dot(50, 56, 2, TOAST2) + dot(44, 38, 2, TOAST2))


def kitchen_breakfast():
    """The kitchen seen lower down: the counter at mid height, room on the floor for the cat."""
    return (tile("wall_dots", 0, 0, 1280, 560) + tile("wall_tiles", 0, 560, 1280, 300)
            + tile("floor_boards", 0, 1100, 1280, 620) + baseboard(1092, 1280, CREAM2)
            + inst("window", 560, 90, 1.0) + inst("wall_clock", 990, 150, 0.8)
            + inst("kitchen_counter", 0, 846, 1.0, sx=1.0) + inst("stove", 520, 836, 1.0)
            + inst("kitchen_counter", 750, 846, 1.0, sx=1.02)
            + inst("rug_round", 330, 1170, 1.2))


add(S + "backdrops/kitchen_breakfast", 1280, 1720, kitchen_breakfast())


# ---------------------------------------------------------------- living room
def curtains_closed():
    """Drawn to be hung over scenery/window: the same coral, meeting in the middle."""
    col, col2, fold = CORAL2, "#e4877a", "#d97a6e"
    left = "M30 20h212v390H30z"
    right = "M238 20h212v390H238z"
    return (part(P(left), col, sh=col2, hl=hl("M48 40v120")) + part(P(right), col, sh=col2)
            + line("M80 30v370M130 30v370M190 30v370M290 30v370M350 30v370M400 30v370", 3, fold)
            + part(R(14, 8, 452, 16, 8), WOOD2) + part(C(14, 16, 12), GOLD, k=0) + part(C(466, 16, 12), GOLD, k=0)
            + "".join(part(C(x, 28, 5), CREAM, k=0, sw=2) for x in (40, 80, 120, 160, 200, 280, 320, 360, 400, 440)))


add(S + "curtains_closed", 480, 420, curtains_closed())
add(S + "curtain_cord", 16, 240, line("M8 4V236", 4, "#e4877a") + line("M8 4V236", 1.5))
add(S + "cord_tassel", 40, 70,
    part(C(20, 10, 7), GOLD, k=0, sw=2.5)
    + part(P("M12 16h16l6 44q-14 8-28 0z"), GOLD, sh="#e8a93a", k=3, hl=hl("M16 24v20"))
    + line("M16 60v6M20 60v7M24 60v6", 2.5))


def gift_box(open_=False):
    body = part(R(16, 64, 148, 92, 10), CORAL, hl=hl("M28 78v40"))
    if not open_:
        return (shadow(90, 160, 80, 6) + body + part(R(78, 64, 24, 92, 2), GOLD, sh="#e8a93a", k=3)
                + part(R(8, 40, 164, 32, 10), CORAL2, sh=CORAL) + part(R(78, 40, 24, 32, 2), GOLD, sh="#e8a93a", k=3)
                + part(P("M90 40C70 10 40 14 50 34q6 10 40 6z"), GOLD, sh="#e8a93a", k=3)
                + part(P("M90 40c20-30 50-26 40-6q-6 10-40 6z"), GOLD, sh="#e8a93a", k=3)
                + part(C(90, 40, 8), "#f0b440", k=0, sw=2.5))
    return (shadow(90, 160, 80, 6)
            + part(R(24, 56, 132, 20, 6), DARK, sh=None, k=0) + body
            + part(P("M4 150l20-34 44 10-18 32z"), CORAL2, sh=CORAL, k=3)
            + line("M130 70q20-10 30 10t20 10", 4, GOLD) + line("M40 62q-16-20-4-30", 4, GOLD))


add(S + "gift_box", 180, 168, gift_box())
add(S + "gift_box_open", 180, 168, gift_box(True))
add(S + "cushion", 140, 90,
    part(P("M14 20q56-14 112 0 12 26 0 52-56 14-112 0-12-26 0-52z"), GOLD, sh="#e8a93a", hl=hl("M26 30q20-6 40-6"))
    + line("M40 45h60", 3, "#e8a93a") + dot(70, 45, 5, CORAL))
add(S + "toy_box_closed", 300, 220,
    shadow(150, 212, 140, 7)
    + part(P("M12 92h276v104q0 12-12 12H24q-12 0-12-12z"), CORAL, sh="#d65a4c", hl=hl("M24 110v40"))
    + part(P("M6 70q0-14 14-14h260q14 0 14 14v28H6z"), "#e36a5a", sh="#d65a4c", k=4)
    + part(R(6, 92, 288, 18, 6), GOLD, sh="#e8a93a", k=3)
    + part(R(136, 82, 28, 22, 6), GOLD, sh="#e8a93a", k=3)
    + "".join(part(R(x, 128, 52, 52, 8), c, k=3) for x, c in ((40, SKY), (124, LEAF), (208, LILAC)))
    + flat(P("M66 140l4 9 10 1-7 7 2 10-9-5-9 5 2-10-7-7 10-1z"), GOLD, sw=2.5)
    + part(C(150, 154, 12), CORAL2, k=0, sw=2.5) + flat(P("M234 142l10 24h-20z"), CORAL2, sw=2.5))
add(S + "music_notes", 90, 80,
    part(P("M22 60a10 8 0 1 1-2-6V14l30-8v44a10 8 0 1 1-2-6V20l-26 7z"), LILAC, k=0, sw=2.5)
    + part(P("M66 72a8 6 0 1 1-2-5V40l16 6-2 6-12-4z"), SKY, k=0, sw=2.5))


def living_room_afternoon():
    return (tile("wall_stripes", 0, 0, 1280, 1040) + tile("floor_boards", 0, 1040, 1280, 680) + baseboard(1030, 1280)
            + inst("window", 470, 420, 1.0) + inst("wall_clock", 880, 300, 0.85)
            + inst("wall_shelf", 840, 720, 0.7)
            + inst("floor_lamp", 290, 730, 1.0)
            + inst("sofa", 460, 850, 1.0)
            + inst("rug_round", 290, 1220, 1.35)
            + inst("kitchen_table", 464, 1120, 0.8))


add(S + "backdrops/living_room_afternoon", 1280, 1720, living_room_afternoon())
