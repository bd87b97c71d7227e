"""Toys, tools, clothes, music, vehicles, school, bathroom and home."""
from svglib import *  # noqa: F401,F403

D = "objects/"

# ---- toys
add(D + "teddy_bear", 84, 96,
    part(C(18, 18, 12), WOOD, k=3) + part(C(66, 18, 12), WOOD, k=3)
    + part(E(42, 72, 28, 22), WOOD) + part(E(42, 74, 14, 12), CREAM2, k=0, sw=2.5)
    + part(C(14, 80, 9), WOOD2, k=0) + part(C(70, 80, 9), WOOD2, k=0)
    + part(C(42, 34, 26), WOOD, hl=hl("M24 24q4-8 12-10"))
    + part(E(42, 44, 11, 8), CREAM2, k=0, sw=2.5) + dot(42, 40, 3.5) + line("M38 47q4 4 8 0", 2.2)
    + dot(32, 30, 3) + dot(52, 30, 3) + flat(P("M32 56l10 6 10-6v10l-10-4-10 4z"), CORAL, sw=2.5))
add(D + "rubber_duck", 86, 72,
    part(P("M8 40c0-6 8-8 12-4 10 4 20 2 24-6C36 8 64 0 70 20c2 8-2 14-6 18 10 0 16 4 14 12-4 18-26 20-44 20C14 70 8 56 8 40z"),
         GOLD, sh="#e8a93a", hl=hl("M48 14q6-6 12-4"))
    + part(P("M68 22q12-2 16 4-6 6-16 2z"), ORANGE, k=2, sw=2.5) + dot(58, 18, 3)
    + line("M30 46q14 12 30 0", 2.5))
add(D + "yo_yo", 62, 100,
    line("M31 42V4", 2.5) + part(C(31, 4, 3), CORAL, k=0, sw=2)
    + part(C(31, 66, 28), CORAL, hl=hl_arc(31, 66, 21, 200, 245)) + part(C(31, 66, 9), GOLD, k=0, sw=2.5))
add(D + "kite", 90, 124,
    line("M45 92q-14 10 0 16t0 14", 2.5)
    + flat(P("M45 98l-8 4 2-8zM41 112l8 2-6 4z"), CORAL, sw=2)
    + part(P("M45 4L84 40 45 92 6 40z"), SKY) + flat(P("M45 4L84 40H45zM45 40v52L6 40z"), GOLD, sw=2.5)
    + line("M45 4v88M6 40h78"))
add(D + "toy_car", 110, 64,
    part(P("M6 46v-12q0-6 6-8l14-4 12-14q4-4 10-4h24q6 0 10 6l10 12 10 2q8 2 8 10v12z"), RED,
         hl=hl("M14 32h10"))
    + part(P("M42 20l8-10h20l8 10z"), "#c9eaf5", sh=None, k=0, sw=2.5) + line("M60 10v10", 2.5)
    + part(C(30, 50, 11), "#7a5340", sh=None, k=0) + part(C(30, 50, 4), STEEL, k=0, sw=2)
    + part(C(82, 50, 11), "#7a5340", sh=None, k=0) + part(C(82, 50, 4), STEEL, k=0, sw=2))
add(D + "robot", 70, 100,
    line("M35 14V6", 3) + part(C(35, 5, 3.5), CORAL, k=0, sw=2)
    + part(R(12, 14, 46, 32, 8), STEEL, sh="#9fbcc0") + part(C(26, 28, 6), CREAM, k=0, sw=2.5) + dot(26, 28, 2.5)
    + part(C(44, 28, 6), CREAM, k=0, sw=2.5) + dot(44, 28, 2.5) + line("M28 39h14", 2.5)
    + part(R(4, 52, 8, 26, 4), TEAL, k=2) + part(R(58, 52, 8, 26, 4), TEAL, k=2)
    + part(R(14, 48, 42, 34, 6), TEAL, hl=hl("M20 54v16")) + part(R(26, 56, 18, 10, 3), GOLD, k=0, sw=2.5)
    + part(R(18, 82, 12, 14, 3), STEEL, k=2) + part(R(40, 82, 12, 14, 3), STEEL, k=2))
add(D + "toy_block", 62, 62,
    part(R(4, 4, 54, 54, 8), SKY, hl=hl("M12 14v18"))
    + part(R(14, 14, 34, 34, 5), CREAM, k=0, sw=2.5)
    + f'<text x="31" y="42" font-family="DejaVu Sans" font-weight="bold" font-size="26" text-anchor="middle" fill="{CORAL}" stroke="none">A</text>')
add(D + "spinning_top", 64, 84,
    part(R(28, 2, 8, 16, 3), WOOD2, k=2)
    + part(P("M4 34q0-16 28-16t28 16q0 20-28 44Q4 54 4 34z"), LILAC, hl=hl("M12 30q6-6 14-8"))
    + line("M4 34q28 12 56 0", 3) + line("M10 44q22 8 44 0", 3, GOLD) + line("M32 78v4", 3))
add(D + "dice", 58, 58,
    part(R(4, 4, 50, 50, 11), CREAM, sh=PALE, hl=hl("M12 14v14"))
    + dot(17, 17, 4.5, CORAL) + dot(29, 29, 4.5, CORAL) + dot(41, 41, 4.5, CORAL)
    + dot(41, 17, 4.5, CORAL) + dot(17, 41, 4.5, CORAL))
add(D + "balloon", 62, 116,
    line("M31 76q-8 14 2 22t-2 16", 2.5)
    + part(P("M31 4C50 4 58 20 58 36 58 56 42 72 31 74 20 72 4 56 4 36 4 20 12 4 31 4z"), CORAL,
           hl=hl("M14 28q2-12 12-16")) + part(P("M26 78l5-5 5 5z"), CORAL, k=0, sw=2.5))
add(D + "puzzle_piece", 72, 72,
    part(P("M8 18h14c-6-14 22-14 16 0h16v16c14-6 14 22 0 16v16H38c6 14-22 14-16 0H8V50c-14 6-14-22 0-16z"), LEAF,
         hl=hl("M14 26v10")))
add(D + "jump_rope", 100, 76,
    line("M16 30C20 80 84 80 84 30", 3.5) + line("M16 30C20 80 84 80 84 30", 1.5, CORAL2)
    + part(R(8, 4, 16, 30, 7), CORAL, k=3) + part(R(76, 4, 16, 30, 7), CORAL, k=3))

# ---- tools
add(D + "hammer", 64, 110,
    part(R(26, 30, 12, 76, 5), WOOD, hl=hl("M30 40v50"))
    + part(P("M6 8h42q6 0 12 10l-2 4q-6-4-10-2v12H6z"), STEEL, sh="#9fbcc0") + line("M12 14v12", 2.5, CREAM))
add(D + "screwdriver", 30, 116,
    part(R(13, 56, 4, 56, 2), STEEL, sh="#9fbcc0", k=1, sw=2.5) + part(P("M13 110h4l-1 4h-2z"), STEEL, k=0, sw=2)
    + part(P("M7 6q0-4 8-4t8 4v46q0 6-8 6t-8-6z"), GOLD, sh="#e8a93a", hl=hl("M11 12v28"))
    + line("M12 14v30M18 14v30", 1.5, "#d98f2b"))
add(D + "wrench", 40, 118,
    part(P("M16 32h8v62h-8z"), STEEL, sh="#9fbcc0", k=2)
    + part(P("M20 4c12 0 18 8 18 16s-6 14-12 16h-12C8 34 2 28 2 20S8 4 20 4zm-5 4v12h10V8q-5-2-10 0z"), STEEL, sh="#9fbcc0")
    + part(P("M20 84c10 0 16 6 16 14 0 10-8 16-16 16S4 108 4 98c0-8 6-14 16-14z"), STEEL, sh="#9fbcc0")
    + part(C(20, 99, 5), CREAM, k=0, sw=2.5))
add(D + "saw", 140, 56,
    part(P("M40 10h96v16L40 46z"), STEEL, sh="#9fbcc0", k=3)
    + line("M44 46l6-4 6 2 6-6 6 2 6-6 6 2 6-6 6 2 6-6 6 2 6-6 6 2 6-6 6 2 6-6", 2)
    + part(P("M4 12q0-8 8-8h24q6 0 6 6v30q0 6-6 6H12q-8 0-8-8z"), CORAL, hl=hl("M10 14v20"))
    + part(R(12, 14, 20, 18, 6), CREAM2, k=0, sw=2.5))
add(D + "tape_measure", 78, 66,
    part(P("M56 48h18v8H56z"), GOLD, k=0, sw=2.5) + line("M62 48v4M68 48v4", 1.5)
    + part(R(4, 6, 58, 54, 14), GOLD, sh="#e8a93a", hl=hl("M12 18v20"))
    + part(C(33, 33, 14), CREAM2, k=0) + part(C(33, 33, 5), CORAL, k=0, sw=2.5))
add(D + "paint_brush", 34, 120,
    part(R(12, 54, 10, 62, 5), CORAL, hl=hl("M15 62v40"))
    + part(R(9, 36, 16, 20, 3), STEEL, sh="#9fbcc0", k=2)
    + part(P("M9 36c0-14 4-26 8-32 4 6 8 18 8 32z"), SKY2, k=3))
add(D + "shovel", 52, 132,
    part(R(23, 14, 7, 64, 3.5), WOOD, k=2) + part(P("M12 4h28v10H12z"), WOOD2, k=0)
    + part(P("M10 76h32v24q0 20-16 28Q10 120 10 100z"), SKY2, hl=hl("M16 84v16")))
add(D + "rake", 76, 136,
    part(R(35, 4, 7, 96, 3.5), WOOD, k=2)
    + part(R(6, 96, 64, 10, 4), LEAF2, k=3) + line("M10 106v24M20 106v24M30 106v24M40 106v24M50 106v24M60 106v24M68 106v22", 3))
add(D + "watering_can", 124, 84,
    line("M32 26Q46 0 66 22", 8) + line("M32 26Q46 0 66 22", 3, LEAF2)
    + part(P("M84 42l28-26 8 4-30 34z"), LEAF, k=3) + part(P("M110 14l10-6 4 10-8 4z"), LEAF2, k=0, sw=2.5)
    + part(P("M20 30h64v42q0 8-8 8H28q-8 0-8-8z"), LEAF, hl=hl("M28 38v28"))
    + part(R(16, 26, 72, 8, 4), LEAF2, k=0, sw=2.5))
add(D + "bucket", 80, 80,
    line("M10 26Q40-8 70 26", 3)
    + part(P("M6 24h68l-8 50q-1 4-6 4H20q-5 0-6-4z"), CORAL, hl=hl("M14 32l4 34"))
    + part(R(4, 20, 72, 8, 4), shade(CORAL, .1), k=0))
add(D + "flashlight", 116, 46,
    part(R(4, 12, 64, 22, 6), CORAL, hl=hl("M12 17h40")) + part(R(24, 8, 10, 6, 2), GOLD, k=0, sw=2)
    + part(P("M66 8h20l24-4v38l-24-4H66z"), STEEL, sh="#9fbcc0") + part(E(108, 23, 5, 17), "#fff2b3", k=0, sw=2.5))

# ---- clothes
add(D + "t_shirt", 110, 96,
    part(P("M38 6q17 12 34 0l32 16-12 22-12-6v52H30V38l-12 6L6 22z"), SKY, hl=hl("M36 46v30"))
    + line("M38 6q17 16 34 0", 3) + flat(P("M46 50h18v14H46z"), GOLD, sw=2.5))
add(D + "sock", 62, 96,
    part(P("M14 4h30v52l12 14q8 12-2 20-10 6-22-2L18 70q-6-4-4-12z"), CREAM, sh=PALE, hl=hl("M20 20v30"))
    + flat(P("M14 4h30v14H14z"), CORAL, sw=2.5) + line("M14 26h30M14 34h30", 3, CORAL)
    + flat(P("M44 82q-4-10 6-16l5 6q8 12-2 20z"), CORAL, sw=2.5))
add(D + "mitten", 64, 90,
    part(P("M14 66V30q0-24 22-24 20 0 20 26v34z"), SKY, hl=hl("M22 24q2-8 8-10"))
    + part(P("M16 44Q2 40 4 28q2-8 12-4z"), SKY, k=0)
    + part(R(10, 64, 50, 22, 6), CREAM, sh=PALE, k=3) + line("M20 66v18M30 66v18M40 66v18M50 66v18", 2)
    + line("M22 42l6 4 6-4 6 4 6-4", 2.5, CREAM))
add(D + "scarf", 80, 118,
    part(P("M10 10q30-10 60 0v22q-30 10-60 0z"), CORAL, k=4)
    + part(P("M44 28h22l4 70H46z"), CORAL, hl=hl("M52 36v40"))
    + line("M46 52h22M47 70h22", 4, CREAM) + line("M48 98v14M54 98v16M60 98v14M66 98v14", 2.5))
add(D + "dress", 96, 118,
    part(P("M34 4h28v8l6 26-6 4 30 70q-30 8-88 0l30-70-6-4 6-26z"), LILAC, hl=hl("M34 54l-12 42"))
    + flat(P("M28 40h40v8H28z"), GOLD, sw=2.5) + line("M34 4h28"))
add(D + "bow_tie", 84, 46,
    part(P("M42 23L6 4q-6 19 0 38zM42 23L78 4q6 19 0 38z"), CORAL, hl=hl("M10 12v10"))
    + part(R(34, 14, 16, 18, 5), shade(CORAL, .15), k=0)
    + dot(18, 18, 3, CREAM) + dot(66, 28, 3, CREAM) + dot(16, 32, 3, CREAM) + dot(68, 14, 3, CREAM))
add(D + "glasses", 104, 40,
    line("M8 14L2 6M96 14l6-8", 3.5) + line("M44 18q8-6 16 0", 3.5)
    + part(C(26, 20, 16), "#d9eef6", sh=None, k=0, sw=4) + part(C(78, 20, 16), "#d9eef6", sh=None, k=0, sw=4)
    + hl("M18 14l6-4") + hl("M70 14l6-4"))
add(D + "umbrella", 100, 120,
    line("M50 40v64q0 12-12 12t-12-10", 5) + line("M50 40v64q0 12-12 12t-12-10", 2, WOOD2)
    + part(P("M4 54C4 24 26 8 50 8s46 16 46 46q-8-8-16 0-8-8-15 0-8-8-15 0-8-8-15 0-8-8-15 0-8-8-15 0z"), SKY2,
           hl=hl("M18 34q8-16 24-20"))
    + flat(P("M50 8C38 20 35 40 35 54q8-8 15 0 8-8 15 0c0-14-3-34-15-46z"), SKY, sw=2.5) + line("M50 4v6", 4))
add(D + "handbag", 96, 84,
    line("M28 30V20q0-16 20-16t20 16v10", 5)
    + part(P("M8 32h80l-4 44q-1 6-8 6H20q-7 0-8-6z"), CORAL, hl=hl("M16 40l2 26"))
    + part(P("M8 32h80v10q-40 14-80 0z"), shade(CORAL, .12), k=0) + part(R(42, 38, 12, 10, 3), GOLD, k=0, sw=2.5))
add(D + "backpack", 84, 104,
    part(R(6, 38, 10, 34, 5), TEAL, k=2) + part(R(68, 38, 10, 34, 5), TEAL, k=2)
    + line("M28 14q14-14 28 0", 5)
    + part(P("M14 30q0-20 28-20t28 20v62q0 8-8 8H22q-8 0-8-8z"), LEAF2, hl=hl("M20 32v30"))
    + part(R(22, 56, 40, 32, 8), LEAF, k=3) + line("M22 68h40", 2.5) + part(R(38, 64, 8, 8, 2), GOLD, k=0, sw=2))

# ---- music
add(D + "guitar", 74, 150,
    part(R(31, 4, 12, 16, 3), WOOD2, k=0) + line("M30 8h-4M30 15h-4M44 8h4M44 15h4", 3)
    + part(R(32, 18, 10, 64, 2), "#9c6139", sh=None, k=0)
    + part(P("M37 68c14 0 18 10 16 18 14 4 18 22 14 34-6 22-54 22-60 0-4-12 0-30 14-34-2-8 2-18 16-18z"), ORANGE,
           hl=hl("M14 106q0-8 6-12")) + part(C(37, 100, 9), "#7a5340", sh=None, k=0)
    + part(R(28, 122, 18, 6, 2), "#7a5340", k=0, sw=2) + line("M35 20v102M39 20v102", 1))
add(D + "drum", 96, 86,
    line("M30 4l18 24M66 4L50 26", 4, WOOD2) + part(C(29, 4, 3.5), WOOD, k=0, sw=2) + part(C(67, 4, 3.5), WOOD, k=0, sw=2)
    + part(P("M6 30h84v42q0 10-42 10T6 72z"), CORAL, hl=hl("M12 40v28"))
    + line("M8 34l14 44 14-44 14 46 14-46 14 44 14-44", 2.5, CREAM)
    + part(E(48, 30, 42, 10), CREAM, sh=PALE, k=0))
add(D + "trumpet", 130, 60,
    part(P("M30 22h70L124 6v46l-24-16H30z"), GOLD, sh="#e8a93a", hl=hl("M40 26h50"))
    + part(R(4, 22, 28, 12, 3), GOLD, k=0) + line("M44 34v12q0 4 4 4h32q4 0 4-4V34", 4, "#e8a93a")
    + part(R(48, 8, 6, 14, 2), GOLD, k=0, sw=2.5) + part(R(60, 8, 6, 14, 2), GOLD, k=0, sw=2.5)
    + part(R(72, 8, 6, 14, 2), GOLD, k=0, sw=2.5))
add(D + "maracas", 96, 100,
    part(R(22, 52, 9, 42, 4), WOOD, k=2, tf="rotate(-18 26 73)")
    + part(E(22, 34, 16, 22), CORAL, tf="rotate(-18 22 34)", hl=hl("M14 26q2-8 6-10"))
    + part(R(64, 52, 9, 42, 4), WOOD, k=2, tf="rotate(18 68 73)")
    + part(E(72, 34, 16, 22), GOLD, tf="rotate(18 72 34)") + line("M12 38q8 4 20 0M62 36q8 4 20 0", 2.5, CREAM))
add(D + "headphones", 96, 88,
    line("M14 56V42Q14 6 48 6t34 36v14", 9) + line("M14 56V42Q14 6 48 6t34 36v14", 4, LILAC)
    + part(R(4, 46, 22, 36, 10), PLUM, k=3) + part(R(70, 46, 22, 36, 10), PLUM, k=3))
add(D + "radio", 110, 80,
    line("M80 20L96 4", 3) + part(C(96, 4, 3), CORAL, k=0, sw=2)
    + part(R(4, 20, 102, 56, 10), CORAL, hl=hl("M12 30v30"))
    + part(C(36, 48, 18), CREAM2, k=0) + line("M24 42h24M22 48h28M24 54h24", 2)
    + part(R(64, 32, 32, 14, 3), CREAM, k=0, sw=2.5) + line("M72 36v6", 2)
    + part(C(70, 60, 5), GOLD, k=0, sw=2.5) + part(C(88, 60, 5), GOLD, k=0, sw=2.5))
add(D + "hand_bell", 68, 94,
    part(R(28, 4, 12, 26, 6), WOOD, k=2)
    + part(P("M34 28c16 0 20 14 20 28s4 22 10 26H4c6-4 10-12 10-26s4-28 20-28z"), GOLD, sh="#e8a93a", hl=hl("M20 48q0-10 6-14"))
    + part(C(34, 86, 6), WOOD2, k=0))
add(D + "xylophone", 120, 70,
    "".join(part(R(8 + i * 18, 8 + i * 3, 14, 50 - i * 6, 3), c, k=2)
            for i, c in enumerate([CORAL, ORANGE, GOLD, LEAF, SKY, LILAC]))
    + line("M6 24h112M6 50l112-12", 3, WOOD2)
    + "".join(dot(15 + i * 18, 24, 2, CREAM) for i in range(6)))

# ---- vehicles
add(D + "car", 150, 80,
    part(P("M6 60V44q0-8 8-10l18-4 20-18q6-6 14-6h34q8 0 14 6l16 18 12 2q10 2 10 12v16z"), SKY2, hl=hl("M14 40h16"))
    + part(P("M54 30l14-14h22v14z"), "#d9eef6", k=0, sw=2.5) + part(P("M96 30V16h10l14 14z"), "#d9eef6", k=0, sw=2.5)
    + line("M94 30v30", 2.5) + part(R(10, 42, 10, 6, 3), GOLD, k=0, sw=2)
    + part(C(40, 64, 13), "#7a5340", sh=None, k=0) + part(C(40, 64, 5), STEEL, k=0, sw=2)
    + part(C(112, 64, 13), "#7a5340", sh=None, k=0) + part(C(112, 64, 5), STEEL, k=0, sw=2))
add(D + "bus", 200, 110,
    part(R(6, 8, 188, 80, 14), GOLD, sh="#e8a93a", hl=hl("M16 20h40"))
    + "".join(part(R(18 + i * 36, 20, 28, 26, 4), "#d9eef6", k=0, sw=2.5) for i in range(4))
    + part(R(162, 20, 22, 50, 4), "#d9eef6", k=0, sw=2.5) + line("M6 58h150", 4, CORAL)
    + part(C(46, 92, 14), "#7a5340", sh=None, k=0) + part(C(46, 92, 5), STEEL, k=0, sw=2)
    + part(C(154, 92, 14), "#7a5340", sh=None, k=0) + part(C(154, 92, 5), STEEL, k=0, sw=2))
add(D + "bicycle", 150, 92,
    part(C(32, 62, 26), "none", sh="", k=0, sw=5) + part(C(118, 62, 26), "none", sh="", k=0, sw=5)
    + line("M32 62L56 26h50L118 62M56 26l18 36 32-36M74 62L32 62M52 16h12M104 26l-4-14h12", 4)
    + line("M32 62L56 26h50L118 62M56 26l18 36 32-36M74 62L32 62", 2, CORAL) + part(C(74, 62, 6), GOLD, k=0, sw=2.5))
add(D + "sailboat", 120, 124,
    line("M58 8v84", 4) + part(P("M62 12q40 30 44 72H62z"), CREAM, sh=PALE, hl=hl("M68 30v40"))
    + part(P("M54 24Q30 56 18 84h36z"), CORAL2, sh="#e28474") + flat(P("M58 4l18 6-18 6z"), CORAL, sw=2.5)
    + part(P("M4 92h112l-16 28H20z"), CORAL, hl=hl("M16 98h40")) + line("M16 104h90", 3, CREAM))
add(D + "airplane", 150, 86,
    part(P("M60 40l-8-36h14l30 36zM66 50l-14 32h14l30-32z"), SKY2, k=3)
    + part(P("M4 20l14 0 14 22z"), CORAL, k=3)
    + part(P("M8 36q0-8 10-8h104q22 0 26 14-4 14-26 14H18q-10 0-10-8z"), CREAM, sh=PALE, hl=hl("M24 34h60"))
    + "".join(part(C(60 + i * 16, 41, 4), SKY, k=0, sw=2.5) for i in range(4)) + line("M130 34q8 2 10 8", 2.5))
add(D + "train_engine", 170, 104,
    part(R(20, 6, 22, 30, 4), "#7a5340", sh=None, k=0) + part(R(14, 2, 34, 10, 4), shade("#7a5340", .1), k=0)
    + part(R(8, 34, 104, 46, 8), CORAL, hl=hl("M16 42h40")) + part(R(104, 10, 58, 70, 8), SKY2)
    + part(R(116, 22, 34, 26, 4), "#d9eef6", k=0, sw=2.5) + line("M8 58h96", 4, GOLD)
    + part(P("M2 80l6-10h10v10z"), GOLD, k=0, sw=2.5)
    + "".join(part(C(x, 86, r), "#7a5340", sh=None, k=0) + part(C(x, 86, 4), STEEL, k=0, sw=2)
              for x, r in [(34, 14), (78, 14), (134, 14)]))
add(D + "rocket", 76, 140,
    part(P("M20 96l-16 24 20-6zM56 96l16 24-20-6z"), CORAL, k=3)
    + flat(P("M28 118q10 28 20 0z"), GOLD, sw=2.5)
    + part(P("M38 4c22 16 26 48 18 114H20C12 52 16 20 38 4z"), CREAM, sh=PALE, hl=hl("M26 34q2-14 8-22"))
    + flat(P("M38 4c8 6 14 14 17 24H21c3-10 9-18 17-24z"), CORAL, sw=3)
    + part(C(38, 56, 11), SKY, k=0, sw=3) + hl("M33 52l3-3"))
add(D + "hot_air_balloon", 110, 150,
    line("M34 100l10 22M76 100l-10 22", 2.5)
    + part(P("M55 4c28 0 50 22 50 50 0 26-22 40-28 52H33C27 94 5 80 5 54 5 26 27 4 55 4z"), CORAL, hl=hl("M16 50q2-24 22-36"))
    + flat(P("M55 4C40 12 34 36 36 60c2 20 6 34 8 46h22c2-12 6-26 8-46 2-24-4-48-19-56z"), GOLD, sw=2.5)
    + line("M55 4c28 0 50 22 50 50 0 26-22 40-28 52H33C27 94 5 80 5 54 5 26 27 4 55 4z")
    + part(R(40, 120, 30, 24, 5), WOOD, k=3) + line("M40 128h30", 2.5))
add(D + "scooter", 110, 110,
    line("M88 12l8 74", 5) + line("M78 12h20", 5) + part(R(12, 82, 80, 10, 5), TEAL, k=3)
    + part(C(22, 96, 11), "#7a5340", sh=None, k=0) + part(C(22, 96, 4), STEEL, k=0, sw=2)
    + part(C(94, 96, 11), "#7a5340", sh=None, k=0) + part(C(94, 96, 4), STEEL, k=0, sw=2))

# ---- school & stationery
def book(col, band):
    return (part(R(6, 4, 64, 88, 6), col, hl=hl("M18 12v60"))
            + part(R(62, 8, 10, 80, 3), CREAM, sh=PALE, k=0, sw=2.5) + line("M64 16h8M64 24h8M64 32h8", 1.5)
            + line("M14 4v88", 3) + part(R(24, 22, 36, 18, 3), band, k=0, sw=2.5))


add(D + "book_red", 76, 96, book(CORAL, CREAM))
add(D + "book_blue", 76, 96, book(SKY2, GOLD))
add(D + "notebook", 70, 92,
    part(R(10, 4, 56, 84, 5), LEAF, hl=hl("M22 12v50"))
    + "".join(line(f"M4 {14 + i * 12}h12", 3) for i in range(7))
    + part(R(26, 20, 30, 12, 3), CREAM, k=0, sw=2.5))
add(D + "pencil", 22, 124,
    part(P("M4 20h14v80L11 120 4 100z"), GOLD, sh="#e8a93a") + flat(P("M4 100h14l-7 20z"), "#f3d9a4", sw=2.5)
    + flat(P("M8.5 112h5l-2.5 8z"), "#7a5340", sw=2) + line("M11 22v76", 2, "#e8a93a")
    + part(R(4, 12, 14, 10, 1), STEEL, k=0, sw=2.5) + part(P("M4 12V8q0-5 7-5t7 5v4z"), PINK, k=0, sw=2.5))
add(D + "crayon", 24, 96,
    part(P("M4 22h16v70H4z"), LILAC) + part(P("M5 22l7-18 7 18z"), LILAC, k=0)
    + flat(R(4, 36, 16, 40), CREAM, sw=2.5) + line("M8 46h8M8 56h8M8 66h8", 2, LILAC))
add(D + "ruler", 150, 34,
    part(R(4, 4, 142, 26, 4), GOLD, sh="#e8a93a")
    + line("".join(f"M{12 + i * 10} 4v{10 if i % 5 == 0 else 6}" for i in range(14)), 2))
def eraser():
    # a school eraser in three-quarter view: pink end, blue end, a paper sleeve round the middle
    return (part(P("M76 22l16-14v24l-16 14z"), "#5f9fd6", sh=SKY2, k=2)                 # blue end face
            + part(P("M6 22l16-14h70l-16 14z"), "#f7b3aa", k=0)                           # pink top
            + flat(P("M54 22l16-14h22l-16 14z"), "#a7d3ee", sw=2.5)                        # blue top
            + part(P("M6 22h48v24H12q-6 0-6-6z"), PINK, sh="#dd7b72", k=3, hl=hl("M11 28h10"))
            + part(R(54, 22, 22, 24), SKY, sh=SKY2, k=3)
            + part(P("M30 22l16-14h24l-16 14z"), CREAM, sh=PALE, k=0, sw=2.5)             # sleeve, top
            + part(R(30, 22, 24, 24), CREAM, sh=PALE, k=3)                                 # sleeve, front
            + flat(R(30, 30, 24, 7), CORAL, sw=2.5) + flat(P("M46 8h24l-3 3H43z"), CORAL, line=False)
            + line("M6 22l16-14h70v24l-16 14M76 22v24M6 22h70l16-14", 3))


add(D + "eraser", 96, 50, eraser())
add(D + "globe", 80, 110,
    part(P("M26 96h28l6 10H20z"), WOOD2, k=2) + line("M40 96V86", 4)
    + line("M14 16a36 36 0 0 0 44 64", 4, WOOD2)
    + part(C(40, 44, 32), SKY, hl=hl_arc(40, 44, 25, 200, 240))
    + flat(P("M22 26q10-8 18 0t6 14-12 6-8 12-10 2-6-12 0-14 2-6z"), LEAF, sw=2.5)
    + flat(P("M50 50q10-4 14 6-2 12-12 12-6-8-2-18z"), LEAF, sw=2.5))
add(D + "calculator", 64, 88,
    part(R(4, 4, 56, 80, 8), TEAL, hl=hl("M10 14v20")) + part(R(12, 12, 40, 16, 3), "#e4f3d8", k=0, sw=2.5)
    + "".join(part(R(12 + c * 14, 36 + r * 12, 10, 8, 2), CORAL if (c == 2 and r == 3) else CREAM, k=0, sw=2)
              for c in range(3) for r in range(4)))
add(D + "scissors", 70, 104,
    line("M26 60L50 4M44 60L20 4", 5) + line("M26 60L50 4M44 60L20 4", 2, STEEL)
    + part(C(20, 78, 14), CORAL, k=3) + part(C(20, 78, 7), CREAM2, k=0, sw=2.5)
    + part(C(50, 78, 14), CORAL, k=3) + part(C(50, 78, 7), CREAM2, k=0, sw=2.5) + dot(35, 36, 2.5))
add(D + "glue_bottle", 44, 96,
    part(P("M18 4h8l4 22H14z"), CORAL, k=0)
    + part(R(6, 24, 32, 68, 8), CREAM, sh=PALE, hl=hl("M12 32v48"))
    + part(R(10, 46, 24, 26, 4), SKY, k=0, sw=2.5) + line("M14 56h16M14 62h10", 2, CREAM))
add(D + "paint_palette", 110, 84,
    part(P("M54 6c34 0 54 20 52 40-2 16-18 14-26 16-10 2-4 18-18 20-34 4-58-12-58-38C4 22 24 6 54 6z"), WOOD,
         hl=hl("M14 34q4-16 20-22")) + part(E(70, 56, 8, 6), CREAM2, sh=WOOD, k=0)
    + part(C(30, 30, 7), CORAL, k=0, sw=2.5) + part(C(50, 20, 7), GOLD, k=0, sw=2.5)
    + part(C(74, 22, 7), SKY, k=0, sw=2.5) + part(C(90, 36, 7), LEAF, k=0, sw=2.5) + part(C(28, 52, 7), LILAC, k=0, sw=2.5))
add(D + "paper_clip", 32, 76,
    line("M10 22v38q0 12 11 12t11-12V14Q32 4 20 4T8 14v44q0 6 5 6t5-6V22", 4) +
    line("M10 22v38q0 12 11 12t11-12V14Q32 4 20 4T8 14v44q0 6 5 6t5-6V22", 1.8, STEEL))
add(D + "stapler", 120, 54,
    part(R(4, 36, 112, 14, 6), "#7a5340", sh=None, k=0)
    + part(P("M8 34q0-26 26-26h66q14 0 14 14v12H8z"), RED, hl=hl("M20 18h50")) + line("M8 34h106", 3))
add(D + "tape_roll", 74, 62,
    part(P("M36 32h34v8H36z"), "#e3ecd2", k=0, sw=2.5)
    + part(C(36, 31, 27), "#ffe7a8", sh="#f0cf7a", hl=hl_arc(36, 31, 21, 200, 240)) + part(C(36, 31, 13), CREAM2, sh=None, k=0))
add(D + "envelope", 104, 70,
    part(R(4, 4, 96, 62, 6), CREAM, sh=PALE) + line("M6 8l46 32 46-32", 3)
    + part(R(76, 12, 16, 18, 2), CORAL, k=0, sw=2) + line("M8 62l32-26M96 62L64 36", 2.5))
add(D + "push_pin", 50, 70,
    line("M25 46v20", 3) + part(P("M10 46h30q0-8-10-12V16q8-2 8-8H12q0 6 8 8v18Q10 38 10 46z"), CORAL, hl=hl("M16 10h8")))
add(D + "marker", 26, 110,
    part(R(4, 30, 18, 76, 5), CREAM, sh=PALE, hl=hl("M8 40v50")) + flat(R(4, 60, 18, 20), LEAF2, sw=2.5)
    + part(R(3, 4, 20, 28, 6), LEAF2, k=3) + line("M18 8v20", 3))

# ---- bathroom
add(D + "toothbrush", 24, 118,
    part(R(7, 30, 10, 84, 5), SKY, hl=hl("M10 40v60"))
    + part(R(5, 4, 14, 28, 3), CREAM, sh=PALE, k=0, sw=2.5) + line("M5 10h14M5 16h14M5 22h14", 1.8, SKY2))
add(D + "toothpaste", 120, 44,
    part(P("M20 4h80l16 6v24l-16 6H20L4 32V12z"), CREAM, sh=PALE, hl=hl("M24 10h50"))
    + part(R(104, 12, 12, 20, 3), CORAL, k=0) + flat(P("M40 8h30v28H40z"), SKY, sw=2.5) + line("M4 12v20", 3))
add(D + "soap", 72, 48,
    part(R(4, 6, 64, 38, 16), PINK, hl=hl("M14 14h20")) + part(E(36, 24, 18, 8), "#f7c6bd", k=0, sw=2.5)
    + part(C(60, 6, 5), CREAM, k=0, sw=2) + part(C(66, 14, 3), CREAM, k=0, sw=2))
add(D + "towel", 80, 100,
    part(R(4, 4, 72, 92, 6), TEAL, hl=hl("M12 14v40"))
    + line("M4 70h72M4 78h72", 4, CREAM) + line("M10 96v-6M20 96v-6M30 96v-6M40 96v-6M50 96v-6M60 96v-6M70 96v-6", 2))
add(D + "comb", 120, 40,
    part(P("M4 6h112q0 10-8 12H12Q4 16 4 6z"), CORAL)
    + line("".join(f"M{14 + i * 8} 18v16" for i in range(13)), 3))
add(D + "hairbrush", 60, 124,
    part(R(24, 62, 12, 58, 6), LILAC, hl=hl("M28 70v30"))
    + part(E(30, 34, 26, 30), LILAC, sh=PLUM) + part(E(30, 34, 18, 22), CREAM2, sh=None, k=0, sw=2.5)
    + "".join(dot(22 + (i % 3) * 8, 20 + (i // 3) * 7, 1.8) for i in range(15)))
add(D + "hand_mirror", 66, 120,
    part(R(27, 64, 12, 52, 6), GOLD, sh="#e8a93a")
    + part(C(33, 34, 29), GOLD, sh="#e8a93a") + part(C(33, 34, 21), "#d9eef6", sh=None, k=0)
    + hl("M20 30l10-10", 4) + hl("M26 40l10-10", 3))
add(D + "shampoo", 50, 100,
    part(R(18, 4, 14, 14, 3), CORAL, k=0) + part(P("M12 18h26l4 10v62q0 6-6 6H14q-6 0-6-6V28z"), SKY, hl=hl("M14 32v48"))
    + part(R(14, 44, 22, 26, 4), CREAM, k=0, sw=2.5) + part(C(25, 57, 6), CORAL2, k=0, sw=2))
add(D + "sponge", 76, 52,
    part(R(4, 8, 68, 38, 8), GOLD, sh="#e8a93a") + flat(R(4, 8, 68, 12, 6), LEAF2, sw=2.5)
    + "".join(part(C(x, y, 3), "#f2b13a", k=0, sw=1.5) for x, y in [(18, 30), (34, 36), (50, 28), (60, 38), (26, 40)]))
add(D + "toilet_roll", 70, 72,
    part(P("M10 12h50v48H10z"), CREAM, sh=PALE, k=4) + flat(P("M10 52h50v14H10z"), CREAM, sw=3)
    + part(E(10, 36, 8, 24), CREAM2, sh=None, k=0) + part(E(10, 36, 3, 9), WOOD, k=0, sw=2)
    + line("M10 12h50M10 60h50M60 12a8 24 0 0 1 0 48", 3))

# ---- home
add(D + "desk_lamp", 96, 118,
    part(E(34, 110, 28, 6), CORAL, k=3)
    + line("M34 106L20 62 52 30", 6) + line("M34 106L20 62 52 30", 2.5, STEEL) + part(C(20, 62, 5), GOLD, k=0, sw=2.5)
    + part(P("M44 26l26-22 22 26-8 8q-10-14-32-8z"), CORAL, hl=hl("M62 12l8 8")) + flat(P("M56 30q16-4 24 8"), "#fff2b3", sw=2.5))
add(D + "alarm_clock", 84, 92,
    line("M20 78l-8 10M64 78l8 10", 4)
    + part(C(18, 18, 12), GOLD, k=3) + part(C(66, 18, 12), GOLD, k=3)
    + part(C(42, 50, 34), CORAL, hl=hl_arc(42, 50, 28, 200, 240)) + part(C(42, 50, 26), CREAM, k=0)
    + line("M42 50V32M42 50l12 8", 3.5) + dot(42, 50, 3))
add(D + "candle", 40, 96,
    part(P("M20 4q10 12 0 22-10-10 0-22z"), GOLD, k=0, sw=2.5) + line("M20 26v6", 2.5)
    + part(R(8, 32, 24, 56, 4), CREAM, sh=PALE, hl=hl("M13 40v30")) + part(E(20, 88, 18, 5), WOOD, k=0))
add(D + "light_bulb", 56, 86,
    part(R(18, 60, 20, 20, 4), STEEL, sh="#9fbcc0", k=3) + line("M18 66h20M18 72h20", 2)
    + part(P("M28 4c16 0 24 12 24 24 0 14-12 20-12 32H16c0-12-12-18-12-32C4 16 12 4 28 4z"), "#ffe38a", sh=GOLD,
           hl=hl("M12 24q2-10 10-14")) + line("M22 58l2-18 4 6 4-6 2 18", 2, "#d98f2b"))
add(D + "padlock", 64, 82,
    line("M16 36V24Q16 6 32 6t16 18v12", 8) + line("M16 36V24Q16 6 32 6t16 18v12", 3.5, STEEL)
    + part(R(6, 34, 52, 44, 8), GOLD, sh="#e8a93a", hl=hl("M14 42v18"))
    + part(C(32, 52, 6), "#7a5340", sh=None, k=0) + part(R(29, 54, 6, 12, 2), "#7a5340", sh=None, k=0, line=False))
add(D + "camera", 100, 74,
    part(R(16, 6, 26, 14, 4), "#7a5340", sh=None, k=0)
    + part(R(4, 16, 92, 54, 10), CORAL, hl=hl("M12 26v30")) + flat(R(4, 34, 92, 14), "#d4554a", sw=2.5)
    + part(C(52, 42, 20), "#7a5340", sh=None, k=0) + part(C(52, 42, 12), SKY, k=0, sw=2.5) + hl("M46 36l4-3", 3)
    + part(R(76, 22, 12, 8, 2), GOLD, k=0, sw=2))
add(D + "old_phone", 110, 80,
    part(P("M14 32h82l10 40q0 4-4 4H8q-4 0-4-4z"), TEAL, hl=hl("M16 40l-4 24"))
    + part(C(55, 54, 15), CREAM, k=0) + part(C(55, 54, 5), TEAL, k=0, sw=2)
    + part(P("M6 22q0-16 49-16t49 16v6q0 6-8 6H78V22H32v12H14q-8 0-8-6z"), "#4f958b", sh=None, k=0))
add(D + "vase", 64, 104,
    part(P("M18 4h28v8q-4 4-2 14 18 12 16 40-2 26-20 34H24Q6 92 4 66 2 38 20 26q2-10-2-14z"), SKY2, hl=hl("M12 52q1-10 7-16"))
    + line("M8 56q24 10 48 0", 4, CREAM) + line("M8 66q24 10 48 0", 2.5, GOLD))
add(D + "picture_frame", 90, 104,
    part(R(4, 4, 82, 96, 6), WOOD2) + part(R(14, 14, 62, 76, 2), "#c9eaf5", sh=None, k=0)
    + flat(P("M15 70q14-20 30-6t30-10v35H15z"), LEAF, sw=2.5) + part(C(58, 34, 8), GOLD, k=0, sw=2.5))
add(D + "chair", 110, 176,
    part(P("M20 6h70q6 0 6 6v74H14V12q0-6 6-6z"), WOOD, hl=hl("M24 16v50"))
    + part(R(28, 18, 54, 56, 6), WOOD2, k=0, sw=2.5)
    + part(R(10, 102, 10, 70, 4), WOOD2, k=2) + part(R(90, 102, 10, 70, 4), WOOD2, k=2)
    + part(R(4, 84, 102, 20, 6), WOOD))
add(D + "stool", 80, 100,
    part(R(14, 24, 9, 72, 4), WOOD2, k=2, tf="rotate(6 18 60)") + part(R(57, 24, 9, 72, 4), WOOD2, k=2, tf="rotate(-6 62 60)")
    + line("M18 70h44", 5, WOOD2) + part(R(4, 8, 72, 18, 8), CORAL, hl=hl("M14 14h30")))
add(D + "coin", 56, 56,
    part(C(28, 28, 24), GOLD, sh="#e8a93a", hl=hl_arc(28, 28, 19, 200, 240)) + part(C(28, 28, 16), "#ffe08a", sh=None, k=0, sw=2.5)
    + f'<path d="M28 19l3 6 6.5.8-4.8 4.6 1.2 6.4L28 33.7l-5.9 3.1 1.2-6.4-4.8-4.6 6.5-.8z" fill="#e8a93a" stroke="none"/>')
add(D + "potted_plant", 84, 110,
    part(P("M42 66C14 64 4 40 8 30c18 2 30 14 34 36z"), LEAF2) + part(P("M42 66c28-2 38-26 34-36-18 2-30 14-34 36z"), LEAF2)
    + part(P("M42 66C26 48 30 14 42 4c12 10 16 44 0 62z"), LEAF, hl=hl("M36 30q0-12 4-18")) + line("M42 60V20", 2)
    + part(P("M18 76h48l-6 30H24z"), "#e2895a", k=3) + part(R(14, 64, 56, 14, 5), "#f0a574", k=3))
add(D + "cactus", 70, 110,
    part(P("M14 56q-8 0-8-10V30q0-6 5-6t5 6v16h8"), LEAF2, k=0)
    + part(P("M50 46h6V22q0-6 5-6t5 6v20q0 12-10 12h-6"), LEAF2, k=0)
    + part(R(22, 8, 26, 74, 13), LEAF, sh=LEAF2, hl=hl("M29 18v30")) + line("M35 16v60", 2, LEAF2)
    + part(C(35, 8, 5), PINK, k=0, sw=2.5)
    + part(P("M14 80h42l-5 26H19z"), "#e2895a", k=3) + part(R(10, 76, 50, 10, 4), "#f0a574", k=3))
add(D + "sunflower", 80, 150,
    line("M40 60v86", 6) + line("M40 60v86", 3, LEAF2)
    + part(P("M40 110q-30-16-30-2 12 10 30 6z"), LEAF, k=2) + part(P("M40 120q30-16 30-2-12 10-30 6z"), LEAF, k=2)
    + "".join(part(E(40, 14, 8, 14), GOLD, sh="#e8a93a", k=2, sw=2.5, tf=f"rotate({a} 40 40)") for a in range(0, 360, 30))
    + part(C(40, 40, 15), "#9c6139", sh=None, k=0) + "".join(dot(34 + (i % 3) * 6, 34 + (i // 3) * 6, 1.6, "#e0a868") for i in range(9)))
add(D + "tulip", 50, 120,
    line("M25 40v76", 5) + line("M25 40v76", 2, LEAF2)
    + part(P("M25 110Q2 82 10 64q14 18 15 46z"), LEAF, k=2)
    + part(P("M6 10l10 10 9-16 9 16 10-10q4 28-19 34Q2 38 6 10z"), CORAL, hl=hl("M12 22q0 8 4 14")))
add(D + "daisy", 60, 110,
    line("M30 44v62", 5) + line("M30 44v62", 2, LEAF2) + part(P("M30 84q22-14 24 0-12 8-24 0z"), LEAF, k=2)
    + "".join(part(E(30, 13, 6, 11), CREAM, sh=PALE, k=2, sw=2.5, tf=f"rotate({a} 30 30)") for a in range(0, 360, 40))
    + part(C(30, 30, 9), GOLD, k=2, sw=2.5))
add(D + "acorn", 50, 64,
    part(P("M8 28h34q2 24-17 32Q6 52 8 28z"), WOOD, hl=hl("M14 34q0 8 4 14"))
    + part(P("M4 28q0-18 21-18t21 18z"), "#9c6139", sh=None, k=0) + line("M12 20l4 6M22 16l2 8M32 16l-2 8M40 22l-4 4", 2, "#7a5340")
    + line("M25 10q0-6 4-8", 3.5))
add(D + "pinecone", 56, 86,
    part(P("M28 82C10 70 4 46 8 30 12 14 20 6 28 6s16 8 20 24c4 16-2 40-20 52z"), "#b9784a", sh="#8c5636")
    + line("M10 30q18 8 36 0M8 44q20 10 40 0M10 58q18 10 36 0M16 72q12 6 24 0M28 8v72M18 16q4 30 4 62M38 16q-4 30-4 62", 2)
    + line("M28 6V2", 3))
add(D + "clover", 70, 84,
    line("M35 40q4 24-4 40", 4) + line("M35 40q4 24-4 40", 1.6, LEAF)
    + "".join(part(P("M35 38c-6-6-22-8-22-18 0-8 10-12 16-6-4-10 12-14 12-4z"), LEAF, sh=LEAF2, k=2, sw=2.5, tf=f"rotate({a} 35 38)") for a in (0, 120, 240)))
