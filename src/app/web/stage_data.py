#!/usr/bin/env python3
"""The page's file system: the shipped content with every text file whole and every picture cut
to its header (the engine reads only picture sizes; the browser fetches the pictures from the
site). Sounds are the page's too: empty files mark where they are. Well-formed JSON goes in
without the spaces between its tokens: the page reads the same values from a text less than half
as long (the scene is 150 KB laid out, 60 KB without its indentation), which a slow phone's start
reads and parses before the first screen. A text that does not read as JSON goes in as it is, so
its error is the one the game reports for the shipped file.

stage_data.py DATA OUT"""
import json
import shutil
import sys
from pathlib import Path

PNG_HEADER = 33  # signature and the IHDR chunk
PAGE_MEDIA = {".ogg", ".wav", ".mp3", ".m4a"}


def _refuse(constant: str) -> None:
    raise ValueError(f"{constant} is not JSON")


def without_spaces(text: bytes) -> bytes:
    """The JSON text without whitespace outside its strings, or the text itself when it is not
    strict JSON (a byte-order mark, NaN, a syntax error): only between the tokens of a
    well-formed text can the spaces go without two tokens running into one."""
    try:
        json.loads(text.decode("utf-8"), parse_constant=_refuse)
    except ValueError:
        return text
    out = bytearray()
    in_string = escaped = False
    for byte in text:
        if in_string:
            out.append(byte)
            if escaped:
                escaped = False
            elif byte == 0x5C:  # backslash
                escaped = True
            elif byte == 0x22:  # quote
                in_string = False
        elif byte in b" \t\r\n":
            continue
        else:
            out.append(byte)
            in_string = byte == 0x22
    return bytes(out)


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
        elif suffix == ".json":
            target.write_bytes(without_spaces(file.read_bytes()))
        else:
            shutil.copyfile(file, target)


if __name__ == "__main__":
    stage(Path(sys.argv[1]), Path(sys.argv[2]))
