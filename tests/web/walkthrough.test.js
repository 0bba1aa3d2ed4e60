// The walk-through page, in chromium and Firefox, against the desktop program's behaviour.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const b = require('./browser');
const {web, output, kMaxMeanDifference, desktopRender} = require('./setup');

const kWidth = 497, kHeight = 427;
const kBrowserKeys = {Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight'};

// Presses a key list of the render tool's form ("Up*10,F1*30") on the page.
async function pressKeys(page, list) {
  for (const item of list.split(',').filter(x => x)) {
    const [name, count] = item.split('*');
    for (let i = 0; i < Number(count || 1); ++i) await page.keyboard.press(kBrowserKeys[name] || name);
  }
}

// Clicks field `id`, selects its text and types `text` over it (a triple click does not select
// in every browser's automation).
async function replaceText(page, id, text) {
  await page.click('#' + id);
  await page.$eval('#' + id, e => e.select());
  await page.keyboard.type(text);
}

test.describe('walk-through page', () => {
  let server, browser;
  test.before(async () => { server = await b.serve(web); browser = await b.launch(); });
  test.after(async () => { await browser.close(); await server.close(); });

  test.it('puts the frame rate in the title and the title bar', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html');
    await page.waitForFunction(() => document.title.startsWith('Frame Rate'), {timeout: 20000});
    const [title, caption] = await page.evaluate(() => [document.title, document.getElementById('caption').textContent]);
    assert.match(title, /^Frame Rate : \d+(\.\d+)? per sec$/);
    assert.strictEqual(caption, title);
    // The first caption counts from FormShow, which may come just before a tick or while the
    // page is still starting, so it need not span five whole intervals; later ones do.
    const later = [];
    for (let i = 0; i < 3; ++i) {
      await new Promise(resolve => setTimeout(resolve, 1000));
      later.push(await page.evaluate(() => document.title));
    }
    for (const reading of later) assert.match(reading, /^Frame Rate : \d+(\.\d+)? per sec$/);
    console.log(`# walk-through at Medium: first caption ${title}; then ${later.join('; ')}`);
    await page.screenshot({path: path.join(output, 'walkthrough-page.png'), clip: {x: 0, y: 0, width: 514, height: 490}, captureBeyondViewport: false});
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('draws the desktop frame at every detail level, and after walking keys', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
    const cases = [
      {detail: 'highest', item: 'Highest1', keys: ''},
      {detail: 'medium', item: 'Medium1', keys: ''},
      {detail: 'low', item: 'Low1', keys: ''},
      {detail: 'lowest', item: 'Lowest1', keys: ''},
      {detail: 'ultra-low', item: 'UltraLow1', keys: ''},
      // Through the opening gates into the courtyard, turning, the eye raised: keys accumulate.
      {detail: 'highest', item: 'Highest1', keys: 'F1*45,Up*30,Left*20,F3*5'},
      {detail: 'medium', item: 'Medium1', keys: 'Up*15,Right*40,F2*10'},
    ];
    let keysSoFar = '';
    const startViews = new Map();  // detail level -> [web pixels, desktop pixels]
    for (const c of cases) {
      await page.click('.menu-title');
      await page.click('#' + c.item);
      await pressKeys(page, c.keys);
      keysSoFar = [keysSoFar, c.keys].filter(x => x).join(',');
      await b.tick(page, 1);
      const name = `walkthrough-${c.detail}${keysSoFar ? '-walked' : ''}`;
      const desktop = desktopRender(['walkthrough', '--detail', c.detail, '--keys', keysSoFar],
                                    path.join(output, name + '-desktop.png'));
      assert.strictEqual(desktop.status, 0, desktop.stderr);
      const expected = await b.pngPixels(page, desktop.file);
      const actual = await b.canvasPixels(page, 0, 0, kWidth, kHeight);
      await b.writePng(page, path.join(output, name + '-web.png'), kWidth, kHeight, actual);
      const difference = b.meanDifference(actual, expected.pixels);
      console.log(`# ${name}: mean difference ${difference.toFixed(3)}`);
      assert.ok(difference <= kMaxMeanDifference.walkthrough, `${name}: mean difference ${difference}`);
      if (!keysSoFar) startViews.set(c.detail, [actual, expected.pixels]);
    }
    // Each level's frame is nearer its own desktop render than any other level's, even where
    // two levels differ only in a few trees behind the gate.
    for (const [level, [actual, own]] of startViews)
      for (const [other, [, desktop]] of startViews)
        if (other !== level)
          assert.ok(b.meanDifference(actual, own) < b.meanDifference(actual, desktop), `${level} looks like ${other}`);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('the test dialog shows, takes and steps the test values', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
    const value = id => page.$eval('#' + id, e => e.value);
    await page.click('#Test1');
    assert.strictEqual(await page.$eval('#Form2', e => e.hidden), false);
    assert.strictEqual(await value('Edit1'), '0');
    // Typed values are taken when the focus moves on to another control of the dialog.
    await replaceText(page, 'Edit1', '2.5');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');  // the dialog's key preview: the integer plus one
    assert.strictEqual(await value('Edit7'), '1');
    await page.click('#UpDown1Up');
    assert.strictEqual(await value('Edit7'), '2');
    // Closed and opened again, it shows the values the main window now holds.
    await page.click('#Form2 .close');
    await page.evaluate(() => ['Edit1', 'Edit7'].forEach(id => { document.getElementById(id).value = 'x'; }));
    await page.click('#Test1');
    assert.strictEqual(await value('Edit1'), '2.5');
    assert.strictEqual(await value('Edit7'), '2');
    // Text that is no number is reported, as on the desktop.
    await replaceText(page, 'Edit2', 'abc');
    await page.click('#Edit3');
    await page.waitForSelector('#message[open]');
    assert.strictEqual(await page.$eval('#message-text', e => e.textContent), "'abc' is not a valid floating point value");
    await page.click('#message-ok');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('a missing model file shows the report the desktop shows, and the page runs on', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vivovoz-web-'));
    try {
      fs.cpSync(web, folder, {recursive: true, filter: source => !source.includes('test-output') && !source.includes('cmake')});
      // The file is gone from the content and from its list, as if never built.
      const missingModel = 'drive_c/objects/models/lamp.geo';
      for (const copy of ['', '.gz', '.br']) fs.rmSync(path.join(folder, missingModel + copy), {force: true});
      const list = path.join(folder, 'walkthrough-files.txt');
      fs.writeFileSync(list, fs.readFileSync(list, 'utf8').split('\n').filter(line => !line.endsWith(' ' + missingModel)).join('\n'));
      for (const copy of ['.gz', '.br']) fs.rmSync(list + copy, {force: true});
      const desktop = desktopRender(['walkthrough'], path.join(folder, 'missing.png'), {VIVOVOZ_DRIVE_C: path.join(folder, 'drive_c')});
      assert.strictEqual(desktop.status, 1);
      // The tool prints "location: message"; the report shows the message, then the location.
      const [, location, message] = desktop.stderr.trim().match(/^(.*?): (.*)$/);
      const missing = await b.serve(folder);
      try {
        const page = await b.open(browser, missing.url + 'walkthrough.html');
        await page.waitForSelector('#message[open]');
        assert.strictEqual(await page.$eval('#message-text', e => e.textContent), `${message}\n${location}`);
        assert.strictEqual(await page.$eval('#message', e => e.classList.contains('error')), true);
        await page.click('#message-ok');
        await page.waitForFunction(() => document.title.startsWith('Frame Rate'), {timeout: 20000});
        await page.close();
      } finally {
        await missing.close();
      }
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });
});
