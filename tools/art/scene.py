"""A stage illustration: the drawing plus the spots that questions point at.

Scenes are drawn in picture pixels (1200 x 1600, origin top-left, y down), twice the
600 x 800 layout units of the game's picture. Spots are kept in the same pixels and
converted to the game's picture frame (origin at the centre, y up) when the level
files are written, so an answer point is always the centre of what was drawn.
"""

import math

from svg import Svg

WIDTH, HEIGHT = 1200, 1600
MIN_DECOY_DISTANCE = 120  # layout units between an answer and a look-alike


def to_picture(px, py):
    """Picture pixels -> game picture frame (layout units, centre origin, y up)."""
    return round(px / 2 - WIDTH / 4), round(HEIGHT / 4 - py / 2)


class Scene(Svg):
    def __init__(self, name):
        super().__init__(WIDTH, HEIGHT)
        self.name = name
        self.spots = {}    # name -> (px, py, radius px of the object)
        self.decoys = {}   # spot name -> [(px, py)] of look-alikes

    def spot(self, name, px, py, radius=70):
        assert name not in self.spots, name
        self.spots[name] = (px, py, radius)

    def decoy(self, spot_name, px, py):
        self.decoys.setdefault(spot_name, []).append((px, py))

    def check(self):
        """Answers sit far enough from their look-alikes and from each other."""
        problems = []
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
