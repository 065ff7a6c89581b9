"""A stage illustration: the drawing plus the spots that questions point at.

Scenes are drawn in picture pixels (1200 x 1600, origin top-left, y down), twice the
600 x 800 layout units of the game's picture. Spots are kept in the same pixels and
converted to the game's picture frame (origin at the centre, y up) when the level
files are written, so an answer point is always the centre of what was drawn.

What a question asks for is drawn inside `with scene.answer(spot):`; the outline of everything
drawn there becomes one polygon of the question's answer area (its convex hull, a finger's
width larger, cut to the picture). Art and answers thereby come from the same lines.
"""

import math
from contextlib import contextmanager

from svg import Svg

WIDTH, HEIGHT = 1200, 1600
MIN_DECOY_DISTANCE = 120  # layout units between an answer and a look-alike
AREA_MARGIN = 16          # picture pixels an answer area reaches past what was drawn: a fingertip
MAX_AREA_SHARE = 0.3      # of the picture one answer may cover


def to_picture(px, py):
    """Picture pixels -> game picture frame (layout units, centre origin, y up)."""
    return round(px / 2 - WIDTH / 4), round(HEIGHT / 4 - py / 2)


class Scene(Svg):
    def __init__(self, name):
        super().__init__(WIDTH, HEIGHT)
        self.name = name
        self.spots = {}    # name -> (px, py, radius px of the object)
        self.decoys = {}   # spot name -> [(px, py)] of look-alikes
        self.areas = {}    # spot name -> [polygon in picture pixels] of what answers it

    @contextmanager
    def answer(self, name):
        """What is drawn inside answers the spot `name`: one polygon of its area."""
        with self.capture() as points:
            yield
        assert points, "%s/%s: nothing drawn for the answer" % (self.name, name)
        self.areas.setdefault(name, []).append(clip(grown(hull(points), AREA_MARGIN)))

    def area(self, name):
        """The spot's answer area in the game's picture frame: [[x, y], ...] per polygon."""
        return [simplified([list(to_picture(x, y)) for x, y in polygon]) for polygon in self.areas.get(name, [])]

    def spot(self, name, px, py, radius=70):
        assert name not in self.spots, name
        self.spots[name] = (px, py, radius)

    def decoy(self, spot_name, px, py):
        self.decoys.setdefault(spot_name, []).append((px, py))

    def check(self):
        """Answers sit far enough from their look-alikes and from each other; every spot has an
        area that holds it and keeps off its look-alikes."""
        problems = []
        for name, (x, y, _) in self.spots.items():
            polygons = self.areas.get(name)
            if not polygons:
                problems.append("%s/%s: no answer area drawn" % (self.name, name))
                continue
            if not any(inside(p, x, y) for p in polygons):
                problems.append("%s/%s: the spot lies outside its area" % (self.name, name))
            share = sum(polygon_area(p) for p in polygons) / (WIDTH * HEIGHT)
            if share > MAX_AREA_SHARE:
                problems.append("%s/%s: the area covers %.0f%% of the picture" % (self.name, name, share * 100))
            for dx, dy in self.decoys.get(name, []):
                if any(inside(p, dx, dy) for p in polygons):
                    problems.append("%s/%s: a look-alike at (%g, %g) lies inside the area" % (self.name, name, dx, dy))
        for name, (x, y, _) in self.spots.items():
            for dx, dy in self.decoys.get(name, []):
                d = math.hypot(x - dx, y - dy) / 2
                if d < MIN_DECOY_DISTANCE:
                    problems.append("%s/%s: decoy at %.0f units" % (self.name, name, d))
        names = list(self.spots)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                (ax, ay, _), (bx, by, _) = self.spots[a], self.spots[b]
                d = math.hypot(ax - bx, ay - by) / 2
                if d < 100:
                    problems.append("%s: %s and %s only %.0f units apart" % (self.name, a, b, d))
        return problems


# ---- polygons -------------------------------------------------------------------------------

def hull(points):
    """The convex hull, counter-clockwise on the screen's y-down axes."""
    pts = sorted(set((round(x, 3), round(y, 3)) for x, y in points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def grown(polygon, margin):
    """A convex polygon grown by `margin` all round (an octagon's reach at each corner)."""
    return hull([(x + margin * math.cos(a), y + margin * math.sin(a))
                 for x, y in polygon for a in (i * math.pi / 4 for i in range(8))])


def clip(polygon):
    """The part of a convex polygon inside the picture."""
    def cut(poly, keep, meet):
        out = []
        for i, p in enumerate(poly):
            q = poly[i - 1]
            if keep(p):
                if not keep(q):
                    out.append(meet(q, p))
                out.append(p)
            elif keep(q):
                out.append(meet(q, p))
        return out

    def at_x(x0):
        return lambda a, b: (x0, a[1] + (b[1] - a[1]) * (x0 - a[0]) / (b[0] - a[0]))

    def at_y(y0):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y0 - a[1]) / (b[1] - a[1]), y0)

    poly = cut(polygon, lambda p: p[0] >= 0, at_x(0))
    poly = cut(poly, lambda p: p[0] <= WIDTH, at_x(WIDTH))
    poly = cut(poly, lambda p: p[1] >= 0, at_y(0))
    return cut(poly, lambda p: p[1] <= HEIGHT, at_y(HEIGHT))


def simplified(points):
    """Whole-unit corners without repeats or corners on a straight line."""
    out = []
    for p in points:
        if not out or p != out[-1]:
            out.append(p)
    if len(out) > 1 and out[0] == out[-1]:
        out.pop()
    changed = True
    while changed and len(out) > 3:
        changed = False
        for i in range(len(out)):
            a, b, c = out[i - 1], out[i], out[(i + 1) % len(out)]
            if (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) == 0:
                del out[i]
                changed = True
                break
    return out


def inside(polygon, x, y):
    hit = False
    for i, (xi, yi) in enumerate(polygon):
        xj, yj = polygon[i - 1]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
    return hit


def polygon_area(polygon):
    return abs(sum(polygon[i - 1][0] * p[1] - p[0] * polygon[i - 1][1] for i, p in enumerate(polygon))) / 2
