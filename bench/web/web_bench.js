// The web build's performance figures, measured in Debian's headless Chromium (puppeteer-core)
// against the site served from a loopback server; bench/run prints them beside the others (bench/web/web_figures.py).
//
//   node web_bench.js SITE_DIR BARE_DIR [--quick]   (puppeteer-core on NODE_PATH)
//
// Prints one JSON object:
//   sizes: {firstFrame: {files: {name: [raw, brotli]}, brotli}, code: {brotli, raw}, site: {raw, brotli, files}}
//     bytes before the first whole frame (the splash drawn) on a 1080x1920 screen, fresh profile;
//   startup: {game: [ms...], gameWhole: [ms...], bare: [ms...]}  navigation to the first drawn
//     frame, warm cache, interleaved with a bare emscripten page drawing one canvas frame;
//   gestures: {steps: [ms...]}  main-thread time of each frame step during pinches and drags at 1080x1920;
//   idle: {idleCpu, forcedCpu, seconds}  renderer CPU seconds on the start screen, and forced to draw every frame.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [site, bare] = process.argv.slice(2).map((p) => path.resolve(p));
const quick = process.argv.includes('--quick');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const SCREEN = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };  // 1080x1920

const brotli = (file) => zlib.brotliCompressSync(fs.readFileSync(file), { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml' };

function serve() {
  const s = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    let dir = site;
    if (file.startsWith('/bare/')) { dir = bare; file = file.slice(5); }
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(dir, path.normalize(file));
    if (!full.startsWith(dir) || !fs.existsSync(full)) { res.writeHead(404); res.end(); return; }
    // A warm cache, as a returning player's: kept for an hour.
    res.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream', 'Cache-Control': 'max-age=3600' });
    fs.createReadStream(full).pipe(res);
  });
  return new Promise((r) => s.listen(0, '127.0.0.1', () => r(s)));
}

function siteFiles(dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...siteFiles(p)); else out.push(p);
  }
  return out;
}

async function ready(page) {
  await page.waitForFunction(() => window.pinpoint && window.pinpoint.ready && window.pinpoint.firstWholeFrameAt > 0, { timeout: 30000, polling: 20 });
}

async function sizes(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(SCREEN);
  await page.goto(url, { waitUntil: 'load' });
  await ready(page);
  const fetched = await page.evaluate(() => {
    const until = window.pinpoint.firstWholeFrameAt;
    return [location.pathname.replace(/\/$/, '/index.html')].concat(performance.getEntriesByType('resource')
      .filter((e) => e.responseEnd <= until).map((e) => new URL(e.name).pathname));
  });
  await context.close();
  const files = {};
  let total = 0;
  for (const name of fetched) {
    const full = path.join(site, decodeURIComponent(name));
    if (!fs.existsSync(full) || files[name]) continue;
    files[name] = [fs.statSync(full).size, brotli(full)];
    total += files[name][1];
  }
  // The code under its content-hashed names (pinpoint_web.HASH.wasm, ...).
  const code = fs.readdirSync(site).filter((f) => /^pinpoint(_web)?\.[0-9a-f]{12}\.(js|wasm)$/.test(f)).map((f) => path.join(site, f));
  const all = siteFiles(site).filter((f) => !/\.(br|gz)$/.test(f));  // the precompressed copies are the same files
  return {
    firstFrame: { files, brotli: total },
    code: { brotli: code.reduce((n, f) => n + brotli(f), 0), raw: code.reduce((n, f) => n + fs.statSync(f).size, 0) },
    site: { files: all.length, raw: all.reduce((n, f) => n + fs.statSync(f).size, 0), brotli: all.reduce((n, f) => n + brotli(f), 0) },
  };
}

async function startup(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(SCREEN);
  const runs = { game: [], gameWhole: [], bare: [] };
  const n = quick ? 3 : 9;
  for (let i = 0; i <= n; ++i) {  // the first of each warms the cache
    await page.goto(url + 'bare/', { waitUntil: 'load' });
    await page.waitForFunction(() => window.firstFrameAt > 0, { polling: 10 });
    const b = await page.evaluate(() => window.firstFrameAt);
    await page.goto(url, { waitUntil: 'load' });
    await ready(page);
    const [g, w] = await page.evaluate(() => [window.pinpoint.firstFrameAt, window.pinpoint.firstWholeFrameAt]);
    if (i > 0) { runs.bare.push(b); runs.game.push(g); runs.gameWhole.push(w); }
    // Warm means the offline copy is whole too: the first visit's worker has kept every file
    // before anything is timed (its keeping would otherwise run beside the next loads).
    else await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  }
  await context.close();
  return runs;
}

async function gestures(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(SCREEN);
  await page.goto(url, { waitUntil: 'load' });
  await ready(page);
  const cdp = await page.createCDPSession();
  const tap = async (target) => {
    const d = await page.evaluate((t) => window.pinpoint.dump(t), target);
    const p = { x: (d.rect[0] + d.rect[2] / 2) / 3, y: (d.rect[1] + d.rect[3] / 2) / 3, id: 1 };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [p] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(700);
  };
  await sleep(2000);  // the splash hands over to the start screen
  for (const t of ['StartGamePanel:bg/StartBtn', 'StageStrart', 'QuestionPanel:bg/ShowTextBG/CloseBtn', 'GamePanel:Tutorial']) await tap(t);
  await sleep(500);
  await page.evaluate(() => window.pinpoint.recordSteps());
  const move = async (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p[0], y: p[1], id: i + 1 })) });
  const cx = 180, cy = 300;
  for (let round = 0; round < (quick ? 2 : 4); ++round) {
    await move('touchStart', [[cx - 40, cy], [cx + 40, cy]]);
    for (let i = 1; i <= 30; ++i) { await sleep(16); await move('touchMove', [[cx - 40 - 2 * i, cy], [cx + 40 + 2 * i, cy]]); }
    await move('touchEnd', []);
    await sleep(100);
    await move('touchStart', [[cx, cy]]);
    for (let i = 1; i <= 30; ++i) { await sleep(16); await move('touchMove', [[cx + 2 * i * (round % 2 ? -1 : 1), cy - i]]); }
    await move('touchEnd', []);
    await sleep(100);
    await move('touchStart', [[cx - 100, cy], [cx + 100, cy]]);
    for (let i = 1; i <= 30; ++i) { await sleep(16); await move('touchMove', [[cx - 100 + 2 * i, cy], [cx + 100 - 2 * i, cy]]); }
    await move('touchEnd', []);
    await sleep(100);
  }
  const steps = await page.evaluate(() => window.pinpoint.stepTimes);
  const picture = await page.evaluate(() => window.pinpoint.state().picture);
  await context.close();
  return { steps, picture };
}

async function rendererCpu(browser) {
  const s = await browser.target().createCDPSession();
  const info = await s.send('SystemInfo.getProcessInfo');
  await s.detach();
  return info.processInfo.filter((p) => p.type === 'renderer').reduce((n, p) => n + p.cpuTime, 0);
}

async function idle(browser, url, seconds) {
  const measure = async (address) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(SCREEN);
    await page.goto(address, { waitUntil: 'load' });
    await ready(page);
    await sleep(4000);  // the splash's second, its fade and a margin
    const before = await rendererCpu(browser);
    await sleep(seconds * 1000);
    const cpu = (await rendererCpu(browser)) - before;
    await context.close();
    return cpu;
  };
  return { seconds, idleCpu: await measure(url), forcedCpu: await measure(url + '?forceRedraw') };
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const out = {
      sizes: await sizes(browser, url),
      startup: await startup(browser, url),
      gestures: await gestures(browser, url),
      idle: await idle(browser, url, 10),
    };
    process.stdout.write(JSON.stringify(out) + '\n');
  } finally {
    await browser.close();
    server.close();
  }
})().catch((e) => { console.error(e.stack || e); process.exit(1); });
