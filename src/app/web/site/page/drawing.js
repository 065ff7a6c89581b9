// Draws the game's frames with Canvas 2D. A frame comes as one array of numbers, SLOT.Count an
// item, in the named slots the site builder writes from the renderer's own list
// (platform/web/canvas_slots.h); pictures and texts come by number, each told once.
const drawing = (() => {
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const N = SLOT.Count;
  const pictures = [], texts = [], lineCache = new Map();
  let last = null, paintQueued = false, firstFrameDrawn = null;

  function colour(r, g, b) { return `rgb(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)})`; }

  // A picture is fetched and decoded off the main thread where the browser can (an ImageBitmap):
  // a big picture's decode is then no part of the frame that first draws it, which a slow phone
  // feels. Elsewhere, and where the bitmap cannot be made, an image element decodes it.
  function loadPicture(p) {
    p.state = 'loading';
    const url = site.address(p.url);
    const slow = setTimeout(() => console.warn(`Pinpoint: the picture ${p.url} is slow to arrive; the screen shows without it until it does`), 3000);
    const ready = (picture, width, height) => {
      clearTimeout(slow);
      Object.assign(p, { img: picture, width, height, state: 'ready' });
      queuePaint();
    };
    const failed = () => {
      clearTimeout(slow);
      p.state = 'failed';
      notice(`The picture ${p.url} could not be loaded; the game goes on without it.`);
    };
    const asImage = () => {
      const img = new Image();
      img.onerror = failed;
      img.onload = () => img.decode().catch(() => {}).then(() => ready(img, img.naturalWidth, img.naturalHeight));
      img.src = url;
    };
    if (!window.createImageBitmap || location.protocol === 'file:') return asImage();
    fetch(url).then((r) => (r.ok ? r.blob() : Promise.reject(new Error(`${r.status}`))))
      .then((blob) => createImageBitmap(blob).then((bitmap) => ready(bitmap, bitmap.width, bitmap.height), asImage), failed);
  }

  // Pictures a frame asked for start loading once it is drawn, in a task of their own: the
  // first frame, the start screen, is not held up by the requests of its pictures.
  const wanted = [];
  function loadWanted() {
    for (const p of wanted.splice(0)) if (p.state === 'wanted') loadPicture(p);
  }
  function want(p) {
    p.state = 'wanted';
    if (wanted.push(p) === 1) setTimeout(loadWanted, 0);
  }

  // The browser's fonts are found and opened when a text is first measured or drawn, and the
  // canvas's pixels are made when it is first drawn on: done while the game's code is still on
  // its way (the page's splash covers the canvas), the first frame waits for neither. The fonts:
  // the Latin letters and digits every language shows, and the script of the player's language.
  function warmUp(locale) {
    const samples = { zh: '开始游戏设置', ja: 'スタート設定', ru: 'Начать игру' };
    const sample = 'Pinpoint 0123456789 ' + (samples[locale.slice(0, 2).toLowerCase()] || '');
    // Each a task of its own, after the game's start has been asked for.
    setTimeout(() => {
      const small = document.createElement('canvas');
      small.width = small.height = 1;
      const c = small.getContext('2d');
      for (const context of [ctx, c]) context.font = '40px sans-serif';
      ctx.measureText(sample);
      c.fillText(sample, 0, 1);
      c.getImageData(0, 0, 1, 1);  // drawn now, not when a frame of that canvas would be
    }, 0);
    setTimeout(() => {
      if (hook.firstFrameAt) return;  // the game drew first
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, 1, 1);
    }, 0);
  }

  function queuePaint() {
    if (paintQueued) return;
    paintQueued = true;
    requestAnimationFrame(() => { paintQueued = false; paint(); });
  }

  // Lines of a text that fit `width` at the font set: words of scripts with spaces stay whole,
  // CJK characters break anywhere, a newline always breaks.
  const CJK = '\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef\u3000-\u303f\u3040-\u30ff';
  const TOKENS = new RegExp(`\\s+|[${CJK}]|[^\\s${CJK}]+`, 'g');
  function lines(textId, width, size, wrap) {
    const key = textId + ':' + width + ':' + size + ':' + wrap;
    let out = lineCache.get(key);
    if (out) return out;
    out = [];
    for (const paragraph of (texts[textId] || '').split('\n')) {
      if (!wrap) { out.push(paragraph); continue; }
      const tokens = paragraph.match(TOKENS) || [''];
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

  // The block a text takes laid out at `size` pixels in `width`, as paint lays it out: its
  // widest line and its lines' height (for the renderer's shrink-to-fit rule).
  function measure(id, size, width, wrap) {
    ctx.font = `${size}px sans-serif`;
    const ls = lines(id, width, size, wrap);
    let widest = 0;
    for (const l of ls) widest = Math.max(widest, ctx.measureText(l).width);
    return [widest, ls.length * size * 1.2];
  }

  function textsOf(a) {
    const out = [];
    for (let i = 0; i + N <= a.length; i += N) {
      if (a[i + SLOT.Kind] !== 1 || a[i + SLOT.TextWidth] <= 0 || a[i + SLOT.TextHeight] <= 0) continue;
      const [widest, height] = measure(a[i + SLOT.Text], a[i + SLOT.TextSize], a[i + SLOT.TextWidth], (a[i + SLOT.TextLayout] & 1) === 1);
      out.push({ text: texts[a[i + SLOT.Text]], rect: [a[i + SLOT.TextWidth], a[i + SLOT.TextHeight]], size: a[i + SLOT.TextSize], block: [widest, height] });
    }
    return out;
  }

  function paint() {
    if (!last) return;
    const { width: W, height: H, clear, numbers: a } = last;
    if (canvas.width !== W || canvas.height !== H) return;  // a frame of the shape before a turn
    let whole = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = colour(clear[0], clear[1], clear[2]);
    ctx.fillRect(0, 0, W, H);
    let clipKey = '';
    for (let i = 0; i + N <= a.length; i += N) {
      const key = a[i + SLOT.ClipOn] ? `${a[i + SLOT.ClipLeft]},${a[i + SLOT.ClipBottom]},${a[i + SLOT.ClipRight]},${a[i + SLOT.ClipTop]}` : '';
      if (key !== clipKey) {
        if (clipKey) ctx.restore();
        clipKey = key;
        if (key) {
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(a[i + SLOT.ClipLeft], H - a[i + SLOT.ClipTop], a[i + SLOT.ClipRight] - a[i + SLOT.ClipLeft], a[i + SLOT.ClipTop] - a[i + SLOT.ClipBottom]);
          ctx.clip();
        }
      }
      const alpha = a[i + SLOT.Alpha];
      if (alpha <= 0) continue;
      // Corners bottom-left, bottom-right, top-right, top-left, y up: the top-left corner is the
      // origin, x runs to the top-right one and y (down) to the bottom-left one.
      const x0 = a[i + SLOT.X0], y0 = H - a[i + SLOT.Y0], x2 = a[i + SLOT.X2], y2 = H - a[i + SLOT.Y2], x3 = a[i + SLOT.X3], y3 = H - a[i + SLOT.Y3];
      ctx.globalAlpha = alpha;
      const fill = colour(a[i + SLOT.Red], a[i + SLOT.Green], a[i + SLOT.Blue]);
      if (a[i + SLOT.Kind] === 1) {  // text, laid out in its rectangle's pixels
        const w = a[i + SLOT.TextWidth], h = a[i + SLOT.TextHeight], size = a[i + SLOT.TextSize];
        const align = a[i + SLOT.TextLayout] >> 1, wrap = (a[i + SLOT.TextLayout] & 1) === 1;
        if (w <= 0 || h <= 0) continue;
        ctx.setTransform((x2 - x3) / w, (y2 - y3) / w, (x0 - x3) / h, (y0 - y3) / h, x3, y3);
        ctx.font = `${size}px sans-serif`;
        ctx.fillStyle = fill;
        const column = align % 3, row = Math.floor(align / 3);
        ctx.textAlign = ['left', 'center', 'right'][column];
        ctx.textBaseline = 'middle';
        const ls = lines(a[i + SLOT.Text], w, size, wrap), lh = size * 1.2;
        const top = row === 0 ? 0 : row === 1 ? (h - ls.length * lh) / 2 : h - ls.length * lh;
        const x = [0, w / 2, w][column];
        for (let k = 0; k < ls.length; ++k) ctx.fillText(ls[k], x, top + (k + 0.5) * lh);
        continue;
      }
      const id = a[i + SLOT.Picture];
      if (id < 0) {
        ctx.setTransform(x2 - x3, y2 - y3, x0 - x3, y0 - y3, x3, y3);
        ctx.fillStyle = fill;
        ctx.fillRect(0, 0, 1, 1);
        continue;
      }
      const p = pictures[id];
      if (p.state === 'new') want(p);
      if (p.state !== 'ready') { whole = whole && p.state === 'failed'; continue; }
      const iw = p.width, ih = p.height;
      ctx.setTransform((x2 - x3) / iw, (y2 - y3) / iw, (x0 - x3) / ih, (y0 - y3) / ih, x3, y3);
      ctx.drawImage(p.img, 0, 0);
    }
    if (clipKey) ctx.restore();
    hook.drawnFrames++;
    if (!hook.firstFrameAt) {
      hook.firstFrameAt = performance.now();
      if (firstFrameDrawn) firstFrameDrawn();
    }
    if (whole && !hook.firstWholeFrameAt) hook.firstWholeFrameAt = performance.now();
  }

  // The texts of the last frame drawn, in pixels: each one's rectangle, size, and the block its lines take.
  hook.texts = () => (last ? textsOf(last.numbers) : []);

  return {
    // What the game's renderer calls (Module.canvas2d).
    renderer: {
      picture(id, file) { pictures[id] = { url: file.replace(/^\//, ''), state: 'new', img: null }; },
      text(id, text) { texts[id] = text; },
      forgetTexts() { texts.length = 0; lineCache.clear(); },
      measure,
      draw(width, height, clear, numbers) {
        last = { width, height, clear, numbers };
        paint();
      },
    },
    repaint: queuePaint,
    warmUp,
    // `then` runs once the game's first frame is on the canvas.
    onFirstFrame(then) { firstFrameDrawn = then; },
  };
})();
