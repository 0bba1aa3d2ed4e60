// What the browser tests share: a static server for build-web/, Debian's chromium driven by
// puppeteer-core (never a downloaded browser), pages whose timers the test steps by hand, and
// pixel read-back and comparison done inside the browser.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
                '.png': 'image/png', '.txt': 'text/plain'};

/// Serves folder `root` on 127.0.0.1 at a free port; resolves to {url, close()}.
function serve(root) {
  const server = http.createServer((request, response) => {
    const name = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!name.startsWith(root) || !fs.existsSync(name) || !fs.statSync(name).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(name)] || 'application/octet-stream'});
    fs.createReadStream(name).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise(done => server.close(done)),
  })));
}

/// Debian's chromium, headless, rendering WebGL with SwiftShader, with a fresh profile and no
/// network traffic of its own.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vivovoz-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/lib/chromium/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
           '--window-size=1024,768'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, {recursive: true, force: true}); };
  return browser;
}

/// Opens `url`; with `manualTimer` the page's setInterval only collects callbacks, which
/// tick(page, n) runs n times, so a test decides exactly how many frames are drawn. `viewport`
/// is puppeteer's (size, deviceScaleFactor, isMobile, hasTouch), in force from the start.
async function open(browser, url, {manualTimer = false, viewport = {width: 1024, height: 768}} = {}) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport(viewport);
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  if (manualTimer) {
    await page.evaluateOnNewDocument(() => {
      window.vivovozTimers = new Map();
      let next = 1;
      window.setInterval = callback => { window.vivovozTimers.set(next, callback); return next++; };
      window.clearInterval = id => window.vivovozTimers.delete(id);
    });
  }
  await page.goto(url);
  // main() has run once the component's canvas has its context.
  try {
    await page.waitForFunction(() => window.Module && Module.webgl11, {timeout: 30000});
  } catch (error) {
    throw new Error(`${url} did not start: ${page.errors.join('; ') || error.message}`);
  }
  return page;
}

async function tick(page, frames) {
  await page.evaluate(n => { for (let i = 0; i < n; ++i) for (const f of [...vivovozTimers.values()]) f(); }, frames);
}

/// RGBA bytes of the canvas region (x, y, width, height), y from the top, as an array.
async function canvasPixels(page, x, y, width, height) {
  return page.evaluate((x, y, width, height) => {
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    const context = copy.getContext('2d');
    context.drawImage(document.getElementById('view'), x, y, width, height, 0, 0, width, height);
    return Array.from(context.getImageData(0, 0, width, height).data);
  }, x, y, width, height);
}

/// RGBA bytes of a PNG file, decoded by the browser.
async function pngPixels(page, file) {
  const data = fs.readFileSync(file).toString('base64');
  return page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0);
    return {width: image.width, height: image.height, pixels: Array.from(context.getImageData(0, 0, image.width, image.height).data)};
  }, data);
}

/// Writes RGBA bytes as a PNG, encoded by the browser.
async function writePng(page, file, width, height, pixels) {
  const data = await page.evaluate((width, height, pixels) => {
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    copy.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
    return copy.toDataURL('image/png').split(',')[1];
  }, width, height, pixels);
  fs.writeFileSync(file, Buffer.from(data, 'base64'));
}

/// Mean absolute difference per colour channel (0..255) of two RGBA arrays of one size.
function meanDifference(a, b) {
  if (a.length !== b.length) throw new Error(`sizes differ: ${a.length} and ${b.length}`);
  let sum = 0;
  for (let i = 0; i < a.length; i += 4)
    sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
  return sum / (a.length / 4 * 3);
}

module.exports = {serve, launch, open, tick, canvasPixels, pngPixels, writePng, meanDifference};
