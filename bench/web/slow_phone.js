// The first visit of a slow phone, measured in Debian's headless Chromium (puppeteer-core): the
// site and a bare emscripten page that only clears its canvas, both served by tools/web's own
// server (tools/web_server.py, precompressed copies and cache headers), on a 390x844 screen at
// pixel ratio 3, the CPU slowed 4x, 1.6 Mbit/s down and 150 ms round trips, each visit in an
// empty profile; the two pages interleaved, medians taken by bench/web/web_figures.py.
//
//   node slow_phone.js SITE_DIR BARE_DIR RUNS   (puppeteer-core on NODE_PATH; BARE_DIR precompressed)
//
// Prints one JSON object:
//   bare: [ms...]            the bare page's first drawn frame
//   paint: [ms...]           the site's first contentful paint (its HTML splash)
//   largest: [ms...]         its largest contentful paint, and what it was
//   tappable: [ms...]        the start screen up, its Start button taking taps
//   bytesPaint, bytesTappable: [bytes...]   bytes on the wire before each
//   shared: {with: [ms...], without: [ms...]}  Start tappable with the link shaped in a proxy
//     (the browser's throttling leaves a service worker's downloads out), with the offline
//     worker and with none
'use strict';
const http = require('http');
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

const [site, bare, runsArg] = process.argv.slice(2).map((p, i) => (i < 2 ? path.resolve(p) : p));
const RUNS = Number(runsArg || 7);
const root = path.resolve(__dirname, '../..');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DOWN = 1.6e6 / 8, UP = 0.75e6 / 8, RTT = 150;  // bytes a second, ms

function siteServer(dir) {
  const p = spawn('python3', [path.join(root, 'tools/web_server.py'), dir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => p.stdout.once('data', (d) => resolve({ port: Number(/:(\d+)\//.exec(d.toString())[1]), stop: () => p.kill() })));
}

// The phone's link in front of the server: every response waits a round trip, then all of them
// share one 1.6 Mbit/s pipe, sent in order of arrival in 4 KB slices.
function shapedLink(upstream) {
  let free = 0;  // when the pipe is next free, ms
  const send = (res, chunk) => new Promise((done) => {
    const now = Date.now(), start = Math.max(now, free);
    free = start + (chunk.length / DOWN) * 1000;
    setTimeout(() => { res.write(chunk); done(); }, free - now);
  });
  const s = http.createServer((req, res) => {
    setTimeout(() => {
      const up = http.request({ host: '127.0.0.1', port: upstream, path: req.url, method: req.method, headers: req.headers }, async (r) => {
        res.writeHead(r.statusCode, r.headers);
        const chunks = [];
        for await (const c of r) chunks.push(c);
        const body = Buffer.concat(chunks);
        for (let i = 0; i < body.length; i += 4096) await send(res, body.subarray(i, i + 4096));
        res.end();
      });
      up.on('error', () => { res.writeHead(502); res.end(); });
      up.end();
    }, RTT);
  });
  return new Promise((r) => s.listen(0, '127.0.0.1', () => r(s)));
}

async function phone(browser, { throttle = true, noWorker = false } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  if (throttle) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: RTT, downloadThroughput: DOWN, uploadThroughput: UP });
  }
  if (noWorker) await page.evaluateOnNewDocument(() => { Object.defineProperty(navigator, 'serviceWorker', { get: () => undefined }); });
  await page.evaluateOnNewDocument(() => {
    window.largestPaints = [];
    new PerformanceObserver((l) => { for (const e of l.getEntries()) window.largestPaints.push([e.startTime, e.element ? e.element.tagName : '']); })
      .observe({ type: 'largest-contentful-paint', buffered: true });
  });
  return { context, page };
}

// Bytes on the wire until `t` ms after navigation: the page and what it fetched by then.
const bytesUntil = (page, t) => page.evaluate((until) => {
  const nav = performance.getEntriesByType('navigation')[0];
  return nav.transferSize + performance.getEntriesByType('resource').filter((e) => e.responseEnd <= until).reduce((n, e) => n + e.transferSize, 0);
}, t);

async function tappable(page) {
  await page.waitForFunction(() => window.pinpoint && window.pinpoint.startTappableAt > 0, { timeout: 120000, polling: 50 });
  return page.evaluate(() => window.pinpoint.startTappableAt);
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const game = await siteServer(site), plain = await siteServer(bare);
  const link = await shapedLink(game.port);
  const out = { bare: [], paint: [], largest: [], largestWhat: [], tappable: [], bytesPaint: [], bytesTappable: [], bareBytes: [], shared: { with: [], without: [] } };
  try {
    for (let i = 0; i < RUNS; ++i) {
      {
        const { context, page } = await phone(browser);
        await page.goto(`http://127.0.0.1:${plain.port}/`, { waitUntil: 'load' });
        await page.waitForFunction(() => window.firstFrameAt > 0, { polling: 20 });
        const t = await page.evaluate(() => window.firstFrameAt);
        out.bare.push(t);
        out.bareBytes.push(await bytesUntil(page, t));
        await context.close();
      }
      {
        const { context, page } = await phone(browser);
        await page.goto(`http://127.0.0.1:${game.port}/`, { waitUntil: 'load', timeout: 120000 });
        const t = await tappable(page);
        const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
        const largest = await page.evaluate(() => window.largestPaints[window.largestPaints.length - 1]);
        out.paint.push(paint);
        out.largest.push(largest[0]);
        out.largestWhat.push(largest[1]);
        out.tappable.push(t);
        out.bytesPaint.push(await bytesUntil(page, paint));
        out.bytesTappable.push(await bytesUntil(page, t));
        await context.close();
      }
      for (const noWorker of [false, true]) {
        const { context, page } = await phone(browser, { throttle: false, noWorker });
        await page.goto(`http://127.0.0.1:${link.address().port}/`, { waitUntil: 'load', timeout: 120000 });
        out.shared[noWorker ? 'without' : 'with'].push(await tappable(page));
        // The worker's keeping goes on after Start is up: it must be done before the next visit's link is shared.
        if (!noWorker) await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
        await context.close();
      }
    }
    process.stdout.write(JSON.stringify(out) + '\n');
  } finally {
    await browser.close();
    game.stop();
    plain.stop();
    link.close();
  }
})().catch((e) => { console.error(e.stack || e); process.exit(1); });
