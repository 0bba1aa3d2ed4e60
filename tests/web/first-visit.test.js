// The walk-through page over a slow link (1.6 Mbit/s, 150 ms, chromium's network emulation):
// the loading indicator shows the bytes to come, the files arrive compressed, the first frame's
// time is reported against the time the compressed bytes take (and against a visit with nothing
// compressed), and a second visit takes the files from the browser's cache. Times are printed,
// never asserted.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const b = require('./browser');
const {web, output} = require('./setup');

const kBitsPerSecond = 1.6e6;
const kLatencyMs = 150;

// Loads the page, resolving to {firstFrameMs, transferredBytes, entries} measured by the page:
// the first frame is the program's first draw call, counted from the navigation's start.
async function visit(page, url, {onLoading} = {}) {
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  if (onLoading) await onLoading();
  await page.waitForFunction(() => window.vivovozFirstFrame, {polling: 50, timeout: 120000});
  return page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map(e => ({name: e.name.replace(location.origin + '/', ''), start: e.startTime, end: e.responseEnd, transferSize: e.transferSize, encodedBodySize: e.encodedBodySize,
                  decodedBodySize: e.decodedBodySize}));
    return {firstFrameMs: window.vivovozFirstFrame, transferredBytes: entries.reduce((sum, e) => sum + e.transferSize, 0), entries};
  });
}

// A page of `browser` on the slow link, its cache on, that notes the time of its first frame.
async function throttledPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 768});
  await page.evaluateOnNewDocument(() => {
    const draw = WebGL2RenderingContext.prototype.drawArrays;
    WebGL2RenderingContext.prototype.drawArrays = function (...args) {
      if (!window.vivovozFirstFrame) window.vivovozFirstFrame = performance.now();
      return draw.apply(this, args);
    };
  });
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', {offline: false, latency: kLatencyMs,
    downloadThroughput: kBitsPerSecond / 8, uploadThroughput: kBitsPerSecond / 8});
  return page;
}

test.describe('walk-through page over a 1.6 Mbit/s, 150 ms link', {skip: b.browserName !== 'chromium' &&
                'network emulation is chromium\'s DevTools protocol'}, () => {
  let server, browser;
  test.before(async () => { server = await b.serve(web); browser = await b.launch(); });
  test.after(async () => { await browser.close(); await server.close(); });

  test.it('shows its progress, arrives compressed, and comes from the cache the second time', async () => {
    const page = await throttledPage(browser);
    const errors = [];
    page.on('pageerror', error => errors.push(String(error)));

    const listed = fs.readFileSync(path.join(web, 'walkthrough-files.txt'), 'utf8').split('\n').filter(line => line)
      .reduce((sum, line) => sum + Number(line.split(' ')[0]), 0);
    let loading = '';
    const first = await visit(page, server.url + 'walkthrough.html', {onLoading: async () => {
      await page.waitForFunction(() => /of/.test(document.getElementById('boot-text').textContent), {polling: 50, timeout: 20000});
      await new Promise(resolve => setTimeout(resolve, 1000));
      loading = await page.$eval('#boot-text', e => e.textContent);
      await page.screenshot({path: path.join(output, 'startup-loading.png'), clip: {x: 0, y: 0, width: 520, height: 470}});
    }});
    // Mid-way the indicator counts towards every byte the list names.
    assert.match(loading, new RegExp(`^Loading\u2026 [\\d,]+ of ${Math.round(listed / 1000).toLocaleString('en')} kB$`));
    const decoded = first.entries.reduce((sum, e) => sum + e.decodedBodySize, 0);
    const encoded = first.entries.reduce((sum, e) => sum + e.encodedBodySize, 0);
    const transferSeconds = first.transferredBytes * 8 / kBitsPerSecond;
    console.log(`# first visit: ${first.entries.length} requests, ${decoded} bytes, ${first.transferredBytes} transferred ` +
                `(${encoded} compressed bodies): ${transferSeconds.toFixed(2)} s at 1.6 Mbit/s; first frame at ` +
                `${(first.firstFrameMs / 1000).toFixed(2)} s = ${(first.firstFrameMs / 1000 / transferSeconds).toFixed(2)} x the transfer`);
    if (process.env.VIVOVOZ_TIMELINE) for (const e of first.entries) console.log(`# ${e.name}: ${e.start.toFixed(0)}-${e.end.toFixed(0)} ms, ${e.transferSize} B`);
    const wasm = first.entries.find(e => e.name === 'walkthrough.wasm');
    assert.ok(wasm && wasm.encodedBodySize < wasm.decodedBodySize / 2, `walkthrough.wasm not compressed: ${JSON.stringify(wasm)}`);
    assert.ok(encoded < decoded * 0.6, `${encoded} of ${decoded} bytes sent`);

    const second = await visit(page, server.url + 'walkthrough.html');
    console.log(`# second visit: ${second.transferredBytes} bytes transferred (${second.entries.length} requests, ` +
                `each revalidated); first frame at ${(second.firstFrameMs / 1000).toFixed(2)} s`);
    // Every body comes from the cache: only headers travel.
    for (const e of second.entries) assert.ok(e.transferSize < 1000, `${e.name}: ${e.transferSize} bytes transferred again`);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test.it('measures the same first visit with nothing compressed, for reference', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'vivovoz-web-'));
    const plain = await b.serve(folder);
    try {
      fs.cpSync(web, folder, {recursive: true, filter: source => !/test-output|cmake|\.(gz|br)$/.test(source)});
      const page = await throttledPage(browser);
      const first = await visit(page, plain.url + 'walkthrough.html');
      const transferSeconds = first.transferredBytes * 8 / kBitsPerSecond;
      console.log(`# first visit, uncompressed: ${first.transferredBytes} bytes transferred: ${transferSeconds.toFixed(2)} s at ` +
                  `1.6 Mbit/s; first frame at ${(first.firstFrameMs / 1000).toFixed(2)} s`);
      assert.ok(first.entries.every(e => e.encodedBodySize === e.decodedBodySize), 'a file came compressed');
      await page.close();
    } finally {
      await plain.close();
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });
});
