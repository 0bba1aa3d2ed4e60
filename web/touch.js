// Pointer input beside the keyboard's: the walk-through's touch controls, each sending its key
// as the key does (held, it repeats as a held key repeats), and the view's double-click, which
// a double tap gives on a touch screen. The controls keep the focus where it is.
'use strict';

var VivovozTouch = (function () {
  // A held key's repeat: the first after half a second, then about 30 a second.
  const kRepeatDelay = 500, kRepeatInterval = 33;
  // Two taps this close in time (ms) and place (CSS px) are a double tap.
  const kDoubleTapTime = 400, kDoubleTapDistance = 30;

  function bindKeys(form, page) {
    document.querySelectorAll('.touch-controls [data-key]').forEach(button => {
      const press = () => page.call('vivovoz_key_down', ['string', 'number'], [form, Number(button.dataset.key)]);
      let timer = 0;
      const release = () => {
        clearTimeout(timer);
        timer = 0;
        button.classList.remove('held');
      };
      button.addEventListener('pointerdown', event => {
        if (event.button !== 0) return;
        event.preventDefault();  // no focus change, no selection, no emulated mouse events
        release();
        button.setPointerCapture(event.pointerId);
        button.classList.add('held');
        press();
        const repeat = () => { press(); timer = setTimeout(repeat, kRepeatInterval); };
        timer = setTimeout(repeat, kRepeatDelay);
      });
      for (const name of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(name, release);
      button.addEventListener('contextmenu', event => event.preventDefault());  // a long press is a held key
      // Activation without a pointer (a screen reader's) presses the key once.
      button.addEventListener('click', event => { if (event.detail === 0) press(); });
    });
  }

  function bindDoubleClick(page) {
    const canvas = document.getElementById('view');
    const name = canvas.dataset.enterCommand;
    if (!name) return;
    let lastTap = null, lastTouch = -Infinity;
    canvas.addEventListener('pointerup', event => {
      if (event.pointerType !== 'touch') return;
      lastTouch = event.timeStamp;
      if (lastTap && event.timeStamp - lastTap.time < kDoubleTapTime &&
          Math.hypot(event.clientX - lastTap.x, event.clientY - lastTap.y) < kDoubleTapDistance) {
        lastTap = null;
        page.command(name);
      } else {
        lastTap = {time: event.timeStamp, x: event.clientX, y: event.clientY};
      }
    });
    // A double-click the browser makes of two taps was already the double tap.
    canvas.addEventListener('dblclick', event => { if (event.timeStamp - lastTouch > 1000) page.command(name); });
  }

  /// Binds the touch controls to main form `form`'s key handler and the view's double-click to
  /// its data-enter-command; `page` gives call() and command() into the running program.
  function bind(form, page) {
    bindKeys(form, page);
    bindDoubleClick(page);
  }

  return {bind};
})();
