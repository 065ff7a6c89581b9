// `window.pinpoint`, the test hook: the driver's `state` and `dump`, the clue picture's screen
// points, and what the page measured. The other modules fill in their parts.
const hook = window.pinpoint = {
  ready: false, ended: false, notices: [], drawnFrames: 0, firstFrameAt: 0, firstWholeFrameAt: 0,
  stepTimes: null,  // main-thread ms of each step while recording
  recordSteps() { this.stepTimes = []; },
  // The game's own answers, as JSON texts from the wasm (null before it runs).
  state: () => game.ask('state'),
  dump: (target) => game.ask('dump', target),
  picturePoint: (x, y) => game.ask('picturePoint', x, y),
  pageErrors: [],  // what the page let escape: errors and rejected promises nobody caught
};
window.addEventListener('error', (e) => hook.pageErrors.push(String(e.message || e)));
window.addEventListener('unhandledrejection', (e) => hook.pageErrors.push(String(e.reason && e.reason.message || e.reason)));
