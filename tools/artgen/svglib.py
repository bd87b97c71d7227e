"""Small helpers for drawing Findling's art by hand in Python.

The SVG files under content/art are the source the game uses; these helpers
only save typing for families of similar things. Conventions:
line #5b3a29 with round joins, flat fill + one shade (a rim on the lower
right, light comes from the upper left) + one white highlight stroke.
"""
import math
import os

L = "#5b3a29"
CREAM, CREAM2 = "#fff8ea", "#fbe9c8"
WOOD, WOOD2 = "#dca56d", "#b9784a"
CORAL, CORAL2 = "#ef6f5e", "#f29c8c"
GOLD = "#ffc94d"
LEAF, LEAF2 = "#8cc665", "#5fa55a"
TEAL = "#6fb3a8"
SKY, SKY2 = "#7cbce6", "#4f8fc7"
LILAC = "#b08fd6"
ORANGE = "#f5a94f"
PINK = "#f08f86"
BROWN = "#9c6139"
SAND = "#f3d9a4"
PALE = "#e6d8c3"     # a warm light stand-in for "white/grey" things
STEEL = "#bcd3d6"    # cool pale for metal, still warm-outlined
RED = "#e2574c"
PLUM = "#8a68b3"


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    x, y = _hex(a), _hex(b)
    return "#" + "".join(f"{round(p + (q - p) * t):02x}" for p, q in zip(x, y))


def shade(c, t=0.24):
    return mix(c, L, t)


def light(c, t=0.45):
    return mix(c, "#ffffff", t)


_ids = [0]


def _attrs(d):
    out = []
    for k, v in d.items():
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{v}"')
    return " ".join(out)


def el(tag, **a):
    return f"<{tag} {_attrs(a)}/>"


class Shape:
    def __init__(self, tag, **a):
        self.tag, self.a = tag, a

    def emit(self, **extra):
        d = dict(self.a)
        d.update(extra)
        return el(self.tag, **d)


def P(d):
    return Shape("path", d=d)


def C(cx, cy, r):
    return Shape("circle", cx=cx, cy=cy, r=r)


def E(cx, cy, rx, ry):
    return Shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry)


def R(x, y, w, h, rx=0):
    return Shape("rect", x=x, y=y, width=w, height=h, rx=rx)


def part(shape, fill, sh=None, k=5, sw=None, hl=None, line=True, tf=None):
    """A filled part with a lower-right shade rim of width k and its outline."""
    _ids[0] += 1
    cid = f"c{_ids[0]}"
    extra = {} if tf is None else {"transform": tf}
    out = []
    g_open = f'<g transform="{tf}">' if tf else ""
    g_close = "</g>" if tf else ""
    out.append(g_open)
    if sh is None:
        sh = shade(fill) if fill.startswith("#") else ""

    if sh and k:
        out.append(f'<clipPath id="{cid}">{shape.emit()}</clipPath>')
        out.append(shape.emit(fill=sh, stroke="none"))
        out.append(f'<g clip-path="url(#{cid})">{shape.emit(fill=fill, stroke="none", transform=f"translate({-k * 0.8:.1f} {-k:.1f})")}</g>')
    else:
        out.append(shape.emit(fill=fill, stroke="none"))
    if hl:
        out.append(hl)
    if line:
        la = {"fill": "none"}
        if sw:
            la["stroke-width"] = sw
        out.append(shape.emit(**la))
    out.append(g_close)
    return "".join(out)


def flat(shape, fill, sw=None, line=True):
    a = {"fill": fill}
    if not line:
        a["stroke"] = "none"
    if sw:
        a["stroke-width"] = sw
    return shape.emit(**a)


def hl(d, w=None, op=0.75):
    ws = f' stroke-width="{w}"' if w else ""
    return f'<path d="{d}" stroke="#ffffff" stroke-opacity="{op}" fill="none"{ws}/>'


def hl_arc(cx, cy, r, a0=200, a1=250, w=None):
    """Highlight arc inside a circle, angles in degrees (0 = right, clockwise)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    return hl(f"M{x0:.1f} {y0:.1f}A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}", w)


def line(d, w=None, color=L, op=None):
    ws = f' stroke-width="{w}"' if w else ""
    c = f' stroke="{color}"' if color != L else ""
    o = f' stroke-opacity="{op}"' if op else ""
    return f'<path d="{d}" fill="none"{ws}{c}{o}/>'


def dot(cx, cy, r, fill=L):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="none"/>'


def svg(w, h, body, sw=3, attrs="", defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"{attrs}>\n'
            + (f"<defs>{defs}</defs>\n" if defs else "")
            + f'<g fill="none" stroke="{L}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round">\n'
            + body + "\n</g>\n</svg>\n")


REG = {}


def obj(name, w, h, sw=3, attrs="", defs=""):
    """Decorator: register a drawing function returning the body."""
    def deco(fn):
        REG[name] = (w, h, fn, sw, attrs, defs)
        return fn
    return deco


def add(name, w, h, body, sw=3, attrs="", defs=""):
    REG[name] = (w, h, (lambda b=body: b), sw, attrs, defs)


def write_all(out_dir, reg=None):
    reg = REG if reg is None else reg
    for name, (w, h, fn, sw, attrs, defs) in reg.items():
        _ids[0] = 0
        body = fn()
        path = os.path.join(out_dir, name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        text = svg(w, h, body, sw, attrs, defs)
        # number clip ids per file so that files only change when their drawing does
        import re
        seen = {}
        text = re.sub(r'(?<=id=")c\d+|(?<=url\(#)c\d+',
                      lambda m: seen.setdefault(m.group(0), f"c{len(seen) + 1}"), text)
        old = open(path).read() if os.path.exists(path) else None
        if old != text:
            with open(path, "w") as f:
                f.write(text)
