"""SVG text -> PNG through rsvg-convert, then palette-quantised by ImageMagick to stay small."""

import os
import subprocess
import tempfile


def render(svg_text, out_path, width, height, colours=256):
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "in.svg")
        raw = os.path.join(tmp, "raw.png")
        with open(src, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", raw, src], check=True)
        if colours:
            # PNG8 keeps a palette with alpha; -strip drops timestamps so outputs are reproducible
            subprocess.run(["convert", raw, "-strip", "-dither", "FloydSteinberg", "-colors", str(colours),
                            "-define", "png:exclude-chunks=date,time", "PNG8:" + out_path], check=True)
        else:
            subprocess.run(["convert", raw, "-strip", "-define", "png:exclude-chunks=date,time",
                            out_path], check=True)
