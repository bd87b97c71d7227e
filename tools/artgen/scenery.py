"""Scenery pieces, pattern tiles and a few whole places."""
from svglib import *  # noqa: F401,F403
import svglib

S = "scenery/"
SHADOW = f'fill="{L}" fill-opacity=".16" stroke="none"'


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {SHADOW}/>'


# ---------------------------------------------------------------- pattern tiles (repeat seamlessly)
add(S + "tiles/wall_dots", 144, 144,
    f'<g stroke="none"><rect width="144" height="144" fill="{CREAM2}"/><rect width="72" height="144" fill="#f8e1b6"/>'
    f'<circle cx="36" cy="36" r="7" fill="#f0b98a"/><circle cx="108" cy="108" r="7" fill="#b9d3a0"/></g>')
add(S + "tiles/wall_stripes", 120, 120,
    f'<g stroke="none"><rect width="120" height="120" fill="#e7f2ec"/><rect x="0" width="20" height="120" fill="#cfe6dc"/>'
    f'<rect x="60" width="20" height="120" fill="#cfe6dc"/><circle cx="40" cy="30" r="4" fill="{CORAL2}"/><circle cx="100" cy="90" r="4" fill="{CORAL2}"/></g>')
add(S + "tiles/wall_tiles", 96, 96,
    f'<g stroke="none"><rect width="96" height="96" fill="#a9d6d0"/><rect x="3" y="3" width="42" height="42" rx="6" fill="#d7efe9"/>'
    f'<rect x="51" y="3" width="42" height="42" rx="6" fill="#d7efe9"/><rect x="3" y="51" width="42" height="42" rx="6" fill="#d7efe9"/>'
    f'<rect x="51" y="51" width="42" height="42" rx="6" fill="#d7efe9"/></g>')
add(S + "tiles/wall_bricks", 160, 96,
    f'<g stroke="none"><rect width="160" height="96" fill="#c97a5a"/>'
    + "".join(f'<rect x="{x}" y="{y}" width="76" height="44" rx="5" fill="{c}"/>' for x, y, c in
              [(2, 2, "#e2895a"), (82, 2, "#e79a6c"), (-38, 50, "#e79a6c"), (42, 50, "#e2895a"), (122, 50, "#e79a6c")])
    + "</g>")
add(S + "tiles/floor_boards", 240, 160,
    f'<g stroke="none"><rect width="240" height="160" fill="{WOOD}"/></g>'
    + line("M0 2h240M0 82h240M60 2v80M180 82v78", 5, "#c58a54") + line("M100 40h50M20 122h40M200 40h30", 4, "#e8b983"))
add(S + "tiles/floor_tiles", 120, 120,
    f'<g stroke="none"><rect width="120" height="120" fill="{CREAM}"/><rect width="60" height="60" fill="#f2c9a8"/>'
    f'<rect x="60" y="60" width="60" height="60" fill="#f2c9a8"/></g>')
add(S + "tiles/grass", 160, 160,
    f'<g stroke="none"><rect width="160" height="160" fill="{LEAF}"/></g>'
    + line("M20 40l4-10 4 10M100 20l4-10 4 10M60 100l4-10 4 10M130 120l4-10 4 10M30 140l4-10 4 10", 3, LEAF2)
    + dot(80, 60, 3, CREAM) + dot(140, 60, 3, GOLD))
add(S + "tiles/sand", 160, 160,
    f'<g stroke="none"><rect width="160" height="160" fill="{SAND}"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#e6c487"/>' for x, y in [(20, 30), (90, 20), (60, 80), (130, 100), (30, 130), (110, 150), (150, 40)])
    + "</g>")
add(S + "tiles/water", 160, 80,
    f'<g stroke="none"><rect width="160" height="80" fill="{SKY}"/></g>'
    + line("M0 24q20-12 40 0t40 0 40 0 40 0M-40 60q20-12 40 0t40 0 40 0 40 0 40 0", 5, "#a7d3ee"))
add(S + "tiles/rug_pattern", 96, 96,
    f'<g stroke="none"><rect width="96" height="96" fill="{CORAL2}"/><path d="M48 8l40 40-40 40L8 48z" fill="#f7b9ab"/>'
    f'<circle cx="48" cy="48" r="8" fill="{CREAM}"/></g>')

# ---------------------------------------------------------------- indoor furniture
add(S + "wall_shelf", 400, 80,
    shadow(200, 30, 190, 6)
    + part(P("M50 24v34l34-34M350 24v34l-34-34"), BROWN, k=0)
    + part(R(4, 10, 392, 18, 6), WOOD2, hl=hl("M20 16h120")))
add(S + "bookcase", 320, 440,
    shadow(160, 434, 150, 8)
    + part(R(6, 6, 308, 426, 10), WOOD2)
    + "".join(part(R(22, 22 + i * 102, 276, 88, 4), "#7a5340", sh=None, k=0, sw=2.5) for i in range(4))
    + "".join(line(f"M20 {110 + i * 102}h280", 8, WOOD) for i in range(4)))
add(S + "kitchen_table", 440, 220,
    shadow(220, 212, 200, 10)
    + part(R(40, 40, 18, 170, 6), WOOD2) + part(R(382, 40, 18, 170, 6), WOOD2)
    + part(R(4, 20, 432, 30, 10), WOOD, hl=hl("M24 28h150"))
    + f'<path d="M40 50h360l-14 40H54z" fill="{CREAM}" stroke="{L}" stroke-width="3"/>'
    + line("M70 50l-4 40M110 50l-2 40M150 50v40M190 50v40M230 50v40M270 50v40M310 50l2 40M350 50l4 40", 3, CORAL2))
add(S + "kitchen_counter", 520, 240,
    part(R(4, 30, 512, 206, 6), TEAL)
    + "".join(part(R(20 + i * 124, 50, 112, 170, 9), "#84c5b9", sh=None, k=0) + dot(106 + i * 124, 136, 7, GOLD) for i in range(4))
    + part(R(0, 6, 520, 30, 8), CREAM, sh=PALE))
add(S + "stove", 230, 260,
    part(R(4, 20, 222, 236, 12), "#f4ede0", sh=PALE)
    + "".join(dot(40 + i * 50, 46, 10, CORAL) for i in range(4))
    + line("M26 78h178", 7) + part(R(26, 100, 178, 130, 14), "#7a5340", sh=None, k=0)
    + part(R(40, 114, 150, 100, 10), "#9c6b52", sh=None, k=0) + hl("M52 126h40", 5, .4))
add(S + "fridge", 220, 420,
    shadow(110, 414, 100, 8)
    + part(R(6, 6, 208, 404, 18), CREAM, sh=PALE, hl=hl("M24 30v100"))
    + line("M6 150h208", 4) + part(R(176, 60, 12, 60, 6), STEEL, k=0) + part(R(176, 180, 12, 90, 6), STEEL, k=0)
    + part(R(40, 40, 46, 50, 6), GOLD, k=0, sw=2.5) + part(R(100, 50, 40, 36, 6), SKY, k=0, sw=2.5))
add(S + "window", 340, 360,
    part(R(30, 20, 280, 300, 14), CREAM)
    + f'<rect x="46" y="36" width="248" height="268" rx="6" fill="#a8dcf0" stroke="{L}" stroke-width="3"/>'
    + f'<path d="M48 250q60-50 120-10t124-20v82H48z" fill="#a8d68a" stroke="none"/><circle cx="240" cy="90" r="24" fill="#ffe08a" stroke="none"/>'
    + f'<path d="M90 110a16 16 0 0 1 18-22 20 20 0 0 1 38 4 10 10 0 0 1 2 18z" fill="#ffffff" stroke="none"/>'
    + line("M170 36v268M46 170h248", 9, CREAM) + line("M170 36v268M46 170h248", 3, shade(CREAM, .2), op=".5")
    + part(P("M14 10h90q-6 150-60 190 16 60 10 130H14z"), CORAL2) + part(P("M326 10h-90q6 150 60 190-16 60-10 130h40z"), CORAL2)
    + line("M44 24q2 90-14 160M72 24q-2 90-32 150M296 24q-2 90 14 160M268 24q2 90 32 150", 3, "#d97a6e")
    + part(R(4, 2, 332, 14, 7), WOOD2) + part(R(16, 316, 308, 20, 7), CREAM, sh=PALE))
add(S + "door", 220, 400,
    part(R(4, 4, 212, 392, 10), WOOD2) + part(R(20, 20, 180, 376, 6), WOOD, hl=hl("M36 40v120"))
    + part(R(40, 44, 140, 130, 8), "#c58a54", sh=None, k=0, sw=2.5) + part(R(40, 200, 140, 170, 8), "#c58a54", sh=None, k=0, sw=2.5)
    + part(C(170, 212, 9), GOLD, k=0))
add(S + "rug_round", 520, 160,
    f'<ellipse cx="260" cy="84" rx="252" ry="72" fill="{L}" fill-opacity=".14" stroke="none"/>'
    + part(E(260, 78, 250, 72), CORAL2, k=0)
    + f'<ellipse cx="260" cy="78" rx="214" ry="54" fill="none" stroke="{CREAM}" stroke-width="5" stroke-dasharray="4 14"/>')
add(S + "sofa", 500, 260,
    shadow(250, 252, 230, 9)
    + part(R(40, 20, 420, 150, 30), TEAL)
    + part(R(60, 120, 190, 70, 16), "#84c5b9") + part(R(250, 120, 190, 70, 16), "#84c5b9")
    + part(R(4, 90, 70, 140, 26), TEAL) + part(R(426, 90, 70, 140, 26), TEAL)
    + part(R(50, 186, 400, 44, 12), "#4f958b", sh=None, k=0)
    + part(R(40, 228, 16, 24, 4), BROWN, k=0) + part(R(444, 228, 16, 24, 4), BROWN, k=0))
add(S + "bed", 540, 320,
    shadow(270, 312, 250, 9)
    + part(R(4, 20, 60, 290, 14), WOOD2) + part(R(476, 120, 60, 190, 14), WOOD2)
    + part(R(50, 150, 440, 130, 16), CREAM, sh=PALE)
    + part(P("M150 140h330v90q0 20-20 20H150z"), LILAC, hl=hl("M170 160h100"))
    + line("M150 180h330M150 210h330", 3, CREAM, op=".7")
    + part(R(60, 110, 110, 60, 26), CREAM, sh=PALE))
add(S + "school_desk", 280, 220,
    shadow(140, 212, 126, 8)
    + part(R(30, 60, 14, 150, 5), STEEL, sh="#94b3b8") + part(R(236, 60, 14, 150, 5), STEEL, sh="#94b3b8")
    + part(R(36, 80, 208, 50, 6), WOOD2) + part(R(4, 40, 272, 26, 8), WOOD, hl=hl("M20 48h80")))
add(S + "blackboard", 540, 320,
    part(R(4, 4, 532, 290, 14), WOOD2) + part(R(22, 22, 496, 254, 6), "#4f7d6a", sh=None, k=0)
    + line("M60 80q40-30 80 0t80 0M60 140h180M300 80l40 60 40-60M300 200h160", 5, CREAM, op=".8")
    + part(R(60, 290, 420, 20, 6), WOOD) + part(R(380, 280, 40, 12, 4), CREAM, k=0, sw=2.5))
add(S + "wall_hooks", 320, 80,
    part(R(4, 10, 312, 26, 8), WOOD2)
    + "".join(line(f"M{50 + i * 73} 28v26q0 14 12 14", 6) + line(f"M{50 + i * 73} 28v26q0 14 12 14", 2.5, GOLD) for i in range(4)))
add(S + "floor_lamp", 120, 380,
    shadow(60, 374, 46, 6) + part(E(60, 366, 40, 10), WOOD2, k=0) + line("M60 360V110", 7) + line("M60 360V110", 3, GOLD)
    + part(P("M20 110l14-100h52l14 100z"), CREAM2, sh="#eed3a6", hl=hl("M36 24l-6 70")))

# ---------------------------------------------------------------- outdoor
add(S + "house", 440, 440,
    shadow(220, 434, 200, 9)
    + part(R(40, 170, 360, 264, 8), CREAM2, sh="#efd7ad")
    + part(P("M20 180L220 20l200 160z"), CORAL, hl=hl("M60 170L200 52"))
    + part(R(290, 50, 40, 80, 4), "#c97a5a")
    + part(R(180, 300, 80, 134, 8), WOOD2) + part(C(246, 370, 5), GOLD, k=0)
    + "".join(part(R(x, 230, 80, 80, 6), "#a8dcf0", sh=None, k=0) + line(f"M{x + 40} 230v80M{x} 270h80", 4, CREAM) for x in (70, 290))
    + part(C(220, 120, 26), "#a8dcf0", sh=None, k=0))
add(S + "shop_front", 500, 440,
    shadow(250, 434, 230, 9)
    + part(R(20, 80, 460, 354, 8), CREAM2, sh="#efd7ad")
    + part(R(40, 20, 420, 64, 12), WOOD2) + part(R(80, 32, 340, 40, 8), CREAM, k=0)
    + "".join(flat(P(f"M{20 + i * 46} 84h46v40q-23 20-46 0z"), CORAL if i % 2 == 0 else CREAM) for i in range(10))
    + part(R(60, 180, 220, 180, 6), "#a8dcf0", sh=None, k=0) + line("M170 180v180", 5, CREAM)
    + part(R(320, 190, 120, 244, 8), TEAL) + part(C(420, 320, 6), GOLD, k=0)
    + part(R(50, 360, 240, 24, 6), WOOD))
add(S + "market_stall", 440, 420,
    shadow(220, 414, 200, 9)
    + part(R(30, 90, 14, 320, 5), WOOD2) + part(R(396, 90, 14, 320, 5), WOOD2)
    + "".join(flat(P(f"M{10 + i * 60} 30h60v60q-30 24-60 0z"), LEAF if i % 2 == 0 else CREAM) for i in range(7))
    + part(P("M10 30L40 4h360l30 26z"), LEAF2)
    + part(R(20, 250, 400, 40, 8), WOOD, hl=hl("M40 260h100")) + part(R(40, 290, 360, 110, 6), WOOD2)
    + line("M40 330h360M40 370h360", 3, "#9c6139"))
add(S + "tree_round", 320, 440,
    shadow(160, 432, 120, 10)
    + part(P("M136 430c10-60 8-120 2-200h44c-6 80-8 140 2 200z"), WOOD2)
    + part(P("M160 4c60 0 90 40 88 80 40 10 60 50 50 90-10 44-50 60-90 56-20 20-70 24-96 0-44 4-86-20-92-60-6-40 20-76 52-86C76 40 100 4 160 4z"),
           LEAF2, hl=hl("M60 110q10-40 50-60"))
    + part(C(100, 150, 9), CORAL, k=0) + part(C(200, 110, 9), CORAL, k=0) + part(C(230, 200, 9), CORAL, k=0))
add(S + "tree_pine", 220, 420,
    shadow(110, 412, 80, 8) + part(R(96, 340, 28, 76, 5), WOOD2)
    + part(P("M110 6l60 100h-24l54 100h-28l54 110H4l54-110H30l54-100H60z"), "#4f958b", sh="#3f7c73",
           hl=hl("M96 40l-24 44")))
add(S + "palm_tree", 320, 480,
    shadow(170, 472, 90, 9)
    + part(P("M150 470c0-100 10-220 40-330l26 6c-24 110-34 220-30 324z"), WOOD)
    + line("M160 420l30 4M164 360l30 4M170 300l30 4M178 240l30 4M186 180l28 4", 3, WOOD2)
    + "".join(part(P(d), LEAF2) for d in [
        "M200 140C150 90 70 90 20 140c50-10 100-20 180 0z", "M200 140c40-60 100-70 116-50-40 0-80 20-116 50z",
        "M200 140c-20-70-80-120-130-120 40 30 90 70 130 120z", "M200 140c30-70 40-120 10-136 10 50-4 90-10 136z",
        "M200 140c60-10 100 20 116 60-40-30-70-40-116-60z"])
    + part(C(194, 150, 12), "#9c6139", k=0) + part(C(212, 156, 12), "#9c6139", k=0))
add(S + "bush", 240, 130,
    shadow(120, 124, 110, 6)
    + part(P("M10 124c-10-40 20-60 44-50 4-40 60-60 84-30 20-30 80-20 80 24 30 0 34 40 12 56z"), LEAF2, hl=hl("M40 96q6-14 20-18"))
    + part(C(70, 90, 6), CREAM, k=0, sw=2) + part(C(150, 70, 6), PINK, k=0, sw=2) + part(C(190, 100, 6), CREAM, k=0, sw=2))
add(S + "flower_bed", 360, 110,
    part(R(4, 60, 352, 46, 10), WOOD2)
    + "".join(line(f"M{30 + i * 42} 62v-26", 3, LEAF2) + part(C(30 + i * 42, 30, 11), [CORAL, GOLD, LILAC, PINK][i % 4], k=3, sw=2.5)
              + dot(30 + i * 42, 30, 4, CREAM) for i in range(8)))
add(S + "fence", 400, 140,
    "".join(part(P(f"M{10 + i * 48} 136V26l18-20 18 20v110z"), CREAM, sh=PALE) for i in range(8))
    + part(R(2, 50, 396, 16, 4), CREAM2, sh=PALE) + part(R(2, 100, 396, 16, 4), CREAM2, sh=PALE))
add(S + "lamp_post", 100, 400,
    shadow(50, 394, 34, 6) + part(R(40, 90, 20, 300, 6), TEAL) + part(R(26, 370, 48, 24, 6), "#4f958b")
    + part(P("M20 90h60l-10-60H30z"), "#fff2b3", sh=GOLD) + part(P("M14 30h72l-36-26z"), TEAL))
add(S + "bench", 340, 180,
    shadow(170, 174, 150, 7)
    + part(R(40, 100, 16, 72, 5), "#7a5340") + part(R(284, 100, 16, 72, 5), "#7a5340")
    + part(R(10, 10, 320, 26, 6), WOOD) + part(R(10, 46, 320, 26, 6), WOOD) + part(R(4, 90, 332, 22, 6), WOOD2))
add(S + "pier", 640, 200,
    "".join(part(R(40 + i * 140, 60, 24, 136, 6), "#9c6139") for i in range(5))
    + part(R(4, 30, 632, 40, 6), WOOD, hl=hl("M20 40h200")) + line("M84 30v40M164 30v40M244 30v40M324 30v40M404 30v40M484 30v40M564 30v40", 3, "#c58a54"))
add(S + "lighthouse", 220, 520,
    shadow(110, 512, 90, 9)
    + part(P("M60 510l24-380h52l24 380z"), CREAM, sh=PALE)
    + flat(P("M74 340h72l5 60H69zM80 200h60l4 60H76z"), CORAL)
    + line("M60 510l24-380h52l24 380", 3)
    + part(R(70, 90, 80, 44, 6), "#fff2b3", sh=GOLD) + part(P("M60 92h100L110 30z"), CORAL)
    + part(R(96, 430, 28, 80, 10), WOOD2))
add(S + "boat_moored", 360, 200,
    line("M180 10v110", 5) + part(P("M186 16q80 50 90 100h-90z"), CREAM, sh=PALE)
    + part(P("M4 120h352l-40 74H44z"), SKY2, hl=hl("M30 134h100")) + line("M30 150h300", 5, CREAM))
add(S + "rock", 200, 110,
    part(P("M10 106c-10-40 20-80 60-90 30-14 70-10 96 10 30 20 40 50 28 80z"), "#c9b79a", sh="#a89373", hl=hl("M50 40q20-16 40-18")))

# far scenery: no outline
add(S + "cloud", 280, 130,
    f'<path d="M30 124a44 44 0 0 1 30-78 60 60 0 0 1 110-20 50 50 0 0 1 86 50 26 26 0 0 1 0 48z" fill="#ffffff" stroke="none"/>'
    f'<path d="M30 124a44 44 0 0 1 6-40q40 34 220 34v6z" fill="#e4f6f6" stroke="none"/>')
add(S + "sun", 180, 180,
    "".join(f'<path d="M90 90L{90 + 86 * __import__("math").cos(a / 57.3 - .08):.1f} {90 + 86 * __import__("math").sin(a / 57.3 - .08):.1f}'
            f'L{90 + 86 * __import__("math").cos(a / 57.3 + .08):.1f} {90 + 86 * __import__("math").sin(a / 57.3 + .08):.1f}z" fill="#ffe9a6" stroke="none"/>'
            for a in range(0, 360, 30))
    + '<circle cx="90" cy="90" r="48" fill="#ffe08a" stroke="none"/>')
add(S + "hills", 1280, 360,
    f'<path d="M0 200Q300 40 620 180T1280 150V360H0z" fill="#a8d68a" stroke="none"/>'
    f'<path d="M0 280q320-100 640-20t640-30V360H0z" fill="#7fbf6c" stroke="none"/>')
add(S + "sea", 1280, 300,
    f'<rect y="20" width="1280" height="280" fill="{SKY}" stroke="none"/><path d="M0 20h1280v30H0z" fill="#a7d3ee" stroke="none"/>'
    + "".join(line(f"M{x} {y}q20-10 40 0t40 0", 5, "#a7d3ee") for x, y in [(80, 110), (400, 160), (760, 100), (1040, 200), (240, 240), (900, 270)]))
add(S + "far_trees", 1280, 220,
    "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="none"/>' for x, y, r, c in
            [(60, 160, 80, "#9fcf86"), (200, 140, 90, "#8cc665"), (360, 170, 80, "#9fcf86"), (520, 150, 96, "#8cc665"),
             (700, 170, 84, "#9fcf86"), (860, 140, 96, "#8cc665"), (1030, 170, 80, "#9fcf86"), (1190, 150, 96, "#8cc665")])
    + '<rect y="180" width="1280" height="40" fill="#8cc665" stroke="none"/>')
add(S + "sky", 1280, 900,
    '<linearGradient id="skyg" x2="0" y2="1"><stop stop-color="#8fd0ee"/><stop offset="1" stop-color="#e4f6f6"/></linearGradient>'
    '<rect width="1280" height="900" fill="url(#skyg)" stroke="none"/>')


# ---------------------------------------------------------------- whole places
def inst(name, x, y, s=1.0, flip=False, sx=None):
    w, h, fn, sw, attrs, defs = svglib.REG[S + name] if (S + name) in svglib.REG else svglib.REG[name]
    hs = s if sx is None else sx
    tf = f"translate({x} {y}) scale({-hs if flip else hs} {s})" + (f" translate({-w} 0)" if flip else "")
    return (f'<g transform="{tf}"><g fill="none" stroke="{L}" stroke-width="{sw}" stroke-linejoin="round" '
            f'stroke-linecap="round">{fn()}</g></g>')


def tile(name, x, y, w, h):
    tw, th, fn, *_ = svglib.REG[S + "tiles/" + name]
    pid = "p_" + name
    return (f'<pattern id="{pid}" width="{tw}" height="{th}" patternUnits="userSpaceOnUse" x="{x}" y="{y}">'
            f'<g fill="none" stroke="{L}" stroke-width="3" stroke-linecap="round">{fn()}</g></pattern>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#{pid})" stroke="none"/>')


def kitchen():
    return (tile("wall_dots", 0, 0, 1280, 900) + tile("wall_tiles", 0, 900, 1280, 500) + tile("floor_boards", 0, 1400, 1280, 320)
            + inst("window", 80, 140, 1.3) + inst("wall_shelf", 620, 300, 1.4) + inst("wall_shelf", 620, 560, 1.4)
            + inst("wall_hooks", 640, 760, 1.2) + inst("fridge", 1050, 980, 1.0)
            + inst("kitchen_counter", 0, 1160, 1.0) + inst("stove", 520, 1150, 1.0)
            + inst("kitchen_counter", 750, 1160, 1.0, sx=0.577) + inst("rug_round", 200, 1520, 1.4)
            + inst("kitchen_table", 360, 1380, 1.0))


def garden():
    return (inst("sky", 0, 0, 1.0) + inst("sun", 1000, 80) + inst("cloud", 120, 140) + inst("cloud", 760, 260, 0.7)
            + inst("hills", 0, 700) + inst("far_trees", 0, 820) + tile("grass", 0, 1020, 1280, 700)
            + inst("house", 760, 620, 1.0) + inst("fence", 0, 940, 1.0) + inst("fence", 380, 940, 1.0)
            + inst("tree_round", 40, 600, 1.3) + inst("bush", 520, 960) + inst("flower_bed", 700, 1140)
            + inst("bench", 120, 1300) + inst("rock", 940, 1420) + inst("bush", 20, 1560, 1.2) + inst("tree_pine", 1060, 1240))


def harbour():
    return (inst("sky", 0, 0, 2.0) + inst("sun", 2200, 90) + inst("cloud", 200, 120) + inst("cloud", 1200, 200, 0.8)
            + inst("cloud", 1900, 300, 0.6) + f'<g transform="translate(0 760) scale(2 1.4)">'
            + svglib.REG[S + "sea"][2]() + "</g>" + tile("sand", 0, 1300, 2560, 420)
            + inst("lighthouse", 2200, 420, 1.2) + inst("boat_moored", 420, 880, 1.0) + inst("boat_moored", 860, 960, 0.9, True)
            + inst("pier", 700, 1150, 1.4) + inst("market_stall", 120, 1040, 1.0) + inst("shop_front", 1600, 900, 1.0)
            + inst("palm_tree", 1220, 880, 1.0) + inst("lamp_post", 600, 1020) + inst("rock", 2000, 1560, 1.2)
            + inst("bench", 1900, 1360) + inst("palm_tree", 2330, 1260, 0.9))


add(S + "backdrops/kitchen", 1280, 1720, kitchen())
add(S + "backdrops/garden", 1280, 1720, garden())
add(S + "backdrops/harbour_wide", 2560, 1720, harbour())
