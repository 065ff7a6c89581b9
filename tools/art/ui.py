"""Interface sprites: buttons, panels, marks, markers, sound switches, splash and logo.

All are drawn at twice their layout size; the engine stretches a sprite to its rect,
so each is made at the aspect it is meant to be shown at.
"""

import math
import os

import raster
from svg import Svg, linear, radial

INK = "#3b2f2a"
CREAM = "#f3e6cc"
PAPER = "#f7efdc"
BUTTONS = {"orange": ("#e0894a", "#b8642c"), "blue": ("#4f7a96", "#365a72"),
           "green": ("#6f9a5a", "#4f7a40"), "grey": ("#9a9088", "#766c64")}


def button(top, bottom):
    s = Svg(400, 120)
    s.rect(4, 10, 392, 106, bottom, rx=52)
    s.rect(4, 4, 392, 102, top, rx=50)
    s.rect(24, 12, 352, 30, "#ffffff", rx=15, opacity=0.18)
    return s


def panel(w, h):
    s = Svg(w, h)
    s.rect(8, 14, w - 16, h - 18, "#2a2220", rx=44, opacity=0.35)
    s.rect(0, 0, w - 8, h - 14, "#6e4430", rx=44)
    s.rect(16, 16, w - 40, h - 46, PAPER, rx=32)
    s.rect(34, 34, w - 76, h - 82, "none", rx=22, stroke="#d8c7a6", stroke_width=4, stroke_dasharray="14 10")
    return s


def screen_background():
    s = Svg(1080, 1920)
    s.define(linear("bg", [(0, "#2b3350"), (1, "#4a3a44")]))
    s.rect(0, 0, 1080, 1920, "url(#bg)")
    for y in range(0, 1920, 160):           # faint map grid with dotted routes
        for x in range(0, 1080, 160):
            s.circle(x + 80, y + 80, 3, CREAM, opacity=0.12)
    for i in range(6):
        y = 180 + i * 300
        s.path("M-20 %d q270 -120 540 0 t540 0" % y, "none", stroke=CREAM, stroke_width=3,
               stroke_dasharray="6 18", opacity=0.12)
    return s


def close_button():
    s = Svg(120, 120)
    s.circle(60, 64, 54, "#7a2a24")
    s.circle(60, 58, 54, "#c8463c")
    s.circle(60, 58, 46, "none", stroke="#f3e6cc", stroke_width=4, opacity=0.5)
    s.line(40, 38, 80, 78, CREAM, 12)
    s.line(80, 38, 40, 78, CREAM, 12)
    return s


def lock():
    s = Svg(120, 120)
    s.path("M36 56 v-14 a24 24 0 0 1 48 0 v14", "none", stroke="#8a8a8a", stroke_width=12)
    s.rect(22, 52, 76, 60, "#d9a63c", rx=12)
    s.rect(22, 52, 76, 14, "#e8c66a", rx=7)
    s.circle(60, 80, 9, INK)
    s.rect(56, 84, 8, 16, INK, rx=3)
    return s


def solved():
    s = Svg(120, 120)
    s.circle(60, 62, 52, "#3f6b40")
    s.circle(60, 58, 52, "#6f9a5a")
    s.circle(60, 58, 42, "none", stroke=CREAM, stroke_width=4, opacity=0.6)
    s.polyline([(36, 60), (54, 78), (86, 40)], CREAM, 13)
    return s


def red_point():
    s = Svg(64, 64)
    s.circle(32, 32, 30, "#ffffff", opacity=0.9)
    s.circle(32, 32, 25, "#d8382e")
    s.circle(32, 32, 9, "#ffffff")
    return s


def result_ring():
    s = Svg(256, 256)
    s.define(radial("glow", [(0, "#ffe08a", 0), (0.7, "#ffe08a", 0.0), (0.85, "#ffd060", 0.55), (1, "#ffd060", 0)]))
    s.circle(128, 128, 126, "url(#glow)")
    s.circle(128, 128, 96, "none", stroke="#ffffff", stroke_width=10)
    s.circle(128, 128, 96, "none", stroke="#e8a020", stroke_width=5, stroke_dasharray="18 12")
    for i in range(8):
        a = math.radians(i * 45)
        s.line(128 + math.cos(a) * 106, 128 + math.sin(a) * 106,
               128 + math.cos(a) * 124, 128 + math.sin(a) * 124, "#ffffff", 6)
    return s


def answer_button():
    """A speech bubble whose tail points down-right, at the marked spot, as drawn."""
    s = Svg(280, 160)
    s.path("M200 104 L272 154 L232 96 Z", "#8a3a24")
    s.rect(6, 10, 250, 108, "#8a3a24", rx=40)
    s.rect(6, 4, 250, 108, "#e0894a", rx=40)
    s.path("M196 100 L266 148 L228 92 Z", "#e0894a")
    s.rect(26, 14, 210, 28, "#ffffff", rx=14, opacity=0.2)
    return s


def speaker(svg, x, y, colour, on):
    svg.path("M%g %g h16 l22 -20 v68 l-22 -20 h-16 z" % (x, y - 14), colour)
    if on:
        svg.path("M%g %g a22 22 0 0 1 0 36" % (x + 50, y - 18), "none", stroke=colour, stroke_width=7,
                 stroke_linecap="round")
        svg.path("M%g %g a36 36 0 0 1 0 60" % (x + 58, y - 30), "none", stroke=colour, stroke_width=7,
                 stroke_linecap="round")
    else:
        svg.line(x + 50, y - 16, x + 80, y + 22, colour, 7)
        svg.line(x + 80, y - 16, x + 50, y + 22, colour, 7)


def music_round(on):
    """Start screen's sound switch: a round cream badge."""
    s = Svg(160, 160)
    s.circle(80, 86, 72, "#8a5a3a")
    s.circle(80, 80, 72, CREAM if on else "#c9bfae")
    s.circle(80, 80, 62, "none", stroke="#d8c7a6", stroke_width=4)
    speaker(s, 38, 94, "#6e4430" if on else "#8a8078", on)
    return s


def music_square(on):
    """Settings panel's sound switch: a square tile, green when on."""
    s = Svg(160, 160)
    s.rect(8, 14, 144, 140, "#3f4a3a" if on else "#5a5450", rx=30)
    s.rect(8, 8, 144, 140, "#6f9a5a" if on else "#9a9088", rx=30)
    speaker(s, 38, 92, CREAM, on)
    return s


def icon_base():
    s = Svg(128, 128)
    s.circle(64, 68, 60, "#2a2220", opacity=0.35)
    s.circle(64, 64, 60, "#4f7a96")
    s.circle(64, 64, 52, "none", stroke=CREAM, stroke_width=3, opacity=0.4)
    return s


def icon_back():
    s = icon_base()
    s.polyline([(72, 36), (44, 64), (72, 92)], CREAM, 14)
    return s


def icon_hint():
    s = icon_base()
    s.circle(64, 54, 24, "#f6e08a")
    s.rect(52, 72, 24, 18, "#f6e08a", rx=4)
    s.rect(54, 92, 20, 8, CREAM, rx=3)
    s.line(64, 14, 64, 22, "#f6e08a", 5)
    s.line(30, 30, 36, 36, "#f6e08a", 5)
    s.line(98, 30, 92, 36, "#f6e08a", 5)
    return s


def icon_question():
    s = icon_base()
    s.path("M44 50 a20 20 0 1 1 30 17 q-10 6 -10 16 v4", "none", stroke=CREAM, stroke_width=12,
           stroke_linecap="round")
    s.circle(64, 100, 7, CREAM)
    return s


def icon_settings():
    s = icon_base()
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 36 if i % 2 == 0 else 28
        teeth.append((64 + math.cos(a) * r, 64 + math.sin(a) * r))
    s.poly(teeth, CREAM)
    s.circle(64, 64, 26, CREAM)
    s.circle(64, 64, 11, "#4f7a96")
    return s


def icon_list():
    s = icon_base()
    for y in (42, 64, 86):
        s.circle(40, y, 6, CREAM)
        s.line(54, y, 90, y, CREAM, 9)
    return s


def magnifier(s, x, y, r, rim):
    s.circle(x, y, r, "#9fc0d0", opacity=0.5)
    s.circle(x, y, r, "none", stroke=rim, stroke_width=r * 0.22)
    s.line(x + r * 0.78, y + r * 0.78, x + r * 1.75, y + r * 1.75, "#6e4430", r * 0.34)


def logo(on_light=False):
    """The game's name beside the magnifier: cream letters for the night-blue screens, or brown
    ink (`on_light`) for the cream cards, where cream letters would vanish."""
    shadow, letters = ("#d9c6a2", "#3b2a20") if on_light else ("#3b2f2a", "#f3e6cc")
    s = Svg(1000, 440)
    magnifier(s, 170, 180, 110, "#e0b040")
    s.circle(170, 180, 22, "#d8382e")
    s.circle(170, 180, 8, "#ffffff")
    s.text(670, 226, "PINPOINT", 136, shadow, weight="bold")
    s.text(666, 218, "PINPOINT", 136, letters, weight="bold")
    # the subtitle under the name is a label of the start screen, in the player's language
    return s


def splash():
    """Drawn larger than the screen, which shows its middle three quarters; the drawing keeps to
    the part above the bottom strip where a banner ad may already show after a reload. The name
    alone: its subtitle is a label of the scene (1320 px down), in the player's language."""
    s = Svg(1080, 1920)
    s.define(linear("night", [(0, "#1b2440"), (1, "#4a3a44")]))
    s.define(radial("spot", [(0, "#f8eec8", 0.35), (1, "#f8eec8", 0)]))
    s.rect(0, 0, 1080, 1920, "url(#night)")
    s.circle(540, 700, 500, "url(#spot)")
    for i in range(1, 41):  # an even scatter of stars (the plastic-number sequence), no rows or columns
        s.circle(round(i * 0.7548777 % 1 * 1080), round(i * 0.5698403 % 1 * 600), 2 + i % 3, CREAM, opacity=0.5)
    magnifier(s, 520, 660, 180, "#e0b040")
    s.circle(520, 660, 36, "#d8382e")
    s.circle(520, 660, 13, "#ffffff")
    s.text(540, 1210, "PINPOINT", 150, "#f3e6cc", weight="bold")
    return s


SPRITES = {
    # path under Texture/ -> (drawing, output pixels)
    "ui/screen_bg": (screen_background, (1080, 1920)),
    "ui/panel_bg": (lambda: panel(1040, 1400), (1040, 1400)),
    "ui/panel_small": (lambda: panel(1040, 640), (1040, 640)),
    "ui/btn_close": (close_button, (120, 120)),
    "ui/lock": (lock, (120, 120)),
    "ui/solved": (solved, (120, 120)),
    "ui/red_point": (red_point, (64, 64)),
    "ui/result_ring": (result_ring, (256, 256)),
    "ui/answer_btn": (answer_button, (280, 160)),
    "ui/icon_back": (icon_back, (128, 128)),
    "ui/icon_hint": (icon_hint, (128, 128)),
    "ui/icon_question": (icon_question, (128, 128)),
    "ui/icon_settings": (icon_settings, (128, 128)),
    "ui/icon_list": (icon_list, (128, 128)),
    "ui/logo": (logo, (1000, 440)),
    "ui/logo_ink": (lambda: logo(on_light=True), (1000, 440)),
    "ui/splash": (splash, (1080, 1920)),
    "top/btn_music_on": (lambda: music_round(True), (160, 160)),
    "top/btn_music_off": (lambda: music_round(False), (160, 160)),
    "play/btn_music_on": (lambda: music_square(True), (160, 160)),
    "play/btn_music_off": (lambda: music_square(False), (160, 160)),
}
for _name, (_top, _bottom) in BUTTONS.items():
    SPRITES["ui/btn_" + _name] = ((lambda t=_top, b=_bottom: button(t, b)), (400, 120))

OPAQUE = {"ui/screen_bg", "ui/splash"}  # big and without transparency: palette them

# Smaller copies of the full-screen pictures, drawn from the same drawing at these widths
# ("splash@720w.png"): a screen narrower than the picture draws the smallest copy at least as wide
# as it shows, which decodes in a fraction of the time of the whole picture.
# 640 is the width of the game's layout, 720 that of many phones.
RENDITIONS = {"ui/screen_bg": (640, 720), "ui/splash": (640, 720)}


def build(texture_dir):
    for name, (draw, (w, h)) in sorted(SPRITES.items()):
        raster.render(draw().document(), os.path.join(texture_dir, name + ".png"), w, h,
                      colours=256 if name in OPAQUE else 0)
        for width in RENDITIONS.get(name, ()):
            raster.render(draw().document(), os.path.join(texture_dir, f"{name}@{width}w.png"), width, round(h * width / w),
                          colours=256 if name in OPAQUE else 0)
