#!/usr/bin/env python3
"""Puts the web site together: the page, the game's wasm build, the pictures and sounds it
fetches, the home-screen icons, and a service worker that lists every file of this version.

make_site.py BUILD_DIR DATA_DIR SITE_DIR"""
import hashlib
import json
import math
import shutil
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGE = ["index.html", "pinpoint.js", "manifest.webmanifest", "icon.svg"]
GAME = ["pinpoint_web.js", "pinpoint_web.wasm"]
FETCHED = {".png", ".ogg", ".mp3"}  # the rest of the content is in the game's file system


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(size):
    """icon.svg drawn again as pixels: a magnifier over a red point on a rounded dark square."""
    s = size / 512
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = (x + 0.5) / s, (y + 0.5) / s
            # rounded square, radius 96
            qx, qy = max(96 - px, 0, px - 416), max(96 - py, 0, py - 416)
            if math.hypot(qx, qy) > 96:
                row += [0, 0, 0, 0]
                continue
            colour = (0x1D, 0x2A, 0x44)
            d = math.hypot(px - 224, py - 224)
            t = max(0.0, min(1.0, ((px - 310) * 110 + (py - 310) * 110) / (2 * 110 * 110)))
            handle = math.hypot(px - (310 + 110 * t), py - (310 + 110 * t))
            if abs(d - 120) <= 20 or handle <= 24:
                colour = (0xF4, 0xE3, 0xB2)
            elif d <= 30:
                colour = (0xE0, 0x48, 0x3E)
            row += [*colour, 255]
        rows.append(row)
    return png(size, size, rows)


def main():
    build, data, site = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    for name in PAGE:
        shutil.copyfile(HERE / "site" / name, site / name)
    for name in GAME:
        shutil.copyfile(build / name, site / name)
    for size in (192, 512):
        (site / f"icon-{size}.png").write_bytes(icon(size))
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
