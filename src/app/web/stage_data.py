#!/usr/bin/env python3
"""The page's file system: the shipped content with every text file whole and every picture as
its outline (the engine reads a picture's header and checks its chunks run whole; the browser
fetches the picture from the site and decodes it). A whole picture's outline is its own header
chunk, an empty image data chunk and the end chunk; a picture the game would refuse (cut off, no
image data) is staged as it is, so that the page refuses it as the native game does. Sounds are
the page's too: empty files mark where they are.

stage_data.py DATA OUT"""
import shutil
import struct
import sys
import zlib
from pathlib import Path

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
PNG_HEADER = 33  # the signature and the IHDR chunk
PAGE_MEDIA = {".ogg", ".wav", ".mp3", ".m4a"}


def chunk(kind: bytes, data: bytes = b"") -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_whole(data: bytes) -> bool:
    """The signature, IHDR, then chunks that fit up to IEND with image data before it."""
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR" or len(data) < PNG_HEADER:
        return False
    at, image = PNG_HEADER, False
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I", data[at:at + 4])[0], data[at + 4:at + 8]
        if kind == b"IEND":
            return image
        image |= kind == b"IDAT"
        at += 12 + length
    return False


def outline(data: bytes) -> bytes:
    return data[:PNG_HEADER] + chunk(b"IDAT") + chunk(b"IEND") if png_whole(data) else data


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
            target.write_bytes(outline(file.read_bytes()))
        elif suffix in PAGE_MEDIA:
            target.write_bytes(b"")
        else:
            shutil.copyfile(file, target)


if __name__ == "__main__":
    stage(Path(sys.argv[1]), Path(sys.argv[2]))
