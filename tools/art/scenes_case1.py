"""Case 1, the missing necklace: the house at night, the study, the gardener's shed."""

from props import (INK, CREAM, GLASS_DARK, GLASS_LIT, MUD, GOLD, stars, footprint, footprint_trail,
                   bush, window, broken_pane, glove, clock_face, pot, plant_leaves, cactus, books,
                   paper, wood_planks)
from scene import Scene
from svg import linear, radial, pts


def house_at_night():
    s = Scene("Stage1_1")
    s.define(linear("sky", [(0, "#1b2440"), (0.7, "#34405e"), (1, "#4a4f66")]))
    s.define(radial("moonglow", [(0, "#f8eec8", 0.5), (1, "#f8eec8", 0)]))
    s.define(radial("lampglow", [(0, "#ffd88a", 0.55), (1, "#ffd88a", 0)]))
    s.rect(0, 0, 1200, 1600, "url(#sky)")
    stars(s, 70, (0, 0, 1200, 500), seed=11)
    s.circle(1010, 170, 160, "url(#moonglow)")
    s.circle(1010, 170, 62, "#f4e7bf")
    s.circle(990, 150, 10, "#e4d5a8")
    s.circle(1030, 190, 7, "#e4d5a8")
    # distant hills and trees
    s.path("M0 1000 Q200 880 420 960 T860 930 T1200 960 L1200 1300 L0 1300 Z", "#2b3a45")
    for tx, th in [(60, 260), (1130, 300), (1180, 220)]:
        s.rect(tx - 8, 1180 - th * 0.3, 16, th * 0.3 + 40, "#2a241f")
        s.ellipse(tx, 1180 - th * 0.55, 60, th * 0.4, "#2f4a3c")
    # the house
    s.rect(760, 170, 70, 150, "#7a4b3a")            # chimney
    s.rect(750, 160, 90, 20, "#5e3a2e")
    s.circle(800, 130, 22, "#8890a0", opacity=0.35)
    s.circle(825, 95, 28, "#8890a0", opacity=0.25)
    s.poly([(110, 460), (600, 210), (1090, 460)], "#5a3b33")   # roof
    s.poly([(150, 450), (600, 240), (1050, 450)], "#6e4a3e")
    for i in range(8):
        y = 270 + i * 24
        s.line(600 - (y - 240) * 2.1, y, 600 + (y - 240) * 2.1, y, "#5a3b33", 3)
    s.rect(150, 450, 900, 810, "#c99e6e")           # walls
    for y in range(470, 1260, 36):
        s.line(150, y, 1050, y, "#b88c5e", 2)
    s.rect(150, 790, 900, 20, "#a87c52")            # floor band
    s.circle(600, 340, 40, "#d8c7a6")               # attic round window
    s.circle(600, 340, 30, GLASS_DARK)
    s.line(600, 310, 600, 370, "#d8c7a6", 5)
    # upper floor windows: the left one is smashed
    with s.answer("window"):
        window(s, 210, 560, 180, 180)
        broken_pane(s, 214, 564, 82, 82)
        s.ellipse(300, 740, 60, 6, "#c9d6e3", opacity=0.5)   # glints of glass on the sill
        for gx in (262, 290, 318, 338):
            s.poly([(gx, 746), (gx + 8, 738), (gx + 12, 748)], "#dfe8f0")
    s.spot("window", 300, 650, radius=110)
    window(s, 510, 560, 180, 180, glass=GLASS_LIT)
    s.decoy("window", 600, 650)
    s.rect(520, 570, 50, 160, "#b6543f", opacity=0.8)     # curtains
    s.rect(630, 570, 50, 160, "#b6543f", opacity=0.8)
    window(s, 810, 560, 180, 180)
    s.decoy("window", 900, 650)
    # scrape marks on the wall under the broken window
    for i in range(4):
        s.line(260 + i * 22, 770 + i * 4, 290 + i * 24, 860 + i * 6, "#8c6a48", 3)
    # ground floor
    window(s, 210, 900, 180, 180, glass=GLASS_LIT)
    s.ellipse(300, 1040, 40, 30, "#5f8a4e")               # a pot plant inside
    s.decoy("window", 300, 990)
    window(s, 810, 900, 180, 180)
    s.decoy("window", 900, 990)
    s.circle(900, 990, 46, "#3a4a60")                     # dark room, a lampshade shape
    s.rect(530, 1030, 140, 230, "#6b3f2f", rx=6)          # front door
    s.rect(545, 1045, 110, 90, "#7d4d39", rx=4)
    s.rect(545, 1150, 110, 95, "#7d4d39", rx=4)
    s.circle(645, 1150, 7, GOLD)
    s.rect(500, 1010, 200, 20, "#5e3a2e")
    s.circle(720, 980, 60, "url(#lampglow)")
    s.rect(712, 960, 16, 34, "#403028")
    s.circle(720, 1000, 10, "#ffe0a0")
    s.rect(540, 1258, 120, 14, "#8a6a4a", rx=4)            # doormat
    # lawn, flower bed and path
    s.rect(0, 1260, 1200, 340, "#3f5a3e")
    s.rect(150, 1262, 900, 40, "#5a4030")                 # flower bed along the wall
    for fx in range(170, 1040, 46):
        if 240 < fx < 360:
            continue
        s.circle(fx, 1268, 9, "#c8655a" if fx % 92 else "#e8c66a")
    # two square dents from the ladder feet, under the broken window
    s.rect(252, 1272, 26, 18, "#2e2118")
    s.rect(322, 1272, 26, 18, "#2e2118")
    s.poly([(560, 1272), (640, 1272), (760, 1600), (440, 1600)], "#8c7c66")   # path
    for py in range(1300, 1600, 50):
        s.line(560 - (py - 1272) * 0.37, py, 640 + (py - 1272) * 0.37, py, "#7a6b57", 2)
    for gx in range(20, 1200, 37):                      # grass tufts
        gy = 1330 + (gx * 53) % 150
        if 430 < gx < 770:
            continue
        s.polyline([(gx - 6, gy), (gx, gy - 14), (gx + 5, gy)], "#557554", 3)
    # the ladder hidden behind the left bush: both ends stick out
    with s.answer("ladder"):
        s.open("rotate(-6 230 1400)")
        for ry in (1370, 1424):
            s.rect(30, ry, 420, 13, "#b58552")
            s.rect(30, ry + 9, 420, 4, "#8a6038")
        for rx in range(44, 450, 42):
            s.rect(rx, 1370, 10, 66, "#a07040")
        s.close()
    bush(s, 230, 1395, 190, 120, seed=4)
    s.spot("ladder", 230, 1400, radius=120)
    bush(s, 1000, 1330, 160, 100, seed=8)               # a decoy bush
    s.decoy("ladder", 1000, 1330)
    # muddy prints from the side gate to the broken window
    footprint_trail(s, [(1040, 1470), (990, 1452), (935, 1440), (880, 1430), (825, 1420),
                        (770, 1410), (712, 1402), (656, 1396), (600, 1390), (544, 1386),
                        (488, 1380), (440, 1362), (400, 1336), (366, 1310), (336, 1288)],
                    scale=0.9)
    with s.answer("glove"):
        glove(s, 780, 1368, angle=24)
    s.spot("glove", 780, 1362, radius=50)
    s.decoy("glove", 470, 1480)                          # a fallen leaf, a stone
    s.ellipse(470, 1480, 24, 12, "#8a5a30", transform="rotate(-20 470 1480)")
    s.ellipse(150, 1540, 20, 12, "#6d6a60")
    # fence with the locked front gate and the side gate left open
    s.rect(0, 1500, 1200, 14, "#b9a68a")
    s.rect(0, 1560, 1200, 14, "#b9a68a")
    for fx in range(10, 1200, 48):
        if 520 < fx < 680 or 990 < fx < 1130:
            continue
        s.poly([(fx, 1600), (fx, 1480), (fx + 15, 1462), (fx + 30, 1480), (fx + 30, 1600)], "#d9c8a8")
    # front gate: closed with a padlock
    for gx in range(530, 680, 36):
        s.poly([(gx, 1600), (gx, 1470), (gx + 14, 1452), (gx + 28, 1470), (gx + 28, 1600)], "#cbb895")
    s.rect(528, 1520, 144, 14, "#a8946f")
    s.rect(588, 1528, 26, 24, "#707070", rx=3)
    s.path("M592 1530 v-10 a9 9 0 0 1 18 0 v10", "none", stroke="#707070", stroke_width=4)
    s.decoy("gate", 600, 1530)
    # side gate: swung open towards us, its latch bar hanging free
    with s.answer("gate"):
        s.rect(994, 1470, 14, 130, "#a8946f")                # latch post with the empty catch
        s.path("M1008 1512 h14 v18 h-14", "none", stroke="#5a5a5a", stroke_width=5)
        s.open("translate(1130 0) scale(0.55 1) skewY(14) translate(-1130 0)")
        for gx in range(1004, 1130, 31):
            s.poly([(gx, 1620), (gx, 1478), (gx + 12, 1462), (gx + 24, 1478), (gx + 24, 1620)], "#cbb895")
        s.rect(1000, 1520, 130, 14, "#a8946f")
        s.close()
        s.rect(1130, 1462, 16, 138, "#a8946f")               # hinge post
        s.line(1070, 1540, 1060, 1580, "#5a5a5a", 6)           # the latch bar dangling
        s.circle(1070, 1540, 5, "#5a5a5a")
    s.spot("gate", 1064, 1530, radius=90)
    return s


def study():
    s = Scene("Stage1_2")
    s.rect(0, 0, 1200, 1160, "#3f5a50")                      # wallpaper
    for x in range(0, 1200, 60):
        s.rect(x, 0, 24, 1160, "#456357")
    s.rect(0, 1040, 1200, 120, "#5b3c2c")                    # wainscot
    s.rect(0, 1030, 1200, 14, "#7a5238")
    wood_planks(s, 0, 1160, 1200, 440, "#8a5d3b", "#70482c", plank=62)
    s.ellipse(560, 1420, 420, 110, "#8c3d34")                # rug
    s.ellipse(560, 1420, 370, 88, "#a4513f")
    s.ellipse(560, 1420, 300, 64, "none", stroke="#d9a65c", stroke_width=6)
    # bookshelf
    s.rect(40, 380, 280, 860, "#5a3522")
    for i, y in enumerate(range(400, 1200, 160)):
        s.rect(56, y, 248, 140, "#3d2418")
        books(s, 60, y + 10, 240, 128, seed=20 + i)
    s.rect(40, 370, 280, 20, "#6e4430")
    # wall clock above the shelf, still running (a decoy for the time)
    s.rect(172, 170, 16, 80, "#6e4430")
    clock_face(s, 180, 250, 56, 9, 55)
    s.decoy("clock", 180, 250)
    # painting A: a ship
    s.rect(340, 240, 180, 150, "#b8883a")
    s.rect(354, 254, 152, 122, "#9fb6c2")
    s.rect(354, 330, 152, 46, "#4f6f86")
    s.poly([(390, 330), (470, 330), (458, 350), (402, 350)], "#6b3f2f")
    s.poly([(432, 264), (432, 328), (392, 328)], "#f0e6d0")
    s.decoy("safe", 430, 315)
    # painting C: a portrait
    s.rect(370, 480, 140, 180, "#b8883a")
    s.rect(382, 492, 116, 156, "#c9b48c")
    s.circle(440, 550, 30, "#e8c4a0")
    s.path("M394 648 q46 -70 92 0 z", "#4b3b5a")
    s.decoy("safe", 440, 570)
    # painting B, knocked crooked: the safe door behind it stands open
    with s.answer("safe"):
        s.rect(590, 220, 200, 200, "#3a3a3a")
        s.rect(600, 230, 180, 180, "#1e1e1e")
        s.rect(660, 290, 110, 110, "#15110e")
        s.rect(600, 230, 48, 180, "#767676")                      # door swung open
        s.circle(624, 320, 16, "#a0a0a0")
        s.circle(624, 320, 6, "#404040")
        s.open("rotate(14 790 330)")
        s.rect(700, 200, 180, 240, "#b8883a")
        s.rect(714, 214, 152, 212, "#d7b86e")
        s.circle(790, 300, 44, "#c8463c")                         # a sunset
        s.rect(714, 330, 152, 96, "#7b8c5a")
    s.close()
    s.spot("safe", 680, 330, radius=90)
    # the window, smashed from outside: glass inside on the floor
    s.rect(930, 180, 240, 520, "#e0cfa8")
    s.rect(948, 198, 204, 484, "#1f2a44")
    s.circle(1090, 260, 26, "#f4e7bf")
    s.rect(1046, 198, 8, 484, "#e0cfa8")
    s.rect(948, 436, 204, 8, "#e0cfa8")
    s.poly([(960, 460), (990, 452), (1010, 480), (1030, 470), (1036, 520), (1004, 540),
            (976, 520), (958, 530)], "#0b0f19")
    for ex, ey in [(950, 600), (1040, 650), (1044, 450)]:
        s.line(998, 500, ex, ey, "#c9d6e3", 2, opacity=0.7)
    s.rect(910, 150, 60, 580, "#8c3b32")                        # curtains
    s.rect(1130, 150, 60, 580, "#8c3b32")
    s.rect(900, 140, 300, 16, "#6e4430")
    s.rect(920, 700, 260, 20, "#c9b48c")                        # sill
    # a scrap of checked cloth caught on the broken glass
    with s.answer("scrap"):
        s.open("rotate(-12 1012 552)")
        s.rect(990, 536, 46, 34, "#9b4a2e")
        for i in range(0, 46, 11):
            s.rect(990 + i, 536, 4, 34, "#d9a65c", opacity=0.8)
        for j in range(0, 34, 11):
            s.rect(990, 536 + j, 46, 4, "#3b2f2a", opacity=0.5)
    s.close()
    s.spot("scrap", 1012, 552, radius=50)
    for gx, gy in [(980, 1200), (1030, 1220), (1080, 1196), (1010, 1250), (1120, 1236)]:
        s.poly([(gx, gy), (gx + 14, gy - 8), (gx + 20, gy + 6)], "#cfdce8")
    # desk with lamp, jewellery box, papers
    s.rect(360, 880, 540, 30, "#6e4430")
    s.rect(380, 910, 500, 120, "#5a3522")
    s.rect(380, 1030, 40, 220, "#5a3522")
    s.rect(840, 1030, 40, 220, "#5a3522")
    s.rect(440, 930, 170, 80, "#6e4430", rx=4)
    s.rect(650, 930, 170, 80, "#6e4430", rx=4)
    s.circle(525, 970, 7, GOLD)
    s.circle(735, 970, 7, GOLD)
    s.rect(440, 860, 60, 20, "#4a4a4a")                          # lamp
    s.rect(464, 740, 12, 124, "#4a4a4a")
    s.poly([(410, 750), (530, 750), (500, 680), (440, 680)], "#3f6b5a")
    s.ellipse(470, 880, 120, 14, "#f2d27a", opacity=0.35)
    # the yellow note with the code, stuck on the lampshade
    with s.answer("note"):
        s.open("rotate(-6 470 716)")
        s.rect(444, 694, 52, 44, "#f2d55a")
        s.text(470, 724, "0412", 17, INK, weight="bold")
    s.close()
    s.spot("note", 470, 716, radius=50)
    s.rect(600, 830, 110, 50, "#4b2a3a", rx=6)                    # jewellery box, empty
    s.poly([(600, 830), (710, 830), (730, 780), (620, 780)], "#6b3a52")
    s.rect(612, 836, 86, 30, "#d9b8c8")
    paper(s, 740, 848, 90, 34, angle=-4)                        # a letter (decoy)
    s.decoy("note", 785, 865)
    s.rect(830, 846, 36, 34, "#f3e6cc", rx=4)                    # teacup
    s.path("M866 852 a10 10 0 0 1 0 20", "none", stroke="#f3e6cc", stroke_width=5)
    # wall calendar with numbers (a decoy for the code)
    s.rect(960, 790, 130, 150, "#f6f0e0")
    s.rect(960, 790, 130, 34, "#c8463c")
    for r in range(4):
        for c in range(5):
            s.rect(970 + c * 24, 834 + r * 24, 16, 14, "#c9b48c")
    s.decoy("note", 1025, 865)
    # chair with a folded handkerchief (a decoy for the cloth)
    s.rect(560, 1000, 150, 24, "#7a4a33", rx=6)
    s.rect(560, 1020, 14, 190, "#6e4430")
    s.rect(696, 1020, 14, 190, "#6e4430")
    s.rect(594, 990, 70, 18, "#e6dcc8", rx=3)
    s.decoy("scrap", 629, 999)
    # side table by the window; its mantel clock has fallen and stopped at 11:40
    s.rect(720, 1110, 170, 20, "#6e4430")
    s.rect(730, 1130, 14, 150, "#5a3522")
    s.rect(866, 1130, 14, 150, "#5a3522")
    s.ellipse(805, 1100, 30, 12, "#8a8a8a", opacity=0.5)          # dust ring where it stood
    with s.answer("clock"):
        s.open("rotate(-78 880 1430)")
        s.rect(820, 1380, 120, 110, "#8a5a2b", rx=20)
        s.close()
        clock_face(s, 882, 1432, 40, 11, 40, rim="#a06a34", cracked=True)
    s.spot("clock", 882, 1432, radius=70)
    # wastebasket with torn paper
    s.poly([(140, 1300), (240, 1300), (226, 1420), (154, 1420)], "#6b5a48")
    for px, py, a in [(160, 1296, -20), (200, 1290, 15), (226, 1300, 40)]:
        paper(s, px - 14, py - 12, 30, 22, angle=a, lines=1)
    return s


def shed():
    s = Scene("Stage1_3")
    wood_planks(s, 0, 0, 1200, 1200, "#8a6244", "#74503a", plank=80, vertical=True)
    s.rect(0, 1180, 1200, 420, "#6b5642")                            # earth floor
    for i in range(40):
        s.circle((i * 173) % 1200, 1220 + (i * 97) % 360, 4 + i % 4, "#5d4a38")
    s.define(radial("moonbeam", [(0, "#e8eed8", 0.28), (1, "#e8eed8", 0)]))
    s.rect(470, 110, 260, 200, "#4d3426")                            # small window
    s.rect(486, 126, 228, 168, "#26324a")
    s.circle(650, 180, 26, "#f0e6c4")
    s.rect(596, 126, 8, 168, "#4d3426")
    s.ellipse(600, 520, 320, 300, "url(#moonbeam)")
    # coat hooks: apron, checked jacket (sleeve torn), raincoat
    s.rect(40, 330, 800, 24, "#5a3b2a")
    for hx in (130, 420, 730):
        s.rect(hx - 6, 330, 12, 40, "#3a3a3a")
    # apron
    s.poly([(90, 370), (170, 370), (200, 700), (60, 700)], "#5f7a4e")
    s.rect(96, 440, 70, 60, "#6f8a5e", rx=6)
    s.line(100, 370, 130, 350, "#5f7a4e", 6)
    s.line(160, 370, 130, 350, "#5f7a4e", 6)
    s.decoy("coat", 130, 540)
    # checked jacket with a piece torn out of its front, by the pocket
    jacket = [(370, 370), (470, 370), (510, 720), (330, 720)]
    sleeves = [[(370, 380), (330, 400), (290, 650), (330, 660), (360, 470)],
               [(470, 380), (510, 400), (550, 650), (510, 660), (480, 470)]]
    s.define('<clipPath id="jacket">%s</clipPath>'
             % "".join('<polygon points="%s"/>' % pts(p) for p in [jacket] + sleeves))
    s.open("", clip_path="url(#jacket)")
    s.rect(280, 360, 280, 370, "#9b4a2e")
    for y in range(380, 720, 28):
        s.line(280, y, 560, y, "#d9a65c", 3, opacity=0.55)
    for x in range(282, 560, 28):
        s.line(x, 370, x, 720, "#3b2f2a", 3, opacity=0.35)
    s.close()
    s.rect(436, 520, 56, 50, "#8a3e26", rx=4)                        # pocket
    s.poly([(440, 572), (478, 566), (470, 604), (446, 596)], "#8a6244")   # the torn gap
    s.polyline([(440, 572), (450, 580), (458, 568), (468, 578), (478, 566)], "#d9a65c", 2)
    s.rect(396, 372, 48, 20, "#7a3a24")
    with s.answer("coat"):  # the jacket as its clip path cuts it, sleeves and all
        for outline in [jacket] + sleeves:
            s.cover(outline)
    s.spot("coat", 450, 575, radius=80)
    # raincoat
    s.poly([(680, 370), (780, 370), (820, 760), (640, 760)], "#d4a83a")
    s.path("M690 370 q40 -50 80 0", "#c49830")
    for by in range(430, 740, 60):
        s.circle(730, by, 7, "#8a6a2a")
    s.decoy("coat", 730, 560)
    # shelves on the right with two pots
    s.rect(850, 560, 320, 18, "#5a3b2a")
    s.rect(850, 800, 320, 18, "#5a3b2a")
    soil = pot(s, 920, 560, 100, 84)
    plant_leaves(s, 920, soil, flower="#c8463c", seed=7)
    s.decoy("pot", 920, 500)
    soil = pot(s, 1090, 800, 100, 84, colour="#b86a48")
    cactus(s, 1090, soil)
    s.decoy("pot", 1090, 740)
    s.rect(1020, 500, 70, 60, "#c9b48c")                             # a box of twine
    s.circle(1055, 530, 18, "#e8d8b0")
    s.rect(880, 740, 80, 60, "#6a7a8a", rx=6)                        # a tin
    # tools hanging on the right wall
    s.rect(868, 380, 10, 150, "#9a7048")
    s.poly([(846, 520), (900, 520), (890, 560), (856, 560)], "#7a7a7a")
    s.rect(1000, 400, 10, 120, "#9a7048")
    for tx in range(980, 1036, 12):
        s.line(tx, 400, tx, 370, "#7a7a7a", 4)
    # workbench with seed packets, a pot of fresh soil and a train ticket
    s.rect(470, 960, 600, 30, "#7a5238")
    s.rect(490, 990, 30, 230, "#5a3b2a")
    s.rect(1020, 990, 30, 230, "#5a3b2a")
    s.rect(490, 1110, 560, 16, "#5a3b2a")
    for i, (px, colour) in enumerate([(510, "#c8655a"), (560, "#6f9a5a")]):
        s.rect(px, 900 - i * 6, 48, 62, colour, transform="rotate(%d %d 930)" % (-8 + i * 14, px + 24))
        s.rect(px + 6, 910 - i * 6, 36, 26, "#f3e6cc", transform="rotate(%d %d 930)" % (-8 + i * 14, px + 24))
    s.decoy("ticket", 560, 930)
    with s.answer("pot"):
        soil = pot(s, 760, 960, 120, 100, colour="#c0704a")
        s.ellipse(760, soil, 56, 10, "#2e2018")
        for dx, dy in [(-30, -4), (-10, -10), (14, -6), (34, -2)]:
            s.circle(760 + dx, soil + dy, 9, "#3a2a1e")
        s.path("M736 %g q10 -14 22 -4 q10 10 24 -2" % (soil - 2), "none", stroke=GOLD, stroke_width=4)
        s.circle(748, soil - 8, 3, "#fff4c0")
    s.spot("pot", 760, soil + 30, radius=70)
    s.rect(880, 920, 40, 40, "#7a7a7a", rx=4)                          # trowel
    with s.answer("ticket"):
        s.open("rotate(8 966 946)")
        s.rect(926, 930, 80, 34, "#e89a4a", rx=3)
        s.rect(926, 930, 80, 9, "#c8463c")
        s.line(986, 930, 986, 964, "#f3e6cc", 2, stroke_dasharray="3 3")
        s.text(956, 958, "06:10", 12, INK, weight="bold")
    s.close()
    s.spot("ticket", 966, 946, radius=50)
    # sacks and a shovel on the left
    s.path("M40 1240 q0 -140 70 -150 q70 10 70 150 z", "#c9b48c")
    s.path("M70 1100 l40 -20 l40 20", "none", stroke="#8a7a5a", stroke_width=6)
    s.rect(230, 820, 14, 360, "#9a7048", transform="rotate(8 237 1000)")
    s.path("M210 1180 q30 60 60 0 l-6 -50 l-48 0 z", "#7a7a7a", transform="rotate(8 237 1000)")
    # three pairs of boots; the middle pair is caked in wet mud
    def boots(cx, colour, sole, mud=False):
        for dx in (-46, 46):
            bx = cx + dx
            s.rect(bx - 30, 1330, 56, 110, colour, rx=10)
            s.path("M%g 1400 h84 a20 20 0 0 1 0 40 h-84 z" % (bx - 30 if dx < 0 else bx - 30),
                   colour)
            s.rect(bx - 32, 1436, 106, 12, sole, rx=4)
            if mud:
                for mx, my, r in [(0, 1420, 22), (30, 1432, 18), (-14, 1392, 14), (50, 1440, 14),
                                  (10, 1360, 10)]:
                    s.circle(bx + mx, my, r, MUD)
                s.circle(bx + 40, 1452, 7, MUD)
    boots(300, "#3f6b4a", "#2a2a2a")
    s.decoy("boots", 330, 1400)
    with s.answer("boots"):
        boots(620, "#4a4038", "#2a2a2a", mud=True)
    s.spot("boots", 640, 1400, radius=110)
    footprint_trail(s, [(800, 1560), (760, 1520), (700, 1490)], scale=1.1)
    boots(960, "#7a6a58", "#4a4038")
    s.decoy("boots", 980, 1400)
    return s
