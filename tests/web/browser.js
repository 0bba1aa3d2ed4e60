// What the browser tests share: the pages' server for build-web/, Debian's chromium or
// firefox-esr driven by puppeteer-core (never a downloaded browser), pages whose timers the test
// steps by hand, and pixel read-back and comparison done inside the browser.
'use strict';

const fs = require('node:fs');
const {spawn} = require('node:child_process');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '../..');

/// Serves folder `root` on 127.0.0.1 at a free port with the pages' own server
/// (scripts/web_server.py: precompressed files, validators); resolves to {url, close()}.
function serve(root) {
  const server = spawn('python3', [path.join(repo, 'scripts/web_server.py'), root, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    let text = '';
    server.on('error', reject);
    server.on('exit', code => reject(new Error(`web_server.py ended (${code}) before serving: ${text}`)));
    server.stdout.on('data', data => {
      text += data;
      const match = /serving (http:\S+)/.exec(text);
      if (match) resolve({url: match[1], close: () => new Promise(done => { server.once('exit', done); server.kill(); })});
    });
  });
}

/// The browser the tests run in: VIVOVOZ_BROWSER, "chromium" (the default), "firefox", or
/// "chromium-webgl1": chromium without WebGL 2, where the pages fall back to WebGL 1.
const browserName = process.env.VIVOVOZ_BROWSER || 'chromium';
if (!['chromium', 'chromium-webgl1', 'firefox'].includes(browserName)) throw new Error(`VIVOVOZ_BROWSER: no browser "${browserName}"`);

/// Starts the tests' browser with a fresh profile and no network traffic of its own: Debian's
/// chromium headless, WebGL rendered by SwiftShader (`webgl: false` turns WebGL off), or
/// Debian's firefox-esr windowed on the X display of $DISPLAY, WebGL on llvmpipe
/// (`headless: true` runs it headless and without the display, where it has no WebGL: given a
/// display, a headless Firefox draws WebGL on it); `args` go to chromium.
async function launch({webgl = true, headless = false, args = []} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `vivovoz-${browserName}-`));
  let browser;
  if (browserName === 'firefox') {
    if (!headless && !process.env.DISPLAY) throw new Error('Firefox draws WebGL only on a display: set DISPLAY (scripts/test-web.sh starts Xvfb)');
    browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/lib/firefox-esr/firefox-esr',
      headless,
      userDataDir: profile,
      env: headless ? Object.fromEntries(Object.entries(process.env).filter(([name]) => !/^(WAYLAND_)?DISPLAY$/.test(name)))
                    : process.env,
      args: ['--width=1100', '--height=900'],
      extraPrefsFirefox: {'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false,
                          'datareporting.policy.dataSubmissionEnabled': false, 'toolkit.telemetry.enabled': false},
    });
  } else {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/lib/chromium/chromium',
      headless: true,
      userDataDir: profile,
      args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
             '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
             '--window-size=1024,768', ...(webgl ? [] : ['--disable-webgl']),
             ...(browserName === 'chromium-webgl1' ? ['--disable-webgl2'] : []), ...args],
    });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); fs.rmSync(profile, {recursive: true, force: true}); };
  return browser;
}

/// Opens `url` and waits for the program to start; with `manualTimer` the page's setInterval
/// only collects callbacks, which tick(page, n) runs n times, so a test decides exactly how many
/// frames are drawn. `viewport` is puppeteer's (size, deviceScaleFactor, isMobile, hasTouch), in
/// force from the start. With `started: false` it returns once the page has loaded, started or not.
async function open(browser, url, {manualTimer = false, viewport = {width: 1024, height: 768}, started = true} = {}) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport(viewport);
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  // Pixels cross between node and the page as base64 text: a plain array of numbers costs
  // Firefox's WebDriver BiDi seconds a frame to serialise.
  await page.evaluateOnNewDocument(() => {
    window.vivovozBase64 = bytes => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
  });
  if (manualTimer) {
    await page.evaluateOnNewDocument(() => {
      window.vivovozTimers = new Map();
      let next = 1;
      window.setInterval = callback => { window.vivovozTimers.set(next, callback); return next++; };
      window.clearInterval = id => window.vivovozTimers.delete(id);
    });
  }
  await page.goto(url);
  if (!started) return page;
  // main() has run once the component's canvas has its context.
  try {
    await page.waitForFunction(() => window.Module && Module.webgl11, {timeout: 30000});
  } catch (error) {
    throw new Error(`${url} did not start: ${page.errors.join('; ') || error.message}`);
  }
  // The GL layer draws through WebGL 2 wherever the browser has it.
  const version = await page.evaluate(() => Module.webgl11.version);
  if (version !== (browserName === 'chromium-webgl1' ? 1 : 2)) throw new Error(`${url} draws through WebGL ${version} in ${browserName}`);
  return page;
}

async function tick(page, frames) {
  await page.evaluate(n => { for (let i = 0; i < n; ++i) for (const f of [...vivovozTimers.values()]) f(); }, frames);
}

/// RGBA bytes of the canvas region (x, y, width, height), y from the top, as a Buffer.
async function canvasPixels(page, x, y, width, height) {
  return Buffer.from(await page.evaluate((x, y, width, height) => {
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    const context = copy.getContext('2d');
    context.drawImage(document.getElementById('view'), x, y, width, height, 0, 0, width, height);
    return vivovozBase64(context.getImageData(0, 0, width, height).data);
  }, x, y, width, height), 'base64');
}

/// RGBA bytes of a PNG file, decoded by the browser: {width, height, pixels (a Buffer)}.
async function pngPixels(page, file) {
  const data = fs.readFileSync(file).toString('base64');
  const decoded = await page.evaluate(async data => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    const context = copy.getContext('2d');
    context.drawImage(image, 0, 0);
    return {width: image.width, height: image.height, pixels: vivovozBase64(context.getImageData(0, 0, image.width, image.height).data)};
  }, data);
  return {...decoded, pixels: Buffer.from(decoded.pixels, 'base64')};
}

/// Writes RGBA bytes (an array or Buffer) as a PNG, encoded by the browser.
async function writePng(page, file, width, height, pixels) {
  const data = await page.evaluate((width, height, pixels) => {
    const bytes = Uint8ClampedArray.from(atob(pixels), c => c.charCodeAt(0));
    const copy = document.createElement('canvas');
    copy.width = width;
    copy.height = height;
    copy.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    return copy.toDataURL('image/png').split(',')[1];
  }, width, height, Buffer.from(pixels).toString('base64'));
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

module.exports = {browserName, serve, launch, open, tick, canvasPixels, pngPixels, writePng, meanDifference};
