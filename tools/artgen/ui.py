"""The interface kit: 4 px line on controls, each control with a darker lip."""
from svglib import *  # noqa: F401,F403
import math

U = "ui/"
GOLD2 = "#e8a93a"
LIP = {"green": ("#8cc665", "#4c8c4a"), "orange": ("#f5a94f", "#c9702a"), "blue": ("#7cbce6", "#3c74a6"),
       "grey": ("#ddd0bb", "#a8967c"), "coral": ("#ef6f5e", "#b94a3e"), "gold": ("#ffc94d", "#d98f2b")}
FONT = 'font-family="DejaVu Sans" font-weight="bold"'


def lipped(shape_face, shape_lip, col, hl_d=None):
    face, lip = LIP[col]
    return (flat(shape_lip, lip) + flat(shape_face, face)
            + (hl(hl_d, 5, .6) if hl_d else ""))


def text(x, y, s, size, fill="#ffffff", sw=6, font=FONT, anchor="middle"):
    return (f'<text x="{x}" y="{y}" {font} font-size="{size}" text-anchor="{anchor}" fill="{fill}" '
            f'stroke="{L}" stroke-width="{sw}" paint-order="stroke" stroke-linejoin="round">{s}</text>')


# ---------------------------------------------------------------- icons (100 x 100 box)
def icon_key():
    return (part(P("M44 50l40-40 8 8-6 6 6 6-6 6-6-6-4 4 6 6-6 6-6-6-14 14z"), GOLD, sh=GOLD2, k=4)
            + part(C(32, 68, 22), GOLD, sh=GOLD2, hl=hl_arc(32, 68, 15, 190, 250)) + part(C(28, 72, 7), CREAM, k=0))


def icon_timer():
    return (part(R(42, 4, 16, 12, 3), CORAL, k=0) + line("M78 22l6-6", 7) + line("M78 22l6-6", 3, CORAL)
            + part(C(50, 57, 38), SKY, sh=SKY2, hl=hl_arc(50, 57, 32, 195, 240)) + part(C(50, 57, 29), CREAM, k=0)
            + flat(P("M50 57V28a29 29 0 0 1 25 14z"), "#ffe08a", line=False)
            + line("M50 57V34M50 57l14 8", 5) + dot(50, 57, 4))


def icon_hammer():
    return (part(R(44, 34, 13, 62, 5), WOOD, sh=WOOD2, tf="rotate(-35 50 60)", hl=hl("M48 44v40"))
            + part(P("M22 18h46q8 0 12 10v14q-4-6-12-6H22q-6 0-6-6v-6q0-6 6-6z"), "#c9dfe2", sh="#94b3b8",
                   tf="rotate(-35 50 30)"))


def icon_find_hint():
    return (line("M62 62l28 28", 16) + line("M62 62l28 28", 8, WOOD)
            + part(C(42, 42, 34), SKY, sh=SKY2) + part(C(42, 42, 25), "#e4f6f6", k=0)
            + part(P("M42 24l5.5 11 12 1.8-8.7 8.4 2 12-10.8-5.7-10.8 5.7 2-12-8.7-8.4 12-1.8z"), GOLD, sh=GOLD2, k=2, sw=3)
            + hl("M26 32q2-6 8-8", 4))


def icon_flashlight():
    # The FindHint item is the timed hunt's flashlight: a torch with its beam and a spark where it lands.
    return (flat(P("M62 38L98 6v52z"), "#fff2b3", line=False)
            + part(R(4, 48, 54, 24, 7), CORAL, tf="rotate(-30 50 50)", hl=hl("M12 54h34"))
            + part(P("M56 42h18l10-9v40l-10-9H56z"), "#c9dfe2", sh="#94b3b8", tf="rotate(-30 50 50)")
            + part(P("M84 18l3 6 6.5 1-4.7 4.5 1.1 6.5-5.9-3.1-5.9 3.1 1.1-6.5-4.7-4.5 6.5-1z"), GOLD, sh=GOLD2, k=2, sw=3,
                   tf="translate(6 16) scale(0.95)"))


def icon_big_box():
    return (part(R(10, 44, 80, 50, 6), CORAL, hl=hl("M18 54v28")) + part(R(4, 32, 92, 18, 6), CORAL2, k=3)
            + flat(R(42, 32, 16, 62), GOLD) + part(P("M50 32C36 6 14 14 24 28q8 6 26 4zM50 32C64 6 86 14 76 28q-8 6-26 4z"), GOLD, sh=GOLD2, k=3)
            + part(C(50, 30, 6), GOLD2, k=0))


def icon_null():
    return (f'<rect x="12" y="12" width="76" height="76" rx="18" fill="{CREAM2}" stroke="{WOOD2}" stroke-width="4" stroke-dasharray="10 9"/>')


ICONS = {"key": icon_key, "timer": icon_timer, "hammer": icon_hammer, "find_hint": icon_flashlight,
         "big_box": icon_big_box, "null": icon_null}


def place(fn, x, y, s, rot=0):
    return f'<g transform="translate({x} {y}) rotate({rot}) scale({s}) translate(-50 -50)">{fn()}</g>'


for k, fn in ICONS.items():
    add(U + "items/" + k, 100, 100, fn(), sw=4)


# ---------------------------------------------------------------- panels and buttons
add(U + "panel", 200, 200,
    flat(R(4, 12, 192, 184, 36), WOOD2) + flat(R(4, 4, 192, 184, 36), CREAM)
    + f'<rect x="16" y="16" width="168" height="160" rx="26" fill="none" stroke="{CREAM2}" stroke-width="6"/>',
    sw=4, attrs=' data-slice="48 48 48 56"')
add(U + "panel_inner", 120, 120,
    flat(R(4, 4, 112, 112, 22), CREAM2, sw=3) + hl("M22 12h40", 4, .8), sw=3, attrs=' data-slice="30 30 30 30"')
add(U + "ribbon", 440, 120,
    flat(P("M10 40h70v64H10l22-32z"), "#b94a3e") + flat(P("M430 40h-70v64h70l-22-32z"), "#b94a3e")
    + flat(P("M56 92h28v16z"), "#8f362d") + flat(P("M384 92h-28v16z"), "#8f362d")
    + flat(R(52, 14, 336, 80, 16), CORAL) + flat(R(52, 70, 336, 24, 0), "#d4554a", line=False)
    + line("M52 70h336", 0.01) + f'<rect x="52" y="14" width="336" height="80" rx="16" fill="none"/>'
    + hl("M74 28h120", 5, .55) + line("M66 82h308", 2.5, CREAM, op=".5"),
    sw=4, attrs=' data-slice="110 20 110 28"')

for col in ("green", "orange", "blue", "grey"):
    add(U + f"button_{col}", 240, 104,
        lipped(R(4, 4, 232, 86, 30), R(4, 14, 232, 86, 30), col, "M28 22h60"),
        sw=4, attrs=' data-slice="44 40 44 48"')
    add(U + f"button_{col}_pressed", 240, 104,
        lipped(R(4, 12, 232, 86, 30), R(4, 16, 232, 84, 30), col, "M28 30h60"),
        sw=4, attrs=' data-slice="44 40 44 48"')

add(U + "button_close", 100, 104,
    flat(C(50, 56, 44), LIP["coral"][1]) + flat(C(50, 48, 44), CORAL) + hl_arc(50, 48, 34, 200, 245, 5)
    + line("M34 32l32 32M66 32L34 64", 16) + line("M34 32l32 32M66 32L34 64", 8, CREAM), sw=4)
add(U + "button_back", 100, 104,
    flat(C(50, 56, 44), LIP["gold"][1]) + flat(C(50, 48, 44), GOLD) + hl_arc(50, 48, 34, 200, 245, 5)
    + line("M58 26L36 48l22 22", 10), sw=4)


# ---------------------------------------------------------------- mode tabs
def tab(col, icon_body):
    return (flat(P("M6 122V26Q6 6 26 6h108q20 0 20 20v96z"), LIP[col][1])
            + flat(P("M6 114V22Q6 4 24 4h112q18 0 18 18v92z"), LIP[col][0])
            + hl("M22 16h40", 5, .6) + f'<g transform="translate(30 14)">{icon_body}</g>')


tab_icons = {
    "hidden_objects": icon_find_hint(),
    "big_map": (part(P("M4 20l30-10 32 10 30-10v70l-30 10-32-10-30 10z"), CREAM, sh=PALE, k=3)
                + flat(P("M34 10v70M66 20v70"), "none") + line("M34 10v70M66 20v70", 3)
                + line("M12 60q14-20 30-6t26-14 22-10", 4, CORAL) + line("M76 58l10 10M86 58L76 68", 5, CORAL)),
    "spot_difference": (part(R(2, 12, 46, 60, 6), SKY, k=3) + part(R(52, 12, 46, 60, 6), SKY, k=3)
                        + part(C(25, 40, 10), GOLD, k=0, sw=3) + part(C(75, 40, 10), CORAL, k=0, sw=3)
                        + part(C(75, 80, 12), "none", sh="", k=0, sw=4) + line("M66 88l-6 8", 5)),
    "puzzle": part(P("M10 24h22c-8-18 34-18 26 0h22v22c18-8 18 34 0 26v22H58c8 18-34 18-26 0H10V72c-18 8-18-34 0-26z"),
                   LEAF, sh=LEAF2, tf="scale(.9) translate(6 0)"),
    "timed_hunt": icon_timer(),
}
tab_cols = {"hidden_objects": "blue", "big_map": "green", "spot_difference": "orange", "puzzle": "gold", "timed_hunt": "coral"}
for k, body in tab_icons.items():
    add(U + f"tabs/tab_{k}", 160, 126, tab(tab_cols[k], body), sw=4)
    add(U + f"tabs/tab_{k}_off", 160, 126, tab("grey", body).replace('<g transform="translate(30 14)">',
                                                                    '<g transform="translate(30 14)" opacity=".55">'), sw=4)

# ---------------------------------------------------------------- toggles and bars
add(U + "toggle_on", 128, 72,
    flat(R(4, 10, 120, 58, 29), LIP["green"][1]) + flat(R(4, 4, 120, 58, 29), LEAF)
    + flat(C(93, 36, 22), "#a8967c", line=False) + flat(C(93, 31, 22), CREAM) + line("M28 32l8 8 14-16", 6, CREAM), sw=4)
add(U + "toggle_off", 128, 72,
    flat(R(4, 10, 120, 58, 29), LIP["grey"][1]) + flat(R(4, 4, 120, 58, 29), LIP["grey"][0])
    + flat(C(35, 36, 22), "#a8967c", line=False) + flat(C(35, 31, 22), CREAM) + line("M84 24l16 16M100 24L84 40", 6, CREAM), sw=4)
add(U + "progress_frame", 300, 48,
    flat(R(4, 8, 292, 36, 18), WOOD2) + flat(R(4, 4, 292, 36, 18), "#f3e3c5")
    + f'<rect x="10" y="10" width="280" height="24" rx="12" fill="{PALE}" stroke="none"/>',
    sw=4, attrs=' data-slice="24 20 24 24"')
add(U + "progress_fill", 280, 24,
    flat(R(2, 2, 276, 20, 10), LEAF, sw=2.5) + flat(R(2, 14, 276, 8, 4), LEAF2, line=False)
    + hl("M14 8h80", 3.5, .7), sw=3, attrs=' data-slice="14 10 14 10"')

# ---------------------------------------------------------------- stars and marks
STAR = "M50 6l13 27 29 4-21 20 5 29-26-14-26 14 5-29-21-20 29-4z"
add(U + "star_full", 100, 100,
    part(P(STAR), GOLD, sh=GOLD2, k=6, hl=hl("M34 42l8-2")), sw=4)
add(U + "star_empty", 100, 100,
    part(P(STAR), PALE, sh="#d2c2a8", k=6), sw=4)
add(U + "star_small", 40, 40,
    part(P("M20 3l5 10.5 11.5 1.6-8.3 8 2 11.4L20 29l-10.2 5.5 2-11.4-8.3-8 11.5-1.6z"), GOLD, sh=GOLD2, k=3), sw=3)
add(U + "lock", 80, 96,
    line("M20 42V30Q20 8 40 8t20 22v12", 12) + line("M20 42V30Q20 8 40 8t20 22v12", 5, "#c9dfe2")
    + part(R(6, 40, 68, 52, 12), GOLD, sh=GOLD2, hl=hl("M16 50v20")) + dot(40, 62, 7) + flat(R(37, 62, 6, 16, 3), L, line=False), sw=4)
add(U + "red_dot", 48, 48,
    flat(C(24, 24, 20), "#e2574c") + hl_arc(24, 24, 13, 200, 245, 4), sw=4)
add(U + "video_mark", 96, 88,
    line("M34 16L24 4M62 16l10-12", 4)
    + flat(R(4, 20, 88, 64, 14), "#b94a3e") + flat(R(4, 14, 88, 64, 14), CORAL)
    + flat(P("M38 30l26 16-26 16z"), CREAM) + hl("M14 26v20", 4, .5), sw=4)
add(U + "hand_point", 96, 120,
    part(P("M36 66V16q0-12 11-12t11 12v34l26 6q10 2 9 14l-5 30q-2 12-14 14H44q-10 0-16-8L8 78q-6-8 2-14t16 2z"),
         "#ffd9b8", sh="#eab58e", hl=hl("M42 14v28")) + line("M58 50v18M70 54v14M82 58v12", 3), sw=4)
def arrow(x0, y0, x1, y1, col=CORAL):
    """A short outlined arrow from (x0, y0) to its head at (x1, y1)."""
    a = math.atan2(y1 - y0, x1 - x0)
    h = [(x1 - 11 * math.cos(a + s), y1 - 11 * math.sin(a + s)) for s in (0.6, -0.6)]
    d = f"M{x0} {y0}L{x1} {y1}M{h[0][0]:.1f} {h[0][1]:.1f}L{x1} {y1}L{h[1][0]:.1f} {h[1][1]:.1f}"
    return line(d, 11) + line(d, 5, col)


def gesture(thumb, index, tip, arrows):
    """A hand from below, other fingers curled; thumb and index finger reach up to the given tips."""
    sk, sk2 = "#ffd9b8", "#eab58e"
    tx, ty = tip
    return (line(thumb, 22) + line(index, 22)
            + part(R(44, 108, 48, 20, 6), SKY, sh=SKY2, k=3)                                       # sleeve cuff
            + part(P("M46 110q-12-20-4-38 8-12 22-12h26q14 0 16 14l2 16q0 14-12 20z"), sk, sh=sk2)  # back of hand
            + line(thumb, 14, sk) + line(index, 14, sk)
            + line("M88 74q8 2 8 10M90 88q6 2 6 8", 3) + line("M66 96q6 4 12 0", 3, sk2)
            + hl(f"M{tx - 3} {ty + 10}q-2 6 0 12", 3.5) + arrows)


add(U + "gesture_pinch", 130, 130,
    gesture("M48 92Q16 64 56 32", "M80 76Q100 36 62 30", (40, 52),
            line("M60 24q-6 6 0 13", 3) + arrow(10, 12, 34, 26) + arrow(122, 8, 96, 20)), sw=4)
add(U + "gesture_spread", 130, 130,
    gesture("M50 90Q30 76 24 46", "M80 76Q86 50 98 32", (24, 46),
            arrow(32, 24, 14, 10) + arrow(104, 20, 120, 9)), sw=4)
add(U + "bubble", 200, 140,
    flat(R(4, 10, 192, 126, 36), "#e9d9bb", line=False) + flat(R(4, 4, 192, 126, 36), CREAM) + hl("M24 22h40", 5, .9),
    sw=4, attrs=' data-slice="44 44 44 44"')
add(U + "bubble_tail", 220, 170,
    flat(P("M40 4h140q36 0 36 36v54q0 36-36 36H92l-42 34 8-34H40Q4 130 4 94V40Q4 4 40 4z"), CREAM)
    + hl("M26 24h40", 5, .9), sw=4)
add(U + "found_ring", 140, 120,
    line("M112 24C90 2 20 6 8 52c-8 36 30 62 72 60 40-2 58-30 52-56-4-18-22-30-40-34", 14, "#ffffff", op=".85")
    + line("M112 24C90 2 20 6 8 52c-8 36 30 62 72 60 40-2 58-30 52-56-4-18-22-30-40-34", 8, CORAL), sw=4)
add(U + "miss_cross", 90, 90,
    line("M14 14l62 62M76 14L14 76", 22) + line("M14 14l62 62M76 14L14 76", 12, "#e2574c") + hl("M18 16l10 10", 4, .6), sw=4)
add(U + "particles/sparkle", 60, 60,
    flat(P("M30 2q4 24 28 28-24 4-28 28-4-24-28-28 24-4 28-28z"), "#fff2b3", sw=3), sw=3)
add(U + "particles/star_bit", 36, 36,
    flat(P("M18 2l4.5 10 11 1.5-8 7.5 2 11L18 27l-9.5 5 2-11-8-7.5 11-1.5z"), GOLD, sw=2.5), sw=2.5)
for i, (col, d) in enumerate([(CORAL, "M6 10l22-6 4 12-22 6z"), (SKY, "M4 18q10-16 18 0t14 0"),
                              (LEAF, "M18 4a12 12 0 1 1 0 24a12 12 0 1 1 0-24"), (LILAC, "M4 6h16l12 20H16z")], 1):
    body = flat(P(d), col, sw=2.5) if i != 2 else line(d, 7) + line(d, 3.5, col)
    add(U + f"particles/confetti_{i}", 36, 32, body, sw=2.5)
add(U + "magnifier", 110, 110,
    line("M70 70l32 32", 18) + line("M70 70l32 32", 10, WOOD)
    + part(C(44, 44, 38), SKY, sh=SKY2) + part(C(44, 44, 28), "#e4f6f6", k=0) + hl("M26 34q3-9 12-12", 5), sw=4)
add(U + "flashlight", 120, 120,
    flat(P("M76 44L116 4v60z"), "#fff2b3", line=False)
    + part(R(8, 58, 64, 28, 8), CORAL, tf="rotate(-30 60 60)", hl=hl("M16 64h40"))
    + part(P("M70 50h22l12-10v48l-12-10H70z"), "#c9dfe2", sh="#94b3b8", tf="rotate(-30 60 60)"), sw=4)
add(U + "clock", 100, 100, icon_timer(), sw=4)
add(U + "gift_box", 120, 120, f'<g transform="translate(10 10)">{icon_big_box()}</g>', sw=4)


# ---------------------------------------------------------------- counters
def counter(icon):
    return (flat(R(30, 18, 166, 56, 28), "#7a5340") + flat(R(30, 14, 166, 56, 28), "#9c6b52")
            + f'<rect x="70" y="24" width="112" height="36" rx="18" fill="#7a5340" stroke="none"/>'
            + flat(C(40, 44, 36), LIP["gold"][1]) + flat(C(40, 40, 36), CREAM)
            + place(icon, 40, 40, .56)
            + flat(C(184, 62, 16), LIP["green"][1]) + flat(C(184, 58, 16), LEAF) + line("M176 58h16M184 50v16", 5, CREAM))


add(U + "counter_key", 204, 84, counter(icon_key), sw=4)
add(U + "counter_hammer", 204, 84, counter(icon_hammer), sw=4)

# ---------------------------------------------------------------- digits (× is digit 10)
for i in range(11):
    s = "×" if i == 10 else str(i)
    add(U + f"digits/{i}", 56, 76, text(28, 62, s, 64, "#ffffff", 9), sw=4)

# ---------------------------------------------------------------- player titles
TITLE = [("#d9a35a", "#a8703a", "bronze"), ("#c9dfe2", "#94b3b8", "silver"), (GOLD, GOLD2, "gold"),
         (TEAL, "#4f958b", "compass"), (LILAC, PLUM, "trophy"), (CORAL, "#b94a3e", "crown")]


def badge(i):
    face, edge, kind = TITLE[i]
    rays = "".join(flat(P(f"M80 80L{80 + 76 * math.cos(math.radians(a - 6)):.1f} {80 + 76 * math.sin(math.radians(a - 6)):.1f}"
                          f"L{80 + 76 * math.cos(math.radians(a + 6)):.1f} {80 + 76 * math.sin(math.radians(a + 6)):.1f}z"),
                        "#ffe08a", line=False) for a in range(0, 360, 30)) if i >= 3 else ""
    out = rays
    out += flat(P("M48 110l-14 46 20-10 12 18 10-40zM112 110l14 46-20-10-12 18-10-40z"), CORAL if i < 5 else GOLD)
    out += flat(C(80, 76, 60), edge) + flat(C(80, 72, 60), face) + f'<circle cx="80" cy="72" r="48" fill="{CREAM}" stroke="none"/>'
    out += f'<circle cx="80" cy="72" r="48" fill="none" stroke="{edge}" stroke-width="4" stroke-dasharray="6 6"/>'
    if kind in ("bronze", "silver", "gold"):
        body = (line("M92 86l18 18", 14) + line("M92 86l18 18", 7, WOOD) + part(C(74, 66, 26), face, sh=edge)
                + part(C(74, 66, 18), "#e4f6f6", k=0) + hl("M62 58q2-6 8-8", 4))
        if kind != "bronze":
            body += part(P("M74 54l4 8 9 1.3-6.5 6.2 1.5 8.8-8-4.3-8 4.3 1.5-8.8-6.5-6.2 9-1.3z"), GOLD, sh=GOLD2, k=2, sw=2.5)
        if kind == "gold":
            body += flat(P("M40 36l4 6M116 36l-4 6M78 22v6"), "none") + line("M40 32l5 7M120 32l-5 7M80 16v8", 4, GOLD2)
        out += body
    elif kind == "compass":
        out += (part(C(80, 72, 30), CREAM2, sh=PALE) + flat(P("M80 46l9 26-9 26-9-26z"), "none")
                + flat(P("M80 46l9 26H71z"), CORAL) + flat(P("M80 98l9-26H71z"), "#c9dfe2") + dot(80, 72, 4))
    elif kind == "trophy":
        out += (line("M58 54q-14 0-12 12t18 10M102 54q14 0 12 12t-18 10", 5)
                + part(P("M56 44h48q0 36-24 40-24-4-24-40z"), GOLD, sh=GOLD2, hl=hl("M64 52q0 12 6 20"))
                + part(R(74, 84, 12, 10, 2), GOLD2, k=0) + part(R(62, 94, 36, 10, 3), WOOD2, k=0))
    else:
        out += (part(P("M48 94l-6-42 20 16 18-28 18 28 20-16-6 42z"), GOLD, sh=GOLD2, hl=hl("M54 72l2 14"))
                + part(R(48, 92, 64, 10, 4), GOLD2, k=0) + part(C(80, 70, 6), CORAL, k=0, sw=2.5)
                + part(C(42, 52, 5), SKY, k=0, sw=2.5) + part(C(118, 52, 5), SKY, k=0, sw=2.5) + part(C(80, 38, 5), LEAF, k=0, sw=2.5))
    # rank pips under the face
    out += "".join(flat(C(80 + (j - (i) / 2) * 12, 138, 4.5), GOLD, sw=2) for j in range(i + 1))
    return out


for i in range(6):
    add(U + f"titles/title_{i + 1}", 160, 168, badge(i), sw=4)


# ---------------------------------------------------------------- golden eggs (states 0..3)
EGG = "M80 8C118 8 146 72 146 122c0 42-28 72-66 72S14 164 14 122C14 72 42 8 80 8z"


def egg(cracks=0):
    out = (flat(E(80, 190, 56, 10), L, line=False).replace(f'fill="{L}"', f'fill="{L}" fill-opacity=".18"')
           + part(P(EGG), GOLD, sh=GOLD2, k=10, hl=hl("M40 70q8-32 28-46", 7))
           + line("M30 132q50 22 100 0", 4, "#fff2b3", op=".8") + line("M34 146q46 18 92 0", 3, CORAL, op=".6"))
    if cracks >= 1:
        out += line("M40 62l18 14 10-12 14 16 12-10 14 12", 4)
    if cracks >= 2:
        out += line("M26 104l22-4 8 14 18-8 10 12 16-10 16 8 12-4M92 80l-4 22", 4)
    return out


add(U + "egg/egg_whole", 160, 202, egg(0), sw=4)
add(U + "egg/egg_crack_1", 160, 202, egg(1), sw=4)
add(U + "egg/egg_crack_2", 160, 202, egg(2), sw=4)
add(U + "egg/egg_broken", 160, 202,
    flat(E(80, 190, 60, 10), L, line=False).replace(f'fill="{L}"', f'fill="{L}" fill-opacity=".18"')
    + flat(P("M24 40l-12 20 14-2z"), GOLD) + flat(P("M136 30l12 16-14 2z"), GOLD)
    + part(P("M14 122C14 112 16 100 20 92l14 12 16-12 14 14 16-14 16 14 14-14 16 12 14-12c4 8 6 20 6 30 0 42-28 72-66 72S14 164 14 122z"),
           GOLD, sh=GOLD2, k=10)
    + flat(P("M22 94l12 12 16-12 14 14 16-14 16 14 14-14 16 12 12-12q-4-6-10-8H34q-8 2-12 8z"), "#b97a1f", line=False)
    + line("M20 92l14 12 16-12 14 14 16-14 16 14 14-14 16 12 14-12", 4)
    + line("M32 150q48 18 96 0", 3, CORAL, op=".6"), sw=4)
add(U + "egg/egg_prize_glow", 160, 160,
    "".join(flat(P(f"M80 80L{80 + 76 * math.cos(math.radians(a - 7)):.1f} {80 + 76 * math.sin(math.radians(a - 7)):.1f}"
                   f"L{80 + 76 * math.cos(math.radians(a + 7)):.1f} {80 + 76 * math.sin(math.radians(a + 7)):.1f}z"),
                 "#fff2b3", line=False) for a in range(0, 360, 30))
    + f'<circle cx="80" cy="80" r="40" fill="#fff8ea" fill-opacity=".8" stroke="none"/>', sw=4)


# ---------------------------------------------------------------- lucky turntable
# Prize segments in degrees, counted anticlockwise from the top of the
# unturned wheel (the game turns the wheel clockwise and the pointer sits on
# top, so a turn of a degrees brings the point a degrees anticlockwise of the
# top under the pointer).
WHEEL_PRIZES = [(0, 60, "key", 5), (60, 120, "timer", 3), (120, 180, "key", 1),
                (180, 240, "hammer", 1), (240, 300, "timer", 1), (300, 360, "key", 2)]
SEG_COL = [CORAL2, CREAM, SKY, CREAM, LEAF, CREAM2]


def wheel():
    cx = cy = 300
    r = 272
    out = flat(C(cx, cy, 292), "#b94a3e") + flat(C(cx, cy, 284), CORAL)
    for (a0, a1, item, n), col in zip(WHEEL_PRIZES, SEG_COL):
        def pt(a, rr):
            return cx - rr * math.sin(math.radians(a)), cy - rr * math.cos(math.radians(a))
        x0, y0 = pt(a0, r)
        x1, y1 = pt(a1, r)
        out += f'<path d="M{cx} {cy}L{x0:.1f} {y0:.1f}A{r} {r} 0 0 0 {x1:.1f} {y1:.1f}z" fill="{col}" stroke="{L}" stroke-width="4"/>'
        am = (a0 + a1) / 2
        ix, iy = pt(am, 178)
        out += place(ICONS[item], round(ix, 1), round(iy, 1), 1.0, -am)
        tx, ty = pt(am, 100)
        out += (f'<g transform="translate({tx:.1f} {ty:.1f}) rotate({-am})">'
                + text(0, 14, f"×{n}", 40, "#ffffff", 8) + "</g>")
    for a in range(0, 360, 15):
        x, y = cx - 280 * math.sin(math.radians(a)), cy - 280 * math.cos(math.radians(a))
        out += flat(C(round(x, 1), round(y, 1), 5 if a % 30 else 7), "#fff2b3" if a % 30 else GOLD, sw=2)
    out += flat(C(cx, cy, 272), "none") + flat(C(cx, cy, 292), "none")
    return out


add(U + "turntable/wheel", 600, 600, wheel(), sw=4)
add(U + "turntable/pointer", 110, 150,
    flat(P("M55 146L16 66a42 42 0 1 1 78 0z"), "#b94a3e")
    + flat(P("M55 138L16 60a42 42 0 1 1 78 0z"), GOLD) + flat(C(55, 46, 16), CREAM) + hl("M28 32q6-12 18-16", 5), sw=4)
add(U + "turntable/hub", 160, 168,
    flat(C(80, 88, 72), LIP["green"][1]) + flat(C(80, 80, 72), LEAF) + hl_arc(80, 80, 58, 200, 245, 6)
    + f'<circle cx="80" cy="80" r="58" fill="none" stroke="{CREAM}" stroke-width="4" stroke-dasharray="4 10"/>', sw=4)
add(U + "turntable/stand", 360, 130,
    flat(P("M120 4h120l40 90H80z"), WOOD2) + flat(R(20, 86, 320, 40, 16), WOOD) + hl("M40 98h80", 5, .5), sw=4)

# ---------------------------------------------------------------- window icon
add(U + "app_icon", 256, 256,
    '<clipPath id="appclip"><rect x="4" y="4" width="248" height="248" rx="56"/></clipPath>'
    + f'<g clip-path="url(#appclip)" stroke="none"><rect width="256" height="256" fill="{SKY}"/>'
    + f'<rect y="170" width="256" height="86" fill="{LEAF}"/><path d="M0 176q62-34 128-8t128-6v30H0z" fill="{LEAF2}"/>'
    + f'<circle cx="196" cy="56" r="22" fill="#ffe08a"/><path d="M40 70a14 14 0 0 1 16-20 18 18 0 0 1 34 4 9 9 0 0 1 2 16z" fill="#ffffff"/></g>'
    + '<rect x="4" y="4" width="248" height="248" rx="56" fill="none" stroke-width="7"/>'
    + place(icon_find_hint, 126, 126, 1.7), sw=4)
