#!/usr/bin/env python3
"""Draws every picture of the game and writes the level files from the same data.

    tools/art/generate.py              writes data/Resources/{Texture,Json} and the
                                       desktop icons in packaging/icons
    tools/art/generate.py --debug DIR  also writes illustrations with the answer
                                       points, areas and look-alikes marked, into DIR
    tools/art/generate.py --only json  writes only the level files (no pictures), from
                                       the same drawings

Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert. The outputs are
committed, so building the game needs neither.
"""

import argparse
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keep tools/art free of __pycache__
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import app_icon  # noqa: E402
import covers  # noqa: E402
import raster  # noqa: E402
import story  # noqa: E402
import ui  # noqa: E402
from scene import WIDTH, HEIGHT, to_picture  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
RES = os.path.join(ROOT, "data", "Resources")
ILLUST = os.path.join(RES, "Texture", "Image", "illust")
ANSWER = os.path.join(RES, "Texture", "Image", "answer")
ICONS = os.path.join(ROOT, "packaging", "icons")

# The answer picture: a close-up of the illustration around the answer point, drawn at
# twice the illustration's scale and shown at ANSWER_UNITS on the result panel.
ANSWER_UNITS = (400, 300)
ANSWER_PX = (800, 600)
CROP = (400, 300)  # illustration pixels in one answer picture
RING_STROKE = 8     # the ring's white outline reaches this far beyond its radius


def answer_view(px, py):
    cw, ch = CROP
    x = min(max(px - cw / 2, 0), WIDTH - cw)
    y = min(max(py - ch / 2, 0), HEIGHT - ch)
    return x, y, cw, ch


def ring_centre(px, py, radius, view):
    """The ring's centre: the answer point, moved inwards just enough that the whole ring shows
    in the answer picture when the point lies near an edge of the illustration."""
    x, y, w, h = view
    margin = radius + RING_STROKE
    return (min(max(px, x + margin), x + w - margin), min(max(py, y + margin), y + h - margin))


def ring(px, py, radius):
    return ('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#ffffff" stroke-width="12" opacity="0.85"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#d8382e" stroke-width="6"/>'
            % (px, py, radius, px, py, radius))


def debug_overlay(scene):
    marks = []
    for name, polygons in scene.areas.items():
        for polygon in polygons:
            marks.append('<polygon points="%s" fill="#ffff00" fill-opacity="0.2" stroke="#ffff00" stroke-width="4"/>'
                         % " ".join("%g,%g" % p for p in polygon))
    for name, (x, y, r) in scene.spots.items():
        marks.append('<circle cx="%g" cy="%g" r="100" fill="#00ff00" opacity="0.25"/>' % (x, y))
        marks.append('<circle cx="%g" cy="%g" r="6" fill="#00ff00"/>' % (x, y))
        marks.append('<text x="%g" y="%g" font-size="28" fill="#00ff00" stroke="#000" stroke-width="1">%s</text>'
                     % (x + 10, y - 10, name))
        for dx, dy in scene.decoys.get(name, []):
            marks.append('<path d="M%g %g l20 20 m0 -20 l-20 20" stroke="#ff00ff" stroke-width="5"/>'
                         % (dx - 10, dy - 10))
            marks.append('<text x="%g" y="%g" font-size="22" fill="#ff00ff">%s</text>' % (dx + 12, dy + 20, name))
    return "".join(marks)


# The level file of each language: the index key that names it and the ending of its name. The
# Chinese file is the reference the others are checked against.
LEVEL_FILES = [("cn", "CnStagePath", ""), ("en", "EnStagePath", "_En"), ("ja", "JaStagePath", "_Ja"),
               ("ru", "RuStagePath", "_Ru")]


def section_record(case_no, stage_no, section_no, sec, scene, lang):
    px, py, _ = scene.spots[sec["spot"]]
    x, y = to_picture(px, py)
    return {
        "sectionId": section_no,
        "sectionName": sec["name"][lang],
        "question": sec["question"][lang],
        "answer": sec["answer"][lang],
        "hint": sec["hint"][lang],
        "answer_x": x,
        "answer_y": y,
        "answer_w": ANSWER_UNITS[0],
        "answer_h": ANSWER_UNITS[1],
        "answer_image": "Answer%d_%d_%d.png" % (case_no, stage_no, section_no),
        # Where the answering object is drawn: a tap anywhere on it is right.
        "answer_area": [{"shape": "polygon", "points": polygon} for polygon in scene.area(sec["spot"])],
    }


def build_case(case_no, case, debug_dir, pictures=True):
    """Draws the case's pictures (unless `pictures` is false) and returns its level file in
    every language."""
    stages = {lang: [] for lang, _, _ in LEVEL_FILES}
    for stage_no, st in enumerate(case["stages"], start=1):
        scene = st["scene"]()
        assert scene.name == "Stage%d_%d" % (case_no, stage_no), scene.name
        problems = scene.check()
        if problems:
            raise SystemExit("\n".join(problems))
        if pictures:
            raster.render(scene.document(), os.path.join(ILLUST, scene.name + ".png"), WIDTH, HEIGHT)
        if debug_dir:
            raster.render(scene.document(extra=debug_overlay(scene)),
                          os.path.join(debug_dir, scene.name + "_debug.png"), WIDTH // 2, HEIGHT // 2, 0)
        sections = {lang: [] for lang in stages}
        assert len(st["sections"]) == 4, scene.name
        for section_no, sec in enumerate(st["sections"], start=1):
            for lang in stages:
                sections[lang].append(section_record(case_no, stage_no, section_no, sec, scene, lang))
            record = sections["cn"][-1]
            px, py, radius = scene.spots[sec["spot"]]
            view = answer_view(px, py)
            if not pictures:
                continue
            raster.render(scene.document(view=view, out_w=ANSWER_PX[0], out_h=ANSWER_PX[1],
                                         extra=ring(*ring_centre(px, py, radius, view), radius)),
                          os.path.join(ANSWER, record["answer_image"]), *ANSWER_PX)
        for lang in stages:
            stages[lang].append({"stageId": stage_no, "stageName": st["name"][lang],
                                 "illust": scene.name + ".png", "section": sections[lang]})
    return {lang: {"stage": stages[lang]} for lang in stages}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, ensure_ascii=False, indent=2)
    # An answer area's corners, [x, y] each, on one line.
    text = re.sub(r"\[\s*(-?\d+),\s*(-?\d+)\s*\]", r"[\1, \2]", text)
    text = re.sub(r"\[\s*((?:\[-?\d+, -?\d+\],?\s*)+)\]", lambda m: "[" + re.sub(r",\s*", ", ", m.group(1).strip()) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--debug", metavar="DIR", help="write marked illustrations into DIR")
    parser.add_argument("--only", choices=["levels", "json", "ui", "covers", "icons"], help="build one part")
    args = parser.parse_args()

    if args.only in (None, "levels", "json"):
        index = {"stageNum": len(story.CASES), "stage": []}
        for case_no, case in enumerate(story.CASES, start=1):
            levels = build_case(case_no, case, args.debug, pictures=args.only != "json")
            entry = {"stageId": case_no}
            for lang, key, ending in LEVEL_FILES:
                path = "Json/Level/Case%d%s" % (case_no, ending)
                write_json(os.path.join(RES, path + ".json"), levels[lang])
                entry[key] = path
            entry["sectionNum"] = len(levels["cn"]["stage"])
            index["stage"].append(entry)
        write_json(os.path.join(RES, "Json", "StageNum", "StageConfig.json"), index)
    if args.only in (None, "covers"):
        covers.build(os.path.join(RES, "Texture"), story.CASES)
    if args.only in (None, "ui"):
        ui.build(os.path.join(RES, "Texture"))
    if args.only in (None, "icons"):
        app_icon.build(ICONS)


if __name__ == "__main__":
    main()
