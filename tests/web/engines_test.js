// The site in the other browser engines, each from Debian's packages: Firefox ESR through
// puppeteer-core over WebDriver BiDi, with real touch actions, and WebKitGTK's MiniBrowser
// through WebKitWebDriver under Xvfb, driven with the mouse (its driver turns W3C touch actions
// into mouse-type pointers, so touch proper cannot be sent there). In each: the HTML splash and
// then the game draw, the first stage of the demo is played, the progress is found after a
// reload, a turn to landscape and back keeps the game filling the window, and the site plays
// offline from its own copy, with no error on the page.
//
// node engines_test.js SITE_DIR SHOTS_DIR ENGINE...   (ENGINE: firefox, webkit; puppeteer-core and
// selenium-webdriver on NODE_PATH)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { spawn } = require('child_process');
const { script, play, sleep } = require('./demo_play');

const [site, shots, ...engines] = process.argv.slice(2);
const root = path.resolve(__dirname, '../..');
fs.mkdirSync(shots, { recursive: true });

function siteServer(dir) {
  const p = spawn('python3', [path.join(root, 'tools/web_server.py'), dir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve) => p.stdout.once('data', (d) => resolve({ port: Number(/:(\d+)\//.exec(d.toString())[1]), stop: () => p.kill() })));
}

// ---- Each engine behind one small page interface: evaluate, tap at CSS pixels, resize, reload, shot.
async function firefox() {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
    extraPrefsFirefox: {
      // Everything but the loopback address goes to a closed port: the browser stays here.
      'network.proxy.type': 1, 'network.proxy.http': '127.0.0.1', 'network.proxy.http_port': 9,
      'network.proxy.ssl': '127.0.0.1', 'network.proxy.ssl_port': 9, 'network.proxy.no_proxies_on': '127.0.0.1,localhost',
      'network.proxy.allow_hijacking_localhost': false,
      'app.update.enabled': false, 'browser.safebrowsing.malware.enabled': false, 'browser.safebrowsing.phishing.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false, 'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false, 'extensions.update.enabled': false, 'browser.topsites.contile.enabled': false,
    },
  });
  const page = (await browser.pages())[0] || await browser.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push('page error: ' + e.message));
  return {
    name: 'firefox', pointer: 'touch', errors,
    open: (url) => page.goto(url, { waitUntil: 'load' }),
    reload: () => page.reload({ waitUntil: 'load' }),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    size: (width, height) => page.setViewport({ width, height, deviceScaleFactor: 2 }),
    tap: (x, y) => page.touchscreen.tap(x, y),
    shot: (file) => page.screenshot({ path: file }),
    close: () => browser.close(),
  };
}

async function webkit() {
  const { WebDriver } = require('selenium-webdriver');
  const { Executor, HttpClient } = require('selenium-webdriver/http');
  const display = ':' + (90 + (process.pid % 400));
  const xvfb = spawn('Xvfb', [display, '-screen', '0', '1600x1200x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  await sleep(500);
  const driverPort = 20000 + (process.pid % 20000);
  const wd = spawn('WebKitWebDriver', [`--port=${driverPort}`, '--host=127.0.0.1'], { stdio: 'ignore', env: { ...process.env, DISPLAY: display } });
  await sleep(800);
  // No browserName: any value fails to match WebKitGTK's capabilities.
  const caps = { 'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    args: ['--automation', '--proxy=http://127.0.0.1:9', '--ignore-host=127.0.0.1', '--ignore-host=localhost'] } };
  const driver = await WebDriver.createSession(new Executor(new HttpClient(`http://127.0.0.1:${driverPort}`)), caps);
  const call = (fn, args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
  // The page's console is not given by this driver: errors are forwarded into the page itself.
  const forward = () => driver.executeScript(`if (!window.consoleErrors) { window.consoleErrors = [];
    const e = console.error.bind(console); console.error = (...a) => { window.consoleErrors.push(a.join(' ')); e(...a); }; }`);
  const errors = [];
  return {
    name: 'webkit', pointer: 'mouse', errors,
    async open(url) { await driver.get(url); await forward(); },
    async reload() { await driver.navigate().refresh(); await forward(); },
    evaluate: (fn, ...args) => call(fn, args),
    async size(width, height) { await driver.manage().window().setRect({ width, height }); },
    async tap(x, y) {
      await driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).press().release().perform();
    },
    async shot(file) { fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64')); },
    async close() {
      errors.push(...((await call(() => window.consoleErrors || [], []).catch(() => [])) || []));
      await driver.quit().catch(() => {});
      wd.kill();
      xvfb.kill();
    },
  };
}

// ---- The game on such a page, as the demo player wants it.
function gameOn(page) {
  const game = {
    state: () => page.evaluate(() => window.pinpoint.state()),
    hook: (name, ...args) => page.evaluate((n, a) => window.pinpoint[n](...a), name, args),
    async until(what, test, seconds = 10) {
      for (let t = 0; t < seconds * 10; ++t) {
        const s = await game.state().catch(() => null);
        if (s && test(s)) return s;
        await sleep(100);
      }
      throw new Error(`${page.name}: timed out waiting for ${what}`);
    },
    async ready() {
      for (let t = 0; t < 300; ++t) {
        if (await page.evaluate(() => !!(window.pinpoint && window.pinpoint.ready)).catch(() => false)) return;
        await sleep(100);
      }
      throw new Error(`${page.name}: the game did not start`);
    },
    async startScreen() {
      await game.ready();
      await page.evaluate(() => new Promise((r) => setTimeout(r, Math.max(0, 2000 - (performance.now() - window.pinpoint.readyAt)))));
      return game.until('the start screen', (s) => s.panels.StartGamePanel);
    },
    async tapAt([x, y]) {
      const box = await page.evaluate(() => { const e = document.getElementById('game'), r = e.getBoundingClientRect(); return [r.left, r.top, r.width / e.width]; });
      await page.tap(box[0] + x * box[2], box[1] + y * box[2]);
      await sleep(150);
    },
    async tapObject(target) {
      const d = await game.hook('dump', target);
      assert(d, `${page.name}: no object ${target}`);
      await game.tapAt([d.rect[0] + d.rect[2] / 2, d.rect[1] + d.rect[3] / 2]);
    },
    async tapPicture(x, y) { await game.tapAt(await game.hook('picturePoint', x, y)); },
  };
  return game;
}

async function run(engine) {
  const server = await siteServer(site);
  const url = `http://127.0.0.1:${server.port}/?standin`;
  const page = await (engine === 'firefox' ? firefox() : webkit());
  const game = gameOn(page);
  const shot = (name) => page.shot(path.join(shots, `${engine}-${name}.png`));
  const step = async (name, body) => { const t0 = Date.now(); await body(); console.log(`ok: ${engine}: ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`); };
  try {
    await page.size(390, 844);
    await step('the page and the game draw', async () => {
      await page.open(url);
      await game.startScreen();
      await shot('start');
      assert.strictEqual(await page.evaluate(() => window.pinpoint.drawnFrames > 0 && !document.getElementById('splash')), true, 'the game took over from the splash');
    });
    await step(`the first stage played with ${page.pointer} taps`, async () => {
      await play(game, 0, script.findIndex((l) => l.startsWith('# the stage select')), 0);
      await shot('stage-done');
    });
    await step('a reload finds the progress', async () => {
      const progress = (await game.state()).prefs;
      await page.reload();
      const s = await game.startScreen();
      assert.deepStrictEqual(s.prefs, progress);
    });
    await step('turned to landscape and back, the game fills the window and answers taps', async () => {
      const fills = () => page.evaluate(() => { const r = document.getElementById('game').getBoundingClientRect(); return r.width >= innerWidth - 1 && r.height >= innerHeight - 1; });
      await page.size(844, 390);
      await sleep(500);
      assert(await fills(), 'the canvas covers the landscape window');
      await shot('start-landscape');
      await page.size(390, 844);
      await sleep(500);
      assert(await fills(), 'and the portrait one');
      await game.tapObject('StartGamePanel:bg/StartBtn');
      await game.until('the game screen', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
    });
    await step('offline: the site reloads from its own copy and plays on', async () => {
      for (let t = 0; t < 300; ++t) {
        if (await page.evaluate(() => navigator.serviceWorker.controller !== null && caches.keys().then((k) => k.length === 1))) break;
        await sleep(100);
      }
      server.stop();
      await page.reload();
      await game.startScreen();
      await game.tapObject('StartGamePanel:bg/StartBtn');
      await game.until('the game screen, offline', (s) => s.panels.GamePanel && !s.panels.StartGamePanel);
      await sleep(1500);
      await shot('offline');
      assert.deepStrictEqual(await page.evaluate(() => window.pinpoint.notices), [], 'every picture came from the offline copy');
    });
    const pageErrors = await page.evaluate(() => window.pinpoint.pageErrors);
    const s = await game.state();
    await page.close();
    assert.deepStrictEqual([...pageErrors, ...page.errors, ...s.errors], [], `${engine}: no errors on the page`);
  } catch (e) {
    await page.close().catch(() => {});
    throw e;
  } finally {
    server.stop();
  }
}

(async () => {
  for (const engine of engines) await run(engine);
  console.log(`the site played in ${engines.join(' and ')}`);
})().catch((e) => { console.error('FAILED: ' + (e.stack || e)); process.exit(1); });
