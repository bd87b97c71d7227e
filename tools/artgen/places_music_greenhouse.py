"""The music room and the greenhouse: their furniture, their backdrops and the new things hidden in them."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import obj_things  # noqa: F401  (their things stand in these rooms)
import obj_food  # noqa: F401
import scenery_places  # noqa: F401
import scenery_rooms  # noqa: F401
from scenery_places import clip, baseboard, leafy, pot, TERRA, TERRA2

D = "objects/"
DARKWOOD = "#7a5340"
KEY_DARK = "#6b4d3d"
GLASS = "#cfeaf2"
FRAME = "#f4ead6"


# ---------------------------------------------------------------- things for the music room
add(D + "metronome", 70, 100,
    part(P("M20 6h30l16 88H4z"), WOOD2, sh="#9c6139", hl=hl("M22 14l-6 40"))
    + part(P("M24 22h22l8 50H16z"), CREAM, sh=PALE, k=3, sw=2.5)
    + line("M26 32h4M27 42h4M28 52h4M29 62h4", 2, "#c9b79a")
    + line("M35 76L48 26", 3.5) + part(R(42, 34, 12, 10, 2), GOLD, k=0, sw=2, tf="rotate(15 48 39)")
    + part(R(4, 84, 62, 12, 3), DARKWOOD, k=0))
add(D + "tambourine", 96, 96,
    part(C(48, 48, 42), CORAL, sh="#d65a4c")
    + part(C(48, 48, 32), "#fbe3c0", sh="#efcfa0", k=3, hl=hl_arc(48, 48, 25, 200, 250))
    + "".join(part(E(48 + 37 * c, 48 + 37 * s, 7, 4), GOLD, sh="#e8a93a", k=0, sw=2,
                   tf=f"rotate({a} {48 + 37 * c:.1f} {48 + 37 * s:.1f})")
              for a, c, s in [(0, 1, 0), (90, 0, 1), (180, -1, 0), (270, 0, -1),
                              (45, .707, .707), (135, -.707, .707), (225, -.707, -.707), (315, .707, -.707)]))
add(D + "recorder", 34, 150,
    part(P("M10 20h14l2 110q2 14-9 14T8 130z"), CREAM, sh=PALE, hl=hl("M13 30v60"))
    + part(P("M8 4h18v18H8z"), "#d7b27c", sh="#b9904f", k=3)
    + line("M10 24h14", 3, "#b9904f")
    + "".join(dot(17, y, 3.2) for y in (46, 60, 72, 84, 96, 108)) + part(R(12, 8, 10, 5, 2), KEY_DARK, k=0, sw=2))
add(D + "triangle", 90, 96,
    line("M45 4v10", 2.5) + line("M45 14L80 84H10L41 22", 9) + line("M45 14L80 84H10L41 22", 5, STEEL)
    + hl("M40 28L22 66", 2) + line("M58 92l24-30", 4, DARKWOOD))
add(D + "harmonica", 110, 42,
    part(R(4, 6, 102, 30, 6), STEEL, sh="#9fbcc0", hl=hl("M12 12h60"))
    + part(R(10, 17, 90, 10, 2), "#4f8fc7", sh=None, k=0, sw=2)
    + line("".join(f"M{16 + i * 11} 17v10" for i in range(8)), 2))
add(D + "violin", 80, 200,
    part(R(34, 4, 12, 20, 4), DARKWOOD, k=0) + line("M32 10h-6M32 18h-6M48 10h6M48 18h6", 3)
    + part(R(35, 22, 10, 60, 3), KEY_DARK, sh=None, k=0)
    + part(P("M40 74c18 0 24 10 22 24-2 8-8 10-8 16s10 10 12 24c4 26-12 52-26 52s-30-26-26-52c2-14 12-18 12-24s-6-8-8-16c-2-14 4-24 22-24z"),
           "#c9733a", sh="#a85c2c", hl=hl("M22 150q-2-14 4-24"))
    + line("M30 112q-4 6 0 12M50 112q4 6 0 12", 3) + part(R(30, 156, 20, 8, 3), KEY_DARK, k=0, sw=2)
    + line("M37 24v134M43 24v134", 1.2, CREAM))


# ---------------------------------------------------------------- the music room's furniture
add(S + "tiles/wall_music", 160, 160,
    f'<g stroke="none"><rect width="160" height="160" fill="#efe4f6"/><rect width="80" height="160" fill="#e6d8f0"/>'
    f'<circle cx="36" cy="52" r="6" fill="#cbb4e4"/><rect x="40" y="24" width="3" height="28" fill="#cbb4e4"/>'
    f'<circle cx="116" cy="132" r="6" fill="#f3c3b6"/><rect x="120" y="104" width="3" height="28" fill="#f3c3b6"/></g>')


def piano():
    """An upright piano seen from the front, its lid shut, the keys showing under a ledge."""
    keys = "".join(part(R(56 + i * 34, 330, 32, 74, 3), CREAM, sh=PALE, k=2, sw=2.5) for i in range(12))
    blacks = "".join(part(R(80 + i * 34, 330, 18, 44, 2), KEY_DARK, sh=None, k=0, sw=2)
                     for i in range(11) if i % 7 not in (2, 6))
    return (shadow(260, 534, 250, 9)
            + part(R(14, 20, 492, 500, 14), "#8a5a3c", sh="#6f4631", hl=hl("M30 50v200"))
            + part(R(4, 4, 512, 30, 8), "#9c6b49", sh="#7b5038", k=4)
            + part(R(60, 70, 400, 200, 10), "#9c6b49", sh=None, k=0)
            + line("M160 90q40 30 0 160M360 90q-40 30 0 160", 4, "#7b5038")
            + part(R(210, 118, 100, 90, 4), FRAME, sh=PALE, k=3) + line("M222 140h76M222 156h76M222 172h76M222 188h76", 2, "#c9b79a")
            + part(R(40, 300, 440, 32, 6), "#9c6b49", sh="#7b5038", k=4) + keys + blacks
            + part(R(40, 404, 440, 22, 5), "#9c6b49", sh="#7b5038", k=3)
            + part(R(40, 470, 30, 50, 4), "#6f4631", k=0) + part(R(450, 470, 30, 50, 4), "#6f4631", k=0)
            + part(R(220, 490, 22, 12, 4), GOLD, k=0, sw=2) + part(R(278, 490, 22, 12, 4), GOLD, k=0, sw=2))


def piano_bench():
    return (shadow(150, 146, 140, 7) + part(R(20, 50, 16, 94, 4), "#6f4631") + part(R(264, 50, 16, 94, 4), "#6f4631")
            + part(R(4, 10, 292, 46, 10), "#8a5a3c", sh="#6f4631", hl=hl("M16 20h120"))
            + part(R(14, 4, 272, 16, 7), CORAL, sh="#d65a4c", k=3))


def peg_rail():
    """A rail of wooden pegs where the small instruments hang."""
    return (part(R(4, 14, 472, 30, 8), WOOD, sh=WOOD2, hl=hl("M16 22h160"))
            + "".join(part(R(x - 7, 40, 14, 22, 5), WOOD2, k=0, sw=2.5) for x in (60, 190, 330, 440)))


def music_stand():
    return (shadow(100, 512, 80, 7)
            + line("M100 190v300M100 490L30 512M100 490l70 22M100 490v22", 8) + line("M100 190v300M100 490L30 512M100 490l70 22M100 490v22", 4, STEEL)
            + part(P("M14 10h172l-10 170H24z"), STEEL, sh="#9fbcc0", k=4)
            + part(R(8, 170, 184, 16, 5), "#9fbcc0", k=3)
            + part(R(36, 24, 126, 142, 3), CREAM, sh=PALE, k=3)
            + line("M48 48h102M48 56h102M48 64h102M48 98h102M48 106h102M48 114h102", 1.5, "#c9b79a")
            + "".join(dot(x, y, 5) + line(f"M{x + 4} {y}v-18", 2) for x, y in [(62, 62), (84, 56), (108, 66), (70, 112), (128, 104)]))


def instrument_shelf():
    out = shadow(200, 636, 190, 8) + part(R(6, 6, 388, 626, 12), "#b08fd6", sh="#8e6fb8")
    out += part(R(22, 22, 356, 594, 6), "#f2e8f8", sh=None, k=0, sw=2.5)
    for y in (150, 310, 470, 616):
        out += part(R(14, y, 372, 16, 5), WOOD, k=3)
    # what stands on it: a row of coloured books, a bass drum lying on the floor shelf
    out += "".join(part(R(160 + j * 30, 210 + (j % 2) * 12, 26, 100 - (j % 2) * 12, 3), c, k=3, sw=2.5)
                   for j, c in enumerate((CORAL, SKY2, GOLD, LEAF2, LILAC, CORAL2, TEAL)))
    out += part(E(260, 540, 90, 70), CORAL, sh="#d65a4c") + part(E(260, 540, 66, 50), CREAM, sh=PALE, k=3)
    return out


def sound_poster():
    return (part(R(4, 4, 192, 142, 6), CREAM, sh=PALE) + part(R(4, 4, 192, 30, 6), LILAC, k=0)
            + line("M24 70h152M24 82h152M24 94h152M24 106h152M24 118h152", 2, "#c9b79a")
            + "".join(dot(x, y, 6, c) + line(f"M{x + 5} {y}v-24", 2.5) for x, y, c in
                      [(50, 112, CORAL), (84, 100, SKY2), (118, 94, LEAF2), (152, 106, GOLD)]))


def music_room_backdrop():
    return (tile("wall_music", 0, 0, 1280, 1160) + tile("floor_boards", 0, 1160, 1280, 560) + baseboard(1150, 1280)
            + inst("window", 920, 120, 0.95)
            + inst("wall_clock", 120, 170, 1.0)
            + inst("sound_poster", 120, 400, 0.85)
            + inst("peg_rail", 330, 430, 1.0)
            + inst("rug_round", 360, 1420, 1.3)
            + inst("instrument_shelf", 830, 540, 1.0)
            + inst("piano", 80, 620, 1.0)
            + inst("piano_bench", 180, 1090, 1.0)
            + inst("music_stand", 640, 700, 1.0)
            + inst("objects/drum", 1000, 1230, 2.4) + inst("objects/guitar", 30, 1180, 2.0)
            + inst("objects/chair", 780, 1330, 1.4, True))


for name, w, h, fn in [("piano", 520, 540, piano), ("piano_bench", 300, 154, piano_bench), ("peg_rail", 480, 64, peg_rail),
                       ("music_stand", 200, 520, music_stand), ("instrument_shelf", 400, 642, instrument_shelf),
                       ("sound_poster", 200, 150, sound_poster)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/music_room", 1280, 1720, music_room_backdrop())


# ---------------------------------------------------------------- things for the greenhouse
add(D + "butterfly", 96, 80,
    line("M46 20q-6-14-14-16M50 20q6-14 14-16", 2.5)
    + part(P("M46 38Q30 0 10 8 0 14 8 36q6 10 38 6z"), LILAC, sh="#8e6fb8", hl=hl("M16 16q8-4 14 2"))
    + part(P("M50 38Q66 0 86 8q10 6 2 28-6 10-38 6z"), LILAC, sh="#8e6fb8")
    + part(P("M46 44q-26 0-30 16 2 14 18 12 10-4 12-28z"), CORAL2, sh="#e28474", k=3)
    + part(P("M50 44q26 0 30 16-2 14-18 12-10-4-12-28z"), CORAL2, sh="#e28474", k=3)
    + dot(24, 24, 5, CREAM) + dot(72, 24, 5, CREAM)
    + part(R(44, 18, 8, 50, 4), "#7a5340", k=0, sw=2.5))
add(D + "ladybug", 70, 62,
    line("M28 12l-6-8M42 12l6-8", 2.5) + part(P("M22 18q13-14 26 0z"), "#6b4d3d", k=0)
    + line("M12 36H4M12 48l-6 6M58 36h8M58 48l6 6", 2.5)
    + part(E(35, 38, 26, 22), RED, sh="#c44a40", hl=hl("M18 30q4-8 12-10"))
    + line("M35 16v44", 2.5) + "".join(dot(x, y, 4.5, "#6b4d3d") for x, y in [(24, 32), (46, 32), (22, 46), (48, 46)]))
add(D + "snail", 96, 70,
    part(P("M6 62q10-16 40-14h36q8 0 8-10V24q0-6 4-8"), "none", sh="", k=0)
    + part(P("M4 64q4-14 30-14h44q10 0 12-12V20h6v22q-2 22-22 22z"), "#e9c79a", sh="#c9a373", k=3)
    + line("M90 20l-4-14M94 22l4-14", 2.5) + dot(86, 6, 3) + dot(98, 8, 3)
    + part(C(44, 34, 26), ORANGE, sh="#de8a35", hl=hl_arc(44, 34, 20, 200, 245))
    + line("M44 34m-6 0a6 6 0 1 1 12 0a12 12 0 0 1-20 8a18 18 0 0 1 18-24", 3, "#c9733a"))
add(D + "spray_bottle", 70, 110,
    part(P("M14 10h36l8 8-6 4H30l-4 14h-8z"), LEAF2, sh="#4c8c4a", k=3)
    + line("M14 14H6", 3) + part(R(18, 34, 20, 10, 3), CREAM, sh=PALE, k=0, sw=2.5)
    + part(P("M18 44h20l10 16v40q0 6-6 6H14q-6 0-6-6V60z"), "#bfe3f2", sh="#9fcde0", hl=hl("M16 62v30"))
    + flat(P("M10 76h36v24q0 4-4 4H14q-4 0-4-4z"), "#8fd0e8", line=False)
    + line("M18 44h20l10 16v40q0 6-6 6H14q-6 0-6-6V60z") + part(R(14, 64, 28, 10, 3), CREAM, k=0, sw=2))


# an unripe look-alike for the red tomato on the vines
add(D + "tomato_green", 70, 62,
    part(P("M35 12c22-4 34 8 32 24-2 18-16 24-32 24S5 54 3 36C1 20 13 8 35 12z"), "#a8d36f", sh="#86b552", hl=hl("M12 28q3-8 10-11"))
    + part(P("M35 16l-14-6 10-1-4-7 8 5 2-6 3 6 8-5-4 7 10 1z"), LEAF2, k=0, sw=2.5))


# ---------------------------------------------------------------- the greenhouse's furniture
add(S + "tiles/floor_terracotta", 120, 120,
    f'<g stroke="none"><rect width="120" height="120" fill="#c9734f"/><rect x="3" y="3" width="54" height="54" rx="4" fill="#e09368"/>'
    f'<rect x="63" y="3" width="54" height="54" rx="4" fill="#d9825b"/><rect x="3" y="63" width="54" height="54" rx="4" fill="#d9825b"/>'
    f'<rect x="63" y="63" width="54" height="54" rx="4" fill="#e09368"/></g>')


def potting_bench():
    """A long bench with slatted top and a low shelf, for pots and trays."""
    return (shadow(560, 318, 550, 10)
            + part(R(30, 30, 24, 280, 5), WOOD2) + part(R(1066, 30, 24, 280, 5), WOOD2) + part(R(548, 30, 24, 280, 5), WOOD2)
            + part(R(20, 210, 1080, 22, 6), WOOD, sh=WOOD2, k=4)
            + part(R(4, 4, 1112, 34, 8), WOOD, sh=WOOD2, hl=hl("M20 14h260"))
            + line("M180 4v34M360 4v34M540 4v34M720 4v34M900 4v34", 3, "#c58a54"))


def flower_trough():
    """The front of a long wooden trough; what grows in it stands behind it."""
    return (part(R(4, 12, 272, 66, 6), "#d9825b", sh="#b8643f", hl=hl("M16 22h90"))
            + part(R(0, 4, 280, 16, 5), "#e09368", sh="#b8643f", k=3)
            + line("M70 24v50M140 24v50M210 24v50", 2.5, "#b8643f"))


def seedling_tray():
    sprouts = "".join(line(f"M{x} 34v-14", 2.5, LEAF2) + part(P(f"M{x} 22q-10-2-12-10 10 0 12 10zM{x} 20q10-4 12-12-10 0-12 12z"), LEAF, k=0, sw=2)
                      for x in range(22, 250, 26))
    return (sprouts + part(R(4, 30, 252, 36, 5), "#6fb3a8", sh="#4f8d84", hl=hl("M14 38h60"))
            + line("M66 30v36M128 30v36M190 30v36", 2.5, "#4f8d84"))


def tomato_plants():
    """A trough of tomato plants tied to canes; the fruit is hung on them in the level."""
    canes = "".join(line(f"M{x} 360V10", 6, WOOD2) for x in (50, 160, 270))
    leaves = "".join(part(P(f"M{x} {y}q-34-6-40-28 30 0 40 28zM{x} {y}q34-10 40-32-30 2-40 32z"), LEAF2, sh="#4c8c4a", k=3, sw=2.5)
                     for x, y in [(50, 70), (52, 150), (48, 240), (160, 40), (162, 120), (158, 210), (160, 290), (270, 80), (272, 170), (268, 260)])
    stems = "".join(line(f"M{x} 350q-8-100 4-200t-4-140", 4, "#5a9d5a") for x in (56, 166, 276))
    return (canes + stems + leaves
            + part(R(4, 330, 312, 70, 6), "#d9825b", sh="#b8643f") + part(R(0, 322, 320, 16, 5), "#e09368", sh="#b8643f", k=3))


def hanging_basket():
    trail = "".join(part(P(f"M{x} {y}q-10 8-4 20 10-6 4-20z"), LEAF, sh=LEAF2, k=2, sw=2) for x, y in
                    [(30, 150), (40, 180), (34, 210), (150, 150), (144, 185), (156, 220), (90, 170), (96, 205)])
    return (line("M90 0L30 120M90 0l60 120M90 0v120", 2.5)
            + leafy(90, 130, 1.1, LEAF2) + trail
            + part(P("M14 120h152q-10 40-76 40T14 120z"), WOOD, sh=WOOD2, hl=hl("M30 130q10 14 30 18")))


def big_pot_shrub():
    return (shadow(140, 396, 110, 9)
            + "".join(part(C(x, y, r), c, sh=shade(c, .18), k=4) for x, y, r, c in
                      [(80, 130, 70, LEAF2), (200, 120, 74, LEAF2), (140, 70, 70, LEAF), (100, 200, 60, LEAF), (190, 200, 62, LEAF)])
            + part(P("M50 250h180l-22 140H72z"), TERRA, sh=TERRA2) + part(R(36, 236, 208, 34, 8), TERRA, sh=TERRA2, k=3))


def greenhouse_backdrop():
    panes = "".join(line(f"M{x} 120V1180", 14, FRAME) for x in (0, 213, 426, 640, 853, 1066, 1280))
    rails = line("M0 560H1280M0 900H1280", 12, FRAME)
    roof = line("M-20 300L640 40l660 260", 18, FRAME) + line("M0 300H1280", 14, FRAME) + line("M320 170V300M960 170V300M640 40V300", 10, FRAME)
    outline = line("M-20 300L640 40l660 260M0 300H1280M0 560H1280M0 900H1280", 3) + "".join(
        line(f"M{x - 7} 300V1180M{x + 7} 300V1180", 2, "#d7c7a8") for x in (213, 426, 640, 853, 1066))
    outside = (inst("sky", 0, 0, 1.0) + inst("sun", 1000, 120, 0.9) + inst("cloud", 160, 330, 0.7)
               + inst("hills", 0, 620, 1.0) + inst("far_trees", 0, 760, 1.0) + tile("grass", 0, 960, 1280, 260))
    glass = f'<rect x="0" y="0" width="1280" height="1180" fill="{GLASS}" fill-opacity=".35" stroke="none"/>'
    shine = "".join(hl(f"M{x} {y}l60-60", 8, .4) for x, y in [(260, 420), (700, 700), (1100, 460), (480, 1060)])
    vine = "".join(part(P(f"M{x} {y}q-22-4-26-20 20 0 26 20zM{x} {y}q22-6 26-22-20 2-26 22z"), LEAF, sh=LEAF2, k=2, sw=2)
                   for x, y in [(380, 640), (372, 700), (384, 760), (376, 820), (388, 880)])
    return (outside + glass + shine + panes + rails + roof + outline
            + part(R(130, 520, 760, 22, 6), WOOD, sh=WOOD2, k=4) + line("M170 542l30 40M850 542l-30 40", 8, WOOD2)
            + line("M380 542q-10 180 8 360", 3, "#5a9d5a") + vine
            + tile("floor_terracotta", 0, 1180, 1280, 540) + flat(R(0, 1174, 1280, 14), "#b8643f", line=False)
            + inst("hanging_basket", 900, 300, 1.0)
            + inst("big_pot_shrub", -60, 900, 1.2) + inst("big_pot_shrub", 1020, 1000, 1.0)
            + inst("potting_bench", 80, 900, 1.0)
            + inst("soil_sack", 1060, 1320, 1.1) + inst("objects/watering_can", 120, 1400, 1.8)
            + inst("planter_box", 380, 1420, 1.6))


for name, w, h, fn in [("potting_bench", 1120, 330, potting_bench), ("flower_trough", 280, 82, flower_trough),
                       ("seedling_tray", 260, 70, seedling_tray), ("tomato_plants", 320, 404, tomato_plants),
                       ("hanging_basket", 180, 240, hanging_basket), ("big_pot_shrub", 280, 406, big_pot_shrub)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/greenhouse", 1280, 1720, greenhouse_backdrop())
