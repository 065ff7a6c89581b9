// The page's save where a player's browser misbehaves, in Debian's headless Chromium with real
// touches (puppeteer-core): two tabs of one profile playing in turn, a saved snapshot that cannot
// be read, and storage that is full and then freed. Each check ends by comparing what the storage
// holds with what it held before: never lower, never lost.
//
// node save_test.js SITE_DIR   (puppeteer-core on NODE_PATH)
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [site] = process.argv.slice(2);
const root = path.resolve(__dirname, '../..');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const KEY = 'pinpoint.settings';
// The answers of case 1, stage 1 (tests/e2e/demo_part1.txt), by section.
const ANSWERS = { 1: [-150, 75], 2: [-185, -300], 3: [232, -365], 4: [90, -281] };
const english = fs.readFileSync(path.join(root, 'data/Resources/English.txt'), 'utf8').split('\n');
const label = (key) => english.find((l) => l.startsWith(key + '=')).slice(key.length + 1).trim();

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.ogg': 'audio/ogg', '.mp3': 'audio/mpeg', '.data': 'application/octet-stream' };
function serve() {
  const s = http.createServer((req, res) => {
    let file = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (file === '/blank') { res.writeHead(200, { 'Content-Type': 'text/html' }); res.end('<!doctype html>'); return; }
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(site, path.normalize(file));
    if (!full.startsWith(site) || !fs.existsSync(full)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream', 'Cache-Control': 'no-cache' });
    fs.createReadStream(full).pipe(res);
  });
  return new Promise((r) => s.listen(0, '127.0.0.1', () => r(s)));
}

// One tab of the game, played with real touches.
class Tab {
  constructor(page) {
    this.page = page;
    this.toasts = [];
    this.errors = [];
  }
  static async open(context, url) {
    const page = await context.newPage();
    await page.setViewport({ width: 360, height: 780, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const tab = new Tab(page);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 30000 });
    tab.cdp = await page.createCDPSession();
    await page.waitForFunction(() => performance.now() - window.pinpoint.readyAt > 2000, { timeout: 30000 });
    await tab.until('the start screen', (s) => s.panels.StartGamePanel);
    return tab;
  }
  // The state, with the toasts and errors since the last one gathered.
  async state() {
    const s = await this.page.evaluate(() => window.pinpoint.state());
    this.toasts.push(...s.toasts);
    this.errors.push(...s.errors);
    return s;
  }
  async until(what, test, seconds = 10) {
    for (let t = 0; t < seconds * 10; ++t) {
      const s = await this.state();
      if (test(s)) return s;
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${what}: ${JSON.stringify(await this.state())}`);
  }
  async tapAt([x, y]) {
    const box = await this.page.evaluate(() => { const c = document.getElementById('game'), r = c.getBoundingClientRect(); return [r.left, r.top, r.width / c.width]; });
    const at = { x: box[0] + x * box[2], y: box[1] + y * box[2], id: 1, radiusX: 4, radiusY: 4, force: 1 };
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at] });
    await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(150);
  }
  async tapObject(target) {
    const d = await this.page.evaluate((t) => window.pinpoint.dump(t), target);
    assert(d, `no object ${target}`);
    await this.tapAt([d.rect[0] + d.rect[2] / 2, d.rect[1] + d.rect[3] / 2]);
  }
  // From the start screen to the question in front of the player, its panel open.
  async startPlaying() {
    await this.page.bringToFront();  // a tab in the background draws no frames
    await this.tapObject('StartGamePanel:bg/StartBtn');
    const s = await this.until('the game screen', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
    if (s.panels.StageStrart) {
      await this.tapObject('StageStrart');
      await this.until('the question', (s) => !s.panels.StageStrart);
    }
  }
  // Answers the question in front of the player (its panel open) and moves on: the game saves.
  async solve() {
    const before = await this.state();
    const section = before.cursor.section;
    await this.tapObject('QuestionPanel:bg/ShowTextBG/CloseBtn');
    await sleep(400);
    const tutorial = await this.page.evaluate(() => window.pinpoint.dump('GamePanel:Tutorial'));
    if (tutorial && tutorial.active) {  // the first time the game screen is shown
      await this.tapObject('GamePanel:Tutorial');
      await sleep(400);
    }
    const at = await this.page.evaluate((x, y) => window.pinpoint.picturePoint(x, y), ...ANSWERS[section]);
    assert(at, 'no clue picture');
    await this.tapAt(at);
    await this.tapObject('GamePanel:UI/GameImageMask/GameImage/AnswerBtn');
    await this.until('the right verdict', (s) => s.panels.RigthtPanel);
    await this.tapObject('RigthtPanel:CloseBtn');
    await this.until('the answer', (s) => s.panels.SolvePanel);
    await this.tapObject('SolvePanel:NextBtn');
    return this.until('the next question', (s) => s.cursor.section === section + 1 && s.panels.QuestionPanel);
  }
  stored() { return this.page.evaluate((k) => window.localStorage.getItem(k), KEY); }
}

const PROGRESS = ['JsonId', 'StageId', 'SectionId', 'maxJsonId', 'maxStageId', 'maxSectionId'].map((k) => 'MIRTEK04' + k);
// The six progress keys of a stored snapshot (absent ones as the game reads them: 0, maxima 1).
function progressOf(text) {
  const values = text ? JSON.parse(text).values : {};
  return PROGRESS.map((k, i) => (typeof values[k] === 'number' ? values[k] : i < 3 ? 0 : 1));
}
const furthest = (p) => p.slice(3);
const cursor = (p) => p.slice(0, 3);
const order = (a, b) => (a[0] - b[0]) || (a[1] - b[1]) || (a[2] - b[2]);
function notLower(now, before, what) {
  assert(order(furthest(now), furthest(before)) >= 0, `${what}: the furthest position ${furthest(now)} fell below ${furthest(before)}`);
  assert(order(cursor(now), cursor(before)) >= 0, `${what}: the cursor ${cursor(now)} was set back from ${cursor(before)}`);
}
const snapshot = (values) => JSON.stringify({ values });
const at = (j, s, q) => ({ MIRTEK04JsonId: j, MIRTEK04StageId: s, MIRTEK04SectionId: q, MIRTEK04maxJsonId: j, MIRTEK04maxStageId: s, MIRTEK04maxSectionId: q });

// A profile whose storage holds `text` before the game first loads there.
async function profileWith(browser, url, text) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url + 'blank', { waitUntil: 'load' });  // the site's origin, without the game
  await page.evaluate((k, t) => { window.localStorage.clear(); if (t !== null) window.localStorage.setItem(k, t); }, KEY, text);
  await page.close();
  return context;
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  let passed = 0;
  const step = async (name, body) => {
    const t0 = Date.now();
    await body();
    ++passed;
    console.log(`ok: ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  };
  try {
    await step('two tabs: the one opened earlier neither lowers the other\'s progress nor sets back its cursor', async () => {
      const context = await profileWith(browser, url, snapshot({ First: 1, ...at(1, 1, 1) }));
      const a = await Tab.open(context, url), b = await Tab.open(context, url);
      await b.startPlaying();
      await b.solve();
      await b.solve();
      const before = progressOf(await b.stored());
      assert.deepStrictEqual(before, [1, 1, 3, 1, 1, 3], 'the second tab saved its progress');
      await a.page.bringToFront();  // the player goes back to the first tab
      const seen = await a.until('the other tab\'s progress taken in', (s) => s.max.section === 3, 5);
      assert.deepStrictEqual([seen.max.json, seen.max.stage, seen.max.section], [1, 1, 3]);
      await a.startPlaying();
      await a.solve();  // the earlier tab answers its question 1/1/1
      const after = progressOf(await a.stored());
      notLower(after, before, 'after the earlier tab saved');
      assert.deepStrictEqual(after, [1, 1, 3, 1, 1, 3], 'the further cursor and maxima stay');
      const c = await Tab.open(context, url);
      await c.page.bringToFront();
      const s = await c.state();
      assert.deepStrictEqual([s.cursor.json, s.cursor.stage, s.cursor.section], [1, 1, 3], 'a third tab opens at the further question');
      for (const tab of [a, b, c]) assert.deepStrictEqual(tab.errors, [], 'no errors');
      await context.close();
    });

    await step('a snapshot that cannot be read is kept aside, the player told once, and never written over', async () => {
      // A lone surrogate, as another program may leave in a value.
      const damaged = '{"values": {"MIRTEK04maxJsonId": 1, "MIRTEK04maxStageId": 1, "MIRTEK04maxSectionId": 3, "note": "\ud800"}}';
      const context = await profileWith(browser, url, damaged);
      const tab = await Tab.open(context, url);
      await tab.startPlaying();
      await tab.solve();
      await sleep(300);
      await tab.state();
      const aside = await tab.page.evaluate((k) => [window.localStorage.getItem(k + '.damaged-1'), window.localStorage.getItem(k + '.damaged-2')], KEY);
      assert.strictEqual(aside[0], damaged, 'kept aside exactly as it was');
      assert.strictEqual(aside[1], null, 'kept aside once');
      assert(tab.errors.some((e) => e.includes(`it is kept as "${KEY}.damaged-1"`)), tab.errors.join('\n'));
      assert.deepStrictEqual(tab.toasts.filter((t) => t === label('save_set_aside')).length, 1, `told once: ${tab.toasts}`);
      assert.deepStrictEqual(progressOf(await tab.stored()), [1, 1, 2, 1, 1, 2], 'the game saves anew beside it');
      await tab.page.reload({ waitUntil: 'load' });
      await tab.page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 30000 });
      assert.strictEqual(await tab.page.evaluate((k) => window.localStorage.getItem(k + '.damaged-1'), KEY), damaged, 'still there after a reload');
      await context.close();
    });

    await step('storage full, then freed: the next question is saved with everything played meanwhile', async () => {
      const context = await profileWith(browser, url, snapshot({ First: 1 }));
      const tab = await Tab.open(context, url);
      const before = progressOf(await tab.stored());
      // Fill the origin's storage to the last few bytes.
      const fillers = await tab.page.evaluate(() => {
        let n = 0;
        for (let size = 1 << 20; size >= 1; size >>= 1) {
          for (;;) {
            try { window.localStorage.setItem('filler-' + n, 'x'.repeat(size)); ++n; } catch (e) { break; }
          }
        }
        return n;
      });
      await tab.startPlaying();
      await tab.solve();
      await sleep(300);
      await tab.state();
      assert(tab.errors.some((e) => e.includes('it cannot be saved (QuotaExceededError')), tab.errors.join('\n'));
      assert(tab.toasts.includes(label('save_not_kept')), `the player is told: ${tab.toasts}`);
      notLower(progressOf(await tab.stored()), before, 'while the storage was full');
      await tab.page.evaluate((n) => { for (let i = 0; i < n; ++i) window.localStorage.removeItem('filler-' + i); }, fillers);
      await tab.solve();
      const saved = progressOf(await tab.stored());
      assert.deepStrictEqual(saved, [1, 1, 3, 1, 1, 3], 'the save after room was made holds the progress');
      notLower(saved, before, 'after room was made');
      await context.close();
    });
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${passed} save checks passed`);
}

main().catch((e) => { console.error('FAILED: ' + (e.stack || e)); process.exit(1); });
