"""Case 3, the vanishing birthday cake: the kitchen and the garden."""

import random

from props import INK, CREAM, GOLD, bush, clock_face, paper
from scene import Scene
from svg import linear
import signs

ICING = "#fbf3ea"
CAKE = "#e8a8a8"


def paw(s, x, y, r=9, colour=ICING, opacity=0.95):
    s.ellipse(x, y + r * 0.6, r * 1.1, r * 0.9, colour, opacity=opacity)
    for dx, dy in [(-1.2, -0.6), (-0.4, -1.2), (0.4, -1.2), (1.2, -0.6)]:
        s.circle(x + dx * r, y + dy * r, r * 0.38, colour, opacity=opacity)


def paw_trail(s, points, r=9, colour=ICING, opacity=0.95):
    for x, y in points:
        paw(s, x, y, r, colour, opacity)


def chair(s, cx, floor_y, colour="#a86a3a", back=True):
    s.rect(cx - 70, floor_y - 150, 140, 22, colour, rx=5)
    s.rect(cx - 64, floor_y - 128, 12, 128, colour)
    s.rect(cx + 52, floor_y - 128, 12, 128, colour)
    if back:
        s.rect(cx - 64, floor_y - 330, 12, 190, colour)
        s.rect(cx + 52, floor_y - 330, 12, 190, colour)
        for y in (-320, -270, -220):
            s.rect(cx - 64, floor_y + y, 128, 14, colour, rx=4)


def kitchen():
    s = Scene("Stage3_1")
    s.rect(0, 0, 1200, 1120, "#f0dcb4")                                  # wall tiles
    for y in range(0, 1120, 60):
        s.line(0, y, 1200, y, "#e2caa0", 2)
    for x in range(0, 1200, 60):
        s.line(x, 0, x, 1120, "#e2caa0", 2)
    s.rect(0, 1100, 1200, 500, "#d8d0c0")                                # checked floor
    for r in range(0, 6):
        for c in range(0, 12):
            if (r + c) % 2:
                s.rect(c * 100, 1100 + r * 100, 100, 100, "#8c6e5a")
    # window above the counter
    s.rect(70, 180, 360, 300, "#f3e6cc")
    s.rect(86, 196, 328, 268, "#a8d0e0")
    s.ellipse(200, 420, 160, 60, "#8ab07a")
    s.rect(246, 196, 8, 268, "#f3e6cc")
    s.path("M60 170 h200 q-40 120 -180 170 z", "#c8655a")
    s.path("M440 170 h-200 q40 120 180 170 z", "#c8655a")
    # counter with cupboards
    s.rect(0, 760, 520, 40, "#c9b48c")
    s.rect(0, 800, 500, 300, "#6f8c7a")
    for x0 in (20, 260):
        s.rect(x0, 820, 220, 260, "#7f9c8a", rx=6)
        s.rect(x0 + 96, 880, 28, 8, GOLD, rx=3)
    # fruit bowl (a decoy stand for the cake)
    s.path("M20 720 q60 60 120 0 z", "#3f6b8a")
    for fx, fy, col in [(50, 706, "#c8463c"), (80, 700, "#e8c640"), (110, 708, "#c8463c"), (80, 716, "#7aa04a")]:
        s.circle(fx, fy, 18, col)
    s.decoy("stand", 80, 725)
    # the empty cake stand: crumbs, a smear of icing and one candle left
    with s.answer("stand"):
        s.rect(320, 720, 20, 40, "#c9d6e3")
        s.ellipse(330, 760, 50, 8, "#c9d6e3")
        s.ellipse(330, 718, 110, 14, "#dfe8ee")
        s.ellipse(316, 712, 50, 6, ICING)
        for cx, cy in [(280, 712), (300, 716), (352, 710), (372, 716), (336, 714), (430, 748), (448, 754)]:
            s.circle(cx, cy, 4, CAKE)
        s.rect(380, 696, 8, 22, "#7aa0d0", transform="rotate(30 384 707)")
    s.spot("stand", 330, 720, radius=100)
    # a knocked-over flour bag below the counter, with small paw prints in the flour
    with s.answer("flour"):
        s.path("M40 1420 q160 -70 340 -20 q60 40 -20 80 q-180 30 -320 -10 z", "#f6f2ea")
        s.rect(60, 1300, 110, 120, "#c9a87a", rx=10, transform="rotate(-70 115 1360)")
        signs.wheat(s, 115, 1360, 60, "#6b4a2e", transform="rotate(-70 115 1360)")
        paw_trail(s, [(230, 1420), (276, 1402), (320, 1430)], r=8, colour="#b8aa98")
    s.spot("flour", 250, 1410, radius=110)
    # the chair that was pulled from the table to the counter, with scrape marks
    for dy in (0, 26):
        s.line(430, 1120 + dy, 690, 1140 + dy, "#6b5040", 3, opacity=0.7)
    with s.answer("chair"):
        chair(s, 400, 1140)
        paw(s, 370, 982, r=8)
        paw(s, 420, 978, r=8)
    s.spot("chair", 400, 1010, radius=100)
    # the table with the chair that stayed in its place
    s.rect(560, 880, 360, 26, "#a86a3a")
    s.rect(580, 906, 20, 220, "#8c5a30")
    s.rect(880, 906, 20, 220, "#8c5a30")
    s.rect(590, 860, 120, 10, "#f3e6cc")
    s.ellipse(650, 858, 60, 6, "#f3e6cc")
    for cx in (630, 666):
        s.circle(cx, 848, 10, "#c98a4a")
    s.rect(760, 836, 40, 44, "#c8655a", rx=4)
    chair(s, 820, 1150, colour="#a86a3a")
    s.decoy("chair", 820, 1020)
    # calendar with today circled
    s.rect(600, 260, 180, 210, "#f6f0e0")
    s.rect(600, 260, 180, 44, "#c8463c")
    for rx in (640, 740):  # the calendar's binder rings
        s.circle(rx, 270, 7, CREAM)
    for r in range(4):
        for c in range(5):
            s.rect(614 + c * 32, 316 + r * 36, 22, 24, "#c9b48c")
    s.circle(689, 364, 22, "none", stroke="#c8463c", stroke_width=4)
    signs.bone(s, 668, 450, 34, INK)  # the circled day is the dog's birthday: a bone and a candle
    signs.candle(s, 712, 450, 30, "#7aa0d0")
    clock_face(s, 690, 120, 46, 4, 0, rim="#6f8c7a")
    # the back door with the pet flap swinging
    s.rect(930, 360, 240, 750, "#8a5a3a")
    s.rect(950, 380, 200, 720, "#a06a42")
    s.rect(980, 420, 140, 220, "#c9e0ea")
    s.circle(1130, 760, 10, GOLD)
    with s.answer("flap"):
        s.rect(990, 940, 120, 140, "#6b4428", rx=10)
        s.poly([(996, 950), (1104, 950), (1112, 1060), (988, 1060)], "#8a5a3a",
               transform="skewX(-12) translate(205 0)")
        s.ellipse(1060, 1054, 30, 6, ICING)
    s.spot("flap", 1050, 1010, radius=90)
    s.decoy("flap", 250, 330)                                               # the window, shut
    # dog bowls
    s.ellipse(860, 1290, 56, 18, "#3f6b8a")
    s.ellipse(860, 1284, 44, 10, "#8ab0d0")
    signs.bone(s, 860, 1312, 40, CREAM)
    # pans on the wall
    for px, r in [(120, 44), (230, 36)]:
        s.rect(px - 4, 540, 8, 60, "#5a5a5a")
        s.circle(px, 630, r, "#5a5a5a")
        s.circle(px, 630, r - 8, "#6a6a6a")
    paw_trail(s, [(440, 1200), (560, 1250), (680, 1230), (800, 1200), (920, 1150), (1010, 1110)],
              r=8, opacity=0.7)
    return s


def garden():
    s = Scene("Stage3_2")
    s.define(linear("day", [(0, "#9cc4d8"), (1, "#e8ecd8")]))
    s.rect(0, 0, 1200, 1600, "url(#day)")
    for cx, cy in [(260, 160), (340, 140), (420, 170), (880, 240), (950, 220)]:
        s.circle(cx, cy, 50, "#ffffff", opacity=0.8)
    s.circle(1060, 110, 60, "#f6e3a0")
    s.rect(0, 620, 1200, 320, "#c9a87a")                                     # fence
    for x in range(0, 1200, 60):
        s.rect(x + 4, 600, 52, 340, "#d8b88a")
        s.poly([(x + 4, 600), (x + 30, 570), (x + 56, 600)], "#d8b88a")
    s.rect(0, 680, 1200, 20, "#b89868")
    s.rect(0, 860, 1200, 20, "#b89868")
    s.rect(0, 900, 1200, 700, "#8fb072")                                      # lawn
    rnd = random.Random(12)
    for _ in range(90):
        gx, gy = rnd.uniform(0, 1200), rnd.uniform(940, 1600)
        s.polyline([(gx - 6, gy), (gx, gy - 14), (gx + 6, gy)], "#7aa060", 3)
    # tree
    s.rect(120, 380, 40, 560, "#7a5a3a")
    s.circle(140, 340, 130, "#6f9a5a")
    s.circle(70, 420, 80, "#5f8a4e")
    s.circle(220, 420, 90, "#5f8a4e")
    # the shed, with the white cat on its roof and icing on its whiskers
    s.rect(800, 660, 360, 420, "#a86a4a")
    for x in range(800, 1160, 40):
        s.line(x, 660, x, 1080, "#8c5a3a", 3)
    s.poly([(770, 680), (980, 560), (1190, 680)], "#5a4a5a")
    s.rect(900, 820, 140, 260, "#6b4428")
    s.rect(760, 880, 80, 120, "#5a7a8a", rx=10)                               # water barrel
    s.ellipse(800, 880, 40, 10, "#3f5a6a")
    paw_trail(s, [(790, 876), (810, 866)], r=6)
    with s.answer("cat"):
        s.ellipse(980, 540, 60, 36, "#f7f4ee")                                   # the cat
        s.circle(1030, 510, 28, "#f7f4ee")
        s.poly([(1012, 492), (1018, 466), (1030, 488)], "#f7f4ee")
        s.poly([(1034, 486), (1048, 464), (1052, 494)], "#f7f4ee")
        s.path("M924 540 q-40 -10 -30 -50", "none", stroke="#f7f4ee", stroke_width=12, stroke_linecap="round")
        s.circle(1022, 506, 3, INK)
        s.circle(1040, 506, 3, INK)
        s.ellipse(1040, 526, 14, 8, "#e87a94")                                   # pink icing on its mouth
        s.circle(1032, 522, 3, "#e87a94")
        s.circle(1050, 530, 3, "#e87a94")
    for dy in (-4, 4):
        s.line(1046, 518 + dy, 1072, 514 + dy * 2, "#9a9a9a", 1.5)
    s.spot("cat", 1000, 525, radius=90)
    # flowers along the fence
    for fx in range(500, 780, 40):
        s.line(fx, 940, fx, 900, "#5f8a4e", 4)
        s.circle(fx, 896, 10, "#e88a9a" if fx % 80 else "#f6e08a")
    # rabbit hutch: a white rabbit behind locked wire, clean nose (a decoy)
    s.open("translate(50 0)")
    s.rect(420, 900, 280, 190, "#b88a5a")
    s.rect(440, 920, 240, 150, "#5a4a3a")
    s.ellipse(540, 1030, 46, 32, "#f7f4ee")
    s.circle(580, 1000, 24, "#f7f4ee")
    s.ellipse(576, 962, 8, 24, "#f7f4ee")
    s.ellipse(592, 964, 8, 24, "#f7f4ee")
    s.circle(588, 996, 3, INK)
    for x in range(440, 681, 20):
        s.line(x, 920, x, 1070, "#b8b8b8", 2)
    for y in range(920, 1071, 20):
        s.line(440, y, 680, y, "#b8b8b8", 2)
    s.rect(672, 980, 24, 30, "#8a8a8a", rx=3)
    s.rect(400, 880, 320, 24, "#8a5a3a")
    for x in (430, 680):
        s.rect(x, 1090, 16, 80, "#8a5a3a")
    s.close()
    s.decoy("cat", 610, 1010)
    # the kennel with its birthday banner, the brown dog asleep in front, nose clean
    s.poly([(120, 1060), (300, 920), (480, 1060)], "#8c3b32")
    s.rect(150, 1060, 300, 240, "#c9a060")
    s.path("M250 1300 v-110 a50 50 0 0 1 100 0 v110 z", "#3a2a20")
    with s.answer("banner"):
        s.path("M170 1000 q130 60 260 0", "none", stroke="#8a6a4a", stroke_width=3)
        for i, (fx, col) in enumerate([(190, "#c8463c"), (240, "#e8c640"), (290, "#3f6b8a"),
                                       (340, "#7aa04a"), (390, "#c8463c")]):
            fy = 1000 + 60 * (1 - ((fx - 300) / 130) ** 2) * 0.5 + 6
            s.poly([(fx - 16, fy), (fx + 16, fy), (fx, fy + 30)], col)
        s.rect(220, 1066, 160, 40, CREAM, rx=6)
        signs.bone(s, 276, 1086, 50, "#8c3b32")  # the same bone and candle as on the calendar
        signs.candle(s, 338, 1090, 34, "#7aa0d0")
    s.spot("banner", 300, 1080, radius=90)
    with s.answer("dog"):
        s.ellipse(300, 1370, 110, 46, "#9a6a3a")                                 # the dog
        s.circle(200, 1350, 44, "#9a6a3a")
        s.ellipse(180, 1320, 16, 34, "#7a4a2a", transform="rotate(20 180 1320)")
        s.ellipse(226, 1318, 16, 34, "#7a4a2a", transform="rotate(-20 226 1318)")
        s.ellipse(174, 1368, 14, 10, "#3a2a20")
        s.path("M188 1344 q8 6 16 0", "none", stroke=INK, stroke_width=3)
        s.path("M214 1344 q8 6 16 0", "none", stroke=INK, stroke_width=3)
    s.text(250, 1300, "z", 28, "#6a6a8a", weight="bold")
    s.text(270, 1270, "Z", 36, "#6a6a8a", weight="bold")
    with s.answer("dog"):  # his tail
        s.ellipse(400, 1400, 40, 10, "#7a4a2a", transform="rotate(-10 400 1400)")
    s.spot("dog", 230, 1355, radius=100)
    # bushes; the cake's remains are under the middle one
    with s.answer("cake"):
        bush(s, 640, 1420, 240, 150, colour="#5f8a4e", shade="#4f7a40", seed=21)
        s.path("M600 1480 l50 -10 l10 22 l-50 10 z", CAKE)
        s.path("M600 1480 l50 -10 l4 -12 l-48 8 z", ICING)
        for cx, cy in [(580, 1500), (690, 1494), (720, 1506), (560, 1490)]:
            s.circle(cx, cy, 5, CAKE)
        s.rect(676, 1456, 8, 26, "#7aa0d0", transform="rotate(-24 680 1470)")
    s.spot("cake", 628, 1480, radius=80)
    bush(s, 1060, 1300, 220, 140, colour="#5f8a4e", shade="#4f7a40", seed=22)
    s.decoy("cake", 1060, 1330)
    bush(s, 1020, 1540, 200, 110, colour="#5f8a4e", shade="#4f7a40", seed=23)
    s.decoy("cake", 1020, 1560)
    # icing paw prints from the kitchen door side to the bush and on to the barrel
    paw_trail(s, [(40, 1560), (140, 1540), (240, 1530), (360, 1520), (480, 1500), (560, 1450),
                  (700, 1380), (760, 1250), (780, 1120), (790, 1010)], r=8, opacity=0.85)
    return s
