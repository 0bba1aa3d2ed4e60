// The pages on a phone and on a high-DPI screen: the layout at 390 x 844 both ways, the touch
// controls walking and opening the gates as the keys do, the inventory by touch, and the
// canvas drawn at the device pixel ratio against the desktop render at that scale.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const b = require('./browser');
const {web, output, kMaxMeanDifference, desktopRender} = require('./setup');

const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kPhoneLandscape = {...kPhone, width: 844, height: 390, isLandscape: true};
// The runs that read pixels back do it at a ratio of 2: a third of the bytes to compare.
const kTouchPhone = {...kPhone, deviceScaleFactor: 2}, kTouchPhoneLandscape = {...kPhoneLandscape, deviceScaleFactor: 2};

// Opens `url` on the screen `viewport`; resolves once the canvas has the backing store the
// screen asks for.
async function openOn(browser, url, viewport) {
  const page = await b.open(browser, url, {manualTimer: true, viewport});
  await page.waitForFunction(ratio => {
    const canvas = document.getElementById('view');
    return Math.abs(canvas.width - canvas.getBoundingClientRect().width * ratio) < 1;
  }, {}, viewport.deviceScaleFactor || 1);
  // Counts the keys the page hands the program.
  await page.evaluate(() => {
    const ccall = Module.ccall;
    window.keysSent = [];
    Module.ccall = (name, result, types, args) => {
      if (name === 'vivovoz_key_down') keysSent.push(args[1]);
      return ccall(name, result, types, args);
    };
  });
  return page;
}

// Whether the browser's driver emulates a touch screen (chromium's does; Firefox's WebDriver
// BiDi driver has no touch emulation): if not, skips test `t`, closes the page, returns false.
async function touchEmulated(t, page) {
  if (await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches && navigator.maxTouchPoints > 0)) return true;
  t.skip('the browser driver emulates no touch screen');
  await page.close();
  return false;
}

const rect = (page, selector) => page.$eval(selector, e => { const r = e.getBoundingClientRect(); return {x: r.x, y: r.y, width: r.width, height: r.height}; });
const centre = r => [r.x + r.width / 2, r.y + r.height / 2];

// The canvas's whole backing store against the desktop render of `keys` at the same size.
async function compareWalk(page, name, keys) {
  await b.tick(page, 1);
  const [width, height] = await page.$eval('#view', c => [c.width, c.height]);
  const desktop = desktopRender(['walkthrough', '--keys', keys, '--size', `${width}x${height}`], path.join(output, name + '-desktop.png'));
  assert.strictEqual(desktop.status, 0, desktop.stderr);
  const expected = await b.pngPixels(page, desktop.file);
  const actual = await b.canvasPixels(page, 0, 0, width, height);
  await b.writePng(page, path.join(output, name + '-web.png'), width, height, actual);
  const difference = b.meanDifference(actual, expected.pixels);
  console.log(`# ${name} (${width}x${height}, keys ${keys || 'none'}): mean difference ${difference.toFixed(3)}`);
  assert.ok(difference <= kMaxMeanDifference.walkthrough, `${name}: mean difference ${difference}`);
  return actual;
}

// The inventory's 3D part of the canvas: the viewport (233, 47, 378, 382) from the bottom left,
// in device pixels as the program rounds it.
async function inventoryView(page) {
  const [width, height] = await page.$eval('#view', c => [c.width, c.height]);
  const ratio = width / 611;
  const region = {x: Math.round(233 * ratio), width: Math.round(378 * ratio), height: Math.round(382 * ratio)};
  region.y = height - Math.round(47 * ratio) - region.height;
  return {...region, pixels: await b.canvasPixels(page, region.x, region.y, region.width, region.height)};
}

// The inventory's 3D part against the desktop render of item 0 after `frames` frames.
async function compareInventory(page, name, frames) {
  const view = await inventoryView(page);
  const desktop = desktopRender(['inventory', '--item', '0', '--frames', String(frames), '--size', `${view.width}x${view.height}`,
                                 '--content', path.join(web, 'inventory')], path.join(output, name + '-desktop.png'));
  assert.strictEqual(desktop.status, 0, desktop.stderr);
  await b.writePng(page, path.join(output, name + '-web.png'), view.width, view.height, view.pixels);
  const difference = b.meanDifference(view.pixels, (await b.pngPixels(page, desktop.file)).pixels);
  console.log(`# ${name} (${view.width}x${view.height}): mean difference ${difference.toFixed(3)}`);
  assert.ok(difference <= kMaxMeanDifference.inventory, `${name}: mean difference ${difference}`);
}

test.describe('the pages on a phone and at a device pixel ratio of 2', () => {
  let server, browser;
  test.before(async () => { server = await b.serve(web); browser = await b.launch(); });
  test.after(async () => { await browser.close(); await server.close(); });

  test.it('fit 390 x 844 both ways: the view whole and largest, the touch controls beside it at 44 px or more', async t => {
    const cases = [
      {file: 'walkthrough.html', viewport: kPhone, name: 'portrait', controls: '.touch-controls button, .menubar > *, #Form1 .close'},
      {file: 'walkthrough.html', viewport: kPhoneLandscape, name: 'landscape', controls: '.touch-controls button, .menubar > *, #Form1 .close'},
      {file: 'inventory.html', viewport: kPhone, name: 'portrait', controls: '#Panel1 button, #Form1 .close'},
      {file: 'inventory.html', viewport: kPhoneLandscape, name: 'landscape', controls: '#Panel1 button, #Form1 .close'},
    ];
    for (const c of cases) {
      const page = await openOn(browser, server.url + c.file, c.viewport);
      if (!await touchEmulated(t, page)) return;
      const label = `${c.file} ${c.name}`;
      assert.strictEqual(await page.evaluate(() => document.documentElement.scrollWidth), c.viewport.width, `${label}: no sideways scroll`);
      // The 3D part of the view, whole on the screen, filling the width or the free height.
      const region = await page.$eval('#view', c => {
        const r = c.getBoundingClientRect(), scale = r.width / Number(c.dataset.view ? 611 : 497);
        const [x, y, w, h] = (c.dataset.view || '0 0 497 427').split(' ').map(Number);
        return {x: r.x + x * scale, y: r.y + y * scale, width: w * scale, height: h * scale};
      });
      assert.ok(region.x >= -0.5 && region.y >= -0.5 && region.x + region.width <= c.viewport.width + 0.5 &&
                region.y + region.height <= c.viewport.height + 0.5, `${label}: view ${JSON.stringify(region)}`);
      const share = Math.max(region.width / c.viewport.width, region.height / c.viewport.height);
      assert.ok(share > (c.name === 'portrait' ? 0.99 : 0.85), `${label}: the view spans ${share} of the screen`);
      const controls = await page.$$eval(c.controls, items => items.map(e => {
        const r = e.getBoundingClientRect();
        return {id: e.id || e.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height};
      }));
      assert.ok(controls.length >= (c.file === 'walkthrough.html' ? 11 : 5), label);
      for (const control of controls) {
        assert.ok(control.width >= 44 && control.height >= 44, `${label}: ${control.id} is ${control.width}x${control.height}`);
        assert.ok(control.x >= 0 && control.y >= 0 && control.x + control.width <= c.viewport.width + 0.5 &&
                  control.y + control.height <= c.viewport.height + 0.5, `${label}: ${control.id} off the screen`);
        const overlap = control.x < region.x + region.width - 0.5 && region.x < control.x + control.width - 0.5 &&
                        control.y < region.y + region.height - 0.5 && region.y < control.y + control.height - 0.5;
        assert.ok(!overlap, `${label}: ${control.id} covers the view`);
      }
      await b.tick(page, 1);
      await page.screenshot({path: path.join(output, `${path.basename(c.file, '.html')}-phone-${c.name}.png`), captureBeyondViewport: false});
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
  });

  test.it('at 390 x 844 by touch: step walks as Up does, held F1 opens the gates as held F1 does', async t => {
    const page = await openOn(browser, server.url + 'walkthrough.html', kTouchPhone);
    if (!await touchEmulated(t, page)) return;
    const step = centre(await rect(page, '.touch-controls [data-key="38"]'));
    for (let i = 0; i < 3; ++i) await page.touchscreen.tap(...step);
    assert.deepStrictEqual(await page.evaluate(() => keysSent), [38, 38, 38]);
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'view');
    await compareWalk(page, 'walkthrough-phone-tapped', 'Up*3');
    // Held, a control repeats as a held key does: once at once, then again and again.
    const gate = centre(await rect(page, '.touch-controls [data-key="112"]'));
    await page.touchscreen.touchStart(...gate);
    await new Promise(resolve => setTimeout(resolve, 1200));
    await page.touchscreen.touchEnd();
    const sent = await page.evaluate(() => keysSent.slice(3));
    assert.ok(sent.length >= 10 && sent.every(key => key === 112), `held F1 sent ${sent.length} keys`);
    await new Promise(resolve => setTimeout(resolve, 200));
    assert.strictEqual(await page.evaluate(() => keysSent.length), 3 + sent.length, 'released, it stops');
    await compareWalk(page, 'walkthrough-phone-gates', `Up*3,F1*${sent.length}`);
    // Turned to landscape, the view draws the same frame at its new size.
    await page.setViewport(kTouchPhoneLandscape);
    await page.waitForFunction(() => document.getElementById('view').width === Math.round(document.getElementById('view').getBoundingClientRect().width * 2));
    await compareWalk(page, 'walkthrough-phone-turned', `Up*3,F1*${sent.length}`);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('the inventory by touch: Next pages, a double tap switches the shading and a second one back', async t => {
    const kFrames = 9;
    const renders = {};
    for (const taps of [0, 1, 2]) {
      const page = await openOn(browser, server.url + 'inventory.html', kTouchPhone);
      if (!await touchEmulated(t, page)) return;
      const text = await page.$eval('#REditInventory', e => e.textContent);
      await page.touchscreen.tap(...centre(await rect(page, '#BButNext')));
      assert.notStrictEqual(await page.$eval('#REditInventory', e => e.textContent), text);
      await page.touchscreen.tap(...centre(await rect(page, '#BButPrev')));
      const view = centre(await rect(page, '.view-window'));
      for (let i = 0; i < taps; ++i) {
        await page.touchscreen.tap(...view);
        await page.touchscreen.tap(...view);
        await new Promise(resolve => setTimeout(resolve, 450));  // apart from the next double tap
      }
      await b.tick(page, kFrames);
      renders[taps] = (await inventoryView(page)).pixels;
      if (taps === 0) {
        await compareInventory(page, 'inventory-phone', kFrames);
        // Turned to landscape, the item goes on turning, drawn at the new size.
        await page.setViewport(kTouchPhoneLandscape);
        await page.waitForFunction(() => document.getElementById('view').width === Math.round(document.getElementById('view').getBoundingClientRect().width * 2));
        await b.tick(page, kFrames);
        await compareInventory(page, 'inventory-phone-turned', 2 * kFrames);
      }
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
    // Flat shading shows in the lit item; the second double tap restores the first picture.
    assert.ok(b.meanDifference(renders[1], renders[0]) > 0.5, 'one double tap changes the shading');
    assert.ok(b.meanDifference(renders[2], renders[0]) < 0.01, 'two double taps change it back');
  });

  test.it('at a device pixel ratio of 2 the backing store is 2x and holds the 2x desktop render', async () => {
    const page = await openOn(browser, server.url + 'walkthrough.html', {width: 1024, height: 768, deviceScaleFactor: 2});
    assert.deepStrictEqual(await page.$eval('#view', c => [c.width, c.height, c.getBoundingClientRect().width]), [994, 854, 497]);
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowLeft');
    await compareWalk(page, 'walkthrough-dpr2', 'Up,Left');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
});
