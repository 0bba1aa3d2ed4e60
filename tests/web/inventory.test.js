// The inventory page, in chromium and Firefox, against the desktop program's behaviour.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const b = require('./browser');
const {web, output, kMaxMeanDifference, desktopRender} = require('./setup');

// The 3D view's viewport in the page's 611 x 429 canvas: right of the description panel, above
// the button bar (233, 47, 378, 382 from the bottom left).
const kView = {x: 233, y: 0, width: 378, height: 382};
const kFrames = 9;

test.describe('inventory page', () => {
  let server, browser;
  test.before(async () => { server = await b.serve(web); browser = await b.launch(); });
  test.after(async () => { await browser.close(); await server.close(); });

  test.it('shows items 0 to 5 and the bare background for item 6 as the desktop draws them', async () => {
    const descriptions = [];
    for (let item = 0; item <= 6; ++item) {
      const page = await b.open(browser, server.url + 'inventory.html', {manualTimer: true});
      for (let i = 0; i < item; ++i) await page.click('#BButNext');
      descriptions.push(await page.$eval('#REditInventory', e => e.innerHTML));
      await b.tick(page, kFrames);
      const name = `inventory-item-${item}`;
      const desktop = desktopRender(['inventory', '--item', String(item), '--frames', String(kFrames),
                                     '--content', path.join(web, 'inventory')], path.join(output, name + '-desktop.png'));
      assert.strictEqual(desktop.status, 0, desktop.stderr);
      const expected = await b.pngPixels(page, desktop.file);
      const actual = await b.canvasPixels(page, kView.x, kView.y, kView.width, kView.height);
      await b.writePng(page, path.join(output, name + '-web.png'), kView.width, kView.height, actual);
      const difference = b.meanDifference(actual, expected.pixels);
      console.log(`# ${name}: mean difference ${difference.toFixed(3)}`);
      assert.ok(difference <= kMaxMeanDifference.inventory, `${name}: mean difference ${difference}`);
      if (item === 0) await page.screenshot({path: path.join(output, 'inventory-page.png'), clip: {x: 0, y: 0, width: 628, height: 474}, captureBeyondViewport: false});
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
    // Items 0, 1 and 2 have their own descriptions, read from rich text: a bold centred title
    // and coloured lines. Later items keep the one shown before.
    assert.strictEqual(new Set(descriptions.slice(0, 3)).size, 3);
    for (const html of descriptions.slice(0, 3)) {
      assert.match(html, /text-align:center[^>]*><span style="[^"]*font-weight:bold/);
      assert.match(html, /color:rgb\(/);
    }
    assert.deepStrictEqual(descriptions.slice(3), [descriptions[2], descriptions[2], descriptions[2], descriptions[2]]);
  });

  test.it('pages back and forth with the buttons and keeps drawing', async () => {
    const page = await b.open(browser, server.url + 'inventory.html');
    await page.waitForFunction(() => document.title.startsWith('Frame Rate'), {timeout: 20000});
    const first = await page.$eval('#REditInventory', e => e.textContent);
    await page.click('#BButNext');
    assert.notStrictEqual(await page.$eval('#REditInventory', e => e.textContent), first);
    await page.click('#BButPrev');
    assert.strictEqual(await page.$eval('#REditInventory', e => e.textContent), first);
    // The clicked button keeps the focus, as on the desktop.
    assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'BButPrev');
    await page.click('#BitBtn4');  // Return To Game closes the window
    assert.strictEqual(await page.$eval('#Form1', e => e.hidden), true);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });
});
