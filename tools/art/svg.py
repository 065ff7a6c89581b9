"""Tiny SVG writer: shapes appended as text, one picture per Svg.

While a capture is open (capture()), every shape drawn also hands the outline points of what it
covers, in picture pixels after every transform, to the capture: this is how an answer area is
taken from the drawing itself."""

import math
import re
from contextlib import contextmanager
from xml.sax.saxutils import escape

CJK_FONT = "WenQuanYi Micro Hei, Noto Sans CJK SC, Droid Sans Fallback, sans-serif"


def _attrs(kw):
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        out.append('%s="%s"' % (key.rstrip("_").replace("_", "-"), value))
    return " ".join(out)


def pts(points):
    return " ".join("%g,%g" % p for p in points)


# ---- transforms: affine matrices (a, b, c, d, e, f) as SVG writes them ------------------------

IDENTITY = (1, 0, 0, 1, 0, 0)


def multiply(m, n):
    a, b, c, d, e, f = m
    a2, b2, c2, d2, e2, f2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e, b * e2 + d * f2 + f)


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def parse_transform(text):
    m = IDENTITY
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(t) for t in re.split(r"[\s,]+", args.strip()) if t]
        if name == "translate":
            n = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            n = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            n = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
            if len(v) == 3:
                n = multiply(multiply((1, 0, 0, 1, v[1], v[2]), n), (1, 0, 0, 1, -v[1], -v[2]))
        elif name == "skewX":
            n = (1, 0, math.tan(math.radians(v[0])), 1, 0, 0)
        elif name == "skewY":
            n = (1, math.tan(math.radians(v[0])), 0, 1, 0, 0)
        elif name == "matrix":
            n = tuple(v)
        else:
            raise ValueError("transform %s is not known" % name)
        m = multiply(m, n)
    return m


def ring(cx, cy, rx, ry, count=24):
    return [(cx + rx * math.cos(2 * math.pi * i / count), cy + ry * math.sin(2 * math.pi * i / count)) for i in range(count)]


def widened(points, width):
    """The points of a stroked line: a small ring of half the stroke's width about each."""
    half = max(width, 1) / 2
    return [p for x, y in points for p in ring(x, y, half, half, 8)]


def path_points(d):
    """The end and control points of a path, with a ring for each arc: a hull of them holds it."""
    tokens = re.findall(r"[MmLlHhVvQqTtCcSsAaZz]|-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?", d)
    out, i, cmd = [], 0, None
    x = y = sx = sy = 0.0
    counts = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "T": 2, "C": 6, "S": 4, "A": 7, "Z": 0}
    while i < len(tokens):
        if re.match(r"[A-Za-z]", tokens[i]):
            cmd = tokens[i]
            i += 1
            if cmd in "Zz":
                x, y = sx, sy
                continue
        n = counts[cmd.upper()]
        v = [float(t) for t in tokens[i:i + n]]
        i += n
        rel = cmd.islower()
        up = cmd.upper()
        if up == "H":
            x = v[0] + (x if rel else 0)
        elif up == "V":
            y = v[0] + (y if rel else 0)
        elif up == "A":
            nx, ny = v[5] + (x if rel else 0), v[6] + (y if rel else 0)
            out += ring((x + nx) / 2, (y + ny) / 2, v[0], v[1], 8)
            x, y = nx, ny
        else:
            for k in range(0, n, 2):
                px, py = v[k] + (x if rel else 0), v[k + 1] + (y if rel else 0)
                out.append((px, py))
            x, y = out[-1]
        out.append((x, y))
        if up == "M":
            sx, sy = x, y
            cmd = "l" if rel else "L"  # further pairs after a move are lines
    return out


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self.matrices = [IDENTITY]  # the open groups' transforms, innermost last
        self.captures = []          # open captures: lists that take the covered points

    @contextmanager
    def capture(self):
        """Collects the points every shape drawn inside covers, in picture pixels."""
        points = []
        self.captures.append(points)
        try:
            yield points
        finally:
            self.captures.remove(points)

    def cover(self, points, transform=None):
        """Hands points to the open captures as a shape drawn here would (a clip path's outline)."""
        if not self.captures:
            return
        m = multiply(self.matrices[-1], parse_transform(transform)) if transform else self.matrices[-1]
        moved = [apply(m, x, y) for x, y in points]
        for c in self.captures:
            c.extend(moved)

    def add(self, text):
        self.body.append(text)

    def define(self, text):
        self.defs.append(text)

    # Shapes; extra keywords become attributes (stroke_width -> stroke-width).
    def rect(self, x, y, w, h, fill, rx=0, **kw):
        self.cover([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], kw.get("transform"))
        self.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>'
                 % (x, y, w, h, rx, fill, _attrs(kw)))

    def circle(self, cx, cy, r, fill, **kw):
        self.cover(ring(cx, cy, r, r), kw.get("transform"))
        self.add('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, _attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.cover(ring(cx, cy, rx, ry), kw.get("transform"))
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>'
                 % (cx, cy, rx, ry, fill, _attrs(kw)))

    def poly(self, points, fill, **kw):
        self.cover(points, kw.get("transform"))
        self.add('<polygon points="%s" fill="%s" %s/>' % (pts(points), fill, _attrs(kw)))

    def polyline(self, points, stroke, width=4, **kw):
        self.cover(widened(points, width), kw.get("transform"))
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" stroke-linejoin="round" %s/>'
                 % (pts(points), stroke, width, _attrs(kw)))

    def path(self, d, fill, **kw):
        self.cover(widened(path_points(d), float(kw.get("stroke_width", 0))), kw.get("transform"))
        self.add('<path d="%s" fill="%s" %s/>' % (d, fill, _attrs(kw)))

    def line(self, x1, y1, x2, y2, stroke, width=4, **kw):
        self.cover(widened([(x1, y1), (x2, y2)], width), kw.get("transform"))
        self.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" %s/>' % (x1, y1, x2, y2, stroke, width, _attrs(kw)))

    def text(self, x, y, content, size, fill, anchor="middle", weight="normal", font=CJK_FONT, **kw):
        w = 0.62 * size * len(content)
        left = {"middle": x - w / 2, "end": x - w}.get(anchor, x)
        self.cover([(left, y - size * 0.8), (left + w, y - size * 0.8), (left + w, y + size * 0.2), (left, y + size * 0.2)],
                   kw.get("transform"))
        self.add('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
                 'text-anchor="%s" fill="%s" %s>%s</text>'
                 % (x, y, font, size, weight, anchor, fill, _attrs(kw), escape(content)))

    def open(self, transform="", **kw):
        self.matrices.append(multiply(self.matrices[-1], parse_transform(transform)))
        self.add('<g transform="%s" %s>' % (transform, _attrs(kw)))

    def close(self):
        self.matrices.pop()
        self.add("</g>")

    def document(self, view=None, out_w=None, out_h=None, extra=""):
        """The whole picture; view=(x, y, w, h) crops it, out_w/out_h size the output."""
        vx, vy, vw, vh = view or (0, 0, self.width, self.height)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="%g %g %g %g"><defs>%s</defs>%s%s</svg>'
                % (out_w or vw, out_h or vh, vx, vy, vw, vh,
                   "".join(self.defs), "\n".join(self.body), extra))


def linear(id_, stops, x2=0, y2=1):
    """A vertical (default) gradient; stops = [(offset, colour), ...]."""
    s = "".join('<stop offset="%g" stop-color="%s"/>' % st for st in stops)
    return ('<linearGradient id="%s" x1="0" y1="0" x2="%g" y2="%g">%s</linearGradient>'
            % (id_, x2, y2, s))


def radial(id_, stops):
    s = "".join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % st for st in stops)
    return '<radialGradient id="%s">%s</radialGradient>' % (id_, s)
