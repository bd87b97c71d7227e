"""The music room and the greenhouse: their furniture, their backdrops and the new things hidden in them."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import obj_things  # noqa: F401  (their things stand in these rooms)
import obj_food  # noqa: F401
import scenery_places  # noqa: F401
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
