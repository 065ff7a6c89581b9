#!/usr/bin/env python3
"""Writes the game's scene, data/Scenes/Main.json, and its templates, data/Resources/Prefab/*.json.

The layout is drawn for the 640 x 1136 design (layout units, y up, origin at the centre). Every
panel is a full-screen child of the Canvas: its backgrounds stretch with the screen, toolbars and
headers hang from its top edge and the ad strips stand on its bottom edge, its content keeps the
middle, and list screens let their lists grow with the screen's height. Every tappable control is
at least MIN_TAP units both ways; a small picture gets a larger tappable area around it.
Drawing order is sibling order: the game screen at the bottom, its small panels over it, the
verdicts and the result over those, the stage intro over the game, the navigation screens over
the play, the splash over everything it covers at launch, and the small prompts on top.

Labels carry LocalizationText and hold their table key as text; the generator checks that every
key is in every language table (data/Resources/*.txt and data/StreamingAssets/). The manager's
Openlevel comes from data/config/game.json ("game" section), so the config file stays the one
place of build settings.

    tools/scene/generate_scene.py           write the scene and the templates
    tools/scene/generate_scene.py --check   fail when the written files are out of date
"""

import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data"
TABLES = [DATA / "Resources" / n for n in ("Chinese.txt", "English.txt", "Japanese.txt", "Russian.txt")] + \
         [DATA / "StreamingAssets" / n for n in ("Chinese", "English", "Japanese.txt", "Russian.txt")]

# Colours of the look: night-blue screens, cream cards with brown ink, orange for the main action.
INK = "#3b2a20"
ACCENT = "#8b3a2f"
CREAM = "#f4e9d8"
GOLD = "#e8b64c"
DIM = "#0b0e1ac0"
TILE = "#eadcc0"
CLEAR = "#00000000"

CLICK_SOUND = {"target": "/PlayButtonAudio", "method": "Play", "component": "AudioSource"}
LABEL_KEYS = []  # every LocalizationText key of the scene and the templates, in order


# ---- building blocks ------------------------------------------------------------------------

def rect(size=(100, 100), pos=(0, 0), anchor=None, amin=None, amax=None, pivot=None):
    """A rect transform: a fixed size at a position, anchored at `anchor` (the parent's centre by
    default), or stretched between `amin` and `amax` with `size` as the size difference."""
    r = {}
    if anchor is not None:
        amin = amax = anchor
    if amin is not None:
        r["anchorMin"] = list(amin)
        r["anchorMax"] = list(amax)
    if pivot is not None:
        r["pivot"] = list(pivot)
    if pos != (0, 0):
        r["anchoredPosition"] = list(pos)
    r["sizeDelta"] = list(size)
    return r


def stretch(inset=0):
    """Fills the parent, `inset` units in from every edge."""
    return rect((-2 * inset, -2 * inset), amin=(0, 0), amax=(1, 1))


def top_row(size, pos=(0, 0)):
    """A rect hung from the parent's top edge (list entries, headers)."""
    return rect(size, pos, anchor=(0.5, 1), pivot=(0.5, 1))


def landscape(o, size, pos, anchor, pivot=None):
    """Gives `o` a second rectangle for screens wider than tall (the screen adapter switches)."""
    r = {"type": "LandscapeRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "pivot": list(pivot if pivot is not None else anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    o.setdefault("components", []).append(r)
    return o


def node(name, r=None, components=(), children=(), active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, color=None, raycast=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    return c


def text(value, size=24, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}


# The smallest sizes a phone of 360 x 640 CSS pixels can read, in design units (the 640-unit wide
# design is drawn 0.5625 times as large there): a label at 12 px, running text at 14.
LABEL_MIN = 22
TEXT_MIN = 25


def fit(component, size, least=LABEL_MIN):
    """Marks a text to shrink to its rectangle, down to three fifths of its size but never below
    `least`: labels read in four languages, and a word of one is often twice as long as in
    another; where a text cannot fit at the least size, its rectangle must give it room."""
    component.update({"bestFit": True, "minFontSize": max(round(size * 0.6), least)})
    return component


def label(name, key, r, size=24, color=INK, align="MiddleCenter", nobreak=False):
    """A translated label: its text is the table key. It shrinks to fit its rectangle."""
    LABEL_KEYS.append(key)
    comps = [fit(text(key, size, color, align), size), {"type": "LocalizationText"}]
    if nobreak:
        comps.append({"type": "TextHelp"})
    return node(name, r, comps)


def paragraph(name, key, r, color=INK, size=TEXT_MIN, align="MiddleCenter"):
    """A translated text of a few lines: it keeps the size of running text."""
    LABEL_KEYS.append(key)
    return node(name, r, [fit(text(key, size, color, align), size, TEXT_MIN), {"type": "LocalizationText"}])


def field(name, r, size=24, color=INK, align="MiddleCenter", fits=False):
    """A text the game writes (titles, counters, content): no translation. Titles and names
    (`fits`) shrink to their rectangle; long paragraphs wrap and scroll instead."""
    comp = text("", size, color, align)
    return node(name, r, [fit(comp, size) if fits else comp])


def button(name, r, sprite=None, key=None, calls=(), size=26, color=CREAM, children=(), art_color=None):
    """A button with the click sound; `calls` are scene bindings [(target, method)], the code binds
    the rest. A pill button's label is its child "Text"."""
    onclick = [CLICK_SOUND] + [{"target": t, "method": m} for t, m in calls]
    kids = list(children)
    if key:
        kids.append(label("Text", key, stretch(8), size, color, nobreak=True))
    return node(name, r, [image(sprite, art_color), {"type": "Button", "onClick": onclick}], kids)


MIN_TAP = 64  # every tappable control is at least this big both ways, in design units


def close_x(name, r, calls=(), icon=44):
    """A close cross: a small picture in the middle of a tappable area at least MIN_TAP square."""
    return button(name, r, art_color=CLEAR, calls=calls, children=[
        node("Icon", rect((icon, icon)), [image("Texture/ui/btn_close", raycast=False)])])


def pill(name, pos, key, colour="orange", width=240, height=64, calls=(), size=26):
    return button(name, rect((width, height), pos), "Texture/ui/btn_" + colour, key, calls, size)


def panel(name, component, children, dim=None, fields=None, sprite=None):
    """A full-screen panel: its class component (with scene-set fields), optionally a dim layer
    (or a picture) on the panel itself that takes the taps meant for what lies below."""
    comp = {"type": component}
    comp.update(fields or {})
    comps = ([image(sprite, dim)] if dim or sprite else []) + [comp]
    return node(name, stretch(), comps, children)


def backdrop():
    """The screen's background picture, stretched over the whole screen; it takes stray taps."""
    return node("Backdrop", stretch(), [image("Texture/ui/screen_bg", raycast=True)])


def scroll_view(name, r, spacing, content_width, children=()):
    """A vertical scroll view "<name>/Viewport/Content" whose content stacks the entries copied
    into it, `spacing` apart, and grows with them."""
    content = node("Content", top_row((content_width, 0)), [{"type": "ListLayout", "spacing": spacing}])
    viewport = node("Viewport", stretch(), [{"type": "Mask", "showMaskGraphic": False}, image(color=CLEAR)], [content])
    scroll = {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"}
    return node(name, r, [scroll], [viewport] + list(children))


def text_view(name, r, field_name, size, color=INK):
    """A fixed text inside a scroll view: "<name>/Viewport/Content/<field_name>"."""
    w, h = r["sizeDelta"]
    content = node("Content", top_row((w, h)), [], [field(field_name, stretch(), size, color, "UpperLeft")])
    viewport = node("Viewport", stretch(), [{"type": "Mask", "showMaskGraphic": False}, image(color=CLEAR)], [content])
    return node(name, r, [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport"}], [viewport])


def card(name, size, pos=(0, 0), sprite="Texture/ui/panel_bg", children=()):
    return node(name, rect(size, pos), [image(sprite)], children)


AD_HEADER = 50  # the frame's strip above the ad, with its label and close button


def ad_frame(name, ad_size, ad_pos, close_call, anchor=(0.5, 0.5)):
    """A frame around the place where the activity shows an ad (`ad_size` at `ad_pos`), closable
    by the player; its label and close button sit in a strip above the ad, which covers the rest.
    The close takes the frame and the activity's ad in it away together. Where no ad network
    serves the game (a window, a web page) the frame leaves itself out."""
    ad_kind = "banner" if anchor[1] == 0 else "rect"
    w, h = ad_size
    x, y = ad_pos
    if anchor[1] == 0:  # hung from the bottom edge, as the banner is
        r = rect((w + 20, h + AD_HEADER), (x, y), anchor=anchor, pivot=(0.5, 0))
    else:
        r = rect((w + 20, h + 10 + AD_HEADER), (x, y + AD_HEADER / 2), anchor=anchor)
    return node(name, r, [image(color="#0b0e1a66", raycast=False), {"type": "WithoutAdNetwork"}], [
        label("Label", "ad_label", rect((150, 34), (14, -8), anchor=(0, 1), pivot=(0, 1)), LABEL_MIN, CREAM, "MiddleLeft"),
        # The close's tappable area stands out above the strip rather than over the ad.
        close_ad(rect((80, MIN_TAP), (0, MIN_TAP - AD_HEADER), anchor=(1, 1), pivot=(1, 1)), close_call, ad_kind)])


def close_ad(r, close_call, ad_kind):
    close = close_x("CloseAdBtn", r, calls=[(".", "CloseAd"), close_call], icon=36)
    close["components"].append({"type": "AdClose", "ad": ad_kind})
    return close


RECT_AD = ((600, 500), (0, -200))  # where the activity shows the rectangle ad
BANNER_AD = ((600, 90), (0, 0))    # and the banner, at the bottom edge


# ---- templates ------------------------------------------------------------------------------

def lock_cover(width, icon=40, notice="toast_stage_locked"):
    """Dims a locked entry, the lock at its right end; hidden once the entry opens. A tap on it
    says what opens the entry."""
    LABEL_KEYS.append(notice)
    return node("LockImage", stretch(), [image(color="#4a3a30a0"), {"type": "LockedNotice", "key": notice}], [
        node("Icon", rect((icon, icon), (width / 2 - icon / 2 - 16, 0)), [image("Texture/ui/lock", raycast=False)])])


def entry_tile():
    """The look of a list entry, a plain tile, and the entry's own button."""
    return [image(color=TILE), {"type": "Button", "onClick": [CLICK_SOUND]}]


def accent_bar():
    return node("Bar", rect((8, 0), amin=(0, 0), amax=(0, 1), pivot=(0, 0.5)), [image(color=ACCENT, raycast=False)])


def stage_entry(name, r):
    """A stage entry (VaroZhangJie): "Stage.n" on the left, the stage's two-line name beside it,
    the lock over both."""
    width, height = r["sizeDelta"]
    return node(name, r, entry_tile() + [{"type": "VaroZhangJie"}], [
        accent_bar(),
        field("TitleText", rect((110, height), (22, 0), anchor=(0, 0.5), pivot=(0, 0.5)), 22, ACCENT, "MiddleLeft", fits=True),
        field("Conent", rect((width - 200, height), (136, 0), anchor=(0, 0.5), pivot=(0, 0.5)), TEXT_MIN, INK, "MiddleLeft", fits=True),
        lock_cover(width)])


STAGE_ROW = 80


def case_template():
    """Prefab/Stage: a case entry (VaroStage) with its title picture, its four stage entries and
    the button to the list of all its stages."""
    sections = [stage_entry("Section%d" % (i + 1), top_row((520, STAGE_ROW), (0, -196 - i * (STAGE_ROW + 8))))
                for i in range(4)]
    title = node("StageTitle", top_row((540, 150), (0, -26)), [
        image("Texture/stage/title_0"), {"type": "Button", "onClick": [CLICK_SOUND]}], [
        node("bg", stretch(), [image(color="#1b1410b8"), {"type": "LockedNotice", "key": "toast_case_locked"}], [
            node("Lock", rect((60, 60), (0, 16)), [image("Texture/ui/lock", raycast=False)]),
            label("Text", "case_locked", rect((300, 34), (0, -38)), 22, CREAM)])])
    bottom = 196 + 4 * (STAGE_ROW + 8) + 8
    LABEL_KEYS.append("toast_case_locked")
    cont = button("ContinueBtn", top_row((260, MIN_TAP), (0, -bottom)), "Texture/ui/btn_orange", "stage_continue", size=24)
    return node("Stage", top_row((580, bottom + MIN_TAP + 40)), [image("Texture/ui/panel_small"), {"type": "VaroStage"}],
                [title] + sections + [cont])


def section_template():
    """Prefab/Section: a row of the section list (a stage entry, VaroZhangJie)."""
    return stage_entry("Section", top_row((480, STAGE_ROW)))


def question_template():
    """Prefab/Question: a question entry (VaroQuestion) of the question review list."""
    return node("Question", top_row((560, 118)), entry_tile() + [{"type": "VaroQuestion"}], [
        accent_bar(),
        field("TitleText", rect((-120, 32), (-40, -10), amin=(0, 1), amax=(1, 1), pivot=(0.5, 1)), 22, ACCENT, "MiddleLeft", fits=True),
        field("Conent", rect((-120, -50), (-40, -20), amin=(0, 0), amax=(1, 1)), 21, INK, "MiddleLeft", fits=True),
        node("PrefectImage", rect((64, 64), (-48, 0), anchor=(1, 0.5)), [image("Texture/ui/solved", raycast=False)]),
        lock_cover(560, 44, "toast_question_locked")])


def log_line_template():
    """Prefab/LogText: one line of the log (its text is set by the log)."""
    return node("LogText", top_row((470, 330)), [text("", TEXT_MIN, INK, "UpperLeft")], [
        node("Rule", rect((0, 2), (0, -6), amin=(0, 0), amax=(1, 0)), [image(color="#d8c7a6", raycast=False)])])


# ---- panels ---------------------------------------------------------------------------------

def top_icon(name, x, sprite, key, calls=()):
    """A game-screen toolbar button: icon and caption, the whole of it tappable."""
    return button(name, rect((112, 100), (x, -70), anchor=(0.5, 1)), art_color=CLEAR, calls=calls, children=[
        node("Icon", rect((64, 64), (0, 16)), [image(sprite, raycast=False)]),
        # Narrower than the buttons lie apart, so that captions never meet.
        label("Text", key, rect((126, 30), (0, -36)), LABEL_MIN, CREAM, nobreak=True)])


# The picture's window: 600 x 800 units, 30 above the middle of the screen.
PICTURE_BOTTOM = 30 - 400  # from the middle
BAND_FLOOR = 100           # the banner's strip lies below this, from the bottom edge
BAND_MARGIN = 16           # and the screen's bottom margin, where no banner shows


def band_rect(width, inset=0, floor=BAND_FLOOR):
    """From `floor` units above the bottom edge up to the picture's bottom edge, `inset` units
    less in height."""
    height = PICTURE_BOTTOM - floor + inset  # the band's height less half the screen's
    return rect((width, height), (0, (floor + PICTURE_BOTTOM) / 2), amin=(0.5, 0), amax=(0.5, 0.5))


def question_band():
    """The current question under the picture, in the band between it and the bottom margin (it
    rises clear of the banner's strip where an ad network serves the game): it grows with the
    screen's height and its text shrinks to fit, no smaller than running text; the rest of a
    question too long for it gives way to an ellipsis. A tap opens the question panel, as the
    toolbar's Question button does. While it shows a question the tip yields its place."""
    r = band_rect(600, floor=BAND_MARGIN)
    words = fit(text("", 28, CREAM), 28, TEXT_MIN)
    return node("QuestionBand", r, [
        image(color="#0b0e1a99"),
        {"type": "Button", "onClick": [CLICK_SOUND, {"target": "/Canvas/GamePanel", "method": "OnQuestionBtn"}]},
        {"type": "QuestionBand", "adFloor": BAND_FLOOR}], [
        node("Text", stretch(8), [words])])


def game_panel():
    picture = node("GameImage", rect((600, 800)), [image("Texture/Image/illust/Stage1_1"),
                                                  {"type": "VaroYouXiImage", "answerBtn": "AnswerBtn"}], [
        node("RedPoint", rect((32, 32)), [image("Texture/ui/red_point", raycast=False)]),
        node("ResultEffect", rect((128, 128)), [image("Texture/ui/result_ring", raycast=False)]),
        button("AnswerBtn", rect((180, 80)), "Texture/ui/answer_btn", children=[
            label("Text", "answer_button", rect((150, 46), (-4, 11)), 24, CREAM, nobreak=True)])])
    window = node("GameImageMask", rect((600, 800), (0, 30)), [image(color="#141826"), {"type": "Mask"}], [picture])
    # The toolbar hangs from the top edge and the tip stands on the banner's strip at the bottom
    # edge, whatever the screen's height; the picture keeps the middle between them. Held
    # sideways (800 units high), the picture stands at its full height on the left, the question
    # band (or the tip in its place) beside it, and the toolbar in a column at the right edge.
    landscape(window, (600, 800), (24, 0), (0, 0.5))
    icons = [("BackBtn", -256, "Texture/ui/icon_back", "game_back", ()),  # the five as far apart as the screen allows
             # No operation of the game opens the log: this control of the scene does.
             ("LogBtn", -128, "Texture/ui/icon_list", "game_log", [("/Canvas/LogPanel", "Show")]),
             ("HintBtn", 0, "Texture/ui/icon_hint", "game_hint", ()),
             ("QuestionBtn", 128, "Texture/ui/icon_question", "game_question", ()),
             ("ConfigBtn", 256, "Texture/ui/icon_settings", "game_settings", ())]
    toolbar = [landscape(top_icon(name, x, sprite, key, calls), (112, 100), (-76, 240 - 120 * k), (1, 0.5), (0.5, 0.5))
               for k, (name, x, sprite, key, calls) in enumerate(icons)]
    band = landscape(question_band(), (360, 520), (640, -140), (0, 1), (0, 1))
    # The tip takes the band's place when there is no question to show.
    tip = landscape(paragraph("Tip", "game_tip", band_rect(584, -16), CREAM), (344, 504), (648, -148), (0, 1), (0, 1))
    ui = node("UI", stretch(), [], [window] + toolbar + [band, tip])
    tutorial = node("Tutorial", stretch(), [image(color="#05070fd0"), {"type": "VaroTutorial"}], [
        card("Card", (580, 660), (0, 20), "Texture/ui/panel_small", [
            label("Title", "tutorial_title", rect((460, 44), (0, 276)), 32, ACCENT),
            node("Zoom", rect((500, 130), (0, 136)), [], [
                node("Icon", rect((48, 48), (-222, 0)), [image("Texture/ui/icon_question", raycast=False)]),
                paragraph("Text", "tutorial_zoom", rect((440, 130), (30, 0)), INK, align="MiddleLeft")]),
            node("Tap", rect((500, 130), (0, 2)), [], [
                node("Icon", rect((40, 40), (-222, 0)), [image("Texture/ui/red_point", raycast=False)]),
                paragraph("Text", "tutorial_tap", rect((440, 130), (30, 0)), INK, align="MiddleLeft")]),
            node("Answer", rect((500, 130), (0, -132)), [], [
                node("Icon", rect((56, 32), (-222, 0)), [image("Texture/ui/answer_btn", raycast=False)]),
                paragraph("Text", "tutorial_answer", rect((440, 130), (30, 0)), INK, align="MiddleLeft")]),
            label("Close", "tutorial_close", rect((460, 36), (0, -274)), 24, ACCENT)])], active=False)
    return panel("GamePanel", "VaroGamePanel", [backdrop(), ui, tutorial], fields={"TutorialPanel": "Tutorial"})


def question_panel():
    show = card("ShowTextBG", (540, 660), (0, 30), children=[
        label("Heading", "question_heading", rect((440, 34), (0, 276)), 22, ACCENT),
        field("TitleText", rect((460, 84), (0, 216)), 28, INK, fits=True),
        node("Rule", rect((440, 3), (0, 166)), [image(color="#d8c7a6", raycast=False)]),
        text_view("ShowText", rect((460, 360), (0, -22)), "QuestionText", 24),
        pill("CloseBtn", (0, -256), "question_close", "orange", 260)])
    return panel("QuestionPanel", "VaroQuestionPanel", [node("bg", stretch(), [image(color=DIM)], [show])])


def hint_panel():
    show = node("ShowTextBG", stretch(), [image("Texture/ui/panel_small")], [
        node("Icon", rect((64, 64), (0, 160)), [image("Texture/ui/icon_hint", raycast=False)]),
        label("Heading", "hint_heading", rect((400, 34), (0, 108)), 26, ACCENT),
        field("HintText", rect((460, 180), (0, -4)), 23, INK, fits=True),
        pill("CloseBtn", (0, -150), "hint_close", "green", 220)])
    return panel("HintPanel", "VaroTipPanel",
                 [node("bg", stretch(), [image(color=DIM)], [node("HintBg", rect((540, 440), (0, 40)), [], [show])])])


# The settings panel's language buttons: each named in its own language, in a grid of two rows.
LANGUAGE_BUTTONS = [("CnBtn", "lang_cn", "ChangeCn", (-105, 44)), ("EnBtn", "lang_en", "ChangeEn", (105, 44)),
                    ("JaBtn", "lang_ja", "ChangeJa", (-105, -30)), ("RuBtn", "lang_ru", "ChangeRu", (105, -30))]


def language_button(name, key, call, pos):
    """A language button; the current language's (the panel shows its "Current") is orange."""
    b = pill(name, pos, key, "blue", 190, calls=[("/Canvas/ConfigPanel", call)])
    b["children"].insert(0, node("Current", stretch(), [image("Texture/ui/btn_orange", raycast=False)], active=False))
    return b


def settings_panel():
    config = card("IsConfigBG", (540, 700), (0, 60), children=[
        label("Title", "settings_title", rect((400, 44), (0, 290)), 34, ACCENT),
        close_x("CloseBtn", rect((80, 80), (-40, -40), anchor=(1, 1)), icon=56),
        label("SoundLabel", "settings_sound", rect((300, 60), (-70, 190)), 26, INK, "MiddleLeft"),
        button("MusicBtn", rect((80, 80), (160, 190)), "Texture/play/btn_music_on"),
        label("LanguageLabel", "settings_language", rect((440, 40), (0, 110)), 26, INK, "MiddleLeft"),
        *[language_button(*b) for b in LANGUAGE_BUTTONS],
        label("TapLabel", "settings_tap", rect((440, 40), (0, -100)), 26, INK, "MiddleLeft"),
        pill("ClickWayBtn", (0, -156), "settings_clear_marker", "green", 300,
             calls=[("/Canvas/ConfigPanel", "OnChangeClickWay")]),
        pill("ShareBtn", (0, -256), "settings_share", "orange", 220)])
    shade = node("Shade", stretch(), [image(color=DIM), {"type": "Button", "onClick": [
        {"target": "/Canvas/ConfigPanel", "method": "ClosePanel"}]}])
    ads = ad_frame("AdBG", *BANNER_AD, ("/Canvas/ConfigPanel", "CloseAds"), anchor=(0.5, 0))
    return panel("ConfigPanel", "VaroSheZhiPanel", [node("bg", stretch(), [], [shade, config]), ads], fields={
        "music": "bg/IsConfigBG/MusicBtn", "_GameIamge": "/Canvas/GamePanel/UI/GameImageMask/GameImage"})


def log_panel():
    show = card("ShowTextBG", (560, 860), (0, 10), children=[
        label("Title", "log_title", rect((400, 44), (0, 378)), 32, ACCENT),
        close_x("CloseBtn", rect((80, 80), (-40, -40), anchor=(1, 1)), icon=56),
        scroll_view("Scroll View", rect((490, 740), (0, -40)), 14, 470)])
    return panel("LogPanel", "VaroLogPanel", [node("bg", stretch(), [image(color=DIM)], [show])], fields={
        "logTextObj": "Prefab/LogText", "content": "bg/ShowTextBG/Scroll View/Viewport/Content"})


def verdict_card(title_key, text_key, sprite, title_colour):
    """The card of a verdict, in the upper half: the rectangle ad shows below it."""
    return card("Card", (520, 320), (0, 280), "Texture/ui/panel_small", [
        node("Mark", rect((96, 96), (0, 100)), [image(sprite, raycast=False)]),
        label("Title", title_key, rect((460, 50), (0, 20)), 36, title_colour),
        paragraph("Text", text_key, rect((460, 64), (0, -40)))])


def right_panel():
    return panel("RigthtPanel", "VaroZhengQuePanel", [
        verdict_card("right_title", "right_text", "Texture/ui/solved", "#4f7a40"),
        pill("CloseBtn", (0, 186), "right_close", "green", 260),
        ad_frame("AdBG", *RECT_AD, ("/Canvas/RigthtPanel", "CloseADS"))], dim=DIM)


def not_panel():
    return panel("NotPanel", "VaroBuZhegnQuePanel", [
        verdict_card("not_title", "not_text", "Texture/ui/icon_question", ACCENT),
        pill("CloseBtn", (0, 186), "not_close", "orange", 260),
        ad_frame("Ad", *RECT_AD, ("/Canvas/NotPanel", "CloseADS"))], dim=DIM)


def answer_for_video():
    """The wrong panel's answer through the rewarded video; where no ad network serves the game the
    activity asks instead of playing a video, and the button says so."""
    video = pill("VideoBtn", (0, 74), "wrong_video", "green", 360,
                 calls=[("/Canvas/WrongPanel", "OnShowAdsBtn"), ("/Canvas/WrongPanel", "OnAnswerBtn")])
    video["children"][-1]["components"].append({"type": "WithoutAdNetwork", "key": "wrong_answer"})
    return video


def wrong_panel():
    # Text1 and Text5 tell a near miss, Text2 to Text4 a plain miss; one shows at a time.
    messages = [label("Text%d" % i, "wrong_%d" % i, rect((460, 80), (0, 292)), 28, ACCENT) for i in range(1, 6)]
    return panel("WrongPanel", "VaroCuoPanel", [
        card("Card", (540, 560), (0, 160), children=[
            node("Mark", rect((80, 80), (0, 210)), [image("Texture/ui/icon_hint", raycast=False)])]),
        *messages,
        label("Prompt", "wrong_prompt", rect((440, 36), (0, 232)), 22, INK),
        pill("AgainBtn", (0, 160), "wrong_again", "orange", 360),
        # The video's reward opens the result over the game; the panel steps aside at the press
        # (its answer handler) so that it is not left open over the next question.
        answer_for_video(),
        pill("ListBtn", (0, -12), "wrong_list", "blue", 360),
        # The answer button only closes the panel (back to the picture): drawn as the card's close.
        close_x("AnswerBtn", rect((80, 80), (226, 396)), icon=56),
        ad_frame("AdBG", *BANNER_AD, ("/Canvas/WrongPanel", "CloseADS"), anchor=(0.5, 0))],
        dim=DIM)


def result_panel():
    return panel("SolvePanel", "VaroReSultPanel", [
        backdrop(),
        card("Card", (600, 830), (0, 80)),
        label("Title", "result_title", rect((400, 44), (0, 440)), 34, ACCENT),
        node("Frame", rect((412, 312), (0, 250)), [image(color="#6e4430", raycast=False)]),
        node("RightImage", rect((400, 300), (0, 250)), [image(raycast=False)]),
        text_view("ShowText", rect((540, 300), (0, -62)), "Text", 26),
        pill("ListBtn", (-184, -250), "result_list", "blue", 170),
        pill("ShareBtn", (0, -250), "result_share", "green", 170),
        pill("NextBtn", (184, -250), "result_next", "orange", 170)])


def end_panel():
    # The recap below the title: a line for each case (the game writes it).
    return panel("WaitPanel", "VaroDengPanel", [
        card("Card", (560, 680), (0, 80), "Texture/ui/panel_small", [
            node("Logo", rect((300, 132), (0, 250)), [image("Texture/ui/logo_ink", raycast=False)]),
            label("Title", "end_title", rect((480, 50), (0, 160)), 32, ACCENT),
            label("Text", "end_text", rect((480, 70), (0, 98)), 24, INK),
            node("Rule", rect((440, 3), (0, 56)), [image(color="#d8c7a6", raycast=False)]),
            field("Recap", rect((480, 300), (0, -100)), 24, INK, fits=True)]),
        pill("CloseBtn", (0, -310), "end_close", "orange", 280),
        ad_frame("Ad", *BANNER_AD, ("/Canvas/WaitPanel", "CloseADS"), anchor=(0.5, 0))], dim=DIM)


def progress_card():
    """The card that marks a chapter solved (its number and name) or a case closed (its banner),
    with what the player did there; it lies over the next chapter's intro and the end card."""
    return panel("ProgressCard", "VaroProgressCard", [
        card("Card", (540, 640), (0, 40), "Texture/ui/panel_small", [
            node("Mark", rect((96, 96), (0, 232)), [image("Texture/ui/solved", raycast=False)]),
            field("Title", rect((460, 60), (0, 150)), 38, ACCENT, fits=True),
            field("Name", rect((460, 100), (0, 60)), 28, INK, fits=True),
            node("Banner", rect((432, 120), (0, 60)), [image(raycast=False)], active=False),  # the case's, set by the game
            field("Figures", rect((460, 150), (0, -90)), 28, INK, fits=True),
            pill("ContinueBtn", (0, -240), "card_continue", "orange", 260)])], dim=DIM)


def stage_intro():
    return panel("StageStrart", "VaroZhangJieStrart", [
        node("Frame", rect((616, 416), (0, 60)), [image(color=CREAM, raycast=False)]),
        node("bg", rect((600, 400), (0, 60)), [image("Texture/case/0")]),
        node("ShowText", rect((600, 900)), [], [
            field("Title", rect((600, 70), (0, 330)), 48, GOLD, fits=True),
            field("Content", rect((600, 100), (0, -222)), 32, CREAM, fits=True)]),
        label("Tap", "intro_tap", rect((400, 40), (0, -380)), 22, "#c9bda8")], sprite="Texture/ui/screen_bg")


def header(title_key):
    return [label("Title", title_key, rect((360, 60), (0, -58), anchor=(0.5, 1)), 34, CREAM)]


LIST_TOP, LIST_BOTTOM = 128, 100  # the lists fill the screen between the header and the banner


def list_rect(extra_top=0):
    top = LIST_TOP + extra_top
    return rect((600, -(top + LIST_BOTTOM)), (0, (LIST_BOTTOM - top) / 2), amin=(0.5, 0), amax=(0.5, 1))


def stage_select():
    # The header keeps to the list's column on a wide screen: its ends hang from the top edge
    # at the column's sides, not at the screen's.
    counter = node("RigthtNum", rect((130, 50), (240, -58), anchor=(0.5, 1)), [image(color="#0b0e1a66", raycast=False)], [
        node("Icon", rect((40, 40), (-40, 0)), [image("Texture/ui/solved", raycast=False)]),
        field("RightNumText", rect((80, 40), (20, 0)), 24, CREAM, fits=True)])
    return panel("ChoiceLevelPanel", "VaroXuanGuanPanel", [
        backdrop(),
        *header("select_title"),
        button("BackBtn", rect((MIN_TAP, MIN_TAP), (-264, -58), anchor=(0.5, 1)), "Texture/ui/icon_back"),
        counter,
        scroll_view("Stage Scroll View", list_rect(), 24, 580)])


def question_review():
    return panel("ShowSectionQuestionPanel", "VaroShowQuestionPanel", [
        label("Heading", "review_heading", rect((560, 44), (0, -LIST_TOP - 20), anchor=(0.5, 1), pivot=(0.5, 1)), 26, GOLD),
        scroll_view("Question Scroll View", list_rect(70), 16, 560)])


def section_list():
    view = scroll_view("Section Scroll View", rect((500, 500), (0, -40)), 12, 480, children=[
        close_x("CloseBtn", rect((80, 80), (0, 84), anchor=(1, 1)), icon=56)])
    return panel("SectionPanel", "VaroSectionPanel", [node("bg", stretch(), [image(color=DIM)], [
        card("Card", (560, 680), (0, 0)),
        label("Title", "section_title", rect((400, 44), (0, 270)), 32, ACCENT),
        view])])


def start_screen():
    bg = node("bg", stretch(), [image("Texture/ui/screen_bg")], [
        node("Logo", rect((500, 220), (0, 260)), [image("Texture/ui/logo", raycast=False)]),
        label("Subtitle", "start_subtitle", rect((340, 34), (95, 218)), 22, GOLD),  # under the name in the logo
        label("Tagline", "start_tagline", rect((520, 40), (0, 126)), 24, "#c9bda8"),
        pill("StartBtn", (0, -20), "start_button", "orange", 320, 88, calls=[("/Canvas/StartGamePanel", "OnStartBtn")],
             size=34),
        pill("OpenBtn", (0, -130), "start_unlock", "blue", 260),
        pill("ReviewBtn", (0, -220), "start_more", "green", 260),
        # Held sideways, the sound switch goes to the corner and the links nearer the bottom edge,
        # clear of the name and the buttons.
        landscape(button("MusicBtn", rect((80, 80), (244, -78), anchor=(0.5, 1)), "Texture/top/btn_music_on"), (80, 80), (-78, -78), (1, 1), (0.5, 0.5)),
        landscape(button("AgreementBtn", rect((290, MIN_TAP), (-150, 140), anchor=(0.5, 0)), art_color=CLEAR, key="start_agreement", size=24,
                         calls=[("/Canvas/StartGamePanel", "OnUtextBtn")], color="#c9bda8"), (290, MIN_TAP), (-150, 40), (0.5, 0), (0.5, 0.5)),
        landscape(button("PrivacyBtn", rect((290, MIN_TAP), (150, 140), anchor=(0.5, 0)), art_color=CLEAR, key="start_privacy", size=24,
                         calls=[("/Canvas/StartGamePanel", "OnPtextBtn")], color="#c9bda8"), (290, MIN_TAP), (150, 40), (0.5, 0), (0.5, 0.5))])
    # Unlock-all asks first: it opens every chapter at once.
    prompt = node("UnlockPrompt", stretch(), [image(color=DIM), {"type": "AskFirst"}], [
        card("Card", (540, 400), (0, 20), "Texture/ui/panel_small", [
            label("Text", "unlock_question", rect((460, 200), (0, 70)), 30, INK),
            pill("NoBtn", (-120, -110), "unlock_no", "grey", 220, 80, calls=[("/Canvas/StartGamePanel/UnlockPrompt", "Decline")], size=30),
            pill("YesBtn", (120, -110), "unlock_yes", "orange", 220, 80, calls=[("/Canvas/StartGamePanel", "OnUnlockConfirmed")],
                 size=30)])], active=False)
    return panel("StartGamePanel", "VaroStartGamePanel", [bg, prompt], fields={"music": "bg/MusicBtn"})


SPLASH_FADE = {"type": "Animation", "from": 1, "to": 0, "duration": 0.6}


def splash():
    # Opaque and at the picture's own aspect, covering the whole screen whatever its shape (the
    # fitter); it fades out after its second, its subtitle with it. The subtitle is anchored
    # where the picture leaves room for it under the name (1320 of 1920 pixels down), so it
    # follows the picture as the fitter scales it.
    subtitle = label("Subtitle", "splash_tagline", rect((600, 56), anchor=(0.5, 1 - 1320 / 1920)), 40, "#e0b040")
    subtitle["components"].insert(1, dict(SPLASH_FADE))
    return node("StartImage", rect((852, 1515)), [image("Texture/ui/splash", raycast=False),
                                                  {"type": "AspectRatioFitter", "aspectMode": "EnvelopeParent",
                                                   "aspectRatio": 1080 / 1920},
                                                  dict(SPLASH_FADE),
                                                  {"type": "VaroKaiShiImage"}], [subtitle])


def rate_prompt():
    return node("ReviewPanel", stretch(), [image(color=DIM), {"type": "ReviewPanel"}], [
        card("bg", (520, 380), (0, 40), "Texture/ui/panel_small", [
            label("Title", "rate_title", rect((440, 50), (0, 120)), 32, ACCENT),
            paragraph("Text", "rate_text", rect((440, 80), (0, 40))),
            pill("ReviewBtn", (0, -50), "rate_yes", "orange", 260),
            pill("NoThanksBtn", (0, -126), "rate_no", "grey", 260)])])


def ad2_panel():
    return node("Ad2Panel", stretch(), [image(color=DIM), {"type": "Ad2Panel"}], [
        node("bg", rect((560, 600), (0, 40)), [image(color="#2f5d8a")], [
            label("Label", "ad_label", rect((200, 40), (0, 0)), 30, CREAM),
            close_x("CloseBtn", rect((80, 80), (-40, -40), anchor=(1, 1)), icon=56)])])


def recommend_panel():
    return node("RcommendPanel", rect((600, 800), (0, 20)), [image(), {"type": "RcommendPanel"}], [
        label("Title", "recommend_title", rect((560, 50), (0, -40), anchor=(0.5, 1)), 30, CREAM),
        close_x("CloseBtn", rect((80, 80), (-40, -40), anchor=(1, 1)), calls=[("/Canvas/RcommendPanel", "Close")], icon=56)])


def net_notice(name, components=(), active=True):
    return node(name, rect((520, 150), (0, 300)), [image("Texture/ui/panel_small")] + list(components), [
        label("Title", "net_title", rect((440, 44), (0, 26)), 28, ACCENT),
        label("Text", "net_text", rect((440, 40), (0, -26)), 22, INK)], active=active)


def network_notices():
    # NetConnect places itself under its anchor and hides; Inter keeps its notice hidden.
    return node("Network", stretch(), [{"type": "Inter", "notNet": "NotNet"}], [
        node("StartPos", rect((0, 0), (0, 0)), []),
        node("EndPos", rect((0, 0), (0, 400)), []),
        net_notice("NetConnect", [{"type": "NetConnect", "startPos": "/Canvas/Network/StartPos", "endPos": "/Canvas/Network/EndPos"}]),
        net_notice("NotNet", active=False)])


def canvas():
    return node("Canvas", {}, [{"type": "Canvas"}, {"type": "CanvasScaler", "scaleFactor": 1}], [
        # Behind everything: what a turned (landscape) screen shows beside the panels.
        node("Backdrop", stretch(), [image(color="#1b2034", raycast=False)]),
        game_panel(), question_panel(), hint_panel(), log_panel(), settings_panel(),
        right_panel(), not_panel(), wrong_panel(), result_panel(), end_panel(),
        stage_intro(), progress_card(),
        stage_select(), question_review(), section_list(),
        start_screen(),
        splash(),
        recommend_panel(), rate_prompt(), ad2_panel(), network_notices()])


def scene(config):
    game = config.get("game", {})
    manager = {"type": "UIGameManager", "Openlevel": int(game.get("Openlevel", 0))}
    return {"objects": [
        node("UIGameManager", None, [manager]),
        node("PlayButtonAudio", None, [{"type": "AudioSource", "clip": "Sound/click", "volume": 1}]),
        canvas(),
        # The back key: closes what is on top, one step per press.
        node("BackNavigation", None, [{"type": "BackNavigation"}]),
        node("UICamera", None, [{"type": "UICamera"},
                                {"type": "AudioSource", "clip": "Sound/music", "loop": True, "playOnAwake": True,
                                 "volume": 1}]),
        # The facade and its bridges share one object kept across scene loads; the activity
        # addresses the CSJ bridge by its object name.
        node("AdmobInterface", None, [{"type": "AdmobInterface", "gdt": "GdtAd", "ttad": "TtadManager"}], [
            node("GdtAd", None, [{"type": "GdtAd"}]),
            node("TtadManager", None, [{"type": "TtadManager"}])])]}


# ---- output ---------------------------------------------------------------------------------

def table_keys(path):
    keys = set()
    for line in path.read_text(encoding="utf-8").split("\n"):
        if "=" in line:
            keys.add(line.split("=", 1)[0])
    return keys


def outputs():
    config = json.loads((DATA / "config" / "game.json").read_text(encoding="utf-8"))
    LABEL_KEYS.clear()
    files = {
        DATA / "Scenes" / "Main.json": scene(config),
        DATA / "Resources" / "Prefab" / "Stage.json": case_template(),
        DATA / "Resources" / "Prefab" / "Section.json": section_template(),
        DATA / "Resources" / "Prefab" / "Question.json": question_template(),
        DATA / "Resources" / "Prefab" / "LogText.json": log_line_template(),
    }
    return {path: json.dumps(tree, ensure_ascii=False, indent=1) + "\n" for path, tree in files.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only check that the written files are up to date")
    args = parser.parse_args()

    files = outputs()
    problems = []
    for table in TABLES:
        if not table.exists():
            problems.append("%s: missing" % table.relative_to(ROOT))
            continue
        missing = sorted(set(LABEL_KEYS) - table_keys(table))
        if missing:
            problems.append("%s: no %s" % (table.relative_to(ROOT), ", ".join(missing)))
    for path, content in files.items():
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                problems.append("%s: out of date, run tools/scene/generate_scene.py" % path.relative_to(ROOT))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content, encoding="utf-8")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
