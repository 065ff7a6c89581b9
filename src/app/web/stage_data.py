#!/usr/bin/env python3
"""The page's file system: the shipped content with every text file whole and every picture cut
to its header (the engine reads only picture sizes; the browser fetches the pictures from the
site). Sounds are the page's too: empty files mark where they are.

stage_data.py DATA OUT"""
import shutil
import sys
from pathlib import Path

PNG_HEADER = 33  # signature and the IHDR chunk
PAGE_MEDIA = {".ogg", ".wav", ".mp3", ".m4a"}


def stage(data: Path, out: Path) -> None:
    if out.exists():
        shutil.rmtree(out)
    for file in sorted(data.rglob("*")):
        if not file.is_file():
            continue
        target = out / file.relative_to(data)
        target.parent.mkdir(parents=True, exist_ok=True)
        suffix = file.suffix.lower()
        if suffix == ".png":
            target.write_bytes(file.read_bytes()[:PNG_HEADER])
        elif suffix in PAGE_MEDIA:
            target.write_bytes(b"")
        else:
            shutil.copyfile(file, target)


if __name__ == "__main__":
    stage(Path(sys.argv[1]), Path(sys.argv[2]))
