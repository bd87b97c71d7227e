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


# ---------------------------------------------------------------- classroom
DUST = "#d9cbb4"
add(S + "dust", 110, 124,
    f'<g stroke="none" fill="{DUST}">'
    '<path d="M8 20q10-14 30-10 20-10 40 0 24-4 26 18 8 20 0 40 8 24-4 44-10 16-34 8-20 10-44 2-20 4-22-20-8-22 0-40-6-20 4-32z" fill-opacity=".92"/>'
    '</g>'
    + f'<g stroke="none" fill="#c7b79c">'
    + "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in
              [(30, 30, 5), (70, 24, 4), (52, 60, 6), (86, 70, 4), (26, 86, 5), (64, 98, 4), (40, 44, 3), (80, 44, 3)])
    + "</g>"
    + line("M20 40q20-6 30 4M60 80q14-6 26 2M30 104q12-4 20 2", 3, "#c7b79c"))

add(S + "locker", 200, 380,
    shadow(100, 374, 92, 7)
    + part(R(8, 8, 184, 362, 10), SKY2, sh="#3f77a8", hl=hl("M22 24v80"))
    + part(R(22, 22, 156, 334, 6), SKY, sh=None, k=0, sw=2.5)
    + "".join(line(f"M50 {y}h100", 4, SKY2) for y in (48, 62, 76))
    + part(R(150, 170, 14, 50, 6), STEEL, k=0, sw=2.5))
add(S + "locker_open", 320, 380,
    shadow(100, 374, 92, 7)
    + part(R(8, 8, 184, 362, 10), SKY2, sh="#3f77a8")
    + part(R(22, 22, 156, 334, 6), DARK, sh=None, k=0)
    + part(R(22, 110, 156, 10, 2), STEEL, k=0, sw=2.5) + line("M40 60h120", 4, STEEL)
    + part(P("M192 14l118 26v310l-118 24z"), SKY, sh=SKY2, k=4, hl=hl("M206 40v80"))
    + "".join(line(f"M220 {y}l70 12", 4, SKY2) for y in (64, 78, 92)))
add(S + "lock_star", 60, 76,
    part(R(6, 6, 48, 64, 10), GOLD, sh="#e8a93a", hl=hl("M14 16v16"))
    + flat(P("M30 20l5 10 11 1-8 8 2 11-10-6-10 6 2-11-8-8 11-1z"), "#7a5340", sw=2))
add(S + "key_hook", 240, 40,
    part(R(6, 6, 228, 22, 8), WOOD2) + "".join(part(P(f"M{x} 26v8q0 6 6 6"), STEEL, k=0, sw=3) for x in (50, 116, 182)))

add(S + "teacher_desk", 380, 220,
    shadow(190, 212, 176, 8)
    + part(R(20, 40, 340, 170, 8), WOOD2)
    + part(R(40, 60, 300, 70, 6), WOOD, sh=None, k=0, sw=2.5) + part(R(40, 140, 300, 60, 6), WOOD, sh=None, k=0, sw=2.5)
    + part(R(170, 160, 40, 12, 5), GOLD, k=0, sw=2.5)
    + part(R(4, 20, 372, 28, 8), WOOD, hl=hl("M24 28h120")))
# The drawer pulled out, seen from above the desk top.
add(S + "teacher_desk_open", 380, 260,
    shadow(190, 252, 176, 8)
    + part(R(20, 40, 340, 170, 8), WOOD2)
    + part(R(40, 140, 300, 60, 6), WOOD, sh=None, k=0, sw=2.5) + part(R(170, 160, 40, 12, 5), GOLD, k=0, sw=2.5)
    + part(R(4, 20, 372, 28, 8), WOOD, hl=hl("M24 28h120"))
    + part(P("M28 60h324l-8 56H36z"), DARK, sh=None, k=0)
    + part(R(30, 112, 320, 60, 6), WOOD, sh=WOOD2, k=4) + part(R(170, 132, 40, 12, 5), GOLD, k=0, sw=2.5))
add(S + "dial", 90, 90,
    part(C(45, 45, 40), STEEL, sh="#94b3b8", hl=hl_arc(45, 45, 32, 200, 240))
    + "".join(line(f"M{45 + 30 * __import__('math').cos(a * 0.5236):.1f} {45 + 30 * __import__('math').sin(a * 0.5236):.1f}"
                   f"L{45 + 36 * __import__('math').cos(a * 0.5236):.1f} {45 + 36 * __import__('math').sin(a * 0.5236):.1f}", 2.5)
              for a in range(12))
    + part(C(45, 45, 18), CREAM, k=0, sw=2.5)
    + flat(P("M45 6l8 16H37z"), CORAL, sw=2.5))
add(S + "dial_mark", 40, 40, flat(P("M20 4l5 10 11 1-8 8 2 11-10-6-10 6 2-11-8-8 11-1z"), GOLD, sw=2.5))
add(S + "pencil_sharpener", 110, 90,
    shadow(55, 84, 48, 5)
    + part(R(8, 20, 94, 62, 12), CORAL, hl=hl("M18 30v20"))
    + part(C(55, 50, 14), "#7a5340", sh=None, k=0) + part(C(55, 50, 6), STEEL, k=0, sw=2)
    + part(R(36, 6, 38, 18, 6), CREAM2, sh=PALE, k=3))


def classroom_after_school():
    return (tile("wall_stripes", 0, 0, 1280, 700) + tile("wall_tiles", 0, 700, 1280, 360)
            + part(R(0, 690, 1280, 22, 0), WOOD2, k=4) + tile("floor_tiles", 0, 1060, 1280, 660) + baseboard(1052, 1280, WOOD)
            + inst("blackboard", 370, 110, 1.0) + inst("wall_clock", 160, 200, 0.8)
            + inst("window", 950, 160, 0.75) + inst("wall_map", 40, 560, 0.6))


add(S + "backdrops/classroom_after_school", 1280, 1720, classroom_after_school())


# ---------------------------------------------------------------- market
add(S + "grill", 240, 170,
    shadow(120, 164, 110, 6)
    + part(R(40, 70, 12, 90, 4), STEEL, k=0) + part(R(188, 70, 12, 90, 4), STEEL, k=0)
    + part(P("M10 40h220l-16 40H26z"), "#7a5340", sh=None, k=0)
    + "".join(line(f"M{x} 40v40", 3, "#5b3a29") for x in range(36, 220, 22))
    + part(R(4, 32, 232, 12, 5), STEEL, k=0, sw=2.5))
add(S + "leaf_pile", 220, 110,
    shadow(110, 100, 100, 8)
    + part(P("M10 102q10-50 60-62 40-20 80 0 50 10 62 62z"), "#c58a54", sh="#b9784a", k=4)
    + "".join(part(P(f"M{x} {y}q-18-12-6-26 10 6 12 20 -6 6z"), c, k=0, sw=2.5, tf=f"rotate({r} {x} {y})")
            for x, y, c, r in [(30, 96, "#e8a93a", -20), (60, 84, CORAL, 30), (94, 98, ORANGE, 10), (126, 80, "#e8a93a", -40),
                               (156, 96, CORAL, 20), (188, 90, ORANGE, -10), (48, 64, ORANGE, 50), (84, 58, "#e8a93a", -30),
                               (118, 54, CORAL, 10), (150, 62, "#e8a93a", 40), (104, 36, ORANGE, -10), (70, 40, CORAL, 25),
                               (138, 34, "#e8a93a", 60), (176, 66, CORAL, -30), (24, 74, "#e8a93a", 70)])
    )
add(S + "broom", 70, 280,
    part(R(30, 4, 10, 190, 4), WOOD2, k=2)
    + part(P("M14 190h42l10 84H4z"), GOLD, sh="#e8a93a", k=4)
    + line("M16 210h38M22 236l-4 36M35 236v36M48 236l4 36", 2.5) + part(R(16, 186, 38, 14, 4), CORAL, k=0, sw=2.5))
add(S + "fish_tank", 280, 210,
    shadow(140, 204, 130, 6)
    + f'<rect x="10" y="20" width="260" height="176" rx="12" fill="#c9eaf5" fill-opacity=".55" stroke="none"/>'
    + f'<path d="M12 60q30-8 64 0t64 0 64 0 64 0v124q0 12-12 12H24q-12 0-12-12z" fill="{SKY}" fill-opacity=".55" stroke="none"/>'
    + part(P("M40 196q4-30-6-50 14 20 16 50zM230 196q-2-40 10-60-4 30 0 60z"), LEAF2, k=0, sw=2.5)
    + part(P("M120 196q-10-10 0-20h40q10 10 0 20z"), "#c9b79a", k=0, sw=2.5)
    + f'<rect x="10" y="20" width="260" height="176" rx="12" fill="none"/>'
    + hl("M24 40v60", 4) + part(R(4, 12, 272, 14, 6), TEAL, k=0, sw=2.5))
add(S + "gumball_machine", 150, 280,
    shadow(75, 274, 60, 6)
    + part(P("M40 170h70l14 100H26z"), CORAL, hl=hl("M46 184v40"))
    + part(R(58, 200, 34, 24, 6), "#7a5340", sh=None, k=0) + part(C(75, 246, 9), GOLD, k=0, sw=2.5)
    + f'<circle cx="75" cy="94" r="66" fill="#eaf6fb" fill-opacity=".6" stroke="none"/>'
    + "".join(part(C(x, y, 11), c, k=0, sw=2) for x, y, c in
              [(44, 120, CORAL), (66, 134, GOLD), (90, 126, SKY), (110, 116, LEAF), (52, 98, LILAC), (78, 108, ORANGE),
               (100, 92, CORAL2), (60, 76, SKY), (86, 70, GOLD), (40, 140, LEAF), (112, 140, LILAC), (74, 148, CORAL)])
    + f'<circle cx="75" cy="94" r="66" fill="none"/>' + hl("M30 70q10-26 36-34", 5)
    + part(R(34, 158, 82, 16, 6), CORAL, sh="#d65a4c", k=3) + part(R(62, 16, 26, 14, 5), CORAL, k=0, sw=2.5))
add(S + "price_tag", 70, 50,
    part(P("M4 10h48l14 15-14 15H4z"), CREAM, sh=PALE, k=3) + part(C(14, 25, 4), L, k=0, sw=1)
    + part(C(34, 25, 9), GOLD, sh="#e8a93a", k=0, sw=2))


def market_morning():
    return (inst("sky", 0, 0, 1.0) + inst("sun", 1020, 60, 0.8) + inst("cloud", 120, 90, 0.8)
            + f'<g transform="translate(0 210) scale(1 1.1)">' + svglib.REG[S + "hills"][2]() + "</g>"
            + tile("wall_bricks", 0, 900, 1280, 60) + tile("cobbles", 0, 960, 1280, 760)
            + inst("house", -160, 330, 1.35) + inst("shop_front", 420, 330, 1.35) + inst("house", 1010, 330, 1.35, True)
            + inst("lamp_post", 330, 600) + inst("mailbox", 1150, 720)
            + inst("flower_pot_row", 500, 830, 0.8) + shop_sign(528, 373))


def shop_sign(x, y):
    """The greengrocer's board above the awning: a row of fruit, so the board is not left blank."""
    fruit = ""
    for i, (colour, shade) in enumerate([(CORAL, "#c2584b"), (ORANGE, "#d98a35"), (GOLD, "#e8a93a"),
                                         (LEAF, LEAF2), (CORAL, "#c2584b")]):
        cx = 46 + i * 92
        fruit += (part(C(cx, 29, 17), colour, sh=shade, k=3, sw=2.5)
                  + part(P(f"M{cx} 13q8-10 16-6q-6 8-16 6z"), LEAF2, k=0, sw=2))
    return f'<g transform="translate({x} {y})">{fruit}</g>'


add(S + "backdrops/market_morning", 1280, 1720, market_morning())


# ---------------------------------------------------------------- harbour at night
add(S + "lighthouse_beam", 700, 180,
    '<path d="M0 70L700 0v180L0 110z" fill="#fff2b3" fill-opacity=".45" stroke="none"/>'
    '<path d="M0 80L700 40v100L0 100z" fill="#fff2b3" fill-opacity=".5" stroke="none"/>'
    '<circle cx="30" cy="90" r="36" fill="#fff2b3" fill-opacity=".8" stroke="none"/>')
add(S + "switch_box", 90, 130,
    shadow(45, 124, 36, 5)
    + part(R(10, 20, 70, 100, 10), STEEL, sh="#94b3b8", hl=hl("M18 30v30"))
    + part(R(22, 34, 46, 60, 6), CREAM, sh=PALE, k=0, sw=2.5)
    + part(C(45, 64, 14), CORAL, sh="#c2584b", k=3) + part(R(38, 4, 14, 20, 4), "#7a5340", k=0, sw=2.5))
add(S + "tripod", 120, 100,
    shadow(60, 94, 50, 5) + line("M60 10L20 90M60 10l40 80M60 10v80", 9) + line("M60 10L20 90M60 10l40 80M60 10v80", 4, WOOD)
    + part(C(60, 10, 8), GOLD, k=0, sw=2.5))
# The tube lies along the x axis, its pivot in the middle, so a level can turn it on the tripod.
add(S + "telescope_tube", 170, 60,
    part(R(16, 10, 134, 40, 18), SKY2, sh="#3f77a8", hl=hl("M34 20h60"))
    + part(R(136, 4, 30, 52, 10), GOLD, sh="#e8a93a", k=3)
    + part(R(4, 18, 22, 24, 8), GOLD, sh="#e8a93a", k=3))
add(S + "telescope_view", 300, 300,
    '<circle cx="150" cy="150" r="136" fill="#2f3868" stroke="none"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff2b3" stroke="none"/>' for x, y, r in
              [(70, 90, 4), (110, 50, 3), (200, 70, 5), (230, 140, 3), (60, 190, 3), (180, 220, 4), (120, 240, 3), (250, 200, 3)])
    + '<circle cx="150" cy="150" r="136" fill="none" stroke="#5b3a29" stroke-width="14"/>'
    + '<circle cx="150" cy="150" r="136" fill="none" stroke="#e8a93a" stroke-width="8"/>')
add(S + "ship_bell", 110, 200,
    shadow(55, 194, 40, 5)
    + part(R(48, 40, 14, 154, 5), WOOD2, k=2) + part(R(10, 30, 90, 16, 6), WOOD2)
    + part(P("M55 52c20 0 26 16 26 32s6 22 12 28H17c6-6 12-12 12-28s6-32 26-32z"), GOLD, sh="#e8a93a", hl=hl("M38 74q0-10 8-14"))
    + part(C(55, 118, 7), "#e8a93a", k=0, sw=2.5))
# The shake and tilt signs carry the computer's key beside the phone: the space bar, the up arrow.
def keycap(x, y, w, glyph=""):
    return part(R(x, y, w, 30, 7), CREAM, sh=PALE, k=3) + glyph


add(S + "gesture_shake", 120, 132,
    part(R(34, 8, 42, 76, 9), CREAM, sh=PALE, k=3, tf="rotate(-12 55 46)")
    + part(R(40, 18, 30, 52, 4), SKY, sh=None, k=0, sw=2.5, tf="rotate(-12 55 46)")
    + line("M16 30q-8 16 0 32M8 22q-12 24 0 48M94 30q8 16 0 32M102 22q12 24 0 48", 4, CORAL)
    + keycap(8, 96, 104, line("M24 116h72", 4, PALE)))
add(S + "gesture_tilt_back", 150, 120,
    part(P("M30 100l22-80h30l-22 80z"), CREAM, sh=PALE, k=3)
    + part(P("M36 92l18-64h18l-18 64z"), SKY, sh=None, k=0, sw=2.5)
    + line("M78 98q28-20 24-60", 4, CORAL) + flat(P("M94 34l10-12 8 14z"), CORAL, sw=3)
    + keycap(108, 84, 34, flat(P("M125 89l8 10h-5v10h-6v-10h-5z"), L, line=False)))


def cat_sleeping():
    return (shadow(110, 110, 96, 7)
            + part(P("M20 96c-4-40 30-66 80-66 56 0 100 22 100 56 0 14-8 22-24 22H34c-10 0-14-4-14-12z"), ORANGE,
                   sh="#e08f3c", hl=hl("M60 46q20-10 40-10"))
            + line("M70 44q4 10 0 20M100 38q4 12 0 24M130 42q4 10 0 20", 5, "#d67f2e")
            + part(P("M24 90c-6-24 8-44 32-44 12 0 20 4 26 12l4-20 12 24c8 10 6 28-10 34H34c-6 0-10-2-10-6z"), ORANGE,
                   sh="#e08f3c")
            + part(P("M40 58l-8-18 18 10z"), ORANGE, k=0, sw=2.5)
            + line("M40 82q6 5 12 0M62 82q6 5 12 0", 3)
            + part(P("M170 96q34-2 30-24"), "none", k=0, sw=12) + line("M170 96q34-2 30-24", 7, ORANGE))


add("characters/cat_sleeping", 220, 120, cat_sleeping())


def harbour_night():
    day = (f'<g transform="translate(0 560) scale(1 1.2)">' + svglib.REG[S + "sea"][2]() + "</g>"
           + tile("sand", 0, 900, 1280, 820)
           + inst("pier", -180, 960, 1.6) + inst("lamp_post", 560, 760, 1.0) + inst("palm_tree", 1040, 760, 0.9)
           + inst("rock", 980, 1380, 1.2))
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff2b3" stroke="none"/>' for x, y, r in
                    [(120, 90, 4), (380, 220, 3), (640, 70, 5), (900, 260, 3), (1160, 120, 4), (260, 420, 3), (820, 380, 3),
                     (520, 300, 3), (1040, 460, 3)])
    glow = '<circle cx="610" cy="780" r="110" fill="#ffe08a" fill-opacity=".18" stroke="none"/>'
    return ('<linearGradient id="nightg" x2="0" y2="1"><stop stop-color="#2b3466"/><stop offset="1" stop-color="#6f6aa8"/></linearGradient>'
            '<rect width="1280" height="760" fill="url(#nightg)" stroke="none"/>'
            + stars + '<circle cx="1080" cy="190" r="60" fill="#fff2b3" stroke="none"/><circle cx="1106" cy="170" r="52" fill="#2f3868" stroke="none"/>'
            + night(day) + glow)


from scenery_places import night  # noqa: E402
add(S + "backdrops/harbour_night", 1280, 1720, harbour_night())


# ---------------------------------------------------------------- level list pictures
# A puzzle level's cell in the list shows a wide band of its picture: the backdrop and the things the
# player meets, drawn where the level places them (world x, y; 100 px a unit, the origin in the middle).
def put(name, x, y, s=1.0, flip=False):
    w, h = svglib.REG[S + name][:2] if (S + name) in svglib.REG else svglib.REG[name][:2]
    return inst(name, 640 + 100 * x - w * s / 2, 860 - 100 * y - h * s / 2, s, flip)


def thumb(backdrop, top, things):
    """A 640x286 picture of the band of `backdrop` from `top` (px) down, at half size."""
    return f'<g transform="scale(0.5) translate(0 {-top})">{backdrop}{things}</g>'


from scenery import garden  # noqa: E402
add("levels/garden_thumb", 640, 286, thumb(garden(), 560,
    put("tree_round", -1.7, 2.3, 0.9) + put("garden_shed", 1.7, 2.2, 0.62) + put("objects/hat_straw", 0.2, 0.3, 1.3)
    + put("flower_bed", -0.7, -1.2) + put("objects/leaf_green", -0.7, -0.75, 0.6)
    + put("characters/grandma_happy", 2.3, -1.3, 0.75)))
add("levels/kitchen_thumb", 640, 286, thumb(kitchen_breakfast(), 720,
    put("toaster", -2.1, 0.78, 0.9) + put("objects/frying_pan", 0.05, 0.33, 1.2) + put("objects/fried_egg", -0.3, 0.52, 0.8)
    + put("fridge", 2.45, -0.82, 0.75) + put("pet_bowl_milk", -2.0, -3.25) + put("characters/cat_neutral", -0.3, -2.75, 0.8)
    + put("characters/grandma_happy", 1.0, -2.35, 0.7)))
add("levels/living_room_thumb", 640, 286, thumb(living_room_afternoon(), 600,
    put("curtains_closed", 0, 2.75, 0.75) + put("objects/radio", 2.6, 1.78) + put("cushion", 2.0, -0.85, 0.95)
    + put("gift_box", 0.3, -1.95, 0.8) + put("characters/child_happy", -2.35, -0.85, 0.65)
    + put("characters/dog_neutral", 2.5, -3.15, 0.6)))
add("levels/classroom_thumb", 640, 286, thumb(classroom_after_school(), 600,
    put("key_hook", 0.5, 2.05) + put("locker", 2.55, -0.48, 0.8) + put("lock_star", 2.08, -0.35, 0.8)
    + put("teacher_desk", -1.4, -2.55, 0.9) + put("dial", -0.6, -2.42) + put("pencil_sharpener", -2.45, -1.3)
    + put("objects/globe", -0.25, -1.08, 0.9) + put("characters/child_neutral", 0.55, -2.2, 0.62)))
add("levels/market_thumb", 640, 286, thumb(market_morning(), 700,
    put("gumball_machine", -1.95, 0.25, 0.75) + put("characters/shopkeeper_happy", 2.3, -0.25, 0.6)
    + put("shop_counter", 1.65, -1.6, 0.65) + put("grill", -1.7, -2.2, 0.8) + put("flame", -1.7, -1.92, 0.95)
    + put("characters/dog_happy", -0.25, -1.35, 0.5) + put("leaf_pile", 0.05, -3.3) + put("fish_tank", 2.35, -3.2, 0.7)))
add("levels/harbour_thumb", 640, 286, thumb(harbour_night(), 580,
    put("lighthouse", 2.45, 2.1, 0.75) + put("lighthouse_beam", -0.11, 3.21, 0.8) + put("boat_moored", 0.85, 0.35, 0.55)
    + put("tripod", -2.3, -1.75, 0.8) + put("telescope_tube", -2.3, -1.4, 0.8) + put("ship_bell", 0.8, -1.45, 0.7)
    + put("characters/grandma_neutral", -0.95, -2.6, 0.6) + put("characters/cat_sleeping", 1.75, -2.05, 0.7)))
