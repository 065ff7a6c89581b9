#!/usr/bin/env python3
"""tools/web_server.py as a browser meets it: the precompressed copy it asks for best, with its
Content-Encoding; hashed names immutable for a year; the page revalidated by its ETag (304) and
never dated; nothing outside the site, and never the .br/.gz copies by their own names."""
import gzip
import http.client
import sys
import tempfile
import threading
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import web_server  # noqa: E402

PAGE = b"<!doctype html><title>Pinpoint</title>" * 20
CODE = b"console.log('pinpoint');" * 40


class WebServer(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        site = Path(cls.dir.name) / "site"
        (site / "data").mkdir(parents=True)
        (site / "index.html").write_bytes(PAGE)
        (site / "index.html.gz").write_bytes(gzip.compress(PAGE))
        (site / "index.html.br").write_bytes(b"brotli of the page")
        (site / "pinpoint.0123456789ab.js").write_bytes(CODE)
        (site / "pinpoint.0123456789ab.js.gz").write_bytes(gzip.compress(CODE))
        (site / "data" / "a.fedcba987654.png").write_bytes(b"\x89PNG picture")
        (Path(cls.dir.name) / "secret.txt").write_text("outside the site")
        cls.server = web_server.server(site)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.dir.cleanup()

    def get(self, path, **headers):
        c = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        c.request("GET", path, headers=headers)
        r = c.getresponse()
        body = r.read()
        c.close()
        return r, body

    def test_each_browser_gets_the_best_copy_it_takes(self):
        cases = [("br, gzip", "br", b"brotli of the page"), ("gzip, deflate", "gzip", gzip.compress(PAGE)),
                 ("gzip;q=0, br;q=0", None, PAGE), ("", None, PAGE), ("br;q=0, gzip", "gzip", gzip.compress(PAGE))]
        for accept, encoding, body in cases:
            with self.subTest(accept=accept):
                r, got = self.get("/", **{"Accept-Encoding": accept})
                self.assertEqual(r.status, 200)
                self.assertEqual(r.getheader("Content-Encoding"), encoding)
                self.assertEqual(gzip.decompress(got) if encoding == "gzip" else got, gzip.decompress(body) if encoding == "gzip" else body)
                self.assertEqual(r.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(r.getheader("Content-Type"), "text/html; charset=utf-8")

    def test_hashed_names_are_kept_for_good_and_the_page_is_revalidated(self):
        r, _ = self.get("/pinpoint.0123456789ab.js", **{"Accept-Encoding": "br, gzip"})
        self.assertEqual(r.getheader("Cache-Control"), "public, max-age=31536000, immutable")
        self.assertEqual(r.getheader("Content-Encoding"), "gzip", "no .br beside it: the .gz")
        r, _ = self.get("/data/a.fedcba987654.png", **{"Accept-Encoding": "br, gzip"})
        self.assertEqual((r.getheader("Cache-Control"), r.getheader("Content-Encoding")), ("public, max-age=31536000, immutable", None))
        r, _ = self.get("/index.html")
        self.assertEqual(r.getheader("Cache-Control"), "no-cache")
        self.assertIsNone(r.getheader("Last-Modified"), "a deploy is never judged by its date")
        tag = r.getheader("ETag")
        r, body = self.get("/index.html", **{"If-None-Match": tag})
        self.assertEqual((r.status, body), (304, b""))
        r, _ = self.get("/index.html", **{"If-None-Match": '"an older page"'})
        self.assertEqual(r.status, 200)

    def test_nothing_outside_the_site_nor_the_copies_by_name(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/index.html.br", "/missing.js", "/data/"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0].status, 404)


if __name__ == "__main__":
    unittest.main()
