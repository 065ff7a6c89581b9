#!/usr/bin/env python3
"""The page's file system (src/app/web/stage_data.py): JSON goes in without the spaces between
its tokens, reading as the same values, and a text that is not strict JSON goes in as it was, so
that the page reports the shipped file's own error."""
import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "src" / "app" / "web"))
import stage_data  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]


class StageData(unittest.TestCase):
    def test_spaces_go_only_between_tokens(self):
        cases = [
            (b'{ "a" : [ 1 ,\n\t2 ] }', b'{"a":[1,2]}'),
            (b'{"text": "two  words\\n and \\" a quote"}', b'{"text":"two  words\\n and \\" a quote"}'),
            (b'["a backslash \\\\", " spaced "]', b'["a backslash \\\\"," spaced "]'),
            (b'{"name": "\xe7\x9b\xae \xe6\xa0\x87"}', b'{"name":"\xe7\x9b\xae \xe6\xa0\x87"}'),
        ]
        for text, compact in cases:
            with self.subTest(text=text):
                self.assertEqual(stage_data.without_spaces(text), compact)
                self.assertEqual(json.loads(compact), json.loads(text))

    def test_a_text_that_is_not_json_is_kept_whole(self):
        # Without its space "[1 2]" would read as [12]; the others are errors the game reports.
        for text in [b"[1 2]", b"[true false]", b"\xef\xbb\xbf{ }", b"[NaN, 1]", b"{ broken", b"\xff{ }"]:
            with self.subTest(text=text):
                self.assertEqual(stage_data.without_spaces(text), text)

    def test_the_shipped_content_reads_the_same(self):
        with tempfile.TemporaryDirectory() as out:
            stage_data.stage(ROOT / "data", Path(out))
            for shipped in (ROOT / "data").rglob("*.json"):
                staged = Path(out) / shipped.relative_to(ROOT / "data")
                self.assertEqual(json.loads(staged.read_bytes()), json.loads(shipped.read_bytes()), shipped)
                self.assertNotIn(b"\n", staged.read_bytes(), shipped)


if __name__ == "__main__":
    unittest.main()
