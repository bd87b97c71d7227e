"""Things the later places hide: the station, the bakery, the shed, the bathroom, the attic, the studio,
the beach, the camp, the winter cabin, the fair, the farm and the snowy village."""
from svglib import *  # noqa: F401,F403

D = "objects/"
METAL2 = "#9fbcc0"
DARKWOOD = "#7a5340"

# ---- travel
def suitcase(col, col2, band):
    return (line("M36 18V10q0-6 6-6h12q6 0 6 6v8", 5)
            + part(R(6, 18, 84, 62, 9), col, sh=col2, hl=hl("M14 28v30"))
            + part(R(26, 18, 10, 62, 2), band, k=0, sw=2.5) + part(R(60, 18, 10, 62, 2), band, k=0, sw=2.5)
            + part(R(10, 80, 12, 4, 2), DARKWOOD, k=0, sw=2) + part(R(74, 80, 12, 4, 2), DARKWOOD, k=0, sw=2)
            + part(C(48, 48, 8), GOLD, k=0, sw=2.5))


add(D + "suitcase", 96, 86, suitcase(CORAL, None, "#d65a4c"))
# look-alikes for the luggage: the same case in other colours
add(D + "suitcase_teal", 96, 86, suitcase(TEAL, "#5a9d93", "#4f8d84"))
add(D + "suitcase_brown", 96, 86, suitcase(WOOD, WOOD2, "#9c6139"))
add(D + "ticket", 96, 54,
    part(P("M6 6h84v14a8 8 0 0 0 0 16v12H6V36a8 8 0 0 0 0-16z"), GOLD, sh="#e8a93a", hl=hl("M14 14h30"))
    + f'<path d="M66 8v40" stroke="{CREAM}" stroke-width="2" stroke-dasharray="3 4" fill="none"/>'
    + flat(P("M34 16l3.5 7 7.5 1-5.5 5 1.5 7.5-7-3.5-7 3.5 1.5-7.5-5.5-5 7.5-1z"), CORAL, sw=2)
    + line("M74 20h8M74 28h8M74 36h6", 2.5, DARKWOOD))
add(D + "newspaper", 100, 76,
    part(P("M10 8h76l6 6v56H16l-6-6z"), PALE, sh="#cdbfa8", hl=hl("M16 14h30"))
    + line("M10 8v56l6 6", 3) + part(R(22, 18, 28, 22, 3), SKY, k=0, sw=2.5)
    + line("M56 20h26M56 28h26M56 36h20M22 48h60M22 56h60M22 64h40", 2.5, "#a89373"))
add(D + "pocket_watch", 70, 100,
    line("M35 20q-24-8-28-18", 5) + line("M35 20q-24-8-28-18", 2.5, "#e8a93a")
    + part(R(29, 14, 12, 12, 4), GOLD, sh="#e8a93a", k=0, sw=2.5) + part(C(35, 10, 6), "none", sh="", k=0, sw=2.5)
    + part(C(35, 60, 30), GOLD, sh="#e8a93a", hl=hl_arc(35, 60, 26, 200, 245))
    + part(C(35, 60, 22), CREAM, sh=PALE, k=0, sw=2.5)
    + line("M35 42v4M35 74v4M17 60h4M49 60h4", 2.5) + line("M35 60V48M35 60l8 6", 3) + dot(35, 60, 2.5, CORAL))
add(D + "whistle", 90, 56,
    line("M14 20q-12-10-4-16", 2.5)
    + part(P("M10 22h46v-8h22q6 0 6 6v6H64a22 22 0 1 1-54-4z"), STEEL, sh=METAL2, hl=hl("M18 30q2-6 8-8"))
    + part(C(36, 32, 6), DARKWOOD, sh=None, k=0, sw=2))
add(D + "map_folded", 104, 78,
    part(P("M6 14l30-8 32 8 30-8v58l-30 8-32-8-30 8z"), "#cfe9c1", sh="#a9cf96", k=0)
    + flat(P("M36 6v58l32 8V14z"), "#b9dca8", line=False)
    + line("M6 14l30-8 32 8 30-8v58l-30 8-32-8-30 8z") + line("M36 6v58M68 14v58", 2.5)
    + line("M14 50q14-20 28-6t24-8 22-18", 3, CORAL) + f'<path d="M14 50q14-20 28-6t24-8 22-18" stroke="{CREAM}" stroke-width="1.5" stroke-dasharray="2 5" fill="none"/>'
    + part(P("M82 18a6 6 0 1 1 12 0q0 6-6 12-6-6-6-12z"), CORAL, k=0, sw=2.5) + part(P("M16 30q6-8 14 0-6 6-14 0z"), SKY, k=0, sw=2))
add(D + "compass", 70, 74,
    part(R(29, 2, 12, 10, 4), GOLD, sh="#e8a93a", k=0, sw=2.5)
    + part(C(35, 40, 31), GOLD, sh="#e8a93a", hl=hl_arc(35, 40, 27, 200, 245))
    + part(C(35, 40, 23), CREAM, sh=PALE, k=0, sw=2.5)
    + flat(P("M35 20l6 20h-12z"), CORAL, sw=2) + flat(P("M35 60l-6-20h12z"), SKY2, sw=2) + dot(35, 40, 3))
add(D + "binoculars", 100, 66,
    part(R(34, 14, 32, 16, 5), DARKWOOD, sh=None, k=0)
    + "".join(part(R(x, 10, 30, 36, 8), TEAL, sh="#5a9d93", hl=hl(f"M{x + 6} 16v18")) for x in (6, 64))
    + "".join(part(C(x, 48, 16), "#5a9d93", k=3) + part(C(x, 48, 10), "#d9eef6", sh=None, k=0, sw=2.5)
              + hl(f"M{x - 5} {44}l4-3") for x in (21, 79)))
add(D + "canteen", 70, 92,
    line("M12 28Q4 6 35 6t23 22", 3.5, DARKWOOD)
    + part(R(28, 10, 14, 12, 3), DARKWOOD, sh=None, k=0, sw=2.5)
    + part(E(35, 56, 30, 32), LEAF2, sh="#4c8c4a", hl=hl("M14 48q2-12 10-18"))
    + part(E(35, 56, 20, 22), "#6ab365", sh=None, k=0, sw=2.5))
add(D + "lantern", 64, 104,
    line("M20 18Q20 2 32 2t12 16", 4)
    + part(R(14, 16, 36, 10, 4), CORAL, k=0) + part(R(12, 84, 40, 14, 4), CORAL, k=3)
    + part(R(16, 26, 32, 58, 6), "#fff2b3", sh=GOLD, hl=hl("M22 34v30"))
    + part(P("M28 70q-4-12 4-22 8 10 4 22z"), ORANGE, k=0, sw=2)
    + line("M16 26v58M48 26v58", 7) + line("M16 26v58M48 26v58", 3.5, CORAL))

# ---- the bakery
add(D + "baguette", 140, 44,
    part(P("M10 30Q4 18 18 12l100-8q18 0 16 14-2 10-14 12L20 38Q12 38 10 30z"), "#eeb468", sh="#d48e42",
         hl=hl("M24 14q30-4 60-6"))
    + line("M34 12l10 20M60 10l10 20M86 8l10 20M110 6l8 18", 3, "#c27a35"))
add(D + "pretzel", 90, 76,
    line("M45 64C20 70 4 56 6 36S28 6 46 26c18-20 42-10 40 10s-18 34-42 28M22 66l48-38M68 66L22 28", 16)
    + line("M45 64C20 70 4 56 6 36S28 6 46 26c18-20 42-10 40 10s-18 34-42 28M22 66l48-38M68 66L22 28", 10, "#c9833e")
    + line("M18 24q6-8 14-6M62 18q8-2 14 4", 3, "#e8b983")
    + "".join(dot(x, y, 2, CREAM) for x, y in [(14, 40), (30, 18), (58, 16), (80, 36), (40, 50), (56, 50)]))
add(D + "pie", 100, 62,
    part(P("M4 32h92l-8 24q-2 4-6 4H18q-4 0-6-4z"), "#e0a868", sh="#c58a54")
    + line("M14 40l4 14M30 40l2 16M50 40v16M70 40l-2 16M86 40l-4 14", 2.5, "#c58a54")
    + part(E(50, 30, 46, 12), "#eeb468", sh="#d48e42", k=0)
    + f'<path d="M20 30l60 0M28 22l44 16M28 38l44-16M50 19v22" stroke="{CORAL}" stroke-width="5" fill="none"/>'
    + part(E(50, 30, 46, 12), "none", sh="", k=0))
add(D + "macaron", 64, 52,
    part(P("M6 30q0-6 6-6h40q6 0 6 6v2q0 14-26 14T6 32z"), "#f7b9d2", sh="#e58fb0")
    + part(R(6, 22, 52, 8, 4), CREAM, sh=PALE, k=0, sw=2.5)
    + part(P("M6 22q0-16 26-16t26 16q0 4-4 4H10q-4 0-4-4z"), "#f7b9d2", sh="#e58fb0", hl=hl("M14 16q6-6 14-6")))
add(D + "cinnamon_roll", 76, 64,
    part(E(38, 36, 34, 24), "#e0a868", sh="#c58a54", hl=hl("M12 28q4-10 14-14"))
    + line("M38 36m-5 0a5 4 0 1 1 10 0a10 8 0 1 1-20 0a15 12 0 1 1 30 0a20 16 0 0 1-18 16", 3.5, "#9c6139")
    + line("M20 22q8-4 12 2M46 18q8 0 10 6", 3, CREAM))
add(D + "paper_bag", 70, 96,
    part(P("M8 26h54l-2 64H10z"), "#d9b88a", sh="#bf9a68", hl=hl("M16 36v40"))
    + part(P("M8 26l6-20h42l6 20z"), "#e3c79d", sh=None, k=0)
    + line("M14 6l-6 20M56 6l6 20M26 6l-2 20M44 6l2 20", 2.5, "#bf9a68")
    + part(R(22, 50, 26, 20, 4), CREAM, k=0, sw=2.5) + part(P("M35 54q8 2 4 8t-10 2q-4-8 6-10z"), "#eeb468", k=0, sw=2))

# ---- the shed
add(D + "garden_glove", 80, 96,
    part(P("M16 92V50L6 34q-4-8 4-10 4 0 8 6l6 10V14q0-6 6-6t6 6v24V8q0-6 6-6t6 6v30V12q0-6 6-6t6 6v30V24q0-6 6-6t6 6v40q0 10-6 18v10z"),
         LEAF, sh=LEAF2, hl=hl("M26 24v20"))
    + part(R(14, 78, 46, 16, 4), GOLD, sh="#e8a93a", k=3) + line("M20 86h34", 2, CREAM))
add(D + "trowel", 44, 122,
    part(R(16, 6, 12, 40, 6), CORAL, hl=hl("M20 12v24"))
    + part(R(19, 44, 6, 16, 2), STEEL, sh=METAL2, k=0, sw=2.5)
    + part(P("M22 58c14 0 18 14 18 30 0 18-10 26-18 30-8-4-18-12-18-30 0-16 4-30 18-30z"), STEEL, sh=METAL2,
           hl=hl("M12 76q0-8 4-12")) + line("M22 64v44", 2, METAL2))
add(D + "seed_packet", 66, 90,
    part(P("M6 14h54v70H6z"), CREAM2, sh="#efd7ad", hl=hl("M12 22v30"))
    + line("M6 14l6-8 6 8 6-8 6 8 6-8 6 8 6-8 6 8 6-8 6 8", 3) + flat(P("M6 14l6-8 6 8 6-8 6 8 6-8 6 8 6-8 6 8 6-8 6 8z"), CREAM2, line=False)
    + line("M33 76V50", 3, LEAF2) + part(P("M33 66q-12-2-14-10 10-2 14 10z"), LEAF, k=0, sw=2)
    + "".join(part(C(33 + 8 * dx, 40 + 8 * dy, 7), CORAL, k=0, sw=2) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    + part(C(33, 40, 5), GOLD, k=0, sw=2))
add(D + "pliers", 60, 118,
    part(P("M28 44L10 110q-2 6 4 6t8-6l14-54z"), CORAL, k=3) + part(P("M32 44l18 66q2 6-4 6t-8-6L24 56z"), CORAL, k=3)
    + part(P("M24 6q-4 20 2 40h8q6-20 2-40z"), STEEL, sh=METAL2) + line("M30 8v32", 2.5)
    + part(C(30, 46, 6), STEEL, sh=METAL2, k=0, sw=2.5))
add(D + "paint_can", 76, 80,
    line("M10 30Q38 2 66 30", 3)
    + part(P("M8 28h60v44q0 6-6 6H14q-6 0-6-6z"), STEEL, sh=METAL2, hl=hl("M14 36v30"))
    + flat(P("M8 28h60v10q-8 10-12 0-6 14-12 2-8 12-14 0-8 10-12 2-6 8-10 0z"), SKY2, sw=2.5)
    + part(E(38, 28, 30, 6), "#9fbcc0", sh=None, k=0) + part(R(22, 48, 32, 18, 4), CREAM, k=0, sw=2.5)
    + part(C(38, 57, 5), SKY2, k=0, sw=2))

# ---- the bathroom
add(D + "hair_dryer", 104, 92,
    part(P("M46 44l14 0 6 42q0 4-4 4H50q-4 0-4-4z"), LILAC, sh="#9577c0", hl=hl("M52 52v24"))
    + part(R(80, 18, 22, 32, 6), "#9577c0", sh=None, k=0)
    + part(P("M14 10h58q14 0 14 24t-14 24H14Q4 58 4 34T14 10z"), LILAC, sh="#9577c0", hl=hl("M16 22q6-6 16-6"))
    + part(C(24, 34, 10), CREAM, sh=PALE, k=0, sw=2.5) + line("M20 30l8 8M28 30l-8 8", 2)
    + part(R(52, 60, 8, 10, 2), CORAL, k=0, sw=2))
add(D + "nail_polish", 46, 84,
    part(R(16, 4, 14, 34, 4), DARKWOOD, sh=None, k=0, hl=hl("M20 10v18"))
    + part(P("M10 38h26q6 0 6 8v30q0 6-6 6H10q-6 0-6-6V46q0-8 6-8z"), CORAL, hl=hl("M12 48v20"))
    + part(R(10, 52, 26, 14, 3), CREAM, k=0, sw=2))
add(D + "bath_sponge", 76, 60,
    part(P("M12 10q26-10 52 0 12 20 0 40-26 10-52 0Q0 30 12 10z"), "#f7b9d2", sh="#e58fb0", hl=hl("M16 18q6-4 14-4"))
    + "".join(dot(x, y, r, "#e58fb0") for x, y, r in [(24, 26, 4), (40, 20, 3), (52, 32, 4), (34, 38, 3), (20, 40, 2.5), (56, 18, 2.5)]))

# ---- the attic
add(D + "hourglass", 58, 94,
    part(R(4, 4, 50, 10, 4), WOOD2, k=0) + part(R(4, 80, 50, 10, 4), WOOD2, k=0)
    + line("M10 14v66M48 14v66", 7) + line("M10 14v66M48 14v66", 3.5, WOOD)
    + part(P("M14 14h30q0 18-12 30 12 12 12 36H14q0-24 12-36-12-12-12-30z"), "#d9eef6", sh=None, k=0, sw=2.5)
    + flat(P("M20 24h18q-2 10-9 16-7-6-9-16zM29 58q-2 0-3 4l-10 16h26L32 62q-1-4-3-4z"), SAND, sw=2)
    + line("M29 42v16", 1.5, "#d9b070") + hl("M18 20q0 8 4 14"))
add(D + "quill", 56, 124,
    part(P("M48 4C26 14 12 46 12 92l6 6C34 84 50 50 48 4z"), CREAM, sh=PALE, hl=hl("M38 20q-10 14-16 34"))
    + line("M8 120L46 8", 2.5) + line("M20 80l-6-6M26 64l-8-6M32 48l-8-6M38 32l-6-6M26 80l8-4M32 64l8-6", 2, "#cdbfa8")
    + part(P("M8 120l-3 3 5-1z"), DARKWOOD, k=0, sw=2))
add(D + "music_box", 84, 84,
    line("M42 40V18", 3) + part(P("M42 8q10 0 10 8-4 6-10 4-6 2-10-4 0-8 10-8z"), PINK, k=0, sw=2.5)
    + part(C(42, 8, 3.5), GOLD, k=0, sw=2)
    + part(R(6, 40, 72, 38, 6), PLUM, sh="#6b4d93", hl=hl("M14 48v18"))
    + part(R(2, 34, 80, 10, 4), "#9c7dc7", k=0) + line("M6 58h72", 2.5, GOLD)
    + line("M78 56h4v-8", 6) + line("M78 56h4v-8", 3, GOLD))

# ---- the studio
def paint_tube(col):
    return (part(P("M6 8h66l14 10v8l-14 10H6l4-14z"), CREAM, sh=PALE, hl=hl("M14 14h30"))
            + flat(P("M24 8h22v28H24z"), col, sw=2.5)
            + part(R(84, 14, 12, 16, 3), STEEL, sh=METAL2, k=0, sw=2.5) + line("M6 8l4 14-4 14", 3))


add(D + "paint_tube", 100, 44, paint_tube(SKY2))
# look-alikes for the paint box: the same tube with other colours
add(D + "paint_tube_red", 100, 44, paint_tube(CORAL))
add(D + "paint_tube_yellow", 100, 44, paint_tube(GOLD))
add(D + "beret", 92, 60,
    part(P("M6 34Q4 10 46 10t40 24q-4 14-40 16T6 34z"), CORAL, sh="#d65a4c", hl=hl("M18 22q10-6 22-8"))
    + part(P("M22 44q24 10 48 0l2 6q-26 10-52 0z"), "#d65a4c", k=0, sw=2.5)
    + line("M46 10V2", 4))

# ---- the beach
add(D + "seashell", 76, 68,
    part(P("M38 62L6 30Q10 6 38 6t32 24z"), "#f7c6b6", sh="#e8a08c", hl=hl("M18 22q8-10 18-12"))
    + line("M38 62L16 18M38 62L28 10M38 62V6M38 62L48 10M38 62L60 18", 2.5, "#e8a08c")
    + part(P("M28 56h20l4 8H24z"), "#f7c6b6", sh="#e8a08c", k=0, sw=2.5))
add(D + "starfish", 80, 78,
    part(P("M40 4q6 0 8 10l6 16 18 0q10 2 4 10L62 52l6 16q2 10-8 6L40 62 20 74q-10 4-8-6l6-16L4 40q-6-8 4-10l18 0 6-16q2-10 8-10z"),
         ORANGE, sh="#de8a35", hl=hl("M34 22l-3 8"))
    + "".join(dot(x, y, 2.5, "#ffd9a8") for x, y in [(40, 20), (40, 32), (58, 38), (26, 38), (50, 52), (30, 52), (40, 44)]))
add(D + "sunglasses", 104, 44,
    line("M8 12L2 6M96 12l6-6", 3.5) + line("M42 16q10-6 20 0", 3.5)
    + part(P("M6 12h38q2 20-18 24Q6 36 6 12z"), "#4f7d94", sh="#3b6478", k=0, sw=4)
    + part(P("M60 12h38q0 24-20 24-20-4-18-24z"), "#4f7d94", sh="#3b6478", k=0, sw=4)
    + hl("M14 16l8 0") + hl("M68 16l8 0"))
add(D + "crab", 96, 70,
    line("M22 44L6 54M20 50L8 62M74 44l16 10M76 50l12 12", 4) + line("M22 44L6 54M20 50L8 62M74 44l16 10M76 50l12 12", 1.5, RED)
    + part(P("M14 30q-14-8-8-22 6 2 8 8 4-6 10-4-2 10-10 18z"), RED, k=3)
    + part(P("M82 30q14-8 8-22-6 2-8 8-4-6-10-4 2 10 10 18z"), RED, k=3)
    + part(E(48, 44, 30, 20), RED, hl=hl("M26 38q6-10 16-12"))
    + line("M40 26v-8M56 26v-8", 3) + part(C(40, 16, 5), CREAM, k=0, sw=2.5) + part(C(56, 16, 5), CREAM, k=0, sw=2.5)
    + dot(41, 16, 2.2) + dot(57, 16, 2.2) + line("M42 50q6 5 12 0", 2.5))
add(D + "swim_ring", 90, 90,
    part(C(45, 45, 40), CREAM, sh=PALE)
    + "".join(flat(P(f"M45 45L{45 + 40 * c1:.1f} {45 + 40 * s1:.1f}A40 40 0 0 1 {45 + 40 * c2:.1f} {45 + 40 * s2:.1f}z"), CORAL, line=False)
              for c1, s1, c2, s2 in [(1, 0, 0.5, 0.866), (-0.5, 0.866, -1, 0), (-0.5, -0.866, 0.5, -0.866)])
    + part(C(45, 45, 40), "none", sh="", k=0) + part(C(45, 45, 18), "#a8dcf0", sh=None, k=0)
    + hl_arc(45, 45, 32, 200, 245, 5))

# ---- the winter cabin and the snowy village
add(D + "snow_globe", 76, 90,
    part(P("M10 70h56l6 16H4z"), WOOD2, k=3)
    + part(C(38, 40, 32), "#d9eef6", sh="#b6d7e6", k=4)
    + part(P("M18 62q20-10 40 0"), "none", sh="", k=0)
    + part(P("M38 30l12 22H26z"), "#4f958b", sh="#3f7c73", k=0, sw=2.5) + part(P("M38 40l10 18H28z"), "#4f958b", sh="#3f7c73", k=0, sw=2.5)
    + flat(P("M12 58q26-8 52 0v6H12z"), "#fffdf6", sw=2.5)
    + "".join(dot(x, y, 2, "#ffffff") for x, y in [(20, 26), (54, 22), (30, 18), (60, 40), (16, 44), (46, 30)])
    + hl_arc(38, 40, 26, 200, 250, 4))
add(D + "ice_skate", 100, 86,
    part(P("M16 6h30v30l30 10q16 6 16 16v8H14z"), CREAM, sh=PALE, hl=hl("M22 14v24"))
    + line("M26 14l10 4M26 24l12 4M30 34l12 4", 2.5, CORAL)
    + part(R(12, 68, 80, 8, 3), CORAL, k=0, sw=2.5)
    + line("M18 76v4M84 76v4", 3) + line("M6 82h88q4 0 4-6", 3.5)
    + line("M6 82h88q4 0 4-6", 1.5, STEEL))
add(D + "gingerbread", 74, 88,
    part(P("M37 4a14 14 0 0 1 10 24h14q8 0 8 8t-8 8H50v12l14 20q4 8-4 10-6 0-10-6L37 64 24 80q-4 6-10 6-8-2-4-10l14-20V44H12q-8 0-8-8t8-8h14A14 14 0 0 1 37 4z"),
         "#c9833e", sh="#a8692c", hl=hl("M28 12q4-4 8-4"))
    + dot(32, 16, 2.5) + dot(42, 16, 2.5) + line("M32 22q5 4 10 0", 2.5, CREAM)
    + line("M10 32q2 4 0 8M64 32q-2 4 0 8M20 74q4 2 6-2M54 74q-4 2-6-2", 2.5, CREAM)
    + part(C(37, 38, 3.5), CORAL, k=0, sw=2) + part(C(37, 50, 3.5), LEAF, k=0, sw=2))
add(D + "bauble", 56, 70,
    line("M28 4v8", 2.5) + part(R(20, 10, 16, 10, 3), GOLD, sh="#e8a93a", k=0, sw=2.5)
    + part(C(28, 44, 23), SKY2, hl=hl_arc(28, 44, 17, 200, 245))
    + line("M6 40q22 10 44 0", 4, CREAM) + dot(18, 52, 2.5, CREAM) + dot(28, 56, 2.5, CREAM) + dot(38, 52, 2.5, CREAM))
add(D + "sled", 124, 66,
    line("M8 56h96q14 0 14-14", 6) + line("M8 56h96q14 0 14-14", 2.5, STEEL)
    + line("M26 40v16M86 40v16", 7) + line("M26 40v16M86 40v16", 3, STEEL)
    + part(R(10, 26, 96, 16, 5), CORAL, sh="#d65a4c", hl=hl("M18 31h40"))
    + part(R(10, 12, 96, 14, 5), CORAL, sh="#d65a4c") + line("M10 26h96", 3)
    + line("M8 38q-8-24 4-30", 3, DARKWOOD))
add(D + "gift_box", 74, 80,
    part(P("M36 20q-18-20-26-10 0 10 26 10zM38 20q18-20 26-10 0 10-26 10z"), CORAL, k=0, sw=2.5)
    + part(R(8, 34, 58, 42, 4), LEAF2, sh="#4c8c4a", hl=hl("M14 40v26"))
    + part(R(4, 20, 66, 16, 4), LEAF, sh=LEAF2, k=3)
    + part(R(30, 20, 14, 56, 2), CORAL, k=0, sw=2.5))

# ---- the fair
add(D + "cotton_candy", 60, 118,
    part(R(26, 64, 8, 50, 3), CREAM, sh=PALE, k=2)
    + part(P("M30 70c-22 2-28-14-20-24-10-10 0-26 12-22 4-16 24-16 26 0 14-2 18 14 10 22 8 12 0 26-14 24q-4 4-14 0z"),
           "#f7b9d2", sh="#e58fb0", hl=hl("M16 36q2-10 10-14"))
    + line("M20 50q8-4 12 2M34 30q8-2 12 4", 2.5, CREAM))
add(D + "popcorn", 66, 96,
    "".join(part(C(x, y, 10), "#fff2c8", sh="#efd38a", k=3, sw=2.5) for x, y in
            [(14, 30), (26, 18), (40, 16), (52, 28), (34, 28), (20, 40), (46, 40)])
    + part(P("M6 40h54l-8 52H14z"), CREAM, sh=PALE)
    + flat(P("M14 40h8l2 52h-8zM30 40h6v52h-6zM44 40h8l-4 52h-8z"), CORAL, line=False)
    + line("M6 40h54l-8 52H14z"))
add(D + "pinwheel", 70, 124,
    part(R(32, 44, 6, 76, 3), WOOD, k=2)
    + part(P("M35 36L35 4q28 0 0 32z"), CORAL, k=3) + part(P("M35 36h32q0 28-32 0z"), GOLD, k=3)
    + part(P("M35 36v32q-28 0 0-32z"), SKY, k=3) + part(P("M35 36H3q0-28 32 0z"), LEAF, k=3)
    + part(C(35, 36, 4), CREAM, k=0, sw=2.5))
add(D + "crown", 84, 62,
    part(P("M8 54L4 14l20 18 18-26 18 26 20-18-4 40z"), GOLD, sh="#e8a93a", hl=hl("M14 26l2 18"))
    + part(R(6, 48, 72, 10, 3), "#e8a93a", k=0, sw=2.5)
    + part(C(42, 36, 5), CORAL, k=0, sw=2.5) + part(C(22, 40, 4), SKY, k=0, sw=2) + part(C(62, 40, 4), LEAF, k=0, sw=2))

# ---- the farm
add(D + "egg", 48, 60,
    part(P("M24 4c12 0 20 20 20 32s-8 20-20 20S4 48 4 36 12 4 24 4z"), "#fbe3c4", sh="#e8c49a", hl=hl("M12 26q2-10 8-14")))
add(D + "pumpkin", 92, 80,
    line("M46 18q0-10 8-14", 5, DARKWOOD) + part(P("M50 10q14-10 22 0-10 6-22 0z"), LEAF, k=0, sw=2.5)
    + part(E(26, 48, 20, 28), ORANGE, sh="#de8a35") + part(E(66, 48, 20, 28), ORANGE, sh="#de8a35")
    + part(E(46, 48, 22, 30), ORANGE, sh="#de8a35", hl=hl("M32 34q2-8 6-12")))
add(D + "pitchfork", 56, 140,
    part(R(24, 4, 8, 88, 4), WOOD, k=2)
    + line("M8 136V104q0-12 20-12t20 12v32M28 92v44", 4) + line("M8 136V104q0-12 20-12t20 12v32M28 92v44", 1.5, STEEL))
add(D + "horseshoe", 70, 72,
    part(P("M12 66L6 32Q6 6 35 6t29 26l-6 34H46l4-32q0-14-15-14T20 34l4 32z"), STEEL, sh=METAL2,
         hl=hl("M12 30q2-12 12-18"))
    + "".join(dot(x, y, 2.5) for x, y in [(14, 50), (12, 34), (20, 18), (56, 50), (58, 34), (50, 18)]))
add(D + "chick", 60, 58,
    part(E(30, 34, 24, 20), GOLD, sh="#e8a93a", hl=hl("M14 28q4-8 10-10"))
    + part(P("M36 34q10-4 14 4-8 6-14-4z"), "#ffd166", sh=None, k=0, sw=2)
    + part(P("M12 22l-8 4 8 4z"), ORANGE, k=0, sw=2) + dot(20, 24, 2.5)
    + line("M26 54v4M36 54v4", 2.5, ORANGE) + line("M30 14q-2-8 4-10", 2.5))
add(D + "milk_can", 64, 100,
    part(R(24, 4, 16, 10, 3), STEEL, sh=METAL2, k=0, sw=2.5)
    + part(P("M22 14h20v10q16 6 16 22v46q0 4-4 4H10q-4 0-4-4V46q0-16 16-22z"), STEEL, sh=METAL2, hl=hl("M14 48v34"))
    + line("M6 60h52", 3) + line("M10 42Q2 42 2 52M54 42q8 0 8 10", 3.5))
