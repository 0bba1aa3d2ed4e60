// The pages with the keyboard alone: tab order, the keys the views take and those they leave to
// the browser, the menu bar, the test dialog's focus, and closing.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const b = require('./browser');
const {web} = require('./setup');

const active = page => page.evaluate(() => document.activeElement.id);
const value = (page, id) => page.$eval('#' + id, e => e.value);

// Presses `key` ("Tab", or "Shift+Tab" with the modifier held) and returns the id of the
// focused element after it.
async function press(page, key) {
  const [modifier, name] = key.includes('+') ? key.split('+') : [null, key];
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  if (modifier) await page.keyboard.up(modifier);
  return active(page);
}

// Focuses field `id` with a click and selects its text, for typing over it.
async function clickAndSelect(page, id) {
  await page.click('#' + id);
  await page.$eval('#' + id, e => e.select());
}

// Dispatches a keydown on the focused element and returns whether the page cancelled it.
function cancelled(page, {key, keyCode, shiftKey = false, altKey = false, ctrlKey = false}) {
  return page.evaluate((key, keyCode, shiftKey, altKey, ctrlKey) => {
    const event = new KeyboardEvent('keydown', {key, shiftKey, altKey, ctrlKey, bubbles: true, cancelable: true});
    Object.defineProperty(event, 'keyCode', {get: () => keyCode});
    return !document.activeElement.dispatchEvent(event);
  }, key, keyCode, shiftKey, altKey, ctrlKey);
}

test.describe('the pages by keyboard', () => {
  let server, browser;
  test.before(async () => { server = await b.serve(web); browser = await b.launch(); });
  test.after(async () => { await browser.close(); await server.close(); });

  test.it('the inventory: Tab from the start reaches every control in tab order and back; Enter on Next pages', async () => {
    const page = await b.open(browser, server.url + 'inventory.html');
    assert.strictEqual(await active(page), 'view');
    const order = ['BButPrev', 'BButNext', 'BitBtn3', 'BitBtn4', 'REditInventory'];
    for (const id of order) assert.strictEqual(await press(page, 'Tab'), id);
    for (const id of [...order].reverse().slice(1)) assert.strictEqual(await press(page, 'Shift+Tab'), id);
    assert.strictEqual(await press(page, 'Shift+Tab'), 'view');
    await press(page, 'Tab');
    assert.strictEqual(await press(page, 'Tab'), 'BButNext');
    const first = await page.$eval('#REditInventory', e => e.textContent);
    await page.keyboard.press('Enter');
    assert.notStrictEqual(await page.$eval('#REditInventory', e => e.textContent), first);
    assert.strictEqual(await active(page), 'BButNext');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it("the inventory's view: Enter, Space and the double-click each switch the shading", async () => {
    const enter = page => page.keyboard.press('Enter'), space = page => page.keyboard.press(' ');
    const doubleClick = async page => {
      const view = await page.$eval('#view', e => { const r = e.getBoundingClientRect(); return [r.x, r.y]; });
      await page.mouse.click(view[0] + 420, view[1] + 190, {count: 2});
    };
    const cases = [
      {name: 'nothing', toggles: [], flat: false},
      {name: 'Enter', toggles: [enter], flat: true},
      {name: 'Space', toggles: [space], flat: true},
      {name: 'a double-click', toggles: [doubleClick], flat: true},
      {name: 'Enter, then a double-click', toggles: [enter, doubleClick], flat: false},
    ];
    let smooth = null;
    for (const c of cases) {
      const page = await b.open(browser, server.url + 'inventory.html', {manualTimer: true});
      for (const toggle of c.toggles) await toggle(page);
      assert.strictEqual(await active(page), 'view');
      await b.tick(page, 1);
      const picture = await b.canvasPixels(page, 233, 0, 378, 382);
      smooth = smooth || picture;
      const difference = b.meanDifference(picture, smooth);
      assert.ok(c.flat ? difference > 0.5 : difference < 0.01, `${c.name}: ${difference} from the smooth picture`);
      await page.close();
    }
  });

  test.it('the views cancel only the keys their programs use', async () => {
    const keys = {
      ArrowUp: 38, ArrowDown: 40, ArrowLeft: 37, ArrowRight: 39, F1: 112, F2: 113, F3: 114, F4: 115,
      F5: 116, F6: 117, F11: 122, F12: 123, Tab: 9, Enter: 13, ' ': 32, a: 65, PageDown: 34,
    };
    const cases = [
      {file: 'walkthrough.html', taken: ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'F1', 'F2', 'F3', 'F4']},
      {file: 'inventory.html', taken: ['Enter', ' ']},
    ];
    for (const c of cases) {
      const page = await b.open(browser, server.url + c.file, {manualTimer: true});
      assert.strictEqual(await active(page), 'view');
      for (const [key, keyCode] of Object.entries(keys))
        assert.strictEqual(await cancelled(page, {key, keyCode}), c.taken.includes(key), `${c.file}: ${key}`);
      // With Alt, Ctrl or Shift+Tab the keys are the browser's: back, address bar, leaving.
      for (const modified of [{key: 'ArrowLeft', keyCode: 37, altKey: true}, {key: 'F4', keyCode: 115, ctrlKey: true},
                              {key: 'Tab', keyCode: 9, shiftKey: true}])
        assert.strictEqual(await cancelled(page, modified), false, `${c.file}: ${JSON.stringify(modified)}`);
      assert.strictEqual(await active(page), 'view');
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
  });

  test.it('the walk-through: the menu bar by F10, Alt, arrows, Enter and Escape, the focus back in the view', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
    assert.strictEqual(await press(page, 'Shift+Tab'), 'Detail1');
    assert.strictEqual(await press(page, 'Tab'), 'view');
    assert.strictEqual(await press(page, 'F10'), 'Detail1');
    assert.strictEqual(await press(page, 'ArrowDown'), 'Highest1');
    assert.strictEqual(await page.$eval('#Detail1', e => e.getAttribute('aria-expanded')), 'true');
    await press(page, 'ArrowDown');
    assert.strictEqual(await press(page, 'ArrowDown'), 'Low1');
    assert.strictEqual(await press(page, 'Enter'), 'view');
    const checked = await page.$$eval('[role=menuitemradio]', items => items.map(i => i.id + '=' + i.getAttribute('aria-checked')));
    assert.deepStrictEqual(checked, ['Highest1=false', 'Medium1=false', 'Low1=true', 'Lowest1=false', 'UltraLow1=false']);
    assert.strictEqual(await page.$eval('#Detail1', e => e.getAttribute('aria-expanded')), 'false');
    // Alt alone goes in; the arrows wrap round the bar; Escape closes a menu, then leaves.
    assert.strictEqual(await press(page, 'Alt'), 'Detail1');
    assert.strictEqual(await press(page, 'ArrowRight'), 'Test1');
    assert.strictEqual(await press(page, 'ArrowRight'), 'Detail1');
    assert.strictEqual(await press(page, 'Enter'), 'Highest1');
    assert.strictEqual(await press(page, 'ArrowUp'), 'UltraLow1');
    assert.strictEqual(await press(page, 'Escape'), 'Detail1');
    assert.strictEqual(await press(page, 'Escape'), 'view');
    assert.strictEqual(await page.$eval('#Form1', e => e.hidden), false);
    // Test, chosen by keyboard, opens the dialog with the focus in Edit1.
    await press(page, 'F10');
    await press(page, 'ArrowLeft');
    assert.strictEqual(await press(page, 'Enter'), 'Edit1');
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('the test dialog: Tab cycles its controls in tab order; clicks, errors and Tab keep its keys and values', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
    await page.click('#Test1');
    assert.strictEqual(await active(page), 'Edit1');
    const order = ['Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'UpDown1', 'Edit8', 'Edit9', 'Edit10',
                   'Edit11', 'Edit12', 'Edit13', 'Edit14', 'Edit15', 'Edit16', 'Edit1'];
    for (const id of order) assert.strictEqual(await press(page, 'Tab'), id);
    assert.strictEqual(await press(page, 'Shift+Tab'), 'Edit16');
    // An up-down click leaves the keyboard in the field: digits typed land there, the arrows
    // step the index through the dialog's key preview, and the view does not walk.
    await b.tick(page, 1);
    const before = await b.canvasPixels(page, 0, 0, 497, 427);
    await clickAndSelect(page, 'Edit3');
    await page.click('#UpDown1Up');
    assert.strictEqual(await active(page), 'Edit3');
    assert.strictEqual(await value(page, 'Edit7'), '1');
    await page.keyboard.type('42');
    await page.keyboard.press('ArrowRight');
    assert.strictEqual(await value(page, 'Edit3'), '42');
    assert.strictEqual(await value(page, 'Edit7'), '2');
    await b.tick(page, 1);
    assert.strictEqual(b.meanDifference(await b.canvasPixels(page, 0, 0, 497, 427), before), 0);
    // A down click at the up-down's lowest position reports nothing; this one moves it to 0.
    await page.click('#UpDown1Down');
    await page.click('#UpDown1Down');
    assert.strictEqual(await value(page, 'Edit7'), '1');
    // Typed into Edit7, a value survives Tab and Shift+Tab: they move, they are no keys. (Each
    // key first rewrites Edit7 with the index; the digit lands after it or over it.)
    let index;
    for (const [key, to] of [['Tab', 'UpDown1'], ['Shift+Tab', 'Edit6']]) {
      await clickAndSelect(page, 'Edit7');
      await page.keyboard.type('5');
      index = await value(page, 'Edit7');
      assert.match(index, /^\d*5$/);
      assert.strictEqual(await press(page, key), to);
      assert.strictEqual(await value(page, 'Edit7'), index);
    }
    // An error raised as the focus leaves a field: after OK the focus is back in that field.
    await clickAndSelect(page, 'Edit2');
    await page.keyboard.type('abc');
    await page.keyboard.press('Tab');
    await page.waitForSelector('#message[open]');
    assert.strictEqual(await page.$eval('#message-text', e => e.textContent), "'abc' is not a valid floating point value");
    await page.keyboard.press('Enter');
    assert.strictEqual(await page.$eval('#message', e => e.open), false);
    assert.strictEqual(await active(page), 'Edit2');
    await page.keyboard.press('ArrowRight');
    index = String(Number(index) + 1);
    assert.strictEqual(await value(page, 'Edit7'), index);
    // Fixed, the value is taken; Escape hides the dialog and the view has the keys again.
    await clickAndSelect(page, 'Edit2');
    await page.keyboard.type('-2');
    assert.strictEqual(await press(page, 'Tab'), 'Edit3');
    assert.strictEqual(await press(page, 'Escape'), 'view');
    assert.strictEqual(await page.$eval('#Form2', e => e.hidden), true);
    await page.click('#Test1');
    const values = [];
    for (const id of ['Edit1', 'Edit2', 'Edit3', 'Edit7']) values.push(await value(page, id));
    assert.deepStrictEqual(values, ['0', '-2', '42', index]);
    assert.deepStrictEqual(page.errors, []);
    await page.close();
  });

  test.it('the test dialog is dragged by its title bar', async () => {
    const page = await b.open(browser, server.url + 'walkthrough.html', {manualTimer: true});
    await page.click('#Test1');
    const place = () => page.$eval('#Form2', e => [e.offsetLeft, e.offsetTop]);
    const [left, top] = await place();
    await page.mouse.move(left + 40, top + 8);
    await page.mouse.down();
    await page.mouse.move(left + 100, top + 58, {steps: 4});
    await page.mouse.up();
    assert.deepStrictEqual(await place(), [left + 60, top + 50]);
    assert.strictEqual(await active(page), 'Edit1');
    await page.close();
  });

  test.it('closing: the walk-through reports where the viewer stood, then both pages say they have closed', async () => {
    const cases = [
      {file: 'walkthrough.html', close: page => page.keyboard.press('Escape'), report: '19.25 -14 -106', keys: ['F3']},
      {file: 'walkthrough.html', close: page => page.click('#Form1 .close'), report: '19.25 -12 -106', keys: []},
      {file: 'inventory.html', close: page => page.click('#BitBtn4'), report: null, keys: []},
      {file: 'inventory.html', close: page => page.click('#Form1 .close'), report: null, keys: []},
    ];
    for (const c of cases) {
      const page = await b.open(browser, server.url + c.file, {manualTimer: true});
      for (const key of c.keys) await page.keyboard.press(key);
      await c.close(page);
      if (c.report) {
        await page.waitForSelector('#message[open]');
        assert.strictEqual(await page.$eval('#message-text', e => e.textContent), c.report);
        // Frames go on behind the report.
        assert.ok(await page.evaluate(() => vivovozTimers.size) > 0);
        assert.strictEqual(await page.$eval('#closed', e => e.hidden), true);
        await page.keyboard.press('Enter');
      }
      assert.strictEqual(await page.$eval('#Form1', e => e.hidden), true, c.file);
      assert.strictEqual(await page.$eval('#closed', e => e.hidden), false, c.file);
      assert.strictEqual(await page.evaluate(() => vivovozTimers.size), 0, `${c.file}: the timer stops`);
      assert.strictEqual(await active(page), 'start-again');
      await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
      await page.waitForFunction(() => window.Module && Module.webgl11 && !document.getElementById('Form1').hidden);
      assert.deepStrictEqual(page.errors, []);
      await page.close();
    }
  });
});
