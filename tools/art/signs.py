"""Pictograms for signs, labels and banners in the pictures: drawn, not written, so that a picture
reads the same in every language. Each is centred on (cx, cy) and about `size` wide."""


def bread(s, cx, cy, size, colour):
    u = size / 100
    s.ellipse(cx, cy, 46 * u, 24 * u, colour)
    for dx in (-20, 0, 20):
        s.line(cx + (dx - 6) * u, cy - 12 * u, cx + (dx + 6) * u, cy + 8 * u, "#3b2f2a", 4 * u)


def suitcase(s, cx, cy, size, colour):
    u = size / 100
    s.path("M%g %g v-12 a6 6 0 0 1 6 -6 h%g a6 6 0 0 1 6 6 v12" % (cx - 16 * u, cy - 20 * u, 20 * u),
           "none", stroke=colour, stroke_width=6 * u)
    s.rect(cx - 40 * u, cy - 20 * u, 80 * u, 48 * u, colour, rx=8 * u)
    s.rect(cx - 40 * u, cy - 4 * u, 80 * u, 4 * u, "#3b2f2a", opacity=0.5)


def book(s, cx, cy, size, colour):
    u = size / 100
    s.path("M%g %g q%g -12 %g 0 v%g q%g -12 %g 0 z" % (cx - 44 * u, cy - 18 * u, 22 * u, 44 * u, 40 * u, -22 * u, -44 * u),
           colour)
    s.path("M%g %g q%g -12 %g 0 v%g q%g -12 %g 0 z" % (cx + 44 * u, cy - 18 * u, -22 * u, -44 * u, 40 * u, 22 * u, 44 * u),
           colour)
    s.line(cx, cy - 18 * u, cx, cy + 22 * u, "#3b2f2a", 3 * u)


def handset(s, cx, cy, size, colour):
    u = size / 100
    s.path("M%g %g q%g %g %g 0" % (cx - 36 * u, cy + 6 * u, 36 * u, -44 * u, 72 * u), "none",
           stroke=colour, stroke_width=12 * u, stroke_linecap="round")
    for dx in (-36, 36):
        s.rect(cx + (dx - 12) * u, cy, 24 * u, 16 * u, colour, rx=5 * u)


def tick(s, cx, cy, size, colour):
    u = size / 100
    s.polyline([(cx - 30 * u, cy), (cx - 8 * u, cy + 22 * u), (cx + 32 * u, cy - 22 * u)], colour, 12 * u)


def badge(s, cx, cy, size, colour, star="#3f5a8a"):
    u = size / 100
    s.path("M%g %g h%g v%g q0 %g %g %g q%g %g %g %g z" % (cx - 30 * u, cy - 34 * u, 60 * u, 30 * u, 30 * u, -30 * u,
                                                       42 * u, -30 * u, -12 * u, -30 * u, -42 * u), colour)
    s.circle(cx, cy - 4 * u, 11 * u, star)


def bench(s, cx, cy, size, colour):
    u = size / 100
    s.rect(cx - 40 * u, cy - 16 * u, 80 * u, 10 * u, colour, rx=3 * u)
    s.rect(cx - 40 * u, cy, 80 * u, 10 * u, colour, rx=3 * u)
    for dx in (-32, 26):
        s.rect(cx + dx * u, cy + 10 * u, 6 * u, 18 * u, colour)


def wheat(s, cx, cy, size, colour, **kw):
    u = size / 100
    s.open(**kw)
    s.line(cx, cy + 40 * u, cx, cy - 36 * u, colour, 4 * u)
    for i in range(4):
        y = cy - 30 * u + i * 16 * u
        for side in (-1, 1):
            s.ellipse(cx + side * 9 * u, y, 9 * u, 5 * u, colour,
                      transform="rotate(%d %g %g)" % (-35 * side, cx + side * 9 * u, y))
    s.close()


def bone(s, cx, cy, size, colour):
    u = size / 100
    s.rect(cx - 34 * u, cy - 7 * u, 68 * u, 14 * u, colour)
    for dx in (-34, 34):
        for dy in (-8, 8):
            s.circle(cx + dx * u, cy + dy * u, 10 * u, colour)


def candle(s, cx, cy, size, colour, flame="#e8a020"):
    u = size / 100
    s.rect(cx - 7 * u, cy - 14 * u, 14 * u, 40 * u, colour, rx=3 * u)
    s.path("M%g %g q%g %g 0 %g q%g %g 0 %g z" % (cx, cy - 40 * u, 10 * u, 12 * u, 22 * u, -10 * u, -10 * u, -22 * u), flame)
