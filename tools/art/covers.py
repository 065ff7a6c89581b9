"""Per-case pictures: the cover of the stage intro and the title banner of the stage select.

A cover introduces its case as a whole, so it shows the case's mystery (the stolen necklace,
the swapped briefcase, the vanished cake), not one stage's illustration: the intro shows it
before every stage of the case.
"""

import os

import raster
import signs
from props import CREAM, GOLD, INK, bush, footprint_trail, stars
from scenes_case2 import briefcase
from scenes_case3 import paw_trail
from svg import Svg, CJK_FONT, linear, radial

CASE_PX = (1200, 800)      # shown at 600 x 400 layout units
TITLE_PX = (1080, 300)     # shown at 540 x 150 layout units
ACCENTS = ["#8c3b32", "#3f5a6b", "#6f8c4a"]


def frame(s):
    """The paper frame with a case-file clip that every cover wears."""
    w, h = CASE_PX
    s.rect(0, 0, w, h, "none", stroke=CREAM, stroke_width=48)
    s.rect(24, 24, w - 48, h - 48, "none", stroke=INK, stroke_width=6)
    s.rect(w - 170, 0, 60, 90, "#9aa4ac", rx=10)
    s.rect(w - 160, 10, 40, 70, "#c9d0d6", rx=8)


def magnifier(svg, x, y, r, colour, glass="#f3e6cc", opacity=1):
    svg.circle(x, y, r, glass, stroke=colour, stroke_width=r * 0.28, fill_opacity=opacity)
    svg.line(x + r * 0.75, y + r * 0.75, x + r * 1.7, y + r * 1.7, colour, r * 0.36)


def necklace_cover():
    """A moonlit house behind, an empty velvet cushion in front: the necklace is gone, and a
    trail of muddy footprints leads away from it."""
    w, h = CASE_PX
    s = Svg(w, h)
    s.define(linear("night", [(0, "#141a33"), (1, "#3a3f66")]))
    s.define(radial("moon", [(0, "#fff6d8", 0.8), (1, "#fff6d8", 0)]))
    s.rect(0, 0, w, h, "url(#night)")
    stars(s, 60, (40, 40, w - 80, 300), seed=7)
    s.circle(980, 150, 120, "url(#moon)")
    s.circle(980, 150, 52, "#f6ecc8")
    s.poly([(160, 470), (470, 250), (780, 470)], "#2a2440")              # the house's roof
    s.rect(200, 470, 540, 330, "#3a3450")
    for x, lit in [(260, False), (420, True), (580, False)]:
        s.rect(x, 520, 90, 110, "#f2c46d" if lit else "#1e2438")
    s.rect(255, 515, 100, 120, "none", stroke="#c8463c", stroke_width=6)  # the broken window
    s.path("M270 530 l30 40 l-10 20 l40 30", "none", stroke="#e8eef4", stroke_width=3)
    bush(s, 120, 720, 220, 140, seed=4)
    s.rect(0, 700, w, 100, "#24301f")
    s.ellipse(780, 690, 260, 70, "#5a1e2e")                              # the velvet cushion
    s.ellipse(780, 672, 240, 56, "#7a2a3e")
    s.path("M640 668 q140 90 280 0", "none", stroke="#f3e6cc", stroke_width=4, stroke_dasharray="2 14",
           opacity=0.55)                                                  # where the necklace lay
    s.circle(780, 720, 12, "#dfe8ee", opacity=0.5)
    footprint_trail(s, [(1000, 700), (1060, 660), (1100, 610), (1150, 570)], scale=0.9)
    magnifier(s, 600, 610, 70, GOLD, opacity=0.35)
    frame(s)
    return s.document()


def briefcase_cover():
    """A night train crossing a bridge under the moon, and in front two briefcases alike."""
    w, h = CASE_PX
    s = Svg(w, h)
    s.define(linear("sky", [(0, "#1d2440"), (1, "#5a4a6a")]))
    s.rect(0, 0, w, h, "url(#sky)")
    stars(s, 40, (40, 40, w - 80, 260), seed=11)
    s.circle(200, 150, 50, "#f6ecc8")
    s.rect(0, 430, w, 30, "#2a2a34")                                     # the bridge
    for x in range(40, w, 160):
        s.poly([(x, 460), (x + 60, 460), (x + 40, 620), (x + 20, 620)], "#2a2a34")
    for i, x in enumerate(range(60, 1100, 250)):                          # the carriages
        s.rect(x, 330, 230, 100, "#3f5a6b", rx=14)
        for wx in range(x + 20, x + 210, 52):
            s.rect(wx, 352, 36, 34, "#f2c46d")
        if i == 0:
            s.poly([(x, 330), (x - 40, 430), (x, 430)], "#3f5a6b")
    s.rect(0, 620, w, 180, "#2b2420")                                    # the table in front
    s.rect(0, 610, w, 16, "#4a3a30")
    briefcase(s, 420, 640, 260, 170)
    briefcase(s, 780, 640, 260, 170)
    s.text(600, 660, "?", 120, "#f3d08a", weight="bold")
    frame(s)
    return s.document()


def cake_cover():
    """A kitchen counter with an empty cake stand and one candle, paw prints of icing leading off."""
    w, h = CASE_PX
    s = Svg(w, h)
    s.rect(0, 0, w, h, "#f0dcc0")
    for x in range(0, w, 80):                                             # wall tiles
        s.line(x, 0, x, 520, "#e2c9a6", 2)
    for y in range(0, 520, 80):
        s.line(0, y, w, y, "#e2c9a6", 2)
    s.rect(820, 90, 260, 300, "#c9e0ea")                                  # the window
    s.rect(820, 90, 260, 300, "none", stroke=CREAM, stroke_width=16)
    s.line(950, 90, 950, 390, CREAM, 10)
    s.rect(0, 520, w, 40, "#a86a3a")                                      # the counter
    s.rect(0, 560, w, 240, "#8c5a30")
    s.rect(380, 420, 24, 100, "#c9d6e3")                                  # the empty stand
    s.ellipse(392, 520, 90, 12, "#c9d6e3")
    s.ellipse(392, 418, 200, 26, "#dfe8ee")
    s.ellipse(360, 408, 90, 10, "#fbf3ea")
    for cx, cy in [(300, 410), (330, 414), (430, 406), (470, 412), (520, 416)]:
        s.circle(cx, cy, 6, "#d9a877")
    signs.candle(s, 560, 490, 60, "#7aa0d0")
    paw_trail(s, [(620, 530), (700, 545), (790, 532), (880, 548), (980, 534), (1080, 550)], r=12)
    magnifier(s, 200, 250, 80, "#8c3b32", opacity=0.35)
    frame(s)
    return s.document()


COVERS = [necklace_cover, briefcase_cover, cake_cover]


# The title banner of each language, and the ending of its picture's name: the stage select shows
# the banner of the player's language (the Chinese one without an ending).
TITLE_ENDINGS = [("cn", ""), ("en", "_En"), ("ja", "_Ja"), ("ru", "_Ru")]


def title_size(title, width, largest):
    """The largest font size up to `largest` at which `title` fits `width` pixels, by a rough
    measure: a Chinese or Japanese character is one em wide, any other about 0.55 em."""
    ems = sum(1.0 if ord(c) > 0x2E80 else 0.55 for c in title)
    return min(largest, width / ems)


def title_picture(number, title, accent):
    w, h = TITLE_PX
    s = Svg(w, h)
    s.rect(6, 10, w - 12, h - 16, "#2a2220", rx=36, opacity=0.35)
    s.rect(0, 0, w - 8, h - 14, "#f3e6cc", rx=34)
    s.rect(0, 0, 220, h - 14, accent, rx=34)
    s.rect(180, 0, 40, h - 14, accent)
    magnifier(s, 96, 112, 44, "#f3e6cc")
    s.text(110, 250, "%d" % number, 44, "#f3e6cc", weight="bold")
    size = title_size(title, w - 330, 76)
    s.text(260, 150 + size * 0.35, title, size, "#3b2f2a", anchor="start", weight="bold", font=CJK_FONT)
    s.line(262, 240, w - 60, 240, accent, 4)
    return s.document()


def build(texture_dir, cases):
    assert len(cases) == len(COVERS)
    for i, case in enumerate(cases):
        raster.render(COVERS[i](), os.path.join(texture_dir, "case", "%d.png" % i), *CASE_PX)
        for lang, ending in TITLE_ENDINGS:
            raster.render(title_picture(i + 1, case["title"][lang], ACCENTS[i]),
                          os.path.join(texture_dir, "stage", "title_%d%s.png" % (i, ending)), *TITLE_PX, colours=0)
