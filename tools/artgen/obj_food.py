"""Fruit, vegetables, snacks and the kitchen."""
from svglib import *  # noqa: F401,F403

D = "objects/"


def apple(col):
    return (line("M35 18q-1-9 3-14", 3)
            + part(P("M44 10q8-10 20-6-5 12-20 6z"), LEAF, k=2, sw=2.5)
            + part(P("M35 20c14-12 34-6 32 18-1 22-16 38-26 34q-6-2-12 0C19 76 4 60 3 38 1 14 21 8 35 20z"), col,
                   hl=hl("M14 34q1-10 8-14")))


add(D + "apple_red", 70, 76, apple(CORAL))
add(D + "apple_green", 70, 76, apple(LEAF))
add(D + "pear", 62, 88,
    line("M32 16q0-8 4-13", 3) + part(P("M36 10q10-8 20-2-6 9-20 2z"), LEAF, k=2, sw=2.5)
    + part(P("M32 16c10 0 12 10 12 20 0 10 14 16 14 30 0 12-12 20-26 20S4 78 4 66c0-14 14-20 14-30 0-10 4-20 14-20z"),
           "#cfe07a", sh="#a9bd55", hl=hl("M14 60q1-8 6-12")))
add(D + "banana", 100, 60,
    part(P("M6 16q-2-8 6-8 8 26 40 30 28 2 42-14 6-4 6 4-10 28-46 28Q12 54 6 16z"), GOLD,
         hl=hl("M16 24q8 18 28 22"))
    + part(P("M4 10l6-6 4 6-6 4z"), BROWN, k=0, sw=2.5) + line("M92 22l4-6", 3))
add(D + "orange", 68, 70,
    part(C(34, 38, 29), ORANGE, hl=hl_arc(34, 38, 22, 200, 245))
    + dot(26, 28, 1.5, "#d67f2e") + dot(40, 50, 1.5, "#d67f2e") + dot(48, 34, 1.5, "#d67f2e") + dot(22, 48, 1.5, "#d67f2e")
    + part(P("M35 10q10-10 22-4-8 10-22 4z"), LEAF, k=2, sw=2.5) + line("M33 10v-4", 3))
add(D + "lemon", 80, 56,
    part(P("M4 28l6-4C18 6 62 6 70 24l6 4-6 4C62 50 18 50 10 32z"), "#ffe066", sh="#e8c23e",
         hl=hl("M18 20q8-6 18-7")))
add(D + "strawberry", 58, 70,
    part(P("M29 66C10 54 2 36 6 24c4-10 16-10 23-6 7-4 19-4 23 6 4 12-4 30-23 42z"), CORAL,
         hl=hl("M12 30q1-6 5-8"))
    + "".join(dot(x, y, 1.8, CREAM) for x, y in [(18, 32), (30, 30), (42, 32), (24, 42), (36, 42), (30, 52), (14, 40), (44, 40)])
    + part(P("M29 20l-14-6 10-2-4-8 8 6 0-8 4 8 8-6-4 8 10 2z"), LEAF2, k=0, sw=2.5))
add(D + "cherries", 66, 74,
    line("M20 50Q26 22 44 6M46 52Q44 24 44 6", 3) + part(P("M44 6q14-4 18 6-12 4-18-6z"), LEAF, k=2, sw=2.5)
    + part(C(19, 54, 15), RED, hl=hl_arc(19, 54, 10, 200, 245))
    + part(C(46, 56, 15), RED, hl=hl_arc(46, 56, 10, 200, 245)))
add(D + "grapes", 62, 88,
    line("M32 16q0-8 4-12", 3) + part(P("M34 12q14-10 24 0-12 8-24 0z"), LEAF, k=2, sw=2.5)
    + "".join(part(C(x, y, 9), LILAC, k=3, sw=2.5) for x, y in
              [(32, 78), (23, 66), (41, 66), (14, 52), (32, 54), (50, 52), (8 + 12, 38), (44, 38), (32, 28)][::-1]))
add(D + "watermelon_slice", 104, 60,
    part(P("M4 6h96Q96 56 52 56 8 56 4 6z"), LEAF2, k=3)
    + flat(P("M10 6h84Q88 44 52 46 16 44 10 6z"), CREAM, line=False)
    + part(P("M14 6h76Q84 38 52 40 20 38 14 6z"), CORAL, k=3, sw=2.5)
    + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2" ry="3.2" fill="{L}" stroke="none"/>' for x, y in [(34, 16), (52, 22), (70, 16), (44, 30), (60, 30)])
    + line("M4 6h96"))
add(D + "pineapple", 66, 124,
    part(P("M33 48L20 30l9 2-12-20 14 10-2-18 8 16 6-16v18l12-8-8 18 10-2z"), LEAF2, k=0)
    + part(E(33, 84, 28, 36), GOLD, sh="#e0a23c", hl=hl("M12 70q2-12 8-18"))
    + line("M10 66l40 36M8 86l26 26M20 52l36 34M56 66l-40 36M58 86l-26 26M46 52l-36 34", 2, "#c9862c"))
add(D + "carrot", 48, 116,
    part(P("M24 110C14 90 8 60 8 40q0-14 16-14t16 14c0 20-6 50-16 70z"), ORANGE, hl=hl("M14 44q0-6 3-9"))
    + line("M10 56h8M28 70h9M14 84h7M30 48h7", 2.5)
    + part(P("M24 28L12 6l8 4 4-8 4 8 8-4z"), LEAF, k=0, sw=2.5))
add(D + "tomato", 70, 62,
    part(P("M35 12c22-4 34 8 32 24-2 18-16 24-32 24S5 54 3 36C1 20 13 8 35 12z"), RED, hl=hl("M12 28q3-8 10-11"))
    + part(P("M35 16l-14-6 10-1-4-7 8 5 2-6 3 6 8-5-4 7 10 1z"), LEAF2, k=0, sw=2.5))
add(D + "eggplant", 60, 104,
    part(P("M30 28c14 0 14 16 20 30 10 22 2 42-20 42S0 80 10 58c6-14 6-30 20-30z"), PLUM, sh="#6b4d93",
         hl=hl("M14 70q0-8 4-12"))
    + part(P("M16 32q14-10 28 0l-6 6-8-4-8 4z"), LEAF2, k=0, sw=2.5) + line("M30 28V6", 5) + line("M30 28V6", 2, LEAF))
add(D + "mushroom", 74, 70,
    part(P("M26 40h22l4 22q0 6-6 6H28q-6 0-6-6z"), CREAM, sh=PALE, k=3)
    + part(P("M4 40C4 18 18 4 37 4s33 14 33 36q-33 8-66 0z"), CORAL, hl=hl("M14 26q4-10 12-14"))
    + part(C(24, 22, 5), CREAM, k=0, sw=2) + part(C(46, 16, 4), CREAM, k=0, sw=2) + part(C(54, 32, 4), CREAM, k=0, sw=2))
add(D + "corn", 48, 114,
    part(P("M24 6c14 0 18 22 18 50s-6 46-18 46S6 84 6 56 10 6 24 6z"), GOLD, sh="#e0a23c")
    + line("M12 26h24M9 40h30M8 54h32M9 68h30M12 82h24M24 8v94M16 12v86M32 12v86", 1.8, "#d9952e")
    + part(P("M24 110C6 100 2 70 6 50q10 20 18 60zM24 110c18-10 22-40 18-60q-10 20-18 60z"), LEAF, k=3))
add(D + "broccoli", 72, 80,
    part(P("M28 44h16l4 30q0 4-4 4H28q-4 0-4-4z"), "#a8d68a", sh="#8cc665", k=3)
    + "".join(part(C(x, y, r), LEAF2, sh="#4c8c4a", k=3) for x, y, r in [(18, 36, 14), (54, 36, 14), (24, 20, 14), (48, 20, 14), (36, 34, 14)])
    + hl("M14 28q2-6 6-8"))
add(D + "pepper_red", 62, 76,
    line("M31 14q0-8 6-12", 4) + line("M31 14q0-8 6-12", 1.5, LEAF)
    + part(P("M31 16c6-4 14-6 22 0 10 10 6 40-4 52-6 6-12 2-18-2-6 4-12 8-18 2C3 56-1 26 9 16c8-6 16-4 22 0z"), RED,
           hl=hl("M12 30q1-8 5-12")) + line("M31 22v40", 2.5, shade(RED, .3)))

# ---- snacks
add(D + "bread_loaf", 112, 66,
    part(P("M10 62V34C4 30 4 8 30 6h52c26 2 26 24 20 28v28z"), WOOD, hl=hl("M18 18q8-8 20-8"))
    + line("M34 20q6 8 4 18M56 18q6 8 4 20M78 20q6 8 4 18", 3))
add(D + "croissant", 104, 60,
    part(P("M8 40Q2 24 16 26l8 24z"), "#e8a45a", k=3) + part(P("M96 40q6-16-8-14l-8 24z"), "#e8a45a", k=3)
    + part(P("M20 28Q20 14 32 12l8 40H26z"), "#eeb468", k=3) + part(P("M84 28q0-14-12-16l-8 40h14z"), "#eeb468", k=3)
    + part(P("M32 12Q52 0 72 12l-6 42H38z"), "#f3c477", sh="#e0a050", hl=hl("M40 14q10-5 20-2")))
add(D + "cheese_wedge", 96, 66,
    part(P("M4 28L70 6l22 22v32H4z"), GOLD, sh="#e8a93a")
    + flat(P("M4 28L70 6l22 22z"), "#ffe08a") + line("M4 28h88", 3)
    + part(C(28, 46, 7), "#e8a93a", k=0, sw=2.5) + part(C(62, 42, 5), "#e8a93a", k=0, sw=2.5)
    + part(C(78, 52, 4), "#e8a93a", k=0, sw=2.5) + part(E(54, 20, 6, 3), "#f2b13a", k=0, sw=2))
add(D + "fried_egg", 86, 70,
    part(P("M16 14c14-14 30-4 42-8 18-4 28 10 24 26-4 14 8 24-8 32-12 6-22-4-34 2-16 6-32-2-34-16-2-12 10-14 4-22-4-8-2-12 6-14z"),
         CREAM, sh=PALE, k=4)
    + part(C(40, 34, 14), GOLD, sh="#f0a630", hl=hl_arc(40, 34, 9, 200, 250)))
add(D + "donut", 76, 70,
    part(E(38, 38, 34, 28), WOOD, k=4)
    + part(P("M8 32c0-16 14-26 30-26s30 10 30 26c2 8-6 10-8 6-4 6-10 2-12 6-6 4-12-2-18 2-6-2-12 2-16-2-4 2-8-4-6-12z"),
           PINK, hl=hl("M16 22q6-8 14-10"))
    + part(E(38, 34, 10, 6), CREAM2, sh=WOOD, k=0)
    + line("M22 16l4 3M50 14l-3 4M58 28l4-1M18 32l4 2M46 46l3 3M30 46l-2 3", 3, SKY2) + line("M40 18l2 3", 3, GOLD))
add(D + "cupcake", 68, 84,
    part(P("M12 46h44l-6 34H18z"), SKY, hl=hl("M20 52l2 22")) + line("M24 48l2 30M34 48v30M44 48l-2 30", 2.5)
    + part(P("M8 48c-6-14 8-18 10-18-2-12 12-16 16-12 4-6 16-4 16 6 10 0 16 12 10 24z"), CREAM, sh=PALE, k=4)
    + part(C(34, 12, 7), RED, k=2) + line("M34 5q2-4 6-4", 2.5))
add(D + "cake_slice", 86, 74,
    part(P("M4 34L58 8l24 26v34H4z"), CREAM2, sh=WOOD, k=4)
    + flat(P("M4 46h78v8H4z"), CORAL2, sw=2.5)
    + part(P("M4 34L58 8l24 26z"), CREAM, sh=None, k=0)
    + part(C(54, 8, 6), RED, k=2) + line("M4 68h78M82 34v34M4 34v34"))
add(D + "ice_cream", 50, 104,
    part(P("M8 46h34L26 100q-1 3-2 0z"), WOOD, k=3) + line("M12 56l22 16M38 56L16 72M18 80l12-8M32 80l-12-8", 2, BROWN)
    + part(C(25, 40, 17), PINK, k=4) + part(C(25, 20, 15), CREAM, sh=PALE, k=3, hl=hl("M16 14q3-4 7-5"))
    + part(C(30, 6, 4), RED, k=0, sw=2))
add(D + "lollipop", 50, 106,
    part(R(22, 44, 6, 58, 3), CREAM, sh=PALE, k=2)
    + part(C(25, 26, 21), CORAL2, hl=hl_arc(25, 26, 15, 200, 240))
    + line("M25 26m-4 0a4 4 0 1 1 8 0a8 8 0 1 1-16 0a12 12 0 1 1 24 0a16 16 0 0 1-14 16", 3, CREAM))
add(D + "candy", 92, 44,
    part(P("M24 22L4 8v28zM68 22l20-14v28z"), GOLD, k=3)
    + part(E(46, 22, 24, 16), CORAL, hl=hl("M30 14q6-5 14-6"))
    + line("M34 9q-6 13 0 26M48 7q-6 15 0 30M60 10q-5 12 0 24", 2.5, CREAM))
add(D + "cookie", 62, 62,
    part(C(31, 31, 27), "#e0a868", sh="#c58a54", hl=hl_arc(31, 31, 20, 200, 240))
    + "".join(dot(x, y, 3.5, "#7a5340") for x, y in [(22, 20), (38, 16), (44, 32), (26, 38), (36, 46), (16, 30)]))
add(D + "pizza_slice", 76, 92,
    part(P("M4 14Q38-2 72 14L40 88z"), GOLD, sh="#e8a93a")
    + part(P("M2 12Q38-6 74 12l-2 8Q38 4 4 20z"), WOOD, k=3)
    + part(C(28, 30, 6), RED, k=2, sw=2.5) + part(C(48, 28, 6), RED, k=2, sw=2.5) + part(C(40, 50, 6), RED, k=2, sw=2.5)
    + part(C(36, 70, 4), RED, k=0, sw=2.5) + line("M22 44l2 2M56 40l-2 3", 3, LEAF2))
add(D + "sandwich", 96, 66,
    part(P("M4 58L48 6l44 52z"), "#f3d9a4", sh="#dcb978", k=3)
    + line("M10 52q8-6 16 0t16 0 16 0 16 0 16 0", 5, LEAF2)
    + flat(P("M14 48h68l-4-5H18z"), CORAL, sw=2.5)
    + part(P("M4 58h88v4H4z"), WOOD, k=0) + line("M4 58L48 6l44 52"))
add(D + "milk_carton", 60, 100,
    part(P("M6 30L16 12h28l10 18v64H6z"), CREAM, sh=PALE)
    + flat(P("M6 30L16 12h28l10 18z"), SKY, sw=3) + part(R(18, 4, 24, 9, 2), SKY2, k=0)
    + part(R(12, 46, 36, 30, 6), SKY, k=0, sw=2.5) + line("M20 56q10-8 20 0M22 64h16", 2.5, CREAM)
    + hl("M12 40v44"))
add(D + "juice_box", 52, 84,
    line("M38 14l4-12h6", 3.5) + part(R(6, 12, 40, 68, 4), ORANGE, hl=hl("M12 20v50"))
    + part(C(26, 46, 11), GOLD, k=2, sw=2.5) + part(P("M26 33q4-6 10-4-4 6-10 4z"), LEAF, k=0, sw=2))
add(D + "honey_jar", 68, 78,
    part(P("M10 24h48q6 0 6 8v36q0 6-6 6H10q-6 0-6-6V32q0-8 6-8z"), GOLD, sh="#e0a23c", hl=hl("M12 34v26"))
    + part(R(12, 10, 44, 14, 4), WOOD, k=3)
    + flat(P("M12 24h44v6q-4 8-8 0-4 10-8 0-4 8-8 0-4 10-8 0-4 8-8 0-4 8-4 0z"), "#ffe08a", sw=2.5)
    + part(R(20, 40, 28, 18, 4), CREAM, k=0, sw=2.5) + line("M26 49h16", 2.5))
add(D + "jam_jar", 56, 72,
    part(R(6, 16, 44, 52, 11), CORAL, hl=hl("M12 28v24"))
    + part(R(10, 4, 36, 13, 4), CREAM, sh=PALE, k=3)
    + flat(P("M10 10h36v5q-6 4-12 0-6 4-12 0-6 4-12 0z"), RED, sw=2)
    + part(R(15, 32, 26, 20, 4), CREAM, k=0, sw=2.5) + line("M21 40h14M21 45h8", 2))
add(D + "popsicle", 40, 96,
    part(R(16, 60, 8, 32, 4), WOOD, k=2)
    + part(P("M4 20q0-16 16-16t16 16v40q0 4-4 4H8q-4 0-4-4z"), SKY, hl=hl("M10 16v32"))
    + flat(P("M4 40q8-6 16 0t16 0v20q0 4-4 4H8q-4 0-4-4z"), LILAC, sw=2.5)
    + line("M4 20q0-16 16-16t16 16v40q0 4-4 4H8q-4 0-4-4z"))

# ---- kitchen
add(D + "teapot", 114, 86,
    line("M84 28c24-8 24 38 0 34", 11) + line("M84 28c24-8 24 38 0 34", 5, CORAL)
    + part(P("M28 56c-18-2-14-22-26-32l9-5c9 6 8 15 18 14z"), CORAL, k=3)
    + part(C(57, 8, 5), GOLD, k=0)
    + part(P("M40 20q17-17 34 0z"), CREAM, k=0)
    + part(P("M38 20h38c22 12 22 46 2 58h-42c-20-12-20-46 2-58z"), CORAL, hl=hl("M32 40q1-9 7-14"))
    + dot(48, 50, 5, CREAM) + dot(66, 38, 5, CREAM) + dot(66, 62, 5, CREAM))
add(D + "kettle", 100, 100,
    line("M28 30Q30 6 54 6t26 24", 8) + line("M28 30Q30 6 54 6t26 24", 3.5, WOOD)
    + part(P("M20 52L4 34l6-4 16 12z"), STEEL, sh="#9fbcc0", k=3)
    + part(P("M24 30h60l8 58q0 8-8 8H20q-8 0-8-8z"), TEAL, hl=hl("M24 44l-4 36"))
    + part(R(40, 22, 28, 10, 4), "#4f958b", k=0) + part(C(54, 20, 4), GOLD, k=0, sw=2.5))
add(D + "frying_pan", 160, 58,
    part(R(92, 22, 66, 12, 6), "#7a5340", sh="#5e3f31", k=3)
    + part(P("M4 18h92l-6 28q-2 8-10 8H20q-8 0-10-8z"), "#6fa9b8", sh="#4f8394")
    + part(E(50, 18, 46, 8), "#8ec3cf", sh=None, k=0) + hl("M18 26l4 18"))
add(D + "saucepan", 140, 74,
    part(R(96, 20, 42, 10, 5), WOOD, k=3)
    + part(P("M8 18h88v44q0 8-8 8H16q-8 0-8-8z"), CORAL, hl=hl("M16 28v30"))
    + part(R(4, 12, 96, 10, 5), shade(CORAL, .1), k=3))
add(D + "spoon", 30, 110,
    part(R(12, 40, 6, 66, 3), STEEL, sh="#9fbcc0", k=2)
    + part(E(15, 22, 11, 18), STEEL, sh="#9fbcc0", hl=hl("M10 14q0-5 3-7")))
add(D + "fork", 30, 110,
    part(R(12, 44, 6, 62, 3), STEEL, sh="#9fbcc0", k=2)
    + part(P("M4 4v22q0 16 11 18 11-2 11-18V4h-4v20h-3V4h-4v20h-3V4h-4v20H8V4z"), STEEL, sh="#9fbcc0", k=2, sw=2.5))
add(D + "ladle", 56, 124,
    part(P("M34 4h6v82h-6z"), WOOD, k=2) + part(C(37, 6, 3), CREAM, k=0, sw=2)
    + part(P("M6 84h52q0 34-26 34T6 84z"), WOOD2, hl=hl("M12 92q2 10 8 16")))
add(D + "whisk", 40, 118,
    part(R(15, 72, 10, 42, 5), CORAL, k=3)
    + line("M20 72C-4 50 0 6 20 4c20 2 24 46 0 68M20 72C6 50 8 10 20 4c12 6 14 46 0 68M20 72V4", 2.5, "#8fb4ba")
    + line("M20 72C-4 50 0 6 20 4c20 2 24 46 0 68", 3))
add(D + "rolling_pin", 140, 34,
    part(R(4, 12, 22, 10, 5), WOOD2, k=2) + part(R(114, 12, 22, 10, 5), WOOD2, k=2)
    + part(R(24, 4, 92, 26, 12), WOOD, hl=hl("M32 11h50")))
add(D + "spatula", 36, 118,
    part(R(15, 62, 7, 52, 3.5), CORAL, k=2)
    + part(P("M6 6h24q4 0 4 4v44q0 10-12 10h-4Q4 64 4 54V8q0-2 2-2z"), STEEL, sh="#9fbcc0")
    + line("M14 14v36M22 14v36", 2.5))
add(D + "plate", 96, 96,
    part(C(48, 48, 44), CREAM, sh=PALE) + part(C(48, 48, 30), CREAM2, sh=None, k=0, sw=2.5)
    + line("M48 10a38 38 0 0 1 0 76a38 38 0 0 1 0-76", 3, SKY, op=None) + hl_arc(48, 48, 36, 195, 240, 4))
add(D + "bowl", 96, 56,
    part(P("M4 14h88q0 38-44 38T4 14z"), SKY, hl=hl("M14 22q4 14 14 20"))
    + part(E(48, 14, 44, 8), "#a7d3ee", k=0) + line("M16 30q8 4 16 0t16 0 16 0 16 0", 2.5, CREAM))
add(D + "salt_shaker", 38, 64,
    part(P("M8 24h22l4 36H4z"), CREAM, sh=PALE, hl=hl("M10 30l-2 20"))
    + part(P("M8 24q0-18 11-18t11 18z"), STEEL, sh="#9fbcc0", k=3) + dot(15, 15, 1.5) + dot(22, 14, 1.5) + dot(19, 19, 1.5))
add(D + "pepper_mill", 44, 110,
    part(R(18, 3, 8, 10, 3), STEEL, sh="#94b3b8", k=0, sw=2.5)                                 # turning knob
    + part(P("M8 30q0-18 14-18t14 18z"), WOOD2, k=3, hl=hl("M14 24q2-6 6-8"))                 # crown
    + part(R(6, 28, 32, 8, 4), "#9c6139", k=0)
    + part(P("M12 36h20q-2 10 0 18 8 10 8 26 0 16-4 22H8q-4-6-4-22 0-16 8-26 2-8 0-18z"), WOOD, sh="#c58a54",
           hl=hl("M12 66v22"))
    + line("M10 56h24", 2.5, WOOD2) + part(R(6, 98, 32, 9, 4), "#9c6139", k=0)
    + dot(22, 46, 2.2) + dot(16, 80, 1.6, "#7a5340") + dot(28, 74, 1.6, "#7a5340"))
add(D + "oil_bottle", 44, 108,
    part(R(16, 4, 12, 10, 3), CORAL, k=0)
    + part(P("M17 14h10v20q14 8 14 24v42q0 6-6 6H9q-6 0-6-6V58q0-16 14-24z"), "#ffe08a", sh="#e8c23e", hl=hl("M9 60v30"))
    + part(R(8, 64, 28, 24, 4), CREAM, k=0, sw=2.5) + part(P("M22 70q8 4 0 14-8-10 0-14z"), LEAF, k=0, sw=2))
add(D + "oven_mitt", 66, 96,
    part(P("M14 92V40C10 28 14 8 32 6c14-2 22 8 22 20l4-8q6-6 6 4l-6 22v48z"), CORAL2, sh="#e28474",
         hl=hl("M20 30q2-12 10-16"))
    + part(R(10, 78, 50, 16, 5), CREAM, sh=PALE, k=3) + line("M18 50q16 6 32 0M18 62q16 6 32 0", 2.5, CORAL))
add(D + "cutting_board", 120, 66,
    part(P("M4 14q0-8 8-8h78q4-4 10-4h10q6 0 6 6v8q0 4-4 4H98v42q0 8-8 8H12q-8 0-8-8z"), WOOD,
         hl=hl("M12 18v30")) + part(C(107, 11, 3), CREAM2, k=0, sw=2)
    + line("M26 30h40M34 44h46", 2.5, "#c58a54"))
