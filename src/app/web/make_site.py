#!/usr/bin/env python3
"""Puts the web site together: the page (its script made of site/page/'s modules), the game's
wasm build, the pictures and sounds it fetches, the home-screen icons, and a service worker
that lists every file of this version. The code and the content are named after their contents
(`name.HASH.ext`, served as immutable); the page, its manifest, icons and the worker keep their
names (served to be revalidated). The scripts are minified (Debian's terser) and every file
that compresses has a .br and a .gz beside it.

make_site.py BUILD_DIR DATA_DIR SITE_DIR [STAMP]   (STAMP: a word that makes this build a deploy of its own)"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGE = ["index.html", "manifest.webmanifest"]
# The game's one icon, drawn by tools/art/app_icon.py for the desktop's menu.
ICONS = HERE.parents[2] / "packaging" / "icons" / "hicolor"
ICON = "com.tolvane.pinpoint"
GAME = ["pinpoint_web.js", "pinpoint_web.wasm"]
# The page's script, in this order (site/page/; site.js, written in first, names the files).
MODULES = ["hook.js", "notice.js", "layout.js", "drawing.js", "sound.js", "share.js", "input.js", "game.js", "start.js"]
SLOTS_HEADER = HERE.parents[1] / "platform" / "web" / "canvas_slots.h"
COMPRESSED = {".html", ".js", ".wasm", ".json", ".svg", ".webmanifest", ".txt"}
FETCHED = {".png", ".ogg", ".mp3"}  # the rest of the content is in the game's file system


def slots(header):
    """The canvas renderer's named slots (canvas_slots.h) as the page's SLOT table: kX0 -> X0."""
    body = re.search(r"enum Slot : int \{(.*?)\};", header.read_text(), re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    names = [n.strip()[1:] for n in body.split(",") if n.strip()]
    return "const SLOT = Object.freeze(%s);\n" % json.dumps({n: i for i, n in enumerate(names)})


def page_script(names, version):
    """The page's modules in one script, the renderer's slots and the site's names written in."""
    head = (HERE / "site" / "page" / "site.js").read_text()
    head = head.replace("@VERSION@", version).replace("@NAMES@", json.dumps(names, separators=(",", ":")))
    parts = [slots(SLOTS_HEADER), head] + [(HERE / "site" / "page" / m).read_text() for m in MODULES]
    return ("// Pinpoint's page, put together by make_site.py from site/page/.\n(function () {\n'use strict';\n"
            + "\n".join(parts) + "})();\n")


def hashed(site, name):
    """`name` renamed after its content, as `stem.HASH.ext`; returns the new name."""
    path = site / name
    digest = hashlib.sha256(path.read_bytes()).hexdigest()[:12]
    new = str(Path(name).with_name(f"{path.stem}.{digest}{path.suffix}"))
    path.rename(site / new)
    return new


def minify(path):
    """The script at `path` compressed and its local names shortened, in place: without its
    comments and long names the page's own script downloads 40 % smaller, before the game can
    start on a phone. Top-level names (the game's factory) and properties are kept."""
    # Debian's terser finds its modules where Debian's node packages are; other builds of node
    # do not look there by themselves.
    env = dict(os.environ, NODE_PATH=os.pathsep.join(p for p in ("/usr/share/nodejs", os.environ.get("NODE_PATH", "")) if p))
    try:
        subprocess.run(["terser", str(path), "--compress", "--mangle", "--output", str(path)], check=True, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    except FileNotFoundError:
        raise SystemExit("make_site.py: terser is missing (tools/install-deps web installs it)")
    except subprocess.CalledProcessError as e:
        raise SystemExit(f"make_site.py: terser failed on {path.name}: {e.stderr.strip()}")


def precompress(site):
    """A .br and a .gz beside every file that compression makes smaller (not PNGs, sounds)."""
    for file in sorted(site.rglob("*")):
        if not file.is_file() or file.suffix not in COMPRESSED:
            continue
        data = file.read_bytes()
        (file.parent / (file.name + ".gz")).write_bytes(gzip.compress(data, 9, mtime=0))
        br = subprocess.run(["brotli", "-q", "11", "-c", str(file)], check=True, capture_output=True).stdout
        (file.parent / (file.name + ".br")).write_bytes(br)


def main():
    build, data, site = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    stamp = sys.argv[4] if len(sys.argv) > 4 else ""
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE:
        shutil.copyfile(HERE / "site" / name, site / name)
    for name in GAME:
        shutil.copyfile(build / name, site / name)
    minify(site / "pinpoint_web.js")
    shutil.copyfile(ICONS / "scalable" / "apps" / f"{ICON}.svg", site / "icon.svg")
    for size in (192, 512):
        shutil.copyfile(ICONS / f"{size}x{size}" / "apps" / f"{ICON}.png", site / f"icon-{size}.png")
    for file in sorted(data.rglob("*")):
        if file.is_file() and file.suffix.lower() in FETCHED:
            target = site / "data" / file.relative_to(data)
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(file, target)
    # The game's code and content under names of their contents: cached for good, and a new
    # deploy can never be half old.
    names = {}
    for file in sorted(f for f in site.rglob("*") if f.is_file()):
        name = str(file.relative_to(site))
        if name in GAME or name.startswith("data/"):
            names[name] = hashed(site, name)
    content = hashlib.sha256(json.dumps(names, sort_keys=True).encode() + stamp.encode())
    for name in PAGE + ["icon.svg", "icon-192.png", "icon-512.png"]:
        content.update((site / name).read_bytes())
    for module in ["site.js"] + MODULES:
        content.update((HERE / "site" / "page" / module).read_bytes())
    version = content.hexdigest()[:16]
    (site / "pinpoint.js").write_text(page_script(names, version))
    minify(site / "pinpoint.js")
    names["pinpoint.js"] = hashed(site, "pinpoint.js")
    page = (site / "index.html").read_text()
    for plain in GAME + ["pinpoint.js"]:
        page = page.replace(f'"{plain}"', f'"{names[plain]}"')
    (site / "index.html").write_text(page)
    files = sorted(str(f.relative_to(site)) for f in site.rglob("*") if f.is_file())
    worker = (HERE / "site" / "sw.js").read_text()
    worker = (worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
              .replace("@HASHED@", json.dumps(sorted(names.values()))))
    (site / "sw.js").write_text(worker)
    minify(site / "sw.js")
    precompress(site)


if __name__ == "__main__":
    main()
