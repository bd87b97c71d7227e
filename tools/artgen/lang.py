"""Localised logos: lang/<code>/logo."""
from svglib import *  # noqa: F401,F403
from ui import icon_find_hint, place

ZH_FONT = 'font-family="WenQuanYi Micro Hei" font-weight="bold"'
LA_FONT = 'font-family="DejaVu Sans" font-weight="bold"'
COLS = [CORAL, GOLD, LEAF, SKY, LILAC, ORANGE, CORAL, GOLD]


WIDE = {"i": .36, "l": .36, "I": .4, "f": .45, "t": .5, "j": .4}


def letters(chars, x0, step, y, size, font, rot=(-6, 4, -3, 5, -4, 3, -5, 4)):
    out = ""
    if isinstance(step, (int, float)):
        xs = [x0 + i * step for i in range(len(chars))]
    else:
        xs = step
    for i, ch in enumerate(chars):
        x = xs[i]
        r = rot[i % len(rot)]
        g = f'<g transform="translate({x} {y}) rotate({r})">'
        out += (g + f'<text x="0" y="8" {font} font-size="{size}" text-anchor="middle" fill="{L}" stroke="{L}" '
                f'stroke-width="16" stroke-linejoin="round">{ch}</text>'
                + f'<text x="0" y="0" {font} font-size="{size}" text-anchor="middle" fill="{COLS[i % len(COLS)]}" '
                f'stroke="{L}" stroke-width="10" paint-order="stroke" stroke-linejoin="round">{ch}</text>'
                + f'<text x="-3" y="-4" {font} font-size="{size}" text-anchor="middle" fill="none" '
                f'stroke="#ffffff" stroke-opacity=".35" stroke-width="2">{ch}</text></g>')
    return out


def latin_x(word, size, w):
    ws = [size * WIDE.get(c, .66) for c in word]
    total = sum(ws) + 6 * (len(word) - 1)
    x, out = (w - 70 - total) / 2, []
    for v in ws:
        out.append(round(x + v / 2, 1))
        x += v + 6
    return out


def banner(w, y, h, tagline, font, size):
    return (f'<rect x="{w / 2 - 220}" y="{y + 6}" width="440" height="{h}" rx="{h / 2}" fill="#b94a3e" stroke-width="4"/>'
            f'<rect x="{w / 2 - 220}" y="{y}" width="440" height="{h}" rx="{h / 2}" fill="{CREAM}" stroke-width="4"/>'
            f'<text x="{w / 2}" y="{y + h / 2 + size * 0.36}" {font} font-size="{size}" text-anchor="middle" fill="{L}" stroke="none">{tagline}</text>')


add("lang/zh/logo", 720, 320,
    letters("拾趣寻物", 150, 140, 170, 132, ZH_FONT) + place(icon_find_hint, 640, 70, 0.9, 12)
    + banner(720, 228, 64, "找一找 · 乐一乐", ZH_FONT, 34), sw=4)
add("lang/en/logo", 720, 320,
    letters("Findling", 0, latin_x("Findling", 124, 720), 170, 124, LA_FONT) + place(icon_find_hint, 660, 66, 0.85, 12)
    + banner(720, 228, 64, "Seek · Spot · Smile", LA_FONT, 32), sw=4)
add("lang/es/logo", 720, 320,
    letters("Findling", 0, latin_x("Findling", 124, 720), 170, 124, LA_FONT) + place(icon_find_hint, 660, 66, 0.85, 12)
    + banner(720, 228, 64, "¡Busca y encuentra!", LA_FONT, 32), sw=4)
