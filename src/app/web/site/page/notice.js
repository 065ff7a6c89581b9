// A line for the player (and the console): progress that will not be kept, a missing picture.
const notice = (() => {
  const box = document.getElementById('notice');
  let timer = 0;
  return (text) => {
    console.warn('Pinpoint: ' + text);
    hook.notices.push(text);
    box.textContent = text;
    box.hidden = false;
    clearTimeout(timer);
    timer = setTimeout(() => { box.hidden = true; }, 6000);
  };
})();
