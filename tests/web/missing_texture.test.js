// A texture that does not load: the page shows "Neeee" from inside a frame, as the desktop
// does, and the frames go on behind the dialog, each one whole (the desktop's headless frame of
// the same content, which misses the same texture), with the frame-rate caption still renewed.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const b = require('./browser');
const {web, kMaxMeanDifference, desktopRender} = require('./setup');

const kView = {x: 233, y: 0, width: 378, height: 382};  // the inventory's 3D view in its canvas

// A copy of the pages and their content without the file `missing` (relative to the pages),
// struck from the page's list of files too, so the page does not ask for it.
function pagesWithout(missing) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vivovoz-web-'));
  fs.cpSync(web, folder, {recursive: true, filter: source => !source.includes('test-output') && !source.includes('cmake')});
  for (const copy of ['', '.gz', '.br']) fs.rmSync(path.join(folder, missing + copy), {force: true});
  // Each line of a list is "BYTES PATH"; its compressed copies would still name the file.
  for (const list of ['walkthrough-files.txt', 'inventory-files.txt']) {
    const file = path.join(folder, list);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').split('\n').filter(line => !line.endsWith(' ' + missing)).join('\n'));
    for (const copy of ['.gz', '.br']) fs.rmSync(file + copy, {force: true});
  }
  return folder;
}

// Fails unless the canvas region equals the desktop frame in `file` within the walk-through's or
// the inventory's bound.
async function assertFrame(page, file, region, bound, what) {
  const expected = await b.pngPixels(page, file);
  const actual = await b.canvasPixels(page, region.x, region.y, region.width, region.height);
  const difference = b.meanDifference(actual, expected.pixels);
  console.log(`# ${what}: mean difference ${difference.toFixed(3)}`);
  assert.ok(difference <= bound, `${what}: mean difference ${difference}`);
}

async function messageOpen(page) { return page.$eval('#message', e => e.open); }

test.describe('a missing texture', () => {
  let browser;
  test.before(async () => { browser = await b.launch(); });
  test.after(async () => { await browser.close(); });

  test.it('walk-through: brick.bmp missing, complete frames go on behind "Neeee"', async () => {
    const folder = pagesWithout('drive_c/objects/textures/brick.bmp');
    const server = await b.serve(folder);
    try {
      const desktop = desktopRender(['walkthrough'], path.join(folder, 'expected.png'), {VIVOVOZ_DRIVE_C: path.join(folder, 'drive_c')});
      assert.strictEqual(desktop.status, 0, desktop.stderr);
      const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
      await b.tick(page, 1);  // the first frame at Medium uses the brick texture
      await page.waitForSelector('#message[open]');
      assert.strictEqual(await page.$eval('#message-text', e => e.textContent), 'Neeee');
      const region = {x: 0, y: 0, width: 497, height: 427};
      await assertFrame(page, desktop.file, region, kMaxMeanDifference.walkthrough, 'the frame that showed the box');
      await b.tick(page, 10);
      assert.ok(await messageOpen(page), 'the box is still open');
      assert.match(await page.evaluate(() => document.title), /^Frame Rate : /, 'the caption is renewed behind the box');
      await assertFrame(page, desktop.file, region, kMaxMeanDifference.walkthrough, 'ten frames later, the box still open');
      await page.click('#message-ok');
      await b.tick(page, 5);
      assert.ok(!(await messageOpen(page)), '"Neeee" is shown once');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    } finally {
      await server.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });

  test.it('inventory: yum.BMP missing, the candle of item 1 is drawn behind "Neeee"', async () => {
    const folder = pagesWithout('inventory/yum.BMP');
    const server = await b.serve(folder);
    try {
      const page = await b.open(browser, server.url + 'inventory.html', {manualTimer: true});
      await b.tick(page, 3);
      await page.click('#BButNext');
      await b.tick(page, 1);  // item 1: the sticks, then the candle's texture
      await page.waitForSelector('#message[open]');
      assert.strictEqual(await page.$eval('#message-text', e => e.textContent), 'Neeee');
      // Item 0 and item 1 turn alike, so after n frames in all the view is item 1's n-th frame.
      const expected = frames => desktopRender(['inventory', '--item', '1', '--frames', String(frames),
                                                '--content', path.join(folder, 'inventory')],
                                               path.join(folder, `expected-${frames}.png`));
      let rendered = expected(4);
      assert.strictEqual(rendered.status, 0, rendered.stderr);
      await assertFrame(page, rendered.file, kView, kMaxMeanDifference.inventory, 'the frame that showed the box');
      await b.tick(page, 10);
      assert.ok(await messageOpen(page), 'the box is still open');
      assert.match(await page.evaluate(() => document.title), /^Frame Rate : /, 'the caption is renewed behind the box');
      rendered = expected(14);
      await assertFrame(page, rendered.file, kView, kMaxMeanDifference.inventory, 'ten frames later, the box still open');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    } finally {
      await server.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });
});
