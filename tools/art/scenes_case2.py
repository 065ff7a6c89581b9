"""Case 2, the briefcase on the night train: the street, the compartment, the platform."""

import random
from contextlib import nullcontext

from props import INK, CREAM, GOLD, MUD, footprint, paper, books, wood_planks
from scene import Scene
from svg import linear, radial, pts
import signs

BRIEFCASE = "#7a4a2e"


def briefcase(s, cx, cy, w=150, h=100, colour=BRIEFCASE, tag=False, sticker=False):
    s.path("M%g %g v-16 a10 10 0 0 1 10 -10 h%g a10 10 0 0 1 10 10 v16"
           % (cx - 30, cy - h / 2, 40), "none", stroke="#4a2e1c", stroke_width=7)
    s.rect(cx - w / 2, cy - h / 2, w, h, colour, rx=10)
    s.rect(cx - w / 2, cy - h / 2 + 22, w, 6, "#5e3820")
    for dx in (-w / 2 + 22, w / 2 - 30):
        s.rect(cx + dx, cy - h / 2 + 16, 10, 16, GOLD, rx=2)
    if tag:  # the shop's price tag still tied to the handle
        s.line(cx + 10, cy - h / 2 - 20, cx + 34, cy - h / 2 + 2, "#f3e6cc", 2)
        s.rect(cx + 26, cy - h / 2, 32, 22, "#f3e6cc", rx=3, transform="rotate(18 %g %g)" % (cx + 42, cy - h / 2 + 11))
        s.text(cx + 42, cy - h / 2 + 16, "¥", 14, "#c8463c", weight="bold")  # a price, read alike everywhere
    if sticker:
        s.circle(cx - 40, cy + 18, 16, "#3f5a6b")
        s.circle(cx - 40, cy + 18, 7, CREAM)


def lamp_post(s, x, base_y, top_y=720):
    s.rect(x - 8, top_y, 16, base_y - top_y, "#2f3a3a")
    s.rect(x - 18, base_y - 30, 36, 30, "#2f3a3a", rx=4)
    s.poly([(x - 30, top_y), (x + 30, top_y), (x + 20, top_y - 50), (x - 20, top_y - 50)], "#2f3a3a")
    s.rect(x - 22, top_y - 44, 44, 40, "#ffd88a")
    s.circle(x, top_y - 24, 70, "url(#lampglow)")


def bin_(s, x, base_y):
    s.poly([(x - 48, base_y - 130), (x + 48, base_y - 130), (x + 40, base_y), (x - 40, base_y)], "#4f5f5a")
    s.rect(x - 54, base_y - 140, 108, 16, "#3f4f4a", rx=4)
    for dx in (-24, 0, 24):
        s.line(x + dx, base_y - 118, x + dx * 0.85, base_y - 10, "#3f4f4a", 4)


def shop(s, x0, wall, sign, awning, trim, seed):
    """A two-storey building with a shop front between x0 and x0 + 400; `sign` draws the
    pictogram on its sign board."""
    rnd = random.Random(seed)
    top = 160 + rnd.randint(0, 60)
    s.rect(x0, top, 400, 1120 - top, wall)
    s.rect(x0, top - 20, 400, 24, trim)
    for row_y in (top + 90, top + 300):
        for wx in (x0 + 50, x0 + 230):
            lit = rnd.random() < 0.5
            s.rect(wx - 8, row_y - 8, 136, 166, trim)
            s.rect(wx, row_y, 120, 150, "#f2c46d" if lit else "#3a4860")
            s.rect(wx + 56, row_y, 8, 150, trim)
            s.rect(wx - 14, row_y + 150, 148, 14, "#d8c7a6")
    s.rect(x0 + 20, 690, 360, 80, "#3b2f2a", rx=8)
    sign(s, x0 + 200, 730, 64, "#f3d08a")
    for i in range(8):  # striped awning
        s.poly([(x0 + 10 + i * 47.5, 780), (x0 + 57.5 + i * 47.5, 780),
                (x0 + 57.5 + i * 47.5, 840), (x0 + 10 + i * 47.5, 840)],
               awning if i % 2 else CREAM)
    s.path("M%g 840 " % (x0 + 10) + " ".join("q%g 24 %g 0" % (23.75, 47.5) for _ in range(8)),
           awning)
    s.rect(x0 + 30, 870, 230, 190, "#2b2420")                    # display window frame
    s.rect(x0 + 40, 880, 210, 170, "#f1dfb0")
    s.rect(x0 + 290, 860, 90, 260, "#4a2e22", rx=4)                # door
    s.rect(x0 + 302, 876, 66, 100, "#f2c46d", opacity=0.8)
    s.circle(x0 + 364, 1000, 6, GOLD)


def street():
    s = Scene("Stage2_1")
    s.define(linear("dusk", [(0, "#3d3a63"), (0.6, "#b0607a"), (1, "#e8a06a")]))
    s.define(radial("lampglow", [(0, "#ffd88a", 0.5), (1, "#ffd88a", 0)]))
    s.rect(0, 0, 1200, 1600, "url(#dusk)")
    s.circle(180, 120, 34, "#f6e3b8", opacity=0.9)
    shop(s, 0, "#c27b5e", signs.bread, "#c8463c", "#8c4a38", 1)
    with s.answer("shop"):
        shop(s, 400, "#d1a35e", signs.suitcase, "#3f6b5a", "#8a6a3a", 2)
    shop(s, 800, "#6f8c8a", signs.book, "#7a4f6a", "#4a6664", 3)
    # bakery window: loaves and a cake
    for bx, by in [(90, 960), (160, 980), (220, 950)]:
        s.ellipse(bx, by, 34, 20, "#c98a4a")
        s.line(bx - 14, by - 6, bx - 4, by + 6, "#a86a34", 3)
        s.line(bx + 4, by - 6, bx + 14, by + 6, "#a86a34", 3)
    s.rect(70, 1010, 180, 10, "#8a5a3a")
    s.decoy("shop", 145, 965)
    # luggage window: two briefcases on stands and one empty stand with a ticked "sold" card
    for cx in (470, 620):
        s.rect(cx - 4, 1000, 8, 46, "#5a4a3a")
        s.rect(cx - 40, 1040, 80, 8, "#5a4a3a")
    briefcase(s, 470, 950, 100, 70, colour="#7a4a2e")
    s.rect(550, 1000, 8, 46, "#5a4a3a")
    s.rect(514, 1040, 80, 8, "#5a4a3a")
    s.rect(522, 960, 64, 30, "#c8463c", rx=3)
    signs.tick(s, 554, 975, 36, CREAM)
    briefcase(s, 620, 950, 80, 62, colour="#4a4038")
    s.spot("shop", 545, 960, radius=130)
    # bookshop window
    books(s, 840, 960, 200, 70, seed=31)
    s.rect(836, 1030, 208, 10, "#5a3b2a")
    s.decoy("shop", 945, 965)
    # pavement and road
    s.rect(0, 1120, 1200, 210, "#9a8f84")
    for x in range(0, 1200, 100):
        s.line(x, 1120, x - 40, 1330, "#8a7f74", 2)
    s.line(0, 1220, 1200, 1220, "#8a7f74", 2)
    s.rect(0, 1320, 1200, 24, "#c9bfae")
    s.rect(0, 1344, 1200, 256, "#3e3a40")
    for x in range(40, 1200, 220):
        s.rect(x, 1468, 120, 14, "#d9cfa8")
    # lamp posts; the smoker waited by the last one
    for x in (100, 800, 1140):
        lamp_post(s, x, 1316)
    with s.answer("post"):
        for i, (bx, by) in enumerate([(1090, 1300), (1108, 1288), (1170, 1296), (1120, 1306),
                                         (1186, 1310), (1098, 1312), (1150, 1286)]):
            s.rect(bx - 9, by - 2, 18, 5, "#f3e6cc", transform="rotate(%d %g %g)" % (i * 37, bx, by))
            s.rect(bx + 5, by - 2, 5, 5, "#d9883a", transform="rotate(%d %g %g)" % (i * 37, bx, by))
    s.spot("post", 1140, 1290, radius=80)
    s.decoy("post", 100, 1290)
    s.decoy("post", 800, 1290)
    # two bins: one with the luggage shop's green bag sticking out
    with s.answer("bin"):
        bin_(s, 330, 1300)
        s.poly([(300, 1170), (350, 1150), (372, 1186), (322, 1200)], "#3f6b5a")
        s.path("M318 1166 q12 -26 28 -8", "none", stroke="#2f5a4a", stroke_width=5)
        s.open(transform="rotate(-20 338 1180)")
        signs.suitcase(s, 338, 1180, 26, CREAM)
        s.close()
    s.spot("bin", 330, 1220, radius=80)
    bin_(s, 680, 1300)
    paper(s, 650, 1140, 60, 40, angle=-10, colour="#e6dcc8")
    s.decoy("bin", 680, 1220)
    # a phone booth: its receiver hangs off the hook
    with s.answer("phone"):
        s.rect(920, 900, 140, 420, "#b3463a", rx=8)
        s.rect(936, 950, 108, 330, "#dfe8ee", opacity=0.55)
        s.rect(920, 900, 140, 40, "#8c3a30", rx=8)
        signs.handset(s, 990, 924, 40, CREAM)
        s.rect(964, 1010, 52, 80, "#2a2a2a", rx=4)
        s.polyline([(972, 1090), (968, 1140), (990, 1170), (986, 1200)], "#2a2a2a", 3)
        s.rect(974, 1196, 26, 40, "#2a2a2a", rx=8, transform="rotate(20 987 1216)")
    s.spot("phone", 990, 1150, radius=90)
    # a bicycle and pigeons for life
    for wx in (460, 580):
        s.circle(wx, 1270, 42, "none", stroke="#2a2a2a", stroke_width=6)
    s.polyline([(460, 1270), (510, 1200), (580, 1270), (520, 1270), (460, 1270)], "#3f6b8a", 6)
    s.polyline([(510, 1200), (500, 1180)], "#2a2a2a", 6)
    s.polyline([(560, 1210), (580, 1270)], "#3f6b8a", 6)
    for px, py in [(200, 1296), (236, 1306)]:
        s.ellipse(px, py, 20, 12, "#8a8a9a")
        s.circle(px + 16, py - 10, 8, "#8a8a9a")
    return s


def compartment():
    s = Scene("Stage2_2")
    s.rect(0, 0, 1200, 1160, "#7a5a48")                                 # panelled walls
    for x in range(0, 1200, 150):
        s.rect(x + 10, 40, 130, 1080, "#86634f", rx=6)
    wood_planks(s, 0, 1160, 1200, 440, "#5a4a40", "#4a3c34", plank=70)
    s.ellipse(600, 1420, 360, 90, "#3f5a6b", opacity=0.6)
    # luggage racks with bags
    for x0 in (20, 780):
        s.rect(x0, 250, 400, 14, "#b8b0a0")
        for lx in range(x0, x0 + 400, 20):
            s.line(lx, 264, lx + 10, 290, "#9a9280", 2)
        s.rect(x0, 288, 400, 8, "#b8b0a0")
    s.rect(60, 150, 170, 100, "#3f5a6b", rx=12)                          # suitcase
    s.rect(120, 130, 50, 22, "#2f4a5b", rx=6)
    s.ellipse(330, 210, 70, 40, "#a4513f")                                # hatbox
    s.rect(260, 210, 140, 40, "#a4513f")
    s.ellipse(330, 250, 70, 16, "#8c3d34")
    s.rect(860, 160, 200, 90, "#6b7a5a", rx=14)                           # holdall
    s.path("M900 160 q60 -50 120 0", "none", stroke="#4b5a3a", stroke_width=8)
    # the window: the top half is pushed down and the curtain blows out
    s.define(linear("night", [(0, "#141a30"), (1, "#2c3a55")]))
    with s.answer("window"):
        s.rect(380, 320, 440, 460, "#c9b48c", rx=16)
        s.rect(400, 340, 400, 420, "url(#night)", rx=10)
        s.circle(720, 400, 30, "#f4e7bf")
        stars = random.Random(5)
        for _ in range(20):
            s.circle(stars.uniform(410, 790), stars.uniform(350, 540), 2, "#f6ecc8")
        s.path("M400 680 q120 -80 220 -20 q100 -60 180 -30 v130 h-400 z", "#1d2a24")
        s.rect(400, 550, 400, 20, "#c9b48c")                                  # the lowered sash
        s.rect(400, 570, 400, 190, "#a8b8c8", opacity=0.25)
        for y in (420, 460, 500):
            s.line(520, y, 600 + (y - 420), y + 4, "#dfe8ee", 3, opacity=0.6)  # wind
        s.path("M380 320 q-20 200 30 440 l40 0 q-30 -220 -10 -440 z", "#8c3b32")
        s.path("M820 320 q60 120 140 130 q-60 40 -110 170 l-30 0 q10 -150 0 -300 z", "#8c3b32")
    s.spot("window", 600, 470, radius=140)
    # folding table with two cups and the shoe print of someone who climbed on it
    s.rect(400, 800, 400, 24, "#6e4430")
    s.rect(590, 824, 20, 180, "#5a3522")
    with s.answer("cup"):
        s.poly([(450, 760), (480, 760), (476, 800), (454, 800)], CREAM)          # cup with white residue
        s.ellipse(465, 760, 15, 4, "#f3f3f3")
        s.path("M480 768 a8 8 0 0 1 0 16", "none", stroke=CREAM, stroke_width=4)
        s.poly([(496, 790), (532, 786), (536, 800), (498, 802)], "#f6f0e0")         # empty paper packet
        s.line(500, 792, 530, 790, "#c9c0b0", 1.5)
        s.ellipse(465, 760, 15, 4, "none", stroke="#b9b0a0", stroke_width=1.5)
        for dx, dy in [(-22, 0), (-16, -2), (-28, 2), (22, -1), (30, 1), (40, 0), (-10, 1)]:
            s.circle(465 + dx, 800 + dy, 2.5, "#ffffff")                        # spilt powder on the table
    s.spot("cup", 474, 782, radius=60)
    s.poly([(720, 760), (750, 760), (746, 800), (724, 800)], CREAM)
    s.path("M750 768 a8 8 0 0 1 0 16", "none", stroke=CREAM, stroke_width=4)
    s.ellipse(735, 760, 15, 4, "#8a5a30")
    s.decoy("cup", 735, 780)
    footprint(s, 650, 812, 80, fill="#c9b48c", scale=0.7, opacity=0.95)  # dusty, on the dark wood
    # heating grille under the window
    s.rect(420, 1040, 360, 80, "#6a6a6a", rx=6)
    for gx in range(436, 770, 20):
        s.rect(gx, 1050, 10, 60, "#4a4a4a")
    # benches: the newspaper with two eye holes was the watcher's
    for x0, flip in ((0, 1), (860, -1)):
        with s.answer("paper") if x0 == 0 else nullcontext():  # the watcher's seat
            s.rect(x0, 620, 340, 420, "#3f6b5a", rx=20)
            s.rect(x0, 940, 340, 110, "#4f7b6a", rx=16)
            s.rect(x0 + 20, 1050, 300, 110, "#2f4a40")
    with s.answer("paper"):
        s.open("rotate(-8 170 880)")
        s.rect(90, 800, 160, 180, "#e6dcc8")
        for y in range(830, 960, 22):
            s.line(104, y, 236, y, "#9a8f80", 3)
        s.rect(100, 810, 140, 30, "#bfb4a0")
        s.circle(146, 870, 11, "#3f6b5a")
        s.circle(194, 870, 11, "#3f6b5a")
        s.close()
    s.spot("paper", 170, 880, radius=100)
    s.open("rotate(6 1030 900)")                                           # a magazine (decoy)
    s.rect(960, 840, 140, 110, "#c8655a")
    s.rect(975, 855, 110, 50, "#f3e6cc")
    s.close()
    s.decoy("paper", 1030, 900)
    # litter on the floor: the torn price tag and a sweet wrapper
    with s.answer("tag"):
        s.line(520, 1404, 546, 1392, "#f3e6cc", 2)
        s.rect(540, 1380, 46, 30, "#f3e6cc", rx=3, transform="rotate(-14 563 1395)")
        s.text(563, 1402, "¥ 380", 12, "#c8463c", weight="bold", transform="rotate(-14 563 1395)")
        s.path("M546 1380 l6 10 l-6 10", "none", stroke="#b9ae9a", stroke_width=2, transform="rotate(-14 563 1395)")
    s.spot("tag", 560, 1395, radius=60)
    s.poly([(980, 1470), (1020, 1460), (1030, 1480), (990, 1490)], "#e8c66a")
    s.poly([(970, 1466), (980, 1470), (990, 1490), (976, 1494)], "#d9a65c")
    s.decoy("tag", 1000, 1476)
    s.poly([(240, 1300), (270, 1294), (276, 1310), (246, 1316)], "#c9d6e3")   # a ticket stub
    s.decoy("tag", 258, 1305)
    return s


def platform():
    s = Scene("Stage2_3")
    s.define(linear("dawn", [(0, "#d9a68a"), (1, "#f0d0a8")]))
    s.rect(0, 0, 1200, 1600, "url(#dawn)")
    s.rect(0, 140, 1200, 920, "#c9b49a")                                      # station wall
    for y in range(180, 1060, 60):
        s.line(0, y, 1200, y, "#b9a48a", 2)
    s.rect(0, 80, 1200, 70, "#4a4a52")                                        # roof edge
    for x in range(0, 1200, 120):
        s.poly([(x, 80), (x + 60, 40), (x + 120, 80)], "#5a5a62")
    # clock
    s.rect(906, 150, 8, 60, "#4a4a52")
    s.circle(910, 260, 56, "#4a4a52")
    s.circle(910, 260, 46, CREAM)
    s.line(910, 260, 910, 226, INK, 5)
    s.line(910, 260, 936, 262, INK, 6)
    # lockers 1-4: only number 4 has lost its key and has a brown strap caught in its door
    s.rect(30, 480, 520, 530, "#6a7a84", rx=6)
    for i, (cx, cy) in enumerate([(160, 620), (420, 620), (160, 870), (420, 870)], start=1):
        with s.answer("locker") if i == 4 else nullcontext():  # the whole of locker 4, its strap too
            s.rect(cx - 115, cy - 115, 230, 230, "#8a9aa4", rx=4)
            s.rect(cx - 105, cy - 105, 210, 210, "#9aaab4", rx=4)
            s.text(cx - 70, cy - 60, str(i), 34, INK, weight="bold")
            s.rect(cx + 56, cy - 20, 28, 40, "#5a6a74", rx=4)
            if i != 4:
                s.rect(cx + 64, cy - 6, 12, 20, "#c0c0c0", rx=2)
                s.rect(cx + 62, cy + 14, 16, 26, "#e8823a", rx=4)
                s.decoy("locker", cx, cy)
            else:
                s.circle(cx + 70, cy, 6, "#2a2a2a")
                s.poly([(cx - 20, cy + 105), (cx + 10, cy + 105), (cx + 16, cy + 150), (cx - 14, cy + 152)],
                       BRIEFCASE)
                s.rect(cx - 10, cy + 132, 18, 12, GOLD, rx=2)
    s.spot("locker", 420, 900, radius=110)
    # doors: police office and waiting room
    for cx, sign, colour in [(760, signs.badge, "#3f5a8a"), (1060, signs.bench, "#6b5a48")]:
        s.rect(cx - 90, 520, 180, 540, "#5a4a40")
        s.rect(cx - 78, 600, 156, 460, colour)
        s.rect(cx - 62, 640, 124, 150, "#e8dcc0", opacity=0.7)
        s.circle(cx + 56, 880, 7, GOLD)
        s.rect(cx - 90, 470, 180, 60, "#2f2f38", rx=6)
        sign(s, cx, 500, 44, "#f3d08a")
    with s.answer("police"):
        s.path("M735 680 h50 v30 q0 36 -25 50 q-25 -14 -25 -50 z", "#3f5a8a")      # shield in the window
        s.path("M745 690 h30 v20 q0 22 -15 32 q-15 -10 -15 -32 z", "#e8c66a")
    s.spot("police", 760, 700, radius=110)
    s.rect(1000, 690, 120, 20, "#6b5a48")                                    # a bench in the window
    s.rect(1010, 710, 10, 30, "#6b5a48")
    s.rect(1100, 710, 10, 30, "#6b5a48")
    s.decoy("police", 1060, 700)
    # platform, safety line and rails
    s.rect(0, 1060, 1200, 380, "#a89c8c")
    for x in range(0, 1200, 80):
        s.line(x, 1060, x, 1440, "#9a8e7e", 2)
    s.rect(0, 1400, 1200, 24, "#e8c640")
    s.rect(0, 1440, 1200, 160, "#4a4038")
    for x in range(0, 1200, 60):
        s.rect(x, 1480, 36, 120, "#6b5a48")
    s.rect(0, 1500, 1200, 12, "#a0a0a8")
    s.rect(0, 1570, 1200, 12, "#a0a0a8")
    # pillars holding the roof; someone hides behind the middle one
    for x in (610, 1170):
        with s.answer("pillar") if x == 610 else nullcontext():
            s.rect(x - 30, 150, 60, 1180, "#5a5a62")
            s.rect(x - 40, 1310, 80, 30, "#4a4a52")
    with s.answer("pillar"):
        s.path("M640 1120 q26 40 20 140 l-24 0 z", "#5a6470")                     # a coat tail
        s.ellipse(660, 1318, 28, 12, "#2a2420")                                   # shoe tips
        s.ellipse(652, 1300, 26, 11, "#2a2420")
        s.ellipse(620, 1340, 70, 10, "#000000", opacity=0.18)
    s.spot("pillar", 650, 1230, radius=100)
    s.decoy("pillar", 1170, 1230)
    # two bins: the disguise (a grey hat and a false beard) thrown in one of them
    with s.answer("bin"):
        bin_(s, 300, 1330)
        s.ellipse(290, 1196, 64, 14, "#6a6a70")
        s.path("M252 1196 q38 -70 76 0 z", "#7a7a80")
        s.rect(252, 1186, 76, 10, "#3a3a40")
        s.path("M320 1204 q30 10 34 40 q-20 -8 -30 -2 q-4 -20 -20 -30 z", "#3a2a20")
    s.spot("bin", 300, 1240, radius=90)
    bin_(s, 900, 1330)
    paper(s, 868, 1176, 64, 40, angle=8, colour="#e6dcc8")
    s.decoy("bin", 900, 1240)
    # bench
    s.rect(380, 1200, 160, 20, "#8a5a3a")
    s.rect(380, 1160, 160, 16, "#8a5a3a")
    s.rect(392, 1220, 12, 60, "#3a3a40")
    s.rect(516, 1220, 12, 60, "#3a3a40")
    return s
