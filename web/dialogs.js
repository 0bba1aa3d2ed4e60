// The pages' dialogs as windows: dragged by their title bar (mouse, pen or finger), and moved
// in, when shown, to where they fit the screen, so a phone shows the whole dialog.
'use strict';

var VivovozDialogs = (function () {
  // The title bar stays reachable: at least this much of it on the screen.
  const kKeepVisible = 48;

  function place(dialog, left, top) {
    const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    const minLeft = window.scrollX + kKeepVisible - dialog.offsetWidth, maxLeft = window.scrollX + width - kKeepVisible;
    dialog.style.left = Math.round(Math.min(Math.max(left, minLeft), maxLeft)) + 'px';
    dialog.style.top = Math.round(Math.min(Math.max(top, window.scrollY), window.scrollY + height - kKeepVisible)) + 'px';
  }

  /// Moves `dialog` (shown) as little as needed to show all of it, when the screen can.
  function keepOnScreen(dialog) {
    const width = document.documentElement.clientWidth, height = document.documentElement.clientHeight;
    const left = Math.max(window.scrollX, Math.min(dialog.offsetLeft, window.scrollX + width - dialog.offsetWidth));
    const top = Math.max(window.scrollY, Math.min(dialog.offsetTop, window.scrollY + height - dialog.offsetHeight));
    place(dialog, left, top);
  }

  function bindDrag(dialog) {
    const bar = dialog.querySelector('.titlebar');
    bar.addEventListener('pointerdown', event => {
      if (event.button !== 0 || event.target.closest('button')) return;
      event.preventDefault();  // the focus stays in the dialog's control
      const start = {x: event.clientX, y: event.clientY, left: dialog.offsetLeft, top: dialog.offsetTop};
      bar.setPointerCapture(event.pointerId);
      const move = m => place(dialog, start.left + m.clientX - start.x, start.top + m.clientY - start.y);
      const end = () => {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', end);
        bar.removeEventListener('pointercancel', end);
      };
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', end);
      bar.addEventListener('pointercancel', end);
    });
  }

  document.querySelectorAll('.form.dialog').forEach(bindDrag);
  return {keepOnScreen};
})();
