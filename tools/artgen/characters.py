"""Characters for puzzle stories and tutorials, each neutral and happy."""
from svglib import *  # noqa: F401,F403

CH = "characters/"
SKIN, SKIN2 = "#ffd9b8", "#eab58e"
CHEEK = "#f4a39a"


def face(cx, cy, mood, gap=18, eye_y=0):
    ey = cy + eye_y
    if mood == "happy":
        eyes = line(f"M{cx - gap - 6} {ey + 2}q6-8 12 0M{cx + gap - 6} {ey + 2}q6-8 12 0", 4)
        mouth = (f'<path d="M{cx - 12} {cy + 16}q12 16 24 0z" fill="{CORAL}" stroke="{L}" stroke-width="3"/>')
    else:
        eyes = dot(cx - gap, ey, 4.5) + dot(cx + gap, ey, 4.5) + dot(cx - gap + 1.5, ey - 1.5, 1.4, "#ffffff") + dot(cx + gap + 1.5, ey - 1.5, 1.4, "#ffffff")
        mouth = line(f"M{cx - 7} {cy + 18}q7 5 14 0", 3)
    cheeks = (f'<ellipse cx="{cx - gap - 8}" cy="{cy + 12}" rx="7" ry="4.5" fill="{CHEEK}" stroke="none"/>'
              f'<ellipse cx="{cx + gap + 8}" cy="{cy + 12}" rx="7" ry="4.5" fill="{CHEEK}" stroke="none"/>')
    return cheeks + eyes + mouth


def child(mood):
    arm_r = ("M132 170q30-20 36-56" if mood == "happy" else "M132 170q18 30 14 62")
    return (f'<ellipse cx="100" cy="334" rx="60" ry="8" fill="{L}" fill-opacity=".16" stroke="none"/>'
            + part(R(70, 270, 24, 60, 8), SKY2, k=3) + part(R(106, 270, 24, 60, 8), SKY2, k=3)
            + part(R(62, 318, 36, 16, 8), CORAL, k=0) + part(R(102, 318, 36, 16, 8), CORAL, k=0)
            + line("M68 170q-18 30-14 62", 16) + line("M68 170q-18 30-14 62", 9, GOLD)
            + line(arm_r, 16) + line(arm_r, 9, GOLD)
            + part(P("M66 160h68l10 120H56z"), GOLD, hl=hl("M72 176l-4 70"))
            + part(C(54, 236, 10), SKIN, sh=SKIN2, k=0) + part(C(arm_r and (166 if mood == "happy" else 146), 112 if mood == "happy" else 234, 10), SKIN, sh=SKIN2, k=0)
            + part(C(100, 100, 58), SKIN, sh=SKIN2)
            + part(P("M42 96c-4-44 24-62 58-62s64 18 58 62c-10-16-30-28-58-26-26-2-46 8-58 26z"), "#9c6139", sh=None, k=0)
            + part(C(44, 70, 16), "#9c6139", sh=None, k=0) + part(C(156, 70, 16), "#9c6139", sh=None, k=0)
            + part(P("M150 50l14-8 4 14-14 4z"), CORAL, k=0, sw=2.5)
            + face(100, 110, mood))


def grandma(mood):
    return (f'<ellipse cx="110" cy="354" rx="70" ry="9" fill="{L}" fill-opacity=".16" stroke="none"/>'
            + part(P("M56 170h108l24 180H32z"), LILAC, hl=hl("M60 190l-10 120"))
            + part(P("M84 200h52l12 130H72z"), CREAM, sh=PALE, k=3) + line("M84 240h56M82 270h60", 2.5, CORAL2)
            + line("M60 180q-20 40-4 80", 16) + line("M60 180q-20 40-4 80", 9, LILAC)
            + line("M160 180q20 40 4 80" if mood == "neutral" else "M160 180q34-10 40-60", 16)
            + line("M160 180q20 40 4 80" if mood == "neutral" else "M160 180q34-10 40-60", 9, LILAC)
            + part(C(58, 264, 11), SKIN, sh=SKIN2, k=0) + part(C(164 if mood == "neutral" else 200, 264 if mood == "neutral" else 116, 11), SKIN, sh=SKIN2, k=0)
            + part(C(110, 110, 60), SKIN, sh=SKIN2)
            + part(P("M50 104c-6-50 30-68 60-68s66 18 60 68c-14-24-34-30-60-30s-46 6-60 30z"), "#efe6d6", sh="#d8ccb6", k=3)
            + part(C(110, 34, 22), "#efe6d6", sh="#d8ccb6", k=3)
            + part(C(86, 116, 14), "none", sh="", k=0, sw=3) + part(C(134, 116, 14), "none", sh="", k=0, sw=3) + line("M100 116h20", 3)
            + face(110, 118, mood, gap=24))


def shopkeeper(mood):
    return (f'<ellipse cx="110" cy="354" rx="70" ry="9" fill="{L}" fill-opacity=".16" stroke="none"/>'
            + part(R(78, 290, 26, 56, 8), "#7a5340", k=3) + part(R(116, 290, 26, 56, 8), "#7a5340", k=3)
            + line("M52 180q-20 40-6 84", 18) + line("M52 180q-20 40-6 84", 10, SKY)
            + line("M168 180q20 40 6 84" if mood == "neutral" else "M168 180q30-20 30-70", 18)
            + line("M168 180q20 40 6 84" if mood == "neutral" else "M168 180q30-20 30-70", 10, SKY)
            + part(P("M50 170h120l10 130H40z"), SKY, hl=hl("M56 190l-6 80"))
            + part(P("M74 176h72v130H74z"), CREAM, sh=PALE, k=3) + part(R(92, 230, 36, 26, 4), CREAM, k=0, sw=2.5)
            + part(C(46, 268, 11), SKIN, sh=SKIN2, k=0) + part(C(174 if mood == "neutral" else 198, 268 if mood == "neutral" else 108, 11), SKIN, sh=SKIN2, k=0)
            + part(C(110, 110, 58), SKIN, sh=SKIN2)
            + part(P("M58 80q4-40 52-40t52 40z"), CORAL, k=3) + part(R(48, 74, 124, 16, 8), CREAM, sh=PALE, k=0)
            + f'<path d="M86 136q12-10 24 0 12-10 24 0-12 8-24 2-12 6-24-2z" fill="#9c6139" stroke="{L}" stroke-width="2.5"/>'
            + face(110, 108, mood, gap=20, eye_y=0).replace(f'M{110 - 12} {108 + 16}', f'M{110 - 12} {108 + 26}')
            .replace(f'M{110 - 7} {108 + 18}q7 5 14 0', f'M{110 - 8} {108 + 44}q8 6 16 0'))


def cat(mood):
    """A sitting cat seen from the front-left: the head rests on the chest, so they read as one animal."""
    tail = "M168 176q42 0 36-50q-4-22 6-34" if mood == "happy" else "M166 180q40 14 40-20q0-18-14-22"
    if mood == "happy":
        eyes = line("M68 64q7-9 14 0M106 64q7-9 14 0", 4)
        mouth = f'<path d="M86 82q8 14 16 0z" fill="#f08f86" stroke="{L}" stroke-width="2.5"/>'
    else:
        eyes = (dot(75, 64, 5) + dot(113, 64, 5) + dot(76.5, 62.5, 1.6, "#ffffff") + dot(114.5, 62.5, 1.6, "#ffffff"))
        mouth = line("M86 80q4 5 8 0 4 5 8 0", 2.5)
    return (f'<ellipse cx="118" cy="196" rx="88" ry="8" fill="{L}" fill-opacity=".16" stroke="none"/>'
            + line(tail, 18) + line(tail, 10, ORANGE)
            + part(P("M58 196c-10-44 0-92 40-108h40c40 14 48 64 36 108z"), ORANGE, sh="#e08f3c",
                   hl=hl("M150 110q10 10 12 26"))                                               # body
            + line("M150 104q8 4 10 14M160 130q8 4 10 12M166 156q6 4 6 10", 5, "#d67f2e")           # stripes
            + part(P("M76 196c-4-30 0-62 18-80h24c14 18 20 50 16 80z"), "#fbe3c4", sh="#f1cfa4", k=3)   # chest bib
            + part(R(74, 150, 26, 46, 12), "#f8bb6c", sh="#e8a04c", k=3) + part(R(108, 150, 26, 46, 12), "#f8bb6c", sh="#e8a04c", k=3)
            + line("M82 190v6M90 190v6M116 190v6M124 190v6", 2.5)
            + part(P("M40 72c0-20 6-36 14-48l-4-22 28 16q16-6 32 0l28-16-4 22c8 12 14 28 14 48 0 30-24 48-54 48S40 102 40 72z"),
                   "#f8bb6c", sh="#e8a04c", hl=hl("M50 56q2-12 8-20"))                           # head
            + flat(P("M58 10l14 10-12 6zM130 10l-14 10 12 6z"), "#f08f86", line=False)
            + line("M94 30v12M84 32l3 9M104 32l-3 9", 3.5, "#d67f2e")
            + f'<ellipse cx="64" cy="80" rx="8" ry="5" fill="{CHEEK}" stroke="none"/><ellipse cx="124" cy="80" rx="8" ry="5" fill="{CHEEK}" stroke="none"/>'
            + eyes + flat(P("M89 72h10l-5 6z"), "#f08f86", sw=2.5) + mouth
            + line("M58 80H30M58 88l-26 8M130 80h28M130 88l26 8", 2))


def dog(mood):
    ear = "M36 40q-30 10-24 54 14 4 24-10z" if mood == "neutral" else "M36 40q-30-10-30 30 14 4 30-14z"
    ear2 = "M124 40q30 10 24 54-14 4-24-10z" if mood == "neutral" else "M124 40q30-10 30 30-14 4-30-14z"
    return (f'<ellipse cx="130" cy="206" rx="90" ry="8" fill="{L}" fill-opacity=".16" stroke="none"/>'
            + line("M210 120q20-30 10-50" if mood == "happy" else "M210 130q24 10 22 40", 14) + line("M210 120q20-30 10-50" if mood == "happy" else "M210 130q24 10 22 40", 7, CREAM2)
            + part(R(92, 150, 24, 54, 10), CREAM2, sh="#e6cf9f", k=3) + part(R(180, 150, 24, 54, 10), CREAM2, sh="#e6cf9f", k=3)
            + part(R(80, 100, 140, 74, 36), CREAM2, sh="#e6cf9f", hl=hl("M100 112h40"))
            + part(E(170, 124, 26, 20), WOOD, sh=None, k=0)
            + part(P("M30 60c0-34 24-44 50-44s50 10 50 44c0 44-24 64-50 64S30 104 30 60z"), CREAM2, sh="#e6cf9f")
            + part(P(ear), WOOD2) + part(P(ear2), WOOD2)
            + part(E(80, 92, 24, 18), CREAM, sh=PALE, k=0) + part(E(80, 84, 9, 6), "#7a5340", sh=None, k=0)
            + (f'<path d="M72 100q8 14 16 0z" fill="{CORAL}" stroke="{L}" stroke-width="2.5"/>' if mood == "happy" else line("M72 100q8 6 16 0", 2.5))
            + (line("M54 60q6-8 12 0M94 60q6-8 12 0", 4) if mood == "happy" else dot(60, 60, 4.5) + dot(100, 60, 4.5))
            + part(R(56, 124, 50, 10, 5), CORAL, k=0, sw=2.5) + part(C(80, 140, 7), GOLD, k=0, sw=2.5))


for mood in ("neutral", "happy"):
    add(CH + f"child_{mood}", 200, 344, child(mood))
    add(CH + f"grandma_{mood}", 220, 364, grandma(mood))
    add(CH + f"shopkeeper_{mood}", 220, 364, shopkeeper(mood))
    add(CH + f"cat_{mood}", 220, 206, cat(mood))
    add(CH + f"dog_{mood}", 240, 216, dog(mood))
