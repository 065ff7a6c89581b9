"""The web build's rows of bench/run: the site built by the `web` preset and measured in Debian's
headless Chromium by bench/web/web_bench.js (puppeteer-core, installed by npm into build/web-node).

  bytes before the first frame  the brotli-compressed files the page fetched before its first
                                whole frame (the splash drawn) at 1080x1920, fresh profile
  code                          the wasm (with the game's file system inside) and the JavaScript,
                                brotli; the whole site beside it
  start-up                      navigation to the first drawn frame, warm cache, against a bare
                                emscripten page drawing one canvas frame (bench/web/bare_web.cpp)
  pinch and drag                main-thread time of each frame step at 1080x1920 (the page's timer)
  idle                          renderer CPU over 10 s on the start screen, against ?forceRedraw
"""
import json
import os
import statistics
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WEB = ROOT / "build" / "web"
MODULES = ROOT / "build" / "web-node"


def build():
    subprocess.run(["cmake", "--preset", "web"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "web", "--target", "pinpoint_site", "bare_web"],
                   cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    if not (MODULES / "node_modules" / "puppeteer-core").is_dir():
        MODULES.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--silent", "puppeteer-core@24"], cwd=MODULES, check=True)


def kb(n):
    return f"{n / 1024:.0f} KB"


def rows(quick, with_build=True):
    """(figure, measured, reference, ratio, target, ok) tuples."""
    if with_build:
        build()
    env = dict(os.environ, NODE_PATH=str(MODULES / "node_modules"))
    cmd = ["node", str(ROOT / "bench" / "web" / "web_bench.js"), str(WEB / "site"), str(WEB / "bare")] + (["--quick"] if quick else [])
    out = json.loads(subprocess.run(cmd, env=env, check=True, capture_output=True, text=True).stdout)
    s, st, g, idle = out["sizes"], out["startup"], out["gestures"], out["idle"]
    first = s["firstFrame"]
    pictures = sum(b for name, (_, b) in first["files"].items() if name.endswith(".png"))
    result = [
        ("web: bytes before the first frame at 1080x1920, brotli", kb(first["brotli"]),
         f"{len(first['files'])} files, {kb(pictures)} of them pictures", "—", "at most 700 KB", first["brotli"] <= 700 * 1024),
        ("web: code (wasm and JavaScript), brotli", kb(s["code"]["brotli"]), f"{kb(s['code']['raw'])} uncompressed", "—",
         "at most 450 KB", s["code"]["brotli"] <= 450 * 1024),
        ("(shown) web: the whole site", f"{kb(s['site']['brotli'])} brotli", f"{kb(s['site']['raw'])} in {s['site']['files']} files",
         "—", "none", True),
    ]
    game, whole, bare = (statistics.median(st[k]) for k in ("game", "gameWhole", "bare"))
    n = len(st["bare"])
    result.append((f"web: start-up to the first drawn frame, warm cache (median of {n})", f"{game:.0f} ms",
                   f"{bare:.0f} ms (bare emscripten page, one canvas frame)", f"{game / bare:.2f}", "at most 1.5", game / bare <= 1.5))
    result.append((f"(shown) web: start-up to the first frame with its pictures (the splash)", f"{whole:.0f} ms",
                   f"{bare:.0f} ms (the same bare page)", f"{whole / bare:.2f}", "none", True))
    steps = sorted(g["steps"])
    p99 = steps[min(len(steps) - 1, int(len(steps) * 0.99))]
    result.append((f"web: main-thread time per frame, pinch and drag at 1080x1920 ({len(steps)} frames)",
                   f"p99 {p99:.2f} ms (p50 {statistics.median(steps):.2f} ms, max {steps[-1]:.2f} ms)", "—", "—",
                   "p99 under 8 ms", p99 < 8))
    share = idle["idleCpu"] / idle["seconds"]
    result.append((f"web: idle cost, start screen, renderer CPU over {idle['seconds']:.0f} s",
                   f"{idle['idleCpu'] * 1000:.0f} ms ({share * 100:.2f} % of a core)",
                   f"{idle['forcedCpu']:.2f} s (forced drawing every frame)", f"{idle['idleCpu'] / max(idle['forcedCpu'], 1e-9):.3f}",
                   "under 1 % of a core", share < 0.01))
    return result
