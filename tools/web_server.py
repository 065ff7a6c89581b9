#!/usr/bin/env python3
"""Serves the built web site as a static host should: each file in the encoding the browser
takes best of its precompressed copies (`Content-Encoding: br` or `gzip`, `Vary:
Accept-Encoding`), the content-hashed files (`name.HASH.ext`) cached for a year as immutable,
and the rest (the page, its manifest, icons, the service worker) revalidated on every use by
their ETag. No Last-Modified: a deploy must never be taken from a cache by its date.

    web_server.py SITE_DIR [--port N] [--bind ADDRESS]   (port 0: any free port, printed)"""
import argparse
import hashlib
import http.server
import mimetypes
import re
import sys
from pathlib import Path

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".png": "image/png", ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json",
         ".json": "application/json", ".ogg": "audio/ogg", ".mp3": "audio/mpeg", ".txt": "text/plain; charset=utf-8"}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")
IMMUTABLE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The encodings the browser takes, with a q above 0."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q=([0-9.]+)", params)
        if name and (not q or float(q.group(1)) > 0):
            out.add(name.strip().lower())
    return out


def choose(site, path, accept):
    """The file to send for `path` and its encoding (None for as it is): the smallest copy taken."""
    for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
        copy = path.with_name(path.name + suffix)
        if encoding in accept and copy.is_file():
            return copy, encoding
    return path, None


class Handler(http.server.BaseHTTPRequestHandler):
    site: Path = Path(".")
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):  # quiet: the tests and the bench serve thousands of files
        pass

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        name = http.server.urllib.parse.unquote(name)
        if name.endswith("/"):
            name += "index.html"
        site = self.site.resolve()
        path = (site / name.lstrip("/")).resolve()
        if site not in path.parents or not path.is_file() or path.suffix in (".br", ".gz"):
            self.send_error(404)
            return
        sent, encoding = choose(site, path, accepted(self.headers.get("Accept-Encoding")))
        data = sent.read_bytes()
        tag = '"%s"' % hashlib.sha256(data).hexdigest()[:20]
        hashed = bool(HASHED.search(path.name))
        headers = {"Content-Type": TYPES.get(path.suffix, mimetypes.guess_type(path.name)[0] or "application/octet-stream"),
                   "Cache-Control": IMMUTABLE if hashed else REVALIDATE, "ETag": tag, "Vary": "Accept-Encoding"}
        if encoding:
            headers["Content-Encoding"] = encoding
        if not hashed and self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            for k, v in headers.items():
                if k != "Content-Type":
                    self.send_header(k, v)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if body:
            self.wfile.write(data)


def server(site, port=0, bind="127.0.0.1"):
    handler = type("SiteHandler", (Handler,), {"site": Path(site)})
    return http.server.ThreadingHTTPServer((bind, port), handler)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--bind", default="127.0.0.1")
    args = ap.parse_args()
    s = server(args.site, args.port, args.bind)
    print(f"Pinpoint on http://{args.bind}:{s.server_address[1]}/ (Ctrl+C stops it)", flush=True)
    try:
        s.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
