"""Per-case pictures: the case picture of the stage intro and the title banner of the stage select."""

import os

import raster
from svg import Svg, CJK_FONT

CASE_PX = (1200, 800)      # shown at 600 x 400 layout units
TITLE_PX = (1080, 300)     # shown at 540 x 150 layout units
# Which part of each case's first illustration becomes its case picture (y of the top edge).
CASE_CROP_TOP = [380, 780, 560]
ACCENTS = ["#8c3b32", "#3f5a6b", "#6f8c4a"]


def case_picture(scene, top):
    """The case's first illustration, cropped, with a paper frame and a case-file clip."""
    w, h = CASE_PX
    frame = ('<rect x="0" y="%d" width="%d" height="%d" fill="none" stroke="#f3e6cc" stroke-width="48"/>'
             '<rect x="24" y="%d" width="%d" height="%d" fill="none" stroke="#3b2f2a" stroke-width="6"/>'
             % (top, w, h, top + 24, w - 48, h - 48))
    return scene.document(view=(0, top, w, h), out_w=w, out_h=h, extra=frame)


def magnifier(svg, x, y, r, colour):
    svg.circle(x, y, r, "#f3e6cc", stroke=colour, stroke_width=r * 0.28)
    svg.line(x + r * 0.75, y + r * 0.75, x + r * 1.7, y + r * 1.7, colour, r * 0.36)


def title_picture(number, title_cn, title_en, accent):
    w, h = TITLE_PX
    s = Svg(w, h)
    s.rect(6, 10, w - 12, h - 16, "#2a2220", rx=36, opacity=0.35)
    s.rect(0, 0, w - 8, h - 14, "#f3e6cc", rx=34)
    s.rect(0, 0, 220, h - 14, accent, rx=34)
    s.rect(180, 0, 40, h - 14, accent)
    magnifier(s, 96, 112, 44, "#f3e6cc")
    s.text(110, 250, "CASE %d" % number, 30, "#f3e6cc", weight="bold")
    s.text(260, 140, title_cn, 76, "#3b2f2a", anchor="start", weight="bold", font=CJK_FONT)
    s.text(262, 214, title_en, 38, accent, anchor="start", weight="bold", font=CJK_FONT)
    s.line(262, 240, w - 60, 240, "#d8c7a6", 4)
    return s.document()


def build(texture_dir, cases):
    for i, case in enumerate(cases):
        scene = case["stages"][0]["scene"]()
        raster.render(case_picture(scene, CASE_CROP_TOP[i]), os.path.join(texture_dir, "case", "%d.png" % i),
                      *CASE_PX)
        cn, en = case["title"]
        raster.render(title_picture(i + 1, cn, en, ACCENTS[i]),
                      os.path.join(texture_dir, "stage", "title_%d.png" % i), *TITLE_PX, colours=0)
