// The page around the game: lays the canvas out, draws the game's draw lists with Canvas 2D,
// plays its sounds through Web Audio, hands it the page's touches, mouse, wheel and keys, turns
// the phone's back gesture into the back key, and runs its frames only while it is awake.
// `window.pinpoint` is the test hook: the driver's `state`, and what the page measured.
'use strict';

(function () {
  const canvas = document.getElementById('game');
  const noticeBox = document.getElementById('notice');
  const params = new URLSearchParams(location.search);
  const forceRedraw = params.has('forceRedraw');
  let game = null;  // the wasm module once it runs

  // The game's code (its file system inside) is asked for at once, while the page is still read,
  // and compiles as it arrives; from the whole file where the server does not say it is wasm.
  const compiled = compileGame();
  function compileGame() {
    const whole = () => fetch('pinpoint_web.wasm').then((r) => {
      if (!r.ok) throw new Error(`${r.url} answered ${r.status}`);
      return r.arrayBuffer();
    }).then((b) => WebAssembly.compile(b));
    return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch('pinpoint_web.wasm')).catch(whole) : whole();
  }
  // The game reads its save in its first frame: asked for now, the browser loads its storage while
  // the code compiles. A refusal (private browsing) the game tells the player itself.
  try { void window.localStorage.length; } catch (e) { /* told by the game */ }

  const hook = window.pinpoint = {
    ready: false, ended: false, notices: [], drawnFrames: 0, firstFrameAt: 0, firstWholeFrameAt: 0,
    stepTimes: null,  // main-thread ms of each step while recording
    state: () => (game ? JSON.parse(game.UTF8ToString(game._pp_web_state())) : null),
    recordSteps() { this.stepTimes = []; },
    dump(target) { return game ? JSON.parse(game.UTF8ToString(game._pp_web_dump(text(target)))) : null; },
    // The sound: the audio context's state ('none' before the first touch), the clips playing and
    // the files they were decoded from.
    audio: () => ({ state: webAudio.context ? webAudio.context.state : 'none', playing: [...webAudio.playing.keys()].length,
      files: [...webAudio.playing.values()].map((p) => p.url) }),
    picturePoint: (x, y) => (game ? JSON.parse(game.UTF8ToString(game._pp_web_picture_point(x, y))) : null),
    // The texts of the last frame drawn, in pixels: each one's rectangle, size, and the block its lines take.
    texts: () => (last ? textsOf(last.numbers) : []),
  };

  // A line for the player (and the console): progress that will not be kept, a missing picture.
  let noticeTimer = 0;
  function notice(text) {
    console.warn('Pinpoint: ' + text);
    hook.notices.push(text);
    noticeBox.textContent = text;
    noticeBox.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { noticeBox.hidden = true; }, 6000);
  }

  // ---- Layout: the phone's whole screen in portrait; on a wider screen a phone-shaped column.
  // The game's screen is the canvas in device pixels, fixed at start; later resizes scale it.
  let screenWidth = 0, screenHeight = 0;
  function layout() {
    const vw = window.innerWidth, vh = window.innerHeight;
    let w = vw, h = vh;
    if (vw > vh) w = Math.round(vh * 9 / 16);
    if (screenWidth) {  // keep the game's shape: fit it whole, centred
      const s = Math.min(vw / screenWidth, vh / screenHeight);
      w = screenWidth * s; h = screenHeight * s;
    }
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = (vw - w) / 2 + 'px';
    canvas.style.top = (vh - h) / 2 + 'px';
    return [w, h];
  }

  // ---- Drawing. Numbers per item, as the renderer writes them (canvas_renderer.cpp).
  const N = 24;
  const ctx = canvas.getContext('2d', { alpha: false });
  const pictures = [], texts = [], lineCache = new Map();
  let last = null, paintQueued = false;

  function colour(r, g, b) { return `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`; }

  function loadPicture(p) {
    p.state = 'loading';
    const img = new Image();
    const slow = setTimeout(() => console.warn(`Pinpoint: the picture ${p.url} is slow to arrive; the screen shows without it until it does`), 3000);
    img.onerror = () => {
      clearTimeout(slow);
      p.state = 'failed';
      notice(`The picture ${p.url} could not be loaded; the game goes on without it.`);
    };
    img.onload = () => {
      img.decode().catch(() => {}).then(() => {
        clearTimeout(slow);
        p.img = img;
        p.state = 'ready';
        queuePaint();
      });
    };
    img.src = p.url;
  }

  function queuePaint() {
    if (paintQueued) return;
    paintQueued = true;
    requestAnimationFrame(() => { paintQueued = false; paint(); });
  }

  // Lines of a text that fit `width` at the font set: words of scripts with spaces stay whole,
  // CJK characters break anywhere, a newline always breaks.
  const CJK = /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef\u3000-\u303f\u3040-\u30ff]/;
  function lines(textId, width, size, wrap) {
    const key = textId + ':' + width + ':' + size + ':' + wrap;
    let out = lineCache.get(key);
    if (out) return out;
    out = [];
    for (const paragraph of (texts[textId] || '').split('\n')) {
      if (!wrap) { out.push(paragraph); continue; }
      const tokens = paragraph.match(/\s+|[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef\u3000-\u303f\u3040-\u30ff]|[^\s\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef\u3000-\u303f\u3040-\u30ff]+/g) || [''];
      let line = '';
      for (const token of tokens) {
        const next = line + token;
        if (line === '' || ctx.measureText(next.trimEnd()).width <= width + 0.5) { line = next; continue; }
        out.push(line.trimEnd());
        line = /^\s+$/.test(token) ? '' : token;
      }
      out.push(line.trimEnd());
    }
    if (lineCache.size > 2000) lineCache.clear();
    lineCache.set(key, out);
    return out;
  }

  function textsOf(a) {
    const out = [];
    for (let i = 0; i + N <= a.length; i += N) {
      if (a[i] !== 1 || a[i + 20] <= 0 || a[i + 21] <= 0) continue;
      const [widest, height] = canvas2d.measure(a[i + 19], a[i + 22], a[i + 20], (a[i + 23] & 1) === 1);
      out.push({ text: texts[a[i + 19]], rect: [a[i + 20], a[i + 21]], size: a[i + 22], block: [widest, height] });
    }
    return out;
  }

  function paint() {
    if (!last) return;
    const { width: W, height: H, clear, numbers: a } = last;
    let whole = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = colour(clear[0], clear[1], clear[2]);
    ctx.fillRect(0, 0, W, H);
    let clipKey = '';
    for (let i = 0; i + N <= a.length; i += N) {
      const key = a[i + 13] ? `${a[i + 14]},${a[i + 15]},${a[i + 16]},${a[i + 17]}` : '';
      if (key !== clipKey) {
        if (clipKey) ctx.restore();
        clipKey = key;
        if (key) {
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(a[i + 14], H - a[i + 17], a[i + 16] - a[i + 14], a[i + 17] - a[i + 15]);
          ctx.clip();
        }
      }
      const alpha = a[i + 12];
      if (alpha <= 0) continue;
      // Corners bottom-left, bottom-right, top-right, top-left, y up: the top-left corner is the
      // origin, x runs to the top-right one and y (down) to the bottom-left one.
      const x0 = a[i + 1], y0 = H - a[i + 2], x2 = a[i + 5], y2 = H - a[i + 6], x3 = a[i + 7], y3 = H - a[i + 8];
      ctx.globalAlpha = alpha;
      if (a[i] === 1) {  // text, laid out in its rectangle's pixels
        const w = a[i + 20], h = a[i + 21], size = a[i + 22], align = a[i + 23] >> 1, wrap = (a[i + 23] & 1) === 1;
        if (w <= 0 || h <= 0) continue;
        ctx.setTransform((x2 - x3) / w, (y2 - y3) / w, (x0 - x3) / h, (y0 - y3) / h, x3, y3);
        ctx.font = `${size}px sans-serif`;
        ctx.fillStyle = colour(a[i + 9], a[i + 10], a[i + 11]);
        const column = align % 3, row = Math.floor(align / 3);
        ctx.textAlign = ['left', 'center', 'right'][column];
        ctx.textBaseline = 'middle';
        const ls = lines(a[i + 19], w, size, wrap), lh = size * 1.2;
        const top = row === 0 ? 0 : row === 1 ? (h - ls.length * lh) / 2 : h - ls.length * lh;
        const x = [0, w / 2, w][column];
        for (let k = 0; k < ls.length; ++k) ctx.fillText(ls[k], x, top + (k + 0.5) * lh);
        continue;
      }
      const id = a[i + 18];
      if (id < 0) {
        ctx.setTransform(x2 - x3, y2 - y3, x0 - x3, y0 - y3, x3, y3);
        ctx.fillStyle = colour(a[i + 9], a[i + 10], a[i + 11]);
        ctx.fillRect(0, 0, 1, 1);
        continue;
      }
      const p = pictures[id];
      if (p.state === 'new') loadPicture(p);
      if (p.state !== 'ready') { whole = whole && p.state === 'failed'; continue; }
      const iw = p.img.naturalWidth, ih = p.img.naturalHeight;
      ctx.setTransform((x2 - x3) / iw, (y2 - y3) / iw, (x0 - x3) / ih, (y0 - y3) / ih, x3, y3);
      ctx.drawImage(p.img, 0, 0);
    }
    if (clipKey) ctx.restore();
    hook.drawnFrames++;
    if (!hook.firstFrameAt) hook.firstFrameAt = performance.now();
    if (whole && !hook.firstWholeFrameAt) hook.firstWholeFrameAt = performance.now();
  }

  const canvas2d = {
    picture(id, file) { pictures[id] = { url: file.replace(/^\//, ''), state: 'new', img: null }; },
    text(id, text) { texts[id] = text; },
    forgetTexts() { texts.length = 0; lineCache.clear(); },
    // The block a text takes laid out at `size` pixels in `width`, as paint lays it out: its
    // widest line and its lines' height (for the renderer's shrink-to-fit rule).
    measure(id, size, width, wrap) {
      ctx.font = `${size}px sans-serif`;
      const ls = lines(id, width, size, wrap);
      let widest = 0;
      for (const l of ls) widest = Math.max(widest, ctx.measureText(l).width);
      return [widest, ls.length * size * 1.2];
    },
    draw(width, height, clear, numbers) {
      last = { width, height, clear, numbers };
      paint();
    },
  };

  // ---- Sound. Browsers let a page start sound only from a touch: until the first one the
  // looping clips asked for (the music) wait, and short ones are let go. The game names its Ogg
  // Vorbis clips; each has an MP3 beside it for the browsers that do not decode Vorbis (Safari on
  // iOS): taken when the browser says it cannot play Ogg, or when decoding the Ogg fails.
  const webAudio = {
    context: null, buffers: new Map(), playing: new Map(), wanted: new Map(), failed: new Set(),
    ogg: document.createElement('audio').canPlayType('audio/ogg; codecs=vorbis') !== '',
    start() {
      if (this.context) { if (this.context.state === 'suspended') this.context.resume(); return; }
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
      for (const [source, w] of this.wanted) this.begin(source, w);
    },
    // The clip's decoded sound and the file it came from.
    buffer(url) {
      let b = this.buffers.get(url);
      if (!b) {
        const mp3 = /\.ogg$/i.test(url) ? url.replace(/\.ogg$/i, '.mp3') : null;
        b = mp3 && !this.ogg ? this.decode(mp3) : this.decode(url).catch((e) => { if (!mp3 || !e.undecodable) throw e; return this.decode(mp3); });
        this.buffers.set(url, b);
      }
      return b;
    },
    decode(url) {
      return fetch(url).then((r) => { if (!r.ok) throw new Error('HTTP ' + r.status); return r.arrayBuffer(); })
        // the callback form: older Safari's decodeAudioData returns no promise
        .then((data) => new Promise((ok, fail) => {
          const decoding = this.context.decodeAudioData(data, ok, (e) => {
            const error = new Error((e && e.message) || 'the browser cannot decode it');
            error.undecodable = true;
            fail(error);
          });
          if (decoding && decoding.catch) decoding.catch(() => {});  // told through the callback
        }))
        .then((buffer) => ({ buffer, url }));
    },
    begin(source, w) {
      this.buffer(w.url).then(({ buffer, url }) => {
        if (this.wanted.get(source) !== w) return;
        const node = this.context.createBufferSource(), gain = this.context.createGain();
        node.buffer = buffer;
        node.loop = w.loop;
        gain.gain.value = w.volume;
        node.connect(gain).connect(this.context.destination);
        node.onended = () => { if (this.playing.get(source)?.node === node) { this.playing.delete(source); if (!w.loop) this.wanted.delete(source); } };
        node.start();
        this.playing.set(source, { node, gain, url });
      }).catch((e) => {
        if (!this.failed.has(w.url)) { this.failed.add(w.url); console.warn(`Pinpoint: the sound ${w.url} cannot be played (${e.message}); the game goes on without it`); }
      });
    },
    play(source, file, loop, volume) {
      this.stop(source);
      const w = { url: file.replace(/^\//, ''), loop, volume };
      if (!this.context && !loop) return;
      this.wanted.set(source, w);
      if (this.context) this.begin(source, w);
    },
    volume(source, volume) {
      const w = this.wanted.get(source);
      if (w) w.volume = volume;
      const p = this.playing.get(source);
      if (p) p.gain.gain.value = volume;
    },
    stop(source) {
      this.wanted.delete(source);
      const p = this.playing.get(source);
      if (p) { this.playing.delete(source); try { p.node.stop(); } catch (e) { /* never started */ } }
    },
  };

  // ---- Sharing. A text the game shares goes to the browser's share sheet where it has one, else
  // to the clipboard; true when the clipboard, so that the game's toast says so. The game shares
  // in the frame after the tap, which Chromium still counts as the tap's; where the tap no longer
  // counts, the sheet opens at the player's next touch.
  let shareOnTouch = null;
  function share(value) {
    const data = { text: value };
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      const open = () => navigator.share(data).catch((e) => {
        if (e.name !== 'AbortError') notice('The text could not be shared: ' + e.message);
      });
      if (!navigator.userActivation || navigator.userActivation.isActive) open(); else shareOnTouch = open;
      return false;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch((e) => notice('The text could not be copied: ' + e.message));
      return true;
    }
    notice('This browser can neither share nor copy a text.');
    return false;
  }

  // ---- The loop: a step at each animation frame while the game is awake; asleep, a timer or
  // the next input wakes it.
  let frameAsked = false, timer = 0;
  function wake() {
    if (!game || hook.ended) return;
    if (timer) { clearTimeout(timer); timer = 0; }
    if (!frameAsked) { frameAsked = true; requestAnimationFrame(step); }
  }
  function step() {
    frameAsked = false;
    const t0 = performance.now();
    const wait = game._pp_web_step(t0 / 1000);
    if (hook.stepTimes) hook.stepTimes.push(performance.now() - t0);
    if (wait === -2) return leave();
    if (wait === 0) wake();
    else if (wait > 0) timer = setTimeout(wake, wait * 1000);
  }

  // The game asked to quit: leave its page, back to where the player came from.
  function leave() {
    hook.ended = true;
    notice('Pinpoint has ended. Reload the page to play again.');
    history.go(-2);
  }

  // A text for the game's functions, in a buffer of the page's that the next call reuses.
  let textBuffer = 0, textRoom = 0;
  function text(value) {
    const n = game.lengthBytesUTF8(value) + 1;
    if (n > textRoom) { if (textBuffer) game._free(textBuffer); textRoom = Math.max(n, 256); textBuffer = game._malloc(textRoom); }
    game.stringToUTF8(value, textBuffer, n);
    return textBuffer;
  }

  // ---- Input. Canvas pixels from the page's CSS pixels.
  function at(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  const fingers = new Map();  // pointer id -> touch id; the mouse is touch 0, fingers 1, 2, ...
  let mousePinch = null;      // a ctrl+drag pinch: the pointer's start
  function touchId() { let id = 1; const used = new Set(fingers.values()); while (used.has(id)) ++id; return id; }
  const KIND = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
  function onPointer(e) {
    e.preventDefault();
    if (e.type === 'pointerup' && shareOnTouch) { shareOnTouch(); shareOnTouch = null; }
    if (e.type === 'pointerdown') {
      webAudio.start();
      canvas.focus({ preventScroll: true });
      try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* gone already */ }
    }
    const [x, y] = at(e);
    if (e.pointerType === 'mouse') {
      if (e.type === 'pointerdown' && e.button !== 0) return;
      if (e.type === 'pointerdown' && e.ctrlKey) { mousePinch = y; game._pp_web_mouse_pinch(1, x, y, 0); wake(); return; }
      if (mousePinch !== null) {
        // The rise in CSS pixels: the same drag zooms alike at every pixel ratio.
        if (e.type === 'pointermove') game._pp_web_mouse_pinch(2, x, y, (mousePinch - y) * canvas.getBoundingClientRect().height / canvas.height);
        else if (e.type !== 'pointerdown') { game._pp_web_mouse_pinch(3, x, y, 0); mousePinch = null; }
        wake();
        return;
      }
      if (e.type === 'pointermove' && !fingers.has(e.pointerId)) return;  // hovering
    }
    let id = fingers.get(e.pointerId);
    if (e.type === 'pointerdown') {
      if (id !== undefined) return;
      id = e.pointerType === 'mouse' ? 0 : touchId();
      fingers.set(e.pointerId, id);
    }
    if (id === undefined) return;
    if (e.type === 'pointerup' || e.type === 'pointercancel') fingers.delete(e.pointerId);
    game._pp_web_touch(KIND[e.type], id, x, y);
    wake();
  }
  function onWheel(e) {
    e.preventDefault();
    const steps = Math.sign(-e.deltaY) * Math.max(1, Math.round(Math.abs(e.deltaY) / 100));
    if (!steps) return;
    const [x, y] = at(e);
    game._pp_web_mouse_pinch(0, x, y, steps);
    wake();
  }
  function key(name) {
    if (!game) return;
    game._pp_web_key(text(name));
    wake();
  }
  function onKey(e) {
    if (e.key === 'Escape' || e.key === 'Backspace' || e.key === 'BrowserBack') { e.preventDefault(); key('back'); }
    else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) key(e.key.toLowerCase());
  }
  // The phone's back gesture or button: the page keeps one history entry of its own above the
  // game's, so back comes here as the back key instead of leaving.
  function onPopState() {
    if (hook.ended) return;
    history.pushState({ pinpoint: true }, '');
    key('back');
  }

  function systemLanguage() {
    const l = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    if (/^zh[-_](TW|HK|MO)|^zh-Hant/i.test(l)) return 'ChineseTraditional';
    if (/^zh/i.test(l)) return 'ChineseSimplified';
    if (/^ja/i.test(l)) return 'Japanese';
    if (/^ru/i.test(l)) return 'Russian';
    return 'English';
  }

  window.pinpointStart = function () {
    const [w, h] = layout();
    const dpr = window.devicePixelRatio || 1;
    screenWidth = canvas.width = Math.round(w * dpr);
    screenHeight = canvas.height = Math.round(h * dpr);
    layout();
    performance.mark('pinpoint-script');
    window.Pinpoint({
      canvas2d, webAudio, notice, share, print: (t) => console.log(t), printErr: (t) => console.warn(t),
      instantiateWasm(imports, done) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
          .catch((e) => notice('The game could not start: ' + e));
        return {};
      },
    }).then((m) => {
      game = m;
      performance.mark('pinpoint-runtime');
      const seed = (Math.random() * 4294967296) >>> 0;
      const failed = m._pp_web_start(screenWidth, screenHeight, text(systemLanguage()), seed, forceRedraw ? 1 : 0, performance.now() / 1000);
      performance.mark('pinpoint-started');
      if (failed) return;
      for (const type of Object.keys(KIND)) canvas.addEventListener(type, onPointer, { passive: false });
      canvas.addEventListener('wheel', onWheel, { passive: false });
      for (const type of ['touchstart', 'touchmove', 'touchend', 'contextmenu', 'selectstart', 'dblclick', 'gesturestart'])
        canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
      window.addEventListener('keydown', onKey);
      window.addEventListener('resize', () => { layout(); queuePaint(); });
      document.addEventListener('visibilitychange', () => { if (!document.hidden) { game._pp_web_redraw(); wake(); } });
      // A reload finds the page on its own entry already.
      if (!(history.state && history.state.pinpoint)) history.pushState({ pinpoint: true }, '');
      window.addEventListener('popstate', onPopState);
      // Another tab saved: this one takes its progress in, as the desktop game takes in another's.
      window.addEventListener('storage', (e) => { if (e.storageArea === window.localStorage) { game._pp_web_storage_changed(); wake(); } });
      hook.ready = true;
      hook.readyAt = performance.now();
      wake();
    }).catch((e) => notice('The game could not start: ' + e));
  };

  // Offline after the first visit: the service worker keeps the site.
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Pinpoint: no offline copy: ' + e)));
})();
