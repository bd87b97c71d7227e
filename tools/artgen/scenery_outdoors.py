"""Places outdoors: the beach, the camp in the woods at dusk."""
import svglib
from svglib import *  # noqa: F401,F403
from scenery import S, shadow, inst, tile
import scenery_places  # noqa: F401  (its pieces are drawn into these places)
import scenery_shops  # noqa: F401
from scenery_places import clip, DARK, MIDWOOD, night
from scenery_shops import awning

SEA, SEA2, FOAM = "#6cc0dc", "#4f9fc2", "#e6f6f8"
WETSAND = "#e6c487"


# ---------------------------------------------------------------- the beach
def lifeguard_tower():
    return (shadow(150, 594, 130, 8)
            + line("M40 590L90 250M260 590L210 250M60 470h180M76 360h148", 12) + line("M40 590L90 250M260 590L210 250M60 470h180M76 360h148", 6, CREAM2)
            + part(R(70, 220, 160, 30, 6), WOOD2, k=3)
            + part(P("M80 220V120h140v100"), "none", sh="", k=0)
            + part(R(84, 120, 132, 100, 10), CORAL, sh="#d65a4c", hl=hl("M96 134v60"))
            + part(R(98, 132, 104, 40, 6), CREAM, k=0, sw=2.5) + flat(P("M138 140h24v8h8v24h-8v8h-24v-8h-8v-24h8z"), CORAL, sw=2)
            + part(P("M50 120L150 40l100 80z"), CREAM, sh=PALE) + flat(P("M150 40l34 80h-68z"), CORAL, line=False)
            + line("M50 120L150 40l100 80z") + line("M150 40V10", 4) + flat(P("M150 10l30 10-30 10z"), GOLD, sw=2.5))


def ice_cream_cart():
    return (shadow(190, 374, 176, 8)
            + line("M40 120v150M340 120v150", 8) + line("M40 120v150M340 120v150", 4, STEEL)
            + f'<g transform="translate(10 40)">{awning(360, 8, SKY, CREAM)}</g>'
            + part(R(10, 30, 360, 16, 6), SKY2, k=0)
            + part(R(20, 210, 340, 130, 12), CREAM, sh=PALE, hl=hl("M36 230v80"))
            + part(R(20, 190, 340, 28, 8), SKY, sh=SKY2, k=3)
            + "".join(part(R(40 + i * 80, 240, 60, 60, 10), c, k=3) for i, c in enumerate((PINK, GOLD, "#b5e0a0", LILAC)))
            + "".join(part(C(x, 350, 24), DARK, sh=None, k=0) + part(C(x, 350, 8), STEEL, k=0, sw=2) for x in (80, 300))
            + line("M360 250h30v-60", 8) + line("M360 250h30v-60", 4, STEEL))


def beach_towel():
    shape = "M20 10h320l20 140H0z"
    stripes = "".join(f'<path d="M{x} 0l-10 160h40l10-160z" fill="{c}" stroke="none"/>'
                      for x, c in ((40, LILAC), (120, GOLD), (200, LILAC), (280, GOLD)))
    return (f'<path d="M20 16h320l20 140H0z" fill="{L}" fill-opacity=".14" stroke="none"/>'
            + flat(P(shape), CREAM, line=False) + clip(shape, stripes) + line(shape, 3)
            + line("".join(f"M{4 + i * 18} 150v10" for i in range(20)), 3, LILAC))


def tide_pool():
    water = "M40 90q0-60 180-64t180 64q-10 56-180 60T40 90z"
    rocks = [(30, 90, 40), (110, 40, 34), (330, 36, 38), (400, 100, 40), (300, 150, 34), (120, 150, 36), (210, 20, 26)]
    return (f'<ellipse cx="220" cy="104" rx="214" ry="78" fill="{L}" fill-opacity=".12" stroke="none"/>'
            + part(P(water), SEA, sh=SEA2, k=5)
            + clip(water, line("M90 80q20-10 40 0t40 0M230 110q20-10 40 0t40 0M150 130q16-8 32 0", 4, FOAM))
            + "".join(part(E(x, y, r * 1.25, r * .8), "#c9b79a", sh="#a89373", k=3, hl=hl(f"M{x - r * .6:.0f} {y - r * .3:.0f}q{r * .4:.0f}-{r * .4:.0f} {r * .8:.0f}-{r * .4:.0f}"))
                      for x, y, r in rocks))


def wave_crest():
    """A ripple of sea and foam to lay over the lower half of something afloat."""
    return (flat(P("M0 30q25-24 50 0t50 0 50 0 50 0v30H0z"), SEA, line=False)
            + line("M0 30q25-24 50 0t50 0 50 0 50 0", 6, FOAM))


def beach():
    waves = "".join(line(f"M{x} {y}q20-12 40 0t40 0", 5, FOAM) for x, y in
                    [(80, 580), (400, 620), (760, 560), (1040, 650), (220, 700), (620, 720), (980, 740), (120, 760)])
    shore = "M0 800q80-26 160 0t160 0 160 0 160 0 160 0 160 0 160 0 160 0V860H0z"
    return (inst("sky", 0, 0, 1.0, sx=1.0) + inst("sun", 960, 60, 1.0) + inst("cloud", 120, 120, 0.8) + inst("cloud", 640, 220, 0.55)
            + flat(R(0, 500, 1280, 330), SEA, line=False) + flat(R(0, 500, 1280, 24), "#a7d3ee", line=False) + waves
            + tile("sand", 0, 820, 1280, 900) + flat(P(shore), WETSAND, line=False)
            + line("M0 800q80-26 160 0t160 0 160 0 160 0 160 0 160 0 160 0 160 0", 8, FOAM)
            + inst("palm_tree", -120, 560, 1.1)
            + inst("lifeguard_tower", -30, 310, 1.0)
            + inst("ice_cream_cart", 840, 520, 1.0)
            + inst("beach_towel", 400, 960, 1.0)
            + inst("sandcastle", 160, 1120, 1.0)
            + inst("tide_pool", 600, 1130, 1.0)
            + inst("beach_umbrella", 1010, 760, 1.0) + inst("deck_chair", 960, 1020, 1.0)
            + inst("rock", 20, 1400, 1.2) + inst("beach_towel", 540, 1460, 0.9, True))


for name, w, h, fn in [("lifeguard_tower", 300, 600, lifeguard_tower), ("ice_cream_cart", 400, 380, ice_cream_cart),
                       ("beach_towel", 360, 166, beach_towel), ("tide_pool", 440, 186, tide_pool), ("wave_crest", 200, 60, wave_crest)]:
    svglib.obj(S + name, w, h)(fn)

add(S + "backdrops/beach", 1280, 1720, beach())
