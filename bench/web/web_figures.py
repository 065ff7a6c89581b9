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
  slow phone, first visit       bench/web/slow_phone.js: the site and the bare page served by
                                tools/web_server.py to a throttled phone (390x844 at ratio 3, CPU
                                4x, 1.6 Mbit/s, 150 ms), empty profile, interleaved; medians
  Lighthouse                    Lighthouse 12 (npm) on Debian's Chromium, mobile, the same server
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WEB = ROOT / "build" / "web"
MODULES = ROOT / "build" / "web-node"


def build():
    subprocess.run(["cmake", "--preset", "web"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "web", "--target", "pinpoint_site", "bare_web"],
                   cwd=ROOT, check=True, stdout=subprocess.DEVNULL)


def node_modules():
    """puppeteer-core and Lighthouse beside the build, also for a run on a build as it is
    (`tools/web test` installs the browser tests' packages alone)."""
    if not all((MODULES / "node_modules" / m).is_dir() for m in ("puppeteer-core", "lighthouse")):
        MODULES.mkdir(parents=True, exist_ok=True)
        subprocess.run(["npm", "install", "--no-audit", "--no-fund", "--silent", "puppeteer-core@24", "selenium-webdriver@4", "lighthouse@12"],
                       cwd=MODULES, check=True)


def kb(n):
    return f"{n / 1024:.0f} KB"


def precompressed_bare():
    """The bare page with .br and .gz beside its files, as the site has, in a folder of its own."""
    sys.path.insert(0, str(ROOT / "src" / "app" / "web"))
    import make_site  # its precompression
    folder = Path(tempfile.mkdtemp(prefix="pinpoint-bare-"))
    shutil.copytree(WEB / "bare", folder, dirs_exist_ok=True)
    make_site.precompress(folder)
    return folder


def lighthouse(env, runs):
    """Lighthouse's mobile Performance and Accessibility scores of the site as tools/web serves it,
    the median of `runs` runs with their range: one run's Performance swings by ten points and more
    on these machines, with its simulated throttling scaling whatever the machine did in that run."""
    server = subprocess.Popen([sys.executable, str(ROOT / "tools" / "web_server.py"), str(WEB / "site"), "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().split(" ")[2]
        cli = MODULES / "node_modules" / "lighthouse" / "cli" / "index.js"
        scores = {"performance": [], "accessibility": []}
        for _ in range(runs):
            run = subprocess.run(["node", str(cli), url, "--quiet", "--output=json", "--output-path=stdout", "--form-factor=mobile",
                                  "--only-categories=performance,accessibility",
                                  "--chrome-flags=--headless=new --no-sandbox --disable-gpu --disable-background-networking --no-first-run"],
                                 env=dict(env, CHROME_PATH="/usr/bin/chromium"), check=True, capture_output=True, text=True)
            report = json.loads(run.stdout)
            for k in scores:
                scores[k].append(round(report["categories"][k]["score"] * 100))
        return {k: (round(statistics.median(v)), min(v), max(v)) for k, v in scores.items()}
    finally:
        server.kill()


def slow_phone_rows(env, quick):
    bare = precompressed_bare()
    try:
        cmd = ["node", str(ROOT / "bench" / "web" / "slow_phone.js"), str(WEB / "site"), str(bare), "3" if quick else "7"]
        out = json.loads(subprocess.run(cmd, env=env, check=True, capture_output=True, text=True).stdout)
    finally:
        shutil.rmtree(bare, ignore_errors=True)
    med = {k: statistics.median(out[k]) for k in ("bare", "paint", "largest", "tappable", "bytesPaint", "bytesTappable", "bareBytes")}
    n = len(out["bare"])
    bare_ms = med["bare"]
    what = max(set(out["largestWhat"]), key=out["largestWhat"].count)
    shared_with, shared_without = statistics.median(out["shared"]["with"]), statistics.median(out["shared"]["without"])
    runs = 3 if quick else 7
    scores = lighthouse(env, runs)
    said = {k: f"{m} (median of {runs}; {lo} to {hi})" for k, (m, lo, hi) in scores.items()}
    return [
        (f"web, slow phone, first visit: first paint, the HTML splash (median of {n})", f"{med['paint']:.0f} ms (largest paint {med['largest']:.0f} ms, {what})",
         f"{bare_ms:.0f} ms (bare page's first frame)", f"{med['paint'] / bare_ms:.2f}", "at most 1.5", med["paint"] / bare_ms <= 1.5),
        (f"web, slow phone, first visit: Start tappable (median of {n})", f"{med['tappable']:.0f} ms",
         f"{bare_ms:.0f} ms (the same bare page)", f"{med['tappable'] / bare_ms:.2f}", "at most 3", med["tappable"] / bare_ms <= 3),
        ("web, slow phone, first visit: bytes before the first paint", kb(med["bytesPaint"]), f"{kb(med['bareBytes'])} (bare page, all of it)",
         "—", "at most 60 KB", med["bytesPaint"] <= 60 * 1024),
        ("web, slow phone, first visit: bytes before Start is tappable", kb(med["bytesTappable"]), "—", "—", "at most 450 KB",
         med["bytesTappable"] <= 450 * 1024),
        (f"web, slow phone, link shaped in the server: Start tappable with the offline worker (median of {n})", f"{shared_with:.0f} ms",
         f"{shared_without:.0f} ms (no worker)", f"{shared_with / shared_without:.2f}", "at most 1.2", shared_with / shared_without <= 1.2),
        ("web: Lighthouse 12, mobile: Performance", said["performance"], "—", "—", "at least 90", scores["performance"][0] >= 90),
        ("web: Lighthouse 12, mobile: Accessibility", said["accessibility"], "—", "—", "at least 95", scores["accessibility"][0] >= 95),
    ]


def rows(quick, with_build=True):
    """(figure, measured, reference, ratio, target, ok) tuples."""
    if with_build:
        build()
    node_modules()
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
    return result + slow_phone_rows(env, quick)
