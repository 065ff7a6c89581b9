"""The game's icon for the desktop's menu: the logo's magnifier with its red pin on the night blue
of the splash, as a scalable picture and at the sizes desktops look for under icons/hicolor. The
web site copies the same icon (src/app/web/make_site.py)."""

import os

import raster
from svg import Svg, linear, radial
from ui import CREAM, magnifier

NAME = "com.tolvane.pinpoint"  # the desktop entry's and the AppStream file's name too
SIZES = (16, 22, 24, 32, 48, 64, 128, 192, 256, 512)  # 192 and 512 for the web site's home-screen icons too


def drawing():
    s = Svg(512, 512)
    s.define(linear("night", [(0, "#1b2440"), (1, "#4a3a44")]))
    s.define(radial("spot", [(0, "#f8eec8", 0.3), (1, "#f8eec8", 0)]))
    s.rect(16, 24, 480, 480, "#000000", rx=96, opacity=0.3)  # its shadow on the desktop
    s.rect(16, 16, 480, 480, "url(#night)", rx=96)
    s.circle(216, 216, 230, "url(#spot)")
    for x, y, r in ((96, 92, 7), (420, 120, 6), (392, 60, 4), (70, 400, 5)):
        s.circle(x, y, r, CREAM, opacity=0.55)
    magnifier(s, 214, 214, 132, "#e0b040")
    s.circle(214, 214, 34, "#d8382e")
    s.circle(214, 214, 13, "#ffffff")
    return s


def build(icons_dir):
    """Writes icons_dir/hicolor/{N}x{N}/apps/NAME.png and hicolor/scalable/apps/NAME.svg."""
    document = drawing().document()
    for size in SIZES:
        raster.render(document, os.path.join(icons_dir, "hicolor", "%dx%d" % (size, size), "apps", NAME + ".png"),
                      size, size, colours=0)
    scalable = os.path.join(icons_dir, "hicolor", "scalable", "apps", NAME + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    with open(scalable, "w", encoding="utf-8") as f:
        f.write(document + "\n")
