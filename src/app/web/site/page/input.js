// The page's touches, mouse, wheel and keys for the game, in canvas pixels (origin top-left):
// fingers are touches 1, 2, ... and the mouse is touch 0; the wheel and a ctrl+drag are the
// mouse's pinch; Escape and the phone's back gesture are the back key. `to` takes them:
//   touch(kind, id, x, y)       kind 0 down, 1 move, 2 up, 3 cancel
//   mousePinch(kind, x, y, v)   kind 0 wheel (v steps), 1 a ctrl+drag begins, 2 it moves (v: the rise in CSS pixels), 3 it ends
//   key(name)
//   gesture()                   a real gesture (one that lets the page start sound)
const input = {
  listen(canvas, to) {
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
    };
    const fingers = new Map();  // pointer id -> touch id
    let mousePinch = null;      // a ctrl+drag pinch: the pointer's start
    const touchId = () => { let id = 1; const used = new Set(fingers.values()); while (used.has(id)) ++id; return id; };
    const KIND = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3 };
    function onPointer(e) {
      e.preventDefault();
      if (e.type === 'pointerdown') {
        canvas.focus({ preventScroll: true });
        try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* gone already */ }
      }
      const [x, y] = at(e);
      if (e.pointerType === 'mouse') {
        if (e.type === 'pointerdown' && e.button !== 0) return;
        if (e.type === 'pointerdown' && e.ctrlKey) { mousePinch = y; to.mousePinch(1, x, y, 0); return; }
        if (mousePinch !== null) {
          // The rise in CSS pixels: the same drag zooms alike at every pixel ratio.
          if (e.type === 'pointermove') to.mousePinch(2, x, y, (mousePinch - y) * canvas.getBoundingClientRect().height / canvas.height);
          else if (e.type !== 'pointerdown') { to.mousePinch(3, x, y, 0); mousePinch = null; }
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
      to.touch(KIND[e.type], id, x, y);
      // After the game has the lift: a share it asks for in this gesture's frame still counts.
      if (e.type === 'pointerup') to.gesture();
    }
    function onWheel(e) {
      e.preventDefault();
      const steps = Math.sign(-e.deltaY) * Math.max(1, Math.round(Math.abs(e.deltaY) / 100));
      if (!steps) return;
      const [x, y] = at(e);
      to.mousePinch(0, x, y, steps);
    }
    function onKey(e) {
      if (e.key === 'Escape' || e.key === 'Backspace' || e.key === 'BrowserBack') { e.preventDefault(); to.key('back'); }
      else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) to.key(e.key.toLowerCase());
      to.gesture();
    }
    // The phone's back gesture or button: the page keeps one history entry of its own above the
    // game's, so back comes here as the back key instead of leaving.
    function onPopState() {
      if (hook.ended) return;
      history.pushState({ pinpoint: true }, '');
      to.key('back');
    }
    for (const type of Object.keys(KIND)) canvas.addEventListener(type, onPointer, { passive: false });
    canvas.addEventListener('wheel', onWheel, { passive: false });
    // The browser's own gestures stay off the game: but a touch's end and a click are the
    // gestures that let sound start, so they are passed on.
    for (const type of ['touchstart', 'touchmove', 'contextmenu', 'selectstart', 'dblclick', 'gesturestart'])
      canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    canvas.addEventListener('touchend', (e) => { e.preventDefault(); to.gesture(); }, { passive: false });
    canvas.addEventListener('click', () => to.gesture());
    window.addEventListener('keydown', onKey);
    // A reload finds the page on its own entry already.
    if (!(history.state && history.state.pinpoint)) history.pushState({ pinpoint: true }, '');
    window.addEventListener('popstate', onPopState);
  },
};
