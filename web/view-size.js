// The 3D view's size on the screen and in device pixels. The canvas stands for the window at
// its stored size (its width and height in the page's HTML, in window pixels). At the stored
// size it is shown at one CSS pixel per window pixel; where the page's style sets --view-fit
// to 1 on it (a phone's layout, web/phone.css) it is scaled to fill its box, the part given in
// data-view (x y width height, from the top left) showing whole and centred. Its backing store
// always holds one pixel per device pixel, so the program draws at full resolution: the
// program reads the ratio from the canvas and is told (by the callback given to
// programStarted) when the backing store changes.
'use strict';

var VivovozViewSize = (function () {
  const canvas = document.getElementById('view');
  const windowWidth = canvas.width, windowHeight = canvas.height;
  const [regionX, regionY, regionWidth, regionHeight] =
    (canvas.dataset.view || `0 0 ${windowWidth} ${windowHeight}`).split(' ').map(Number);
  let onResized = null;

  function fit() {
    const box = canvas.parentElement;
    let scale = 1, left = 0, top = 0;
    if (getComputedStyle(canvas).getPropertyValue('--view-fit').trim() === '1' && box.clientWidth && box.clientHeight) {
      scale = Math.min(box.clientWidth / regionWidth, box.clientHeight / regionHeight);
      left = (box.clientWidth - regionWidth * scale) / 2 - regionX * scale;
      top = (box.clientHeight - regionHeight * scale) / 2 - regionY * scale;
    }
    canvas.style.width = windowWidth * scale + 'px';
    canvas.style.height = windowHeight * scale + 'px';
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    // One ratio for both sides, as the program scales its viewport by one ratio.
    const width = Math.max(1, Math.round(windowWidth * scale * window.devicePixelRatio));
    const height = Math.max(1, Math.round(windowHeight * width / windowWidth));
    if (canvas.width === width && canvas.height === height) return;
    canvas.width = width;
    canvas.height = height;
    if (onResized) onResized();
  }

  // A new device pixel ratio (page zoom, another screen) need not resize the window.
  function watchRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => { fit(); watchRatio(); }, {once: true});
  }

  fit();
  watchRatio();
  window.addEventListener('resize', fit);
  if (window.ResizeObserver) new ResizeObserver(fit).observe(canvas.parentElement);

  /// From now on `resized` runs after each change of the backing store's size.
  function programStarted(resized) { onResized = resized; }

  return {programStarted};
})();
