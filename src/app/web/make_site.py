#!/usr/bin/env python3
"""Puts the web site together: the page, the game's wasm build, the pictures and sounds it
fetches, the home-screen icons, and a service worker that lists every file of this version.

make_site.py BUILD_DIR DATA_DIR SITE_DIR"""
import hashlib
import json
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGE = ["index.html", "pinpoint.js", "manifest.webmanifest"]
# The game's one icon, drawn by tools/art/app_icon.py for the desktop's menu.
ICONS = HERE.parents[2] / "packaging" / "icons" / "hicolor"
ICON = "com.tolvane.pinpoint"
GAME = ["pinpoint_web.js", "pinpoint_web.wasm"]
FETCHED = {".png", ".ogg", ".mp3"}  # the rest of the content is in the game's file system


def main():
    build, data, site = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE:
        shutil.copyfile(HERE / "site" / name, site / name)
    for name in GAME:
        shutil.copyfile(build / name, site / name)
    shutil.copyfile(ICONS / "scalable" / "apps" / f"{ICON}.svg", site / "icon.svg")
    for size in (192, 512):
        shutil.copyfile(ICONS / f"{size}x{size}" / "apps" / f"{ICON}.png", site / f"icon-{size}.png")
    for file in sorted(data.rglob("*")):
        if file.is_file() and file.suffix.lower() in FETCHED:
            target = site / "data" / file.relative_to(data)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(file, target)
    files = sorted(str(f.relative_to(site)) for f in site.rglob("*") if f.is_file())
    version = hashlib.sha256()
    for name in files:
        version.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (HERE / "site" / "sw.js").read_text()
    worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace("@FILES@", json.dumps(["./"] + files))
    (site / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
