"""Tiny SVG writer: shapes appended as text, one picture per Svg."""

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


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []

    def add(self, text):
        self.body.append(text)

    def define(self, text):
        self.defs.append(text)

    # Shapes; extra keywords become attributes (stroke_width -> stroke-width).
    def rect(self, x, y, w, h, fill, rx=0, **kw):
        self.add('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>'
                 % (x, y, w, h, rx, fill, _attrs(kw)))

    def circle(self, cx, cy, r, fill, **kw):
        self.add('<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, _attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, fill, **kw):
        self.add('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>'
                 % (cx, cy, rx, ry, fill, _attrs(kw)))

    def poly(self, points, fill, **kw):
        self.add('<polygon points="%s" fill="%s" %s/>' % (pts(points), fill, _attrs(kw)))

    def polyline(self, points, stroke, width=4, **kw):
        self.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" stroke-linejoin="round" %s/>'
                 % (pts(points), stroke, width, _attrs(kw)))

    def path(self, d, fill, **kw):
        self.add('<path d="%s" fill="%s" %s/>' % (d, fill, _attrs(kw)))

    def line(self, x1, y1, x2, y2, stroke, width=4, **kw):
        self.add('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" '
                 'stroke-linecap="round" %s/>' % (x1, y1, x2, y2, stroke, width, _attrs(kw)))

    def text(self, x, y, content, size, fill, anchor="middle", weight="normal", font=CJK_FONT, **kw):
        self.add('<text x="%g" y="%g" font-family="%s" font-size="%g" font-weight="%s" '
                 'text-anchor="%s" fill="%s" %s>%s</text>'
                 % (x, y, font, size, weight, anchor, fill, _attrs(kw), escape(content)))

    def open(self, transform="", **kw):
        self.add('<g transform="%s" %s>' % (transform, _attrs(kw)))

    def close(self):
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
