// The page's start: the HTML splash shows from the first bytes; the game takes over on the
// canvas when its first frame is drawn; the offline copy is made once the start screen can be
// tapped, so that it never competes with the first visit's own downloads.
(() => {
  const canvas = document.getElementById('game');
  const spoken = document.getElementById('spoken');
  // The game reads its save in its first frame: asked for now, the browser loads its storage
  // while the code compiles. A refusal (private browsing) the game tells the player itself.
  try { void window.localStorage.length; } catch (e) { /* told by the game */ }
  hook.version = site.version;

  // The splash of the page fades out over the game's own first frame, which shows the same.
  drawing.onFirstFrame(() => {
    const splash = document.getElementById('splash');
    if (!splash) return;
    splash.classList.add('gone');
    setTimeout(() => splash.remove(), 400);
  });

  // What a screen reader says: the texts of the screen the player is on, once it settles.
  let spokenTimer = 0, lastSpoken = '', startTappable = false;
  function screenChanged() {
    // The first frame whose Start button takes taps: the offline copy may start now.
    if (!startTappable && game.reaches('StartGamePanel:bg/StartBtn')) {
      startTappable = true;
      hook.startTappableAt = performance.now();
      keepOffline();
    }
    clearTimeout(spokenTimer);
    spokenTimer = setTimeout(() => {
      const screen = game.ask('screenText');
      if (screen && screen.text !== lastSpoken) { lastSpoken = screen.text; spoken.textContent = screen.text; }
    }, 250);
  }
  const draw = drawing.renderer.draw;
  drawing.renderer.draw = (...args) => { draw(...args); screenChanged(); };

  // Offline after the first visit: the service worker keeps the site, taking what this page
  // already fetched; it starts once the start screen is up.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    const register = () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Pinpoint: no offline copy: ' + e));
    if (window.requestIdleCallback) requestIdleCallback(register, { timeout: 2000 }); else setTimeout(register, 200);
  }

  window.pinpointStart = function () {
    layout.fit(canvas);
    const locale = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    game.start(canvas, locale, { canvas2d: drawing.renderer, webAudio: sound, notice, share }).then((running) => {
      if (!running) return;
      input.listen(canvas, Object.assign(Object.create(game), {
        gesture() { sound.start(); share.afterGesture(); },
      }));
      layout.follow(canvas, (w, h) => game.reshape(w, h));
      document.addEventListener('visibilitychange', () => { if (!document.hidden) game.redraw(); });
      window.addEventListener('storage', (e) => { if (e.storageArea === window.localStorage) game.storageChanged(); });
      hook.ready = true;
      hook.readyAt = performance.now();
      game.wake();
    }).catch((e) => notice('The game could not start: ' + e));
    drawing.warmUp(locale);
  };
})();
