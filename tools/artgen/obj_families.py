"""Look-alike families: cups, keys, fish, hats, balls, leaves, shoes."""
from svglib import *  # noqa: F401,F403
import math

D = "objects/"

# ------------------------------------------------------------------ cups
add(D + "mug_blue", 80, 70,
    line("M56 20c20-4 22 30 0 30", 9) + line("M56 20c20-4 22 30 0 30", 4, SKY2)
    + part(P("M6 8h52v46q0 12-12 12h-28q-12 0-12-12z"), SKY, hl=hl("M14 18v26"))
    + line("M8 26h48", 6, CREAM) + line("M6 8h52"))
add(D + "mug_heart", 80, 72,
    line("M54 22c20-4 22 30 0 30", 9) + line("M54 22c20-4 22 30 0 30", 4, CORAL2)
    + part(P("M6 6h50q2 34-6 58q-2 5-8 5h-22q-6 0-8-5q-8-24-6-58z"), CREAM, sh=PALE,
           hl=hl("M14 16q-1 18 3 34"))
    + part(P("M31 48c-14-9-12-20-5-21 3 0 5 3 5 5 0-2 2-5 5-5 7 1 9 12-5 21z"), CORAL, k=2, sw=2.5))
add(D + "teacup", 100, 62,
    part(E(50, 50, 46, 10), CREAM2, sh=PALE, k=3)
    + line("M72 18c18-4 20 20 -2 22", 7) + line("M72 18c18-4 20 20 -2 22", 3, CREAM)
    + part(P("M18 12h58q-2 34-29 36q-27-2-29-36z"), CREAM, sh=PALE, hl=hl("M26 20q2 12 8 18"))
    + line("M22 22h50", 5, CORAL2) + dot(36, 31, 3, CORAL) + dot(50, 34, 3, CORAL) + dot(63, 31, 3, CORAL)
    + part(E(47, 12, 29, 5), "#c58a54", k=0))
add(D + "cup_paper", 58, 88,
    part(P("M9 16h40l-6 68h-28z"), CREAM, sh=PALE, hl=hl("M15 26l3 48"))
    + part(P("M11 36h36l-2.5 28h-31z"), WOOD, k=3)
    + part(R(5, 8, 48, 10, 5), LEAF2, k=3) + part(R(13, 3, 32, 7, 3), LEAF, k=2, sw=2.5))
add(D + "glass_water", 54, 74,
    part(P("M5 4h44l-5 64q-1 3-4 3h-26q-3 0-4-3z"), "#d9eef6", sh="#b9dcea", k=4)
    + flat(P("M8 26h38l-3 40q0 3-3 3h-26q-3 0-3-3z"), SKY, line=False)
    + line("M8 26q10 4 19 0t19 0", 2.5) + hl("M13 10l2 48", 4) + line("M5 4h44l-5 64q-1 3-4 3h-26q-3 0-4-3z"))


# ------------------------------------------------------------------ keys
def key_shaft(x0, x1, y, teeth, col):
    d = f"M{x0} {y - 5}h{x1 - x0}v10" + "".join(f"h-{a}v{b}h-{c}v-{b}" for a, b, c in teeth) + f"H{x0}z"
    return part(P(d), col, k=3)


add(D + "key_gold", 92, 42,
    key_shaft(30, 88, 18, [(6, 10, 6), (6, 6, 6)], GOLD)
    + part(C(20, 18, 16), GOLD, hl=hl_arc(20, 18, 11, 190, 250)) + part(C(20, 18, 6), CREAM, k=0, sw=2.5))
add(D + "key_old", 116, 44,
    part(P("M34 17h62v10h-62z"), "#d9a35a", k=3)
    + part(P("M92 27h16v14h-5v-5h-4v5h-7z"), "#d9a35a", k=3)
    + part(C(20, 22, 17), "#d9a35a", hl=hl_arc(20, 22, 12, 190, 250))
    + part(C(14, 22, 5), CREAM, k=0, sw=2.5) + part(C(26, 22, 5), CREAM, k=0, sw=2.5)
    + part(R(34, 14, 6, 16, 2), "#c98b45", k=0, sw=2.5))
add(D + "key_heart", 88, 44,
    key_shaft(34, 84, 22, [(5, 8, 5), (4, 11, 5)], CORAL2)
    + part(P("M20 38C2 26 2 8 12 6c5-1 8 3 8 6 0-3 3-7 8-6 10 2 10 20-8 32z"), CORAL,
           hl=hl("M9 14q1-4 4-5")) + part(C(20, 19, 4), CREAM, k=0, sw=2.5))
add(D + "key_house", 84, 40,
    part(P("M30 14h44l6 6-6 6h-4l-3 4-3-4-4 5-4-5-4 4-4-4h-18z"), STEEL, sh="#9fbcc0", k=3)
    + line("M36 20h30", 2)
    + part(R(4, 4, 30, 32, 12), TEAL, hl=hl("M11 12v10")) + part(C(14, 20, 4.5), CREAM, k=0, sw=2.5))
add(D + "key_star", 86, 48,
    key_shaft(36, 82, 24, [(5, 9, 5), (5, 6, 4)], LILAC)
    + part(P("M22 3l5.5 11.5 12.5 1.6-9.2 8.7 2.4 12.5-11.2-6.1-11.2 6.1 2.4-12.5-9.2-8.7 12.5-1.6z"),
           LILAC, hl=hl("M16 17l3-1")) + part(C(22, 21, 4), CREAM, k=0, sw=2.5))


# ------------------------------------------------------------------ fish
def fish(w, h, body_d, tail_d, col, extra="", eye=(0, 0), fins=""):
    return (part(P(tail_d), shade(col, .12), k=3) + fins
            + part(P(body_d), col) + extra
            + part(C(eye[0], eye[1], 4), CREAM, k=0, sw=2) + dot(eye[0] + 0.8, eye[1], 2))


add(D + "fish_blue", 96, 52,
    fish(96, 52, "M6 26C22-2 62 0 74 26 62 52 22 54 6 26z", "M70 26l22-18v36z", SKY,
         line("M36 12q9 14 0 28M50 16q5 10 0 20", 2.5) + hl("M18 18q6-6 12-8"), (20, 22)))
add(D + "fish_gold", 100, 64,
    part(P("M60 32C72 14 96 4 96 18q-8 14 0 28c0 14-24 4-36-14z"), GOLD, k=3)
    + line("M70 30l20-12M70 34l20 12", 2)
    + part(P("M30 10q8-10 20 2"), ORANGE, k=0)
    + part(P("M6 32C16 10 52 8 64 32 52 56 16 54 6 32z"), ORANGE, hl=hl("M16 24q6-7 13-9"))
    + part(P("M32 44q6 12 16 4"), GOLD, k=0, sw=2.5)
    + part(C(20, 28, 4.5), CREAM, k=0, sw=2) + dot(21, 28, 2.2))
add(D + "fish_clown", 92, 50,
    fish(92, 50, "M5 25C18 3 58 3 70 25 58 47 18 47 5 25z", "M66 25l22-15v30z", ORANGE,
         flat(P("M26 7q-7 18 0 36h8q-6-18 0-36z"), CREAM, sw=2.5)
         + flat(P("M48 8q-6 17 0 34h7q-5-17 0-34z"), CREAM, sw=2.5) + hl("M13 18q4-4 8-6"), (16, 21)))
add(D + "fish_puffer", 74, 66,
    part(P("M58 33l14-10v22z"), shade(GOLD, .1), k=2)
    + "".join(line(f"M{32 + 27 * math.cos(a):.1f} {33 + 26 * math.sin(a):.1f}l{6 * math.cos(a):.1f} {6 * math.sin(a):.1f}", 3)
              for a in [math.radians(t) for t in range(200, 520, 40)])
    + part(C(32, 33, 26), GOLD, hl=hl_arc(32, 33, 19, 195, 245))
    + flat(P("M12 44q20 16 40 0q-20 8-40 0z"), CREAM, sw=2.5)
    + part(C(22, 27, 5), CREAM, k=0, sw=2) + dot(23, 27, 2.5) + line("M14 36q4 3 7 0", 2.5))
add(D + "fish_striped", 110, 44,
    fish(110, 44, "M5 22C20 3 70 3 86 22 70 41 20 41 5 22z", "M82 22l24-16v32z", TEAL,
         line("M30 9v26M44 7v30M58 8v28M72 12v20", 3, "#4f958b") + hl("M14 16q5-5 10-7"), (16, 19),
         fins=part(P("M40 6q8-8 18 1z"), "#4f958b", k=0, sw=2.5)))


# ------------------------------------------------------------------ hats
add(D + "hat_straw", 130, 62,
    part(E(65, 48, 61, 11), SAND, sh="#dcb978")
    + part(P("M34 48q-2-40 31-42 33 2 31 42z"), SAND, sh="#dcb978", hl=hl("M44 20q4-8 12-10"))
    + flat(P("M35 38q30 8 60 0l1 9q-31 7-62 0z"), CORAL, sw=2.5)
    + part(P("M86 40l12 14-12-2-2 10-7-18z"), CORAL, k=2, sw=2.5))
add(D + "hat_top", 90, 96,
    part(E(45, 84, 41, 9), PLUM, sh="#6d4f97")
    + part(P("M20 84V14q0-8 8-8h34q8 0 8 8v70z"), PLUM, sh="#6d4f97", hl=hl("M28 16v46"))
    + flat(R(20, 62, 50, 12), CORAL, sw=2.5) + line("M20 84V14q0-8 8-8h34q8 0 8 8v70"))
add(D + "cap_baseball", 110, 60,
    part(P("M56 44q30-2 50 8q-8 6-50 2z"), SKY2, k=3)
    + part(P("M8 50q-2-44 42-44 40 0 40 40z"), SKY, hl=hl("M20 30q4-14 16-18"))
    + line("M46 7q6 18 4 41M28 12q-6 16-4 36", 2.5) + part(C(46, 8, 4), CORAL, k=0, sw=2.5))
add(D + "beanie", 84, 86,
    part(C(42, 14, 11), CREAM, sh=PALE, k=3)
    + part(P("M8 64q-6-46 34-46 40 0 34 46z"), CORAL, hl=hl("M20 40q4-12 14-16"))
    + line("M26 24q-6 18-4 40M42 20v44M58 24q6 18 4 40", 2.5, shade(CORAL, .35))
    + part(R(4, 60, 76, 22, 9), CORAL2, k=4) + line("M14 62v18M26 62v18M38 62v18M50 62v18M62 62v18M72 62v18", 2))
add(D + "hat_party", 64, 92,
    part(P("M32 12L6 84q26 10 52 0z"), LILAC, hl=hl("M24 36l-7 22"))
    + flat(P("M23 35l16-6 4 12-24 9zM14 62l33-12 5 13-41 15z"), GOLD, sw=2.5)
    + part(C(32, 10, 7), CORAL, k=2))
add(D + "hat_chef", 80, 92,
    part(R(16, 58, 48, 30, 5), CREAM, sh=PALE, k=4)
    + part(P("M16 62C-2 60 0 30 18 32 14 8 40 4 44 20 52 6 76 12 70 34 84 38 78 62 64 62z"), CREAM, sh=PALE,
           hl=hl("M12 44q0-8 8-9")) + line("M28 62v-14M40 62v-18M52 62v-14", 2.5, shade(PALE, .3)))


# ------------------------------------------------------------------ balls
add(D + "ball_soccer", 70, 70,
    part(C(35, 35, 31), CREAM, sh=PALE, hl=hl_arc(35, 35, 24, 195, 240))
    + flat(P("M35 24l10 7-4 12h-12l-4-12z"), L)
    + line("M35 24V8M45 31l14-6M41 43l9 13M29 43l-9 13M25 31l-14-6", 2.5)
    + flat(P("M28 5q7-3 14 0l-7 4z"), L, line=False)
    + flat(P("M62 22q4 8 2 18l-6-7z"), L, line=False) + flat(P("M8 22q-4 8-2 18l6-7z"), L, line=False)
    + flat(P("M20 61l4-7 8 3q-6 4-12 4zM50 61l-4-7-8 3q6 4 12 4z"), L, line=False)
    + line("M35 4a31 31 0 1 1 0 62a31 31 0 1 1 0-62"))
add(D + "ball_basket", 72, 72,
    part(C(36, 36, 32), ORANGE, hl=hl_arc(36, 36, 25, 195, 240))
    + line("M4 36h64M36 4v64M12 14q18 22 0 44M60 14q-18 22 0 44", 2.5))
add(D + "ball_tennis", 44, 44,
    part(C(22, 22, 19), "#d6e66a", sh="#b3c64e", hl=hl_arc(22, 22, 14, 195, 240))
    + line("M6 12q14 10 0 22M38 10q-14 12 0 24", 2.5, CREAM) + line("M22 3a19 19 0 1 1 0 38a19 19 0 1 1 0-38"))
add(D + "ball_beach", 90, 90,
    part(C(45, 45, 41), CREAM, sh=PALE)
    + flat(P("M45 4q-26 20-20 64L45 45z"), CORAL, line=False)
    + flat(P("M45 4q26 20 20 64L45 45z"), SKY, line=False)
    + flat(P("M45 86q-30-6-40-30L45 45z"), GOLD, line=False)
    + flat(P("M45 86q30-6 40-30L45 45z"), LEAF, line=False)
    + line("M45 4q-26 20-20 64M45 4q26 20 20 64M5 56q20 6 40-11 20 17 40 11", 2.5)
    + part(C(45, 45, 7), CREAM, k=0, sw=2.5) + hl_arc(45, 45, 33, 200, 235, 4)
    + line("M45 4a41 41 0 1 1 0 82a41 41 0 1 1 0-82"))
add(D + "ball_baseball", 50, 50,
    part(C(25, 25, 21), CREAM, sh=PALE, hl=hl_arc(25, 25, 15, 200, 240))
    + line("M11 9q8 16 0 32M39 9q-8 16 0 32", 2.5, CORAL)
    + line("M11 14l4-1M13 20h4M13 27h4M12 34l4 1M39 14l-4-1M37 20h-4M37 27h-4M38 34l-4 1", 2, CORAL))


# ------------------------------------------------------------------ leaves
add(D + "leaf_maple", 84, 92,
    line("M42 58v30", 4)
    + part(P("M42 4l8 16 8-6 2 14 14-6-4 14 10 4-16 12 4 8-20-4-4 14-2-10-2 10-4-14-20 4 4-8-16-12 10-4-4-14 14 6 2-14 8 6z"),
           CORAL, hl=hl("M30 30l6-6"))
    + line("M42 20v40M42 48l-18-14M42 48l18-14", 2.2))
add(D + "leaf_oak", 64, 96,
    line("M32 78v16", 4)
    + part(P("M32 4c8 0 10 6 8 12 8-4 14 2 10 10 10-2 12 8 4 14 10 2 10 14 0 16 6 6 2 14-8 12 0 8-6 10-14 10s-14-2-14-10c-10 2-14-6-8-12-10-2-10-14 0-16-8-6-6-16 4-14-4-8 2-14 10-10-2-6 0-12 8-12z"),
           WOOD, hl=hl("M20 26l4-4"))
    + line("M32 12v68M32 32l-9-6M32 32l9-6M32 50l-12-7M32 50l12-7M32 66l-9-5M32 66l9-5", 2))
add(D + "leaf_ginkgo", 80, 84,
    line("M40 48q2 16 -4 32", 4)
    + part(P("M40 50L6 22Q20 2 40 4q20-2 34 18z"), GOLD, hl=hl("M18 18q8-8 18-9"))
    + line("M40 4v10l-4 6", 2.5) + line("M40 50L18 18M40 50L30 10M40 50L52 10M40 50l22-30", 1.8))
add(D + "leaf_green", 56, 96,
    line("M28 80v14", 4)
    + part(P("M28 4C58 24 56 64 28 84 0 64-2 24 28 4z"), LEAF, hl=hl("M16 34q2-12 8-18"))
    + line("M28 14v70M28 36l-10-8M28 36l10-8M28 54l-13-9M28 54l13-9M28 70l-9-6M28 70l9-6", 2))
add(D + "leaf_birch", 62, 78,
    line("M31 60v16", 4)
    + part(P("M31 4c20 10 32 30 22 48-6 10-16 12-22 12s-16-2-22-12C-1 34 11 14 31 4z"), LEAF2,
           hl=hl("M14 28q3-9 9-14"))
    + line("M31 12v50M31 30l-11-7M31 30l11-7M31 46l-14-9M31 46l14-9", 2))


# ------------------------------------------------------------------ shoes
add(D + "shoe_sneaker", 110, 56,
    part(P("M6 38q0-20 8-30 8-2 14 4 16 14 40 18q30 4 36 14v10H6z"), SKY, hl=hl("M12 20q2-6 5-10"))
    + part(R(4, 40, 102, 12, 6), CREAM, sh=PALE, k=3)
    + line("M30 20l8 8M36 16l8 8M42 14l7 8", 2.5)
    + line("M70 34q8-4 20 2", 2.5, CORAL))
add(D + "rain_boot", 68, 100,
    part(P("M8 6h34v58q0 8 8 10l10 4q6 2 6 10v4H6z"), GOLD, hl=hl("M16 14v40"))
    + part(R(4, 86, 62, 10, 4), shade(GOLD, .3), k=0)
    + part(R(4, 4, 42, 12, 5), "#e8a93a", k=3))
add(D + "slipper", 104, 48,
    part(P("M6 30q0-24 30-24h30q34 0 34 24v8q0 6-6 6H12q-6 0-6-6z"), CORAL2, sh="#e28474")
    + part(P("M40 32q2-26 32-26 26 0 26 26z"), CORAL, hl=hl("M50 16q6-6 14-6"))
    + part(C(66, 12, 7), CREAM, sh=PALE, k=2) + line("M10 38h84", 2.5))
add(D + "flip_flop", 52, 104,
    part(P("M26 4c16 0 22 14 20 34-2 16-6 24-4 38 2 16-4 24-16 24S8 92 10 76c2-14-2-22-4-38C4 18 10 4 26 4z"), WOOD, k=4,
         hl=hl("M12 22q2-10 8-13"))
    + line("M26 20c-14 18-16 30-16 36M26 20c14 18 16 30 16 36", 7) + line("M26 20c-14 18-16 30-16 36M26 20c14 18 16 30 16 36", 3.5, LEAF)
    + part(C(26, 20, 4), LEAF2, k=0, sw=2.5))
RIB = "M30 56C34 36 50 20 76 10q10-2 10 6t-8 12M50 56C44 38 30 24 14 16q-8-2-8 6t8 10"
add(D + "ballet_shoe", 110, 84,
    # satin ribbons first, so the slipper sits over their roots
    line(RIB, 10) + line(RIB, 5, "#f7c6bd")
    + part(P("M14 44C30 40 50 48 70 48C88 46 104 52 104 64C104 74 94 78 84 78H22C10 78 6 70 8 60 9 52 11 47 14 44z"),
           PINK, sh="#dd7b72", hl=hl("M16 60q2-6 8-8"))
    + part(P("M18 48C30 44 52 48 66 52 52 59 30 58 18 48z"), "#b4574f", k=0, sw=2.5)                # opening
    + line("M62 52q6-6 10-2-4 4-10 2zM62 52q2 8 6 10", 2.5, CORAL)                                  # drawstring bow
    + line("M90 52q6 8 6 22M96 54q6 8 4 18", 2.5, "#dd7b72")                                         # toe pleats
    + line("M22 74h62", 3, "#dd7b72"))
