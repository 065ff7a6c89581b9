// The game's sound through Web Audio. Browsers let a page start sound only after a real gesture
// (a touch's `pointerup` or `touchend`, a `click`, a key; `pointerdown` alone does not count):
// until then the looping clips asked for (the music) wait, and short ones are let go. The game
// names its Ogg Vorbis clips; each has an MP3 beside it for the browsers that do not decode
// Vorbis (Safari on iOS): taken when the browser says it cannot play Ogg, or when decoding fails.
const sound = {
  context: null, buffers: new Map(), playing: new Map(), wanted: new Map(), failed: new Set(),
  ogg: document.createElement('audio').canPlayType('audio/ogg; codecs=vorbis') !== '',
  // Made, or resumed, from inside a gesture's handler.
  start() {
    if (this.context) { if (this.context.state !== 'running') this.context.resume().catch(() => {}); return; }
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
    return fetch(site.address(url)).then((r) => { if (!r.ok) throw new Error('HTTP ' + r.status); return r.arrayBuffer(); })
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
  // What the game's audio device calls (Module.webAudio).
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

// The sound: the audio context's state ('none' before the first gesture), the clips playing and
// the files they were decoded from.
hook.audio = () => ({ state: sound.context ? sound.context.state : 'none', playing: sound.playing.size,
  files: [...sound.playing.values()].map((p) => p.url) });
