// The game's wasm module: compiled as it arrives (asked for at once, while the page is still
// read), started on the canvas, stepped at each animation frame while it is awake, and asked
// for the test hook's answers. Asleep, a timer or the next input wakes it.
const game = (() => {
  let m = null;  // the module once it runs
  const whole = () => fetch(site.address('pinpoint_web.wasm')).then((r) => {
    if (!r.ok) throw new Error(`${r.url} answered ${r.status}`);
    return r.arrayBuffer();
  }).then((b) => WebAssembly.compile(b));
  // From the whole file where the server does not say it is wasm.
  const compiled = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch(site.address('pinpoint_web.wasm'))).catch(whole) : whole();

  // A text for the game's functions, in a buffer that the next call reuses.
  let textBuffer = 0, textRoom = 0;
  function text(value) {
    const n = m.lengthBytesUTF8(value) + 1;
    if (n > textRoom) { if (textBuffer) m._free(textBuffer); textRoom = Math.max(n, 256); textBuffer = m._malloc(textRoom); }
    m.stringToUTF8(value, textBuffer, n);
    return textBuffer;
  }

  // The start's long steps run as tasks of their own, the browser drawing and taking input
  // between them. The scheduler's yield goes on before the page's other waiting tasks; where
  // there is none, a message (not a timer: timers may wait 4 ms or more).
  const nextTask = () => (window.scheduler && typeof scheduler.yield === 'function' ? scheduler.yield() : new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => { channel.port1.close(); resolve(); };
    channel.port2.postMessage(0);
  }));

  let frameAsked = false, timer = 0;
  function wake() {
    if (!m || hook.ended) return;
    if (timer) { clearTimeout(timer); timer = 0; }
    if (!frameAsked) { frameAsked = true; requestAnimationFrame(step); }
  }
  function step() {
    frameAsked = false;
    if (!m || hook.ended) return;
    if (timer) { clearTimeout(timer); timer = 0; }
    const t0 = performance.now();
    const wait = m._pp_web_step(t0 / 1000);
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

  const asks = {
    state: () => m._pp_web_state(),
    dump: (target) => m._pp_web_dump(text(target)),
    picturePoint: (x, y) => m._pp_web_picture_point(x, y),
    screenText: () => m._pp_web_screen_text(),
  };

  return {
    // Starts the game on the canvas's pixels; `modules` are what the wasm calls on the page.
    // Resolves true once it runs, false when it could not start (said on the page).
    start(canvas, locale, modules) {
      performance.mark('pinpoint-script');
      return window.Pinpoint(Object.assign({
        print: (t) => console.log(t), printErr: (t) => console.warn(t),
        instantiateWasm(imports, done) {
          compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
            .catch((e) => notice('The game could not start: ' + e));
          return {};
        },
      }, modules)).then((module) => {
        m = module;
        performance.mark('pinpoint-runtime');
        return nextTask();
      }).then(() => {
        const seed = (Math.random() * 4294967296) >>> 0;
        m._pp_web_start(canvas.width, canvas.height, text(locale), seed, site.forceRedraw ? 1 : 0, performance.now() / 1000);
        // The scene loads in steps, each a task: read, built, woken.
        const load = () => nextTask().then(() => {
          const left = m._pp_web_load();
          return left === 1 ? load() : left === 0;
        });
        return load();
      }).then((loaded) => {
        performance.mark('pinpoint-started');
        if (!loaded) return false;
        return nextTask().then(() => {
          // The page's splash has been on screen since the first paint: that counts toward the
          // game's, up to its first frame, drawn now.
          const painted = performance.getEntriesByName('first-contentful-paint')[0];
          if (painted) m._pp_web_splash_shown((performance.now() - painted.startTime) / 1000);
          step();
          return true;
        });
      });
    },
    wake,
    touch(kind, id, x, y) { m._pp_web_touch(kind, id, x, y); wake(); },
    mousePinch(kind, x, y, value) { m._pp_web_mouse_pinch(kind, x, y, value); wake(); },
    key(name) { m._pp_web_key(text(name)); wake(); },
    redraw() { if (m) { m._pp_web_redraw(); wake(); } },
    // Another tab saved: the game takes its progress in, as the desktop game takes in another's.
    storageChanged() { m._pp_web_storage_changed(); wake(); },
    // The canvas took a new shape: the game lays itself out for it and draws at once, so that
    // the emptied canvas is never shown.
    reshape(width, height) {
      if (!m) return;
      m._pp_web_resize(width, height);
      step();
    },
    // True when a tap at the centre of `target` (as the driver names it) would reach it now.
    reaches: (target) => !!m && m._pp_web_reaches(text(target)) === 1,
    // JSON answers of the game; null before it runs.
    ask(what, ...args) { return m ? JSON.parse(m.UTF8ToString(asks[what](...args))) : null; },
  };
})();
