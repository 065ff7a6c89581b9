// The web site played in Debian's headless Chromium with real touch events, over the DevTools
// protocol (puppeteer-core): the first stage of the demo from its driver script (taps on the
// objects' and the picture's screen points, a right answer, a wrong one, the stand-in video
// watched to its reward), a two-finger pinch and a drag against the native driver's zoom and
// offset, progress found after a reload, an offline reload played on, back twice on the start
// screen, the settings panel's share, Russian labels that shrink to fit, the music from its MP3 where
// Ogg is not decoded. Then the bad cases: a missing picture, storage that cannot be opened, slow pictures.
//
// node browser_test.js SITE_DIR NATIVE_PINPOINT SHOTS_DIR NEXT_SITE_DIR   (puppeteer-core on NODE_PATH;
// NEXT_SITE_DIR: the same site built as a later deploy)
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [site, nativeDriver, shots, nextSite] = process.argv.slice(2);
const root = path.resolve(__dirname, '../..');
const { script, play, sleep } = require('./demo_play');
fs.mkdirSync(shots, { recursive: true });

// ---- The site served by tools/web's own server (precompressed copies, cache headers), behind a
// loopback proxy of the test's that can lose a file, hold some back, switch to another deploy,
// or go away. Files are named by plain path here; the site's hashed names are matched without
// their hash.
const server = { missing: null, pictureDelay: 0, hold: null, released: null, upstream: 0 };
const plain = (file) => file.replace(/\.[0-9a-f]{12}(\.[A-Za-z0-9]+)$/, '$1');
function siteServer(dir) {
  const { spawn } = require('child_process');
  const p = spawn('python3', [path.join(root, 'tools/web_server.py'), dir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => p.stdout.once('data', (d) => resolve({ port: Number(/:(\d+)\//.exec(d.toString())[1]), stop: () => p.kill() })));
}
function serve() {
  const s = http.createServer((req, res) => {
    const file = plain(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const send = () => {
      if (file === server.missing) { res.writeHead(404); res.end(); return; }
      const up = http.request({ host: '127.0.0.1', port: server.upstream, path: req.url, method: req.method, headers: req.headers }, (r) => {
        res.writeHead(r.statusCode, r.headers);
        r.pipe(res);
      });
      up.on('error', () => { res.writeHead(502); res.end(); });
      up.end();
    };
    if (server.hold && server.hold.test(file)) server.released.then(send);
    else if (file.endsWith('.png') && server.pictureDelay) setTimeout(send, server.pictureDelay); else send();
  });
  const sockets = new Set();
  s.on('connection', (c) => { sockets.add(c); c.on('close', () => sockets.delete(c)); });
  s.stop = () => new Promise((r) => { s.close(r); for (const c of sockets) c.destroy(); });
  return new Promise((r) => s.listen(0, '127.0.0.1', () => r(s)));
}

// ---- The page, its test hook, and real touches on its canvas.
const PHONE = { width: 360, height: 780, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
class Game {
  constructor(page) {
    this.page = page;
    this.lines = [];
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.lines.push('page error: ' + e.message));
  }
  async open(url) {
    await this.page.goto(url, { waitUntil: 'load' });
    await this.page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 30000 });
    this.cdp = await this.page.createCDPSession();
    this.dpr = await this.page.evaluate(() => window.devicePixelRatio);
  }
  state() { return this.page.evaluate(() => window.pinpoint.state()); }
  // The start screen once the splash has handed over to it (a second, then its fade): taps on it
  // during the fade are the game's own business, and the demo script waits as long.
  async startScreen() {
    await this.page.waitForFunction(() => window.pinpoint.ready && performance.now() - window.pinpoint.readyAt > 2000, { timeout: 30000 });
    return this.until('the start screen', (s) => s.panels.StartGamePanel);
  }
  hook(name, ...args) { return this.page.evaluate((n, a) => window.pinpoint[n](...a), name, args); }
  async until(what, test, seconds = 10) {
    for (let t = 0; t < seconds * 10; ++t) {
      const s = await this.state();
      if (test(s)) return s;
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${what}`);
  }
  // Screen pixels of the game (top-left origin) to the page's CSS pixels.
  async css([x, y]) {
    const box = await this.page.evaluate(() => { const r = document.getElementById('game').getBoundingClientRect(); return [r.left, r.top, r.width / document.getElementById('game').width]; });
    return { x: box[0] + x * box[2], y: box[1] + y * box[2] };
  }
  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: i + 1, radiusX: 4, radiusY: 4, force: 1 })) });
  }
  // Press and release together, as a quick finger does: they may land in one animation frame.
  async tap(screen) {
    const at = await this.css(screen);
    await this.touch('touchStart', [at]);
    await this.touch('touchEnd', []);
    await sleep(120);
  }
  async tapObject(target) {
    const d = await this.hook('dump', target);
    assert(d, `no object ${target} on the page`);
    await this.tap([d.rect[0] + d.rect[2] / 2, d.rect[1] + d.rect[3] / 2]);
  }
  async tapPicture(x, y) {
    const at = await this.hook('picturePoint', x, y);
    assert(at, 'no clue picture');
    await this.tap(at);
  }
  // Fingers through `frames` (each a list of screen points): they land on the first, move through
  // the rest, and lift. The landing and the first small move get an animation frame each, as the
  // game only notes where fingers are in the first frame they move; later moves may share frames.
  async gesture(frames) {
    for (let i = 0; i < frames.length; ++i) {
      const at = [];
      for (const p of frames[i]) at.push(await this.css(p));
      await this.touch(i === 0 ? 'touchStart' : 'touchMove', at);
      await sleep(i < 2 ? 100 : 17);
    }
    await sleep(100);
    await this.touch('touchEnd', []);
    await sleep(100);
  }
  async shot(name) {
    const file = path.join(shots, name + '.png');
    await this.page.screenshot({ path: file });
    return file;
  }
}

// Two fingers on a horizontal line centred at (cx, cy) from distance d0 to d1; one finger from
// (x1, y1) to (x2, y2). Each first moves a little, then goes the rest of the way in `steps`.
function pinchFrames(cx, cy, d0, d1, steps) {
  const pair = (d) => [[cx - d / 2, cy], [cx + d / 2, cy]];
  return [pair(d0), pair(d0 + 2)].concat(Array.from({ length: steps }, (_, i) => pair(d0 + 2 + (d1 - d0 - 2) * (i + 1) / steps)));
}
function dragFrames(x1, y1, x2, y2, steps) {
  return [[[x1, y1]], [[x1, y1 + 2]]].concat(Array.from({ length: steps }, (_, i) => [[x1 + (x2 - x1) * (i + 1) / steps, y1 + 2 + (y2 - y1 - 2) * (i + 1) / steps]]));
}

// The same gestures as the driver's raw touches, a frame each.
function driverLines(frames) {
  const lines = [];
  frames.forEach((points, i) => {
    points.forEach(([x, y], id) => lines.push(`${i === 0 ? 'down' : 'move'} ${id} ${x} ${y}`));
    lines.push('frames 1');
  });
  frames[frames.length - 1].forEach(([x, y], id) => lines.push(`up ${id} ${x} ${y}`));
  lines.push('frames 1');
  return lines;
}

// The native driver's zoom and offset after the same gestures on a fresh first question.
function nativePicture(size, gestures) {
  const lines = script.slice(0, script.findIndex((l) => l.startsWith('# case 1, stage 1, section 1')))
    .concat(...gestures.map(driverLines), ['state']);
  const file = path.join(shots, 'gestures.txt');
  fs.writeFileSync(file, lines.join('\n') + '\n');
  const save = fs.mkdtempSync('/tmp/pinpoint-web-test-');
  const out = execFileSync(nativeDriver, ['--headless', '--system-language', 'English', '--size', size, '--script', file, '--save', save], { stdio: ['ignore', 'pipe', 'ignore'] }).toString().trim().split('\n');
  fs.rmSync(save, { recursive: true, force: true });
  return JSON.parse(out[out.length - 1]).picture;
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  const deployed = await siteServer(site);
  server.upstream = deployed.port;
  const http1 = await serve();
  // The demo script watches the stand-in's rewarded video: the page's switch for the stand-in.
  const url = `http://127.0.0.1:${http1.address().port}/?standin`;
  const results = [];
  const step = async (name, body) => {
    const t0 = Date.now();
    await body();
    results.push(name);
    console.log(`ok: ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  };
  try {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(PHONE);
    await page.goto('about:blank');
    const game = new Game(page);

    await step('the start screen at 1080x2340', async () => {
      await game.open(url);
      const s = await game.startScreen();
      assert.strictEqual(await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height].join('x')), '1080x2340');
      await game.shot('start-1080x2340');
      assert.deepStrictEqual(s.errors, []);
    });

    const stageOne = script.findIndex((l) => l.startsWith('# the stage select'));
    const firstQuestion = script.findIndex((l) => l.startsWith('# case 1, stage 1, section 1'));
    let at = 0;
    await step('the first stage played with taps: right, wrong, retried, the video to its reward', async () => {
      assert.strictEqual((await game.hook('audio')).state, 'none', 'no sound before the first touch');
      at = await play(game, 0, firstQuestion, at);
      const audio = await game.hook('audio');
      assert.strictEqual(audio.state, 'running', 'sound started at the first touch');
      assert(audio.playing >= 1, 'the music plays');
      assert(audio.files.some((f) => f.endsWith('/music.ogg')), `the music from its Ogg: ${audio.files}`);
      await game.shot('question-1080x2340');
      await step('a two-finger pinch and a drag zoom and move the picture as the native driver does', async () => {
        const pinch = pinchFrames(540, 1300, 200, 500, 20), drag = dragFrames(540, 1300, 400, 1200, 20);
        const expected = nativePicture('1080x2340', [pinch, drag]);
        await game.gesture(pinch);
        const zoomed = (await game.state()).picture;
        assert(zoomed.zoom > 1.2, `the pinch zoomed in: ${JSON.stringify(zoomed)}`);
        await game.gesture(drag);
        const moved = (await game.state()).picture;
        await game.shot('zoomed-1080x2340');
        console.log(`   picture ${JSON.stringify(moved)}, native ${JSON.stringify(expected)}`);
        assert(Math.abs(moved.zoom - expected.zoom) < 0.02 * expected.zoom, `zoom ${moved.zoom} as the native ${expected.zoom}`);
        for (const k of [0, 1]) assert(Math.abs(moved.offset[k] - expected.offset[k]) < 4, `offset ${moved.offset} as the native ${expected.offset}`);
        assert.notDeepStrictEqual(moved.offset, zoomed.offset, 'the drag moved the picture');
        await game.gesture(pinchFrames(540, 1300, 600, 100, 20));  // back to the whole picture for the answers
      });
      at = await play(game, firstQuestion, stageOne, at, async (i) => {
        if (script[i].startsWith('reward')) await game.shot('video-1080x2340');
      });
      await game.shot('stage-done-1080x2340');
    });

    let progress;
    await step('a reload finds the progress', async () => {
      progress = (await game.state()).prefs;
      assert(Object.keys(progress).length > 0);
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.pinpoint && window.pinpoint.ready);
      const s = await game.startScreen();
      assert.deepStrictEqual(s.prefs, progress);
    });

    await step('offline: the site reloads from its own copy and plays on', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 }).catch(() => page.reload({ waitUntil: 'load' }));
      await http1.stop();
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 20000 });
      await game.startScreen();
      await game.tapObject('StartGamePanel:bg/StartBtn');
      const s = await game.until('the second stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      assert.deepStrictEqual([s.cursor.json, s.cursor.stage], [1, 2], 'the next stage after the first');
      await sleep(1500);
      await game.shot('offline-stage2-1080x2340');
      assert.deepStrictEqual(await page.evaluate(() => window.pinpoint.notices), [], 'every picture came from the offline copy');
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 20000 });
    });

    await step('back twice on the start screen: a toast, then the game leaves its page', async () => {
      await game.startScreen();
      await game.state();  // what happened so far
      await page.goBack({ timeout: 3000 }).catch(() => {});
      const s = await game.until('the toast', (s) => s.toasts.length > 0, 3);
      assert(!s.quit);
      await page.goBack({ timeout: 3000 }).catch(() => {});
      for (let t = 0; t < 30 && page.url() !== 'about:blank'; ++t) await sleep(100);
      assert.strictEqual(page.url(), 'about:blank', 'the page was left');
    });
    await context.close();

    // ---- The tablet's shape, and the bad cases, each in a fresh profile.
    const http2 = await serve();
    const url2 = `http://127.0.0.1:${http2.address().port}/`;
    const fresh = async (viewport, before) => {
      const c = await browser.createBrowserContext();
      const p = await c.newPage();
      await p.setViewport(viewport);
      if (before) await p.evaluateOnNewDocument(before);
      return [c, new Game(p)];
    };
    await step('a tablet at 768x1024: the start screen, Escape, a link in a new tab, a stage, the mouse wheel', async () => {
      const [c, g] = await fresh({ width: 768, height: 1024, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
      await g.open(url2);
      await g.startScreen();
      await g.shot('start-768x1024');
      // Escape on a desktop browser is the back key: the start screen's toast.
      await g.state();
      await g.page.keyboard.press('Escape');
      const toast = await g.until('the toast', (s) => s.toasts.length > 0, 3);
      assert(!toast.quit);
      await sleep(2500);  // the toast's time passes: the next back is a first one again
      // A link: a new tab at the address the game opened, the game's page left as it was.
      const opened = new Promise((r) => browser.once('targetcreated', r));
      await g.tapObject('StartGamePanel:bg/AgreementBtn');
      const tab = await Promise.race([opened, sleep(5000).then(() => null)]);
      assert(tab && tab.type() === 'page', 'the link opened a new tab');
      const s = await g.state();
      assert.strictEqual(s.urls.length, 1);
      assert(s.urls[0].startsWith('https://'), s.urls[0]);
      for (let t = 0; t < 30 && tab.url() !== s.urls[0]; ++t) await sleep(100);
      assert.strictEqual(tab.url(), s.urls[0]);
      await (await tab.page()).close();
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      await sleep(800);
      await g.shot('stage-768x1024');
      // A desktop browser's mouse: the wheel over the picture zooms it as in the window.
      for (const t of ['StageStrart', 'QuestionPanel:bg/ShowTextBG/CloseBtn', 'GamePanel:Tutorial']) { await g.tapObject(t); await sleep(600); }
      const picture = await g.hook('dump', 'GamePanel:UI/GameImageMask');
      const centre = await g.css([picture.rect[0] + picture.rect[2] / 2, picture.rect[1] + picture.rect[3] / 2]);
      await g.page.mouse.move(centre.x, centre.y);
      for (let i = 0; i < 3; ++i) { await g.page.mouse.wheel({ deltaY: -100 }); await sleep(150); }
      await sleep(300);
      const zoomed = (await g.state()).picture;
      assert(zoomed.zoom > 1, `the wheel zoomed in: ${JSON.stringify(zoomed)}`);
      // The page's own address has no ad network: the banner asked for draws nothing, no ad frame shows.
      const banner = await g.hook('dump', '/StandinActivity/Banner');
      assert(!banner || !banner.active, `no banner drawn: ${JSON.stringify(banner)}`);
      assert.strictEqual((await g.hook('dump', 'WrongPanel:AdBG')).active, false, 'no ad frame on the page');
      await g.shot('wheel-768x1024');
      await c.close();
    });

    await step('the HTML splash paints before the game\'s code arrives, and hands over to its first frame', async () => {
      let release;
      server.released = new Promise((r) => { release = r; });
      server.hold = /\.wasm$/;
      const [c, g] = await fresh(PHONE);
      await g.page.goto(url2, { waitUntil: 'load' });
      const before = await g.page.evaluate(() => {
        const s = document.getElementById('splash'), r = s.getBoundingClientRect();
        return { shown: getComputedStyle(s).opacity === '1', covers: r.width >= innerWidth && r.height >= innerHeight, drawn: window.pinpoint.drawnFrames,
          title: s.querySelector('h1').textContent };
      });
      await g.shot('html-splash');
      assert.deepStrictEqual(before, { shown: true, covers: true, drawn: 0, title: 'PINPOINT' });
      await sleep(1200);  // the page's splash alone, longer than the game's splash second
      release();
      server.hold = null;
      await g.page.waitForFunction(() => window.pinpoint.ready, { timeout: 30000 });
      const early = await g.state();
      assert(early.panels.StartGamePanel && early.frame < 60, `the page's splash counted toward the game's second: frame ${early.frame}`);
      await g.page.waitForFunction(() => !document.getElementById('splash'), { timeout: 30000 });
      await g.shot('after-html-splash');
      assert(await g.page.evaluate(() => window.pinpoint.firstFrameAt > 0));
      await c.close();
    });

    await step('turned to landscape and back: the game fills the screen, stays on its screen and answers taps', async () => {
      const [c, g] = await fresh(PHONE);
      await g.open(url2);
      await g.startScreen();
      const size = () => g.page.evaluate(() => { const e = document.getElementById('game'); return [e.width, e.height, e.clientWidth, e.clientHeight, innerWidth, innerHeight]; });
      await g.page.setViewport({ ...PHONE, width: 780, height: 360, isLandscape: true });
      await sleep(300);
      assert.deepStrictEqual(await size(), [2340, 1080, 780, 360, 780, 360], 'the canvas covers the landscape screen');
      await g.shot('start-landscape-2340x1080');
      let s = await g.state();
      assert(s.panels.StartGamePanel, 'still on the start screen');
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (x) => x.panels.GamePanel && !x.panels.StartGamePanel);
      await sleep(800);
      await g.tapObject('StageStrart');
      await sleep(600);
      await g.shot('question-landscape-2340x1080');
      const spoken = await g.page.evaluate(() => document.getElementById('spoken').textContent);
      assert(spoken.includes('The Broken Window'), `the live region reads the question: ${spoken}`);
      // Sideways, the first question is answered right on the picture where it is drawn.
      await g.tapObject('QuestionPanel:bg/ShowTextBG/CloseBtn');
      await sleep(600);
      await g.tapObject('GamePanel:Tutorial');
      await sleep(600);
      await g.shot('game-landscape-2340x1080');
      const picture = await g.hook('dump', 'GamePanel:UI/GameImageMask');
      assert(picture.rect[3] >= 1079 && picture.rect[0] + picture.rect[2] < 1170, `the picture at full height on the left: ${picture.rect}`);
      await g.tapPicture(-150, 75);
      await g.tapObject('GamePanel:UI/GameImageMask/GameImage/AnswerBtn');
      await g.until('the right verdict', (x) => x.panels.RigthtPanel);
      await g.page.setViewport(PHONE);
      await sleep(300);
      assert.deepStrictEqual(await size(), [1080, 2340, 360, 780, 360, 780], 'back in portrait');
      await g.tapObject('RigthtPanel:CloseBtn');
      s = await g.until('the answer', (x) => x.panels.SolvePanel && !x.panels.RigthtPanel);
      await g.shot('game-portrait-after-turns');
      assert.deepStrictEqual(s.errors, []);
      await c.close();
    });

    await step('a new deploy runs after one reload, and the old offline copy is deleted', async () => {
      const next = await siteServer(nextSite);
      const [c, g] = await fresh(PHONE);
      await g.open(url2);
      await g.startScreen();
      const first = await g.page.evaluate(() => window.pinpoint.version);
      await g.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
      await g.page.waitForFunction((v) => caches.keys().then((k) => k.includes('pinpoint-' + v)), { timeout: 30000 }, first);
      const old = server.upstream;
      server.upstream = next.port;
      try {
        await g.page.reload({ waitUntil: 'load' });
        await g.page.waitForFunction(() => window.pinpoint && window.pinpoint.ready, { timeout: 30000 });
        const now = await g.page.evaluate(() => window.pinpoint.version);
        assert.notStrictEqual(now, first, 'the new deploy runs');
        await g.startScreen();
        await g.page.waitForFunction((v) => caches.keys().then((k) => k.length === 1 && k[0] === 'pinpoint-' + v), { timeout: 30000 }, now);
      } finally {
        server.upstream = old;
        next.stop();
      }
      await c.close();
    });

    await step('the settings panel shares the game: to the clipboard with the copied toast, or to a share sheet', async () => {
      const [c, g] = await fresh(PHONE);
      await c.overridePermissions(url2, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await g.open(url2);
      await g.page.bringToFront();
      await g.startScreen();
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      await sleep(800);
      for (const t of ['StageStrart', 'QuestionPanel:bg/ShowTextBG/CloseBtn', 'GamePanel:Tutorial']) { await g.tapObject(t); await sleep(600); }
      const gameText = 'Pinpoint, a detective picture puzzle\nhttps://play.google.com/store/apps/details?id=com.tolvane.pinpoint';
      const shareFromSettings = async () => {
        await g.tapObject('GamePanel:UI/ConfigBtn');
        await g.until('the settings panel', (s) => s.panels.ConfigPanel);
        await sleep(600);
        await g.state();  // what came before
        await g.tapObject('ConfigPanel:bg/IsConfigBG/ShareBtn');
        return g.until('the settings panel gone', (s) => !s.panels.ConfigPanel);
      };
      // This Chromium has no share sheet: the clipboard, and the game says so.
      assert.strictEqual(await g.page.evaluate(() => typeof navigator.share), 'undefined');
      await g.page.evaluate(() => navigator.clipboard.writeText('before'));
      let s = await shareFromSettings();
      assert.deepStrictEqual(s.toasts, ['Copied to the clipboard']);
      assert.strictEqual(await g.page.evaluate(() => navigator.clipboard.readText()), gameText);
      await g.shot('shared-to-clipboard');
      await sleep(2500);  // the toast's time passes
      // A browser with a share sheet (the page's API stubbed to record its call): the sheet gets
      // the text while the tap still counts, the clipboard is left alone, and no copied toast.
      await g.page.evaluate(() => {
        window.shared = [];
        Object.defineProperty(navigator, 'share', { configurable: true, value: (data) => { window.shared.push([data, navigator.userActivation.isActive]); return Promise.resolve(); } });
        return navigator.clipboard.writeText('before');
      });
      s = await shareFromSettings();
      assert.deepStrictEqual(s.toasts, []);
      assert.deepStrictEqual(await g.page.evaluate(() => window.shared), [[{ text: gameText }, true]]);
      assert.strictEqual(await g.page.evaluate(() => navigator.clipboard.readText()), 'before');
      assert.deepStrictEqual(s.errors, []);
      await c.close();
    });

    await step('Russian at 480x800: the long toolbar labels keep the size of the others, and every text fits', async () => {
      const [c, g] = await fresh({ width: 480, height: 800, deviceScaleFactor: 1, hasTouch: true, isMobile: true },
        () => Object.defineProperty(navigator, 'languages', { get: () => ['ru-RU'] }));
      await g.open(url2);
      await g.startScreen();
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      await sleep(800);
      for (const t of ['StageStrart', 'QuestionPanel:bg/ShowTextBG/CloseBtn', 'GamePanel:Tutorial']) { await g.tapObject(t); await sleep(600); }
      await g.tapObject('GamePanel:UI/ConfigBtn');
      await g.until('the settings panel', (s) => s.panels.ConfigPanel);
      await sleep(600);
      await g.shot('settings-ru-480x800');
      const texts = await g.hook('texts');
      const size = (t) => texts.find((x) => x.text === t).size;
      // The toolbar gives its labels room: none shrinks below what a small phone reads (22 design units).
      for (const label of ['Подсказка', 'Настройки']) {
        assert.strictEqual(size(label), size('Назад'), `"${label}" drawn as large as "Назад": ${JSON.stringify(texts)}`);
        assert(size(label) >= Math.floor(22 * Math.min(480 / 640, 800 / 1136)), `"${label}" readable: ${size(label)} px`);
      }
      for (const t of texts) assert(t.block[0] <= t.rect[0] + 0.01 && t.block[1] <= t.rect[1] + 0.01, `"${t.text}" fits its rectangle: ${JSON.stringify(t)}`);
      await c.close();
    });

    // Browsers without Vorbis: one says so, the other only fails to decode it.
    const noOgg = {
      'says it cannot play Ogg': () => {
        const can = HTMLMediaElement.prototype.canPlayType;
        HTMLMediaElement.prototype.canPlayType = function (type) { return /ogg/i.test(type) ? '' : can.call(this, type); };
      },
      'fails to decode Ogg': () => {
        const decode = BaseAudioContext.prototype.decodeAudioData;
        BaseAudioContext.prototype.decodeAudioData = function (data, ok, fail) {
          if (String.fromCharCode(...new Uint8Array(data, 0, 4)) !== 'OggS') return decode.call(this, data, ok, fail);
          const e = new DOMException('Unable to decode audio data', 'EncodingError');
          if (fail) setTimeout(() => fail(e));
          return Promise.reject(e);
        };
      },
    };
    for (const [browserWhich, stub] of Object.entries(noOgg)) {
      await step(`a browser that ${browserWhich}: the music starts at the first touch from its MP3`, async () => {
        const [c, g] = await fresh(PHONE, stub);
        await g.open(url2);
        await g.startScreen();
        assert.strictEqual((await g.hook('audio')).state, 'none', 'no sound before the first touch');
        await g.tapObject('StartGamePanel:bg/StartBtn');
        // The tap's click may start before the music: wait for the music itself.
        await g.page.waitForFunction(() => window.pinpoint.audio().files.some((f) => /\/music\.(ogg|mp3)$/.test(f)), { timeout: 5000 });
        const audio = await g.hook('audio');
        assert.strictEqual(audio.state, 'running');
        assert(audio.files.some((f) => f.endsWith('/music.mp3')), `the music from its MP3: ${audio.files}`);
        assert(!g.lines.some((l) => l.includes('cannot be played')), g.lines.join('\n'));
        await c.close();
      });
    }

    await step('a missing picture: a clear line, and the game goes on', async () => {
      server.missing = '/data/Resources/Texture/ui/logo.png';
      const [c, g] = await fresh(PHONE);
      await g.open(url2);
      await g.startScreen();
      await g.page.waitForFunction(() => window.pinpoint.notices.length > 0, { timeout: 5000 });
      const notices = await g.page.evaluate(() => window.pinpoint.notices);
      assert(notices.some((n) => n.includes('ui/logo.png') && n.includes('could not be loaded')), notices.join('\n'));
      await g.shot('missing-picture');
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      server.missing = null;
      await c.close();
    });

    await step('storage that cannot be opened: a line, the game tells the player once, and plays from memory', async () => {
      const [c, g] = await fresh(PHONE, () => {
        Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('The storage is blocked', 'SecurityError'); } });
      });
      await g.open(url2);
      const toasts = [];
      const first = await g.startScreen();
      toasts.push(...first.toasts);
      assert(first.errors.some((e) => e.startsWith('Progress will not be kept: the saved progress cannot be read (SecurityError')), first.errors.join('\n'));
      await g.tapObject('StartGamePanel:bg/StartBtn');
      const s = await g.until('the stage', (s) => { toasts.push(...s.toasts); return s.panels.GamePanel && !s.panels.StartGamePanel; });
      await g.tapObject('StageStrart');
      await sleep(300);
      toasts.push(...(await g.state()).toasts);
      const told = fs.readFileSync(path.join(root, 'data/Resources/English.txt'), 'utf8').split('\n').find((l) => l.startsWith('save_not_kept='));
      assert.deepStrictEqual(toasts, [told.slice('save_not_kept='.length).trim()], 'told once, in the game\'s words');
      assert(s.prefs.MIRTEK04JsonId !== undefined || Object.keys(s.prefs).length > 0, 'the game keeps its progress in memory');
      await c.close();
    });

    await step('slow pictures: a clear line, and the screens work before they arrive', async () => {
      server.pictureDelay = 4000;
      const [c, g] = await fresh(PHONE);
      await g.open(url2);
      await g.startScreen();
      await g.tapObject('StartGamePanel:bg/StartBtn');
      await g.until('the stage', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      await sleep(3500);
      assert(g.lines.some((l) => l.includes('is slow to arrive')), 'a line about the slow picture');
      await sleep(2500);
      await g.shot('slow-pictures-arrived');
      server.pictureDelay = 0;
      await c.close();
    });
    await http2.stop();
  } finally {
    deployed.stop();
    await browser.close();
  }
  console.log(`${results.length} browser checks passed; screenshots in ${shots}`);
}

main().catch((e) => { console.error('FAILED: ' + (e.stack || e)); process.exit(1); });
