// The canvas covers the whole window in every shape, portrait or landscape; the game's screen is
// the canvas in device pixels. A resize or a turn hands the game its new shape (the game lays
// itself out again for it) without reloading; it is noticed once per animation frame.
const layout = {
  // The canvas's size in device pixels for the window as it is now.
  size() {
    const dpr = window.devicePixelRatio || 1;
    return [Math.max(1, Math.round(window.innerWidth * dpr)), Math.max(1, Math.round(window.innerHeight * dpr))];
  },
  // Sizes the canvas to the window; true when its pixel size changed (its picture is gone then).
  fit(canvas) {
    canvas.style.width = window.innerWidth + 'px';
    canvas.style.height = window.innerHeight + 'px';
    const [w, h] = this.size();
    if (canvas.width === w && canvas.height === h) return false;
    canvas.width = w;
    canvas.height = h;
    return true;
  },
  // Calls `reshaped(width, height)` after the canvas took a new size.
  follow(canvas, reshaped) {
    let asked = false;
    const check = () => {
      asked = false;
      if (this.fit(canvas)) reshaped(canvas.width, canvas.height);
    };
    const ask = () => { if (!asked) { asked = true; requestAnimationFrame(check); } };
    window.addEventListener('resize', ask);
    window.addEventListener('orientationchange', ask);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', ask);
  },
};
