// A text the game shares goes to the browser's share sheet where it has one, else to the
// clipboard; true when the clipboard, so that the game's toast says so. The game shares in the
// frame after the tap, which Chromium still counts as the tap's; where the tap no longer counts,
// the sheet opens at the player's next gesture (`afterGesture`).
const share = (() => {
  let onGesture = null;
  function share(value) {
    const data = { text: value };
    if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
      const open = () => navigator.share(data).catch((e) => {
        if (e.name !== 'AbortError') notice('The text could not be shared: ' + e.message);
      });
      if (!navigator.userActivation || navigator.userActivation.isActive) open(); else onGesture = open;
      return false;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch((e) => notice('The text could not be copied: ' + e.message));
      return true;
    }
    notice('This browser can neither share nor copy a text.');
    return false;
  }
  share.afterGesture = () => { if (onGesture) { onGesture(); onGesture = null; } };
  return share;
})();
