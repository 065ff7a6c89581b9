"""Reusable drawn things: windows, footprints, plants, clocks, furniture bits."""

import math
import random

INK = "#3b2f2a"         # outlines and dark details
CREAM = "#f3e6cc"
GLASS_DARK = "#2c3a4f"
GLASS_LIT = "#f2c46d"
MUD = "#6b4a2e"
GOLD = "#e0b040"
RED = "#c8463c"


def stars(svg, count, area, seed, colour="#f6ecc8"):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    for _ in range(count):
        r = rnd.choice([1.5, 2, 2.5, 3.5])
        svg.circle(rnd.uniform(x0, x1), rnd.uniform(y0, y1), r, colour, opacity=rnd.uniform(0.5, 1))


def footprint(svg, x, y, angle, fill=MUD, scale=1.0, opacity=0.9):
    """A shoe print centred on (x, y), toes pointing along angle (degrees, 0 = up)."""
    svg.open("translate(%g %g) rotate(%g) scale(%g)" % (x, y, angle, scale), opacity=opacity)
    svg.ellipse(0, -10, 13, 20, fill)
    svg.ellipse(0, 20, 10, 10, fill)
    for i in (-6, 0, 6):  # tread lines, visible when zoomed in
        svg.line(-8, -14 + i, 8, -14 + i, "#4a321e", 1.5)
    svg.close()


def footprint_trail(svg, points, fill=MUD, scale=1.0, opacity=0.9):
    """Alternating left/right prints along a list of points."""
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        ang = math.degrees(math.atan2(x1 - x0, -(y1 - y0)))
        side = 9 if i % 2 else -9
        nx, ny = math.cos(math.radians(ang)) * side, math.sin(math.radians(ang)) * side
        footprint(svg, x0 + nx, y0 + ny, ang, fill, scale, opacity)


def bush(svg, cx, cy, w, h, colour="#4f6b45", shade="#3d5637", seed=1):
    rnd = random.Random(seed)
    for i in range(7):
        t = i / 6
        svg.ellipse(cx - w / 2 + t * w, cy + rnd.uniform(-h * 0.15, h * 0.1),
                    w * 0.22, h * 0.45, shade if i % 2 else colour)
    svg.ellipse(cx, cy - h * 0.2, w * 0.4, h * 0.45, colour)
    for _ in range(10):
        svg.circle(cx + rnd.uniform(-w * 0.45, w * 0.45), cy + rnd.uniform(-h * 0.5, h * 0.3),
                   rnd.uniform(4, 8), "#6d8a5a", opacity=0.7)


def window(svg, x, y, w, h, glass=GLASS_DARK, frame=CREAM, panes=(2, 2), sill=True):
    """A framed window with its top-left corner at (x, y)."""
    svg.rect(x - 10, y - 10, w + 20, h + 20, frame, rx=4)
    svg.rect(x, y, w, h, glass)
    cols, rows = panes
    for c in range(1, cols):
        svg.rect(x + w * c / cols - 4, y, 8, h, frame)
    for r in range(1, rows):
        svg.rect(x, y + h * r / rows - 4, w, 8, frame)
    if sill:
        svg.rect(x - 24, y + h + 8, w + 48, 16, "#d8c7a6", rx=3)


def broken_pane(svg, x, y, w, h):
    """A jagged hole in one pane (x, y, w, h) with cracks running from it."""
    cx, cy = x + w * 0.5, y + h * 0.55
    hole = [(cx - 30, cy - 20), (cx - 8, cy - 38), (cx + 6, cy - 18), (cx + 32, cy - 30),
            (cx + 22, cy), (cx + 36, cy + 24), (cx + 4, cy + 18), (cx - 14, cy + 36),
            (cx - 20, cy + 10), (cx - 40, cy + 4)]
    svg.poly(hole, "#11161f")
    for ex, ey in [(x + 4, y + 8), (x + w - 4, y + 12), (x + w - 2, y + h - 10), (x + 6, y + h - 4),
                   (cx, y + 2)]:
        svg.line(cx, cy, ex, ey, "#c9d6e3", 2, opacity=0.8)


def glove(svg, x, y, angle=0, colour="#7a4a2a"):
    svg.open("translate(%g %g) rotate(%g)" % (x, y, angle))
    svg.rect(-22, -6, 44, 40, colour, rx=14)
    for i, (fx, fl) in enumerate([(-18, 30), (-6, 38), (6, 36), (18, 28)]):
        svg.rect(fx - 6, -6 - fl, 12, fl + 6, colour, rx=6)
    svg.ellipse(-26, 12, 8, 18, colour, transform="rotate(-30 -26 12)")
    svg.rect(-24, 26, 48, 12, "#5e3820", rx=4)
    svg.line(-10, 4, 10, 4, "#5e3820", 2)
    svg.close()


def clock_face(svg, cx, cy, r, hour, minute, rim="#8a5a2b", face=CREAM, cracked=False):
    svg.circle(cx, cy, r + r * 0.18, rim)
    svg.circle(cx, cy, r, face)
    for i in range(12):
        a = math.radians(i * 30)
        svg.line(cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8,
                 cx + math.sin(a) * r * 0.92, cy - math.cos(a) * r * 0.92, INK, max(1.5, r * 0.05))
    ha = math.radians((hour % 12 + minute / 60) * 30)
    ma = math.radians(minute * 6)
    svg.line(cx, cy, cx + math.sin(ha) * r * 0.5, cy - math.cos(ha) * r * 0.5, INK, r * 0.09)
    svg.line(cx, cy, cx + math.sin(ma) * r * 0.78, cy - math.cos(ma) * r * 0.78, INK, r * 0.06)
    svg.circle(cx, cy, r * 0.07, INK)
    if cracked:
        svg.polyline([(cx - r * 0.7, cy - r * 0.3), (cx - r * 0.2, cy - r * 0.1),
                      (cx + r * 0.1, cy - r * 0.5), (cx + r * 0.6, cy - r * 0.2)], "#9aa7b3", 2)
        svg.polyline([(cx - r * 0.2, cy - r * 0.1), (cx - r * 0.3, cy + r * 0.6)], "#9aa7b3", 2)


def pot(svg, cx, base_y, w=110, h=90, colour="#c0704a", rim="#a85c3a"):
    """A flowerpot standing on base_y; returns the y of its soil surface."""
    svg.poly([(cx - w / 2, base_y - h), (cx + w / 2, base_y - h),
              (cx + w * 0.38, base_y), (cx - w * 0.38, base_y)], colour)
    svg.rect(cx - w / 2 - 8, base_y - h - 6, w + 16, 22, rim, rx=4)
    svg.ellipse(cx, base_y - h - 4, w / 2, 7, "#5a3d28")
    return base_y - h - 4


def plant_leaves(svg, cx, soil_y, colour="#5f8a4e", flower=None, seed=3):
    rnd = random.Random(seed)
    for i in range(6):
        a = -70 + i * 28 + rnd.uniform(-6, 6)
        svg.ellipse(cx, soil_y - 40, 11, 42, colour, transform="rotate(%g %g %g)" % (a, cx, soil_y))
    if flower:
        for fx, fy in [(-24, -78), (8, -92), (30, -70)]:
            svg.circle(cx + fx, soil_y + fy, 14, flower)
            svg.circle(cx + fx, soil_y + fy, 5, "#f4d27a")


def cactus(svg, cx, soil_y):
    svg.rect(cx - 16, soil_y - 90, 32, 92, "#6f9a5a", rx=16)
    svg.rect(cx - 42, soil_y - 66, 22, 40, "#6f9a5a", rx=11)
    svg.rect(cx + 20, soil_y - 76, 22, 34, "#6f9a5a", rx=11)
    for dy in range(-80, 0, 16):
        svg.line(cx - 4, soil_y + dy, cx + 4, soil_y + dy - 4, "#e8e0c0", 1.5)


def books(svg, x, y, w, h, seed):
    """A row of book spines filling the box (x, y, w, h) from the bottom."""
    rnd = random.Random(seed)
    colours = ["#8c3b32", "#3f5a6b", "#b88a3e", "#5b6e43", "#7a4f6a", "#c9a27a", "#4b3b5a"]
    bx = x
    while bx < x + w - 14:
        bw = rnd.randint(14, 30)
        bh = rnd.randint(int(h * 0.7), h)
        if bx + bw > x + w:
            break
        col = rnd.choice(colours)
        svg.rect(bx, y + h - bh, bw - 2, bh, col)
        svg.rect(bx + 3, y + h - bh + 10, bw - 8, 4, "#e9d9b5", opacity=0.6)
        bx += bw


def paper(svg, x, y, w, h, angle=0, colour="#f6f0e0", lines=4, line_colour="#9a8f80"):
    svg.open("rotate(%g %g %g)" % (angle, x + w / 2, y + h / 2))
    svg.rect(x, y, w, h, colour, rx=2)
    for i in range(lines):
        svg.line(x + w * 0.12, y + h * (0.22 + i * 0.18), x + w * (0.85 - 0.1 * (i % 2)),
                 y + h * (0.22 + i * 0.18), line_colour, 2)
    svg.close()


def wood_planks(svg, x, y, w, h, colour, seam, plank=60, vertical=False, seed=5):
    rnd = random.Random(seed)
    svg.rect(x, y, w, h, colour)
    if vertical:
        px = x
        while px < x + w:
            svg.line(px, y, px, y + h, seam, 3)
            for _ in range(2):
                ky = rnd.uniform(y, y + h)
                svg.ellipse(px + plank / 2, ky, 6, 3, seam, opacity=0.5)
            px += plank
    else:
        py = y
        row = 0
        while py < y + h:
            svg.line(x, py, x + w, py, seam, 3)
            off = (row % 3) * 130
            for jx in range(int(x - off), int(x + w), 400):
                svg.line(jx, py, jx, py + plank, seam, 2)
            py += plank
            row += 1
