// The pages' start-up when something is missing: each failure is told in the page, naming what
// is missing, and the program never starts.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const b = require('./browser');
const {web, output} = require('./setup');

const kList = 'walkthrough-files.txt';
const kModel = 'drive_c/objects/models/lamp.geo';

// Removes `name` from `folder` with the compressed copies a server would send instead.
function remove(folder, name) {
  for (const copy of ['', '.gz', '.br']) fs.rmSync(path.join(folder, name + copy), {force: true});
}

function replace(folder, name, bytes) {
  remove(folder, name);
  fs.writeFileSync(path.join(folder, name), bytes);
}

const kWebGlAdvice = /hardware acceleration.*Firefox, Chromium, Chrome, Edge and Safari/s;

// Each case: how the pages are broken (`mutate` on a copy of them, or a browser without WebGL),
// in which browsers it applies, and the message's title and text. (A browser with WebGL 1 alone
// draws the pages: the pixel tests run there too.)
const kCases = [
  {name: 'no-webgl', browsers: ['chromium'], launch: {webgl: false},
   title: 'WebGL is not available', text: [/offers no WebGL \(WebGL 2, or else WebGL 1, draws the 3D view\)/, kWebGlAdvice]},
  {name: 'headless', browsers: ['firefox'], launch: {headless: true},
   title: 'WebGL is not available', text: [/offers no WebGL \(WebGL 2, or else WebGL 1, draws the 3D view\)/, kWebGlAdvice]},
  {name: 'file-address', file: true,
   title: 'Opened from a file', text: [/file:\/\/ address/, /run scripts\/serve-web\.sh/]},
  {name: 'missing-wasm', mutate: folder => remove(folder, 'walkthrough.wasm'),
   text: [/HTTP 404 Not Found for "walkthrough\.wasm"/]},
  {name: 'cut-wasm', mutate: folder => {
     const wasm = fs.readFileSync(path.join(folder, 'walkthrough.wasm'));
     replace(folder, 'walkthrough.wasm', wasm.subarray(0, 100000));
   }, text: [new RegExp(`"walkthrough\\.wasm" is incomplete: 100000 of its \\d+ bytes`)]},
  {name: 'damaged-wasm', mutate: folder => {
     const wasm = fs.readFileSync(path.join(folder, 'walkthrough.wasm'));
     replace(folder, 'walkthrough.wasm', Buffer.concat([wasm.subarray(0, 1000), Buffer.alloc(wasm.length - 1000, 0xff)]));
   }, text: [/"walkthrough\.wasm" is not a valid program: /]},
  {name: 'missing-js', mutate: folder => remove(folder, 'walkthrough.js'),
   text: [/HTTP 404 Not Found for "walkthrough\.js"/]},
  {name: 'missing-content-file', mutate: folder => remove(folder, kModel),
   text: [new RegExp(`HTTP 404 Not Found for "${kModel}"`)]},
  {name: 'missing-list', mutate: folder => remove(folder, kList),
   text: [new RegExp(`HTTP 404 Not Found for "${kList}"`)]},
  // A server that answers every address with a page of its own.
  {name: 'list-not-a-list', mutate: folder => replace(folder, kList, '<!DOCTYPE html>\n<html><body>Welcome</body></html>\n'),
   text: [new RegExp(`"${kList}" is not a list of files: line 1 reads "<!DOCTYPE html>"`)]},
].filter(c => !c.browsers || c.browsers.includes(b.browserName));

test.describe(`start-up failures in ${b.browserName}`, () => {
  const launched = new Map();  // browser options -> browser
  async function browserFor(options = {}) {
    const key = JSON.stringify(options);
    if (!launched.has(key)) launched.set(key, await b.launch(options));
    return launched.get(key);
  }
  test.after(async () => { for (const each of launched.values()) await each.close(); });

  for (const c of kCases) {
    test.it(`${c.name}: "${c.title || 'The page could not start'}"`, async () => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vivovoz-web-'));
      fs.cpSync(web, folder, {recursive: true, filter: source => !source.includes('test-output') && !source.includes('cmake')});
      const server = await b.serve(folder);
      try {
        if (c.mutate) c.mutate(folder);
        const url = c.file ? `file://${folder}/walkthrough.html` : server.url + 'walkthrough.html';
        const page = await b.open(await browserFor(c.launch), url, {started: false});
        // (Polled by time: a headless Firefox runs no animation frames to poll on.)
        await page.waitForFunction(() => document.querySelector('#boot.failed'), {polling: 100, timeout: 20000});
        const [title, text] = await page.evaluate(() => ['boot-title', 'boot-text'].map(id => document.getElementById(id).textContent));
        assert.strictEqual(title, c.title || 'The page could not start');
        for (const pattern of c.text) assert.match(text, pattern);
        // The program never ran: no Module object was handed to its script, no caption came.
        await new Promise(resolve => setTimeout(resolve, 500));
        assert.deepStrictEqual(await page.evaluate(() => [typeof window.Module, document.title]), ['undefined', 'Form1']);
        await page.screenshot({path: path.join(output, `startup-${c.name}.png`), clip: {x: 0, y: 0, width: 520, height: 470}});
        await page.close();
      } finally {
        await server.close();
        fs.rmSync(folder, {recursive: true, force: true});
      }
    });
  }
});
