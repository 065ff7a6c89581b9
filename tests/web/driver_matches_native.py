#!/usr/bin/env python3
"""The script driver built to WebAssembly, under node, plays the demo (tests/e2e/demo_part1.txt,
then demo_part2.txt on the same save) and prints what the native driver prints, field for field:
the same game logic in both builds.

driver_matches_native.py WASM_DRIVER_JS [NATIVE_PINPOINT]   (native default: build/dev/src/pinpoint)"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = ["demo_part1.txt", "demo_part2.txt"]


def play(command, save):
    lines = []
    for script in SCRIPTS:
        run = subprocess.run(command + ["--headless", "--system-language", "English", "--script",
                                        str(ROOT / "tests/e2e" / script), "--save", str(save)],
                             capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            sys.exit(f"{' '.join(command)} on {script}: exit status {run.returncode}\n{run.stderr}")
        lines += [(script, json.loads(line)) for line in run.stdout.splitlines()]
    return lines


def first_difference(a, b, path="") -> str:
    if type(a) != type(b):
        return f"{path or '.'}: {json.dumps(a)} against {json.dumps(b)}"
    if isinstance(a, dict):
        for key in list(a) + [k for k in b if k not in a]:
            if key not in a or key not in b:
                return f"{path}.{key}: only in {'native' if key in a else 'web'}"
            if a[key] != b[key]:
                return first_difference(a[key], b[key], f"{path}.{key}")
    if isinstance(a, list) and len(a) == len(b):
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                return first_difference(x, y, f"{path}[{i}]")
    return f"{path or '.'}: {json.dumps(a)[:200]} against {json.dumps(b)[:200]}"


def main():
    web = ["/usr/bin/node", "--no-experimental-fetch", sys.argv[1]]
    native = [sys.argv[2] if len(sys.argv) > 2 else str(ROOT / "build/dev/src/pinpoint")]
    if not Path(native[0]).exists():
        sys.exit(f"no native driver at {native[0]}: build the dev preset first")
    with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
        expected, got = play(native, Path(a)), play(web, Path(b))
    for i, ((script, e), (_, g)) in enumerate(zip(expected, got)):
        if e != g:
            sys.exit(f"{script}, output line {i + 1}: {first_difference(e, g)}")
    if len(expected) != len(got):
        sys.exit(f"the native driver printed {len(expected)} lines, the web build's {len(got)}")
    print(f"{len(got)} lines of the demo alike in both builds")


if __name__ == "__main__":
    main()
