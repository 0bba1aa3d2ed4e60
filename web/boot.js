// Starts a page's program: checks that the page can run here at all (served over HTTP, WebGL),
// shows the loading progress over every byte to come, fetches the program and its content at
// the same time, and when anything fails says in the page what and why instead of starting.
// Loaded in the page's head, so the content is requested before the rest of the page has
// arrived; VivovozBoot.start() runs from there and touches the page once it is parsed.
'use strict';

var VivovozBoot = (function () {
  // A failure told to the visitor: `title` in bold, `text` below it.
  class BootFailure extends Error {
    constructor(title, text) { super(text); this.title = title; }
  }

  const kCannotStart = 'The page could not start';
  const kRebuild = 'Build the pages again with scripts/build-web.sh and serve them with scripts/serve-web.sh.';

  let failed = false;  // once a failure is shown, requests still arriving change nothing

  // Settles once the page is parsed and its scripts have run (the loading indicator, forms.js).
  const parsed = new Promise(resolve => {
    if (document.readyState !== 'loading') resolve();
    else document.addEventListener('DOMContentLoaded', () => resolve(), {once: true});
  });

  function element(id) { return document.getElementById(id); }

  function showProgress(done, total) {
    const bar = element('boot-progress');
    if (!bar || failed) return;
    if (total > 0) {
      bar.max = total;
      bar.value = Math.min(done, total);
      element('boot-text').textContent =
        `Loading\u2026 ${Math.round(done / 1000).toLocaleString('en')} of ${Math.round(total / 1000).toLocaleString('en')} kB`;
    }
  }

  /// Replaces the loading indicator by the message for `failure`; the program does not run.
  function showFailure(failure) {
    const box = element('boot');
    if (!box) return;
    failed = true;
    box.hidden = false;
    box.classList.add('failed');
    box.setAttribute('role', 'alert');
    element('boot-progress').hidden = true;
    element('boot-title').textContent = failure.title || kCannotStart;
    element('boot-text').textContent = failure.message;
    console.error(`${failure.title || kCannotStart}: ${failure.message}`);
  }

  /// True when this browser can draw the view: WebGL 2, or WebGL 1, which the GL layer falls
  /// back to.
  function hasWebGl() {
    for (const kind of ['webgl2', 'webgl']) {
      let gl = null;
      try { gl = document.createElement('canvas').getContext(kind); } catch (error) { gl = null; }
      if (!gl) continue;
      const lose = gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return true;
    }
    return false;
  }

  const kNoWebGl = new BootFailure('WebGL is not available',
    'This browser offers no WebGL (WebGL 2, or else WebGL 1, draws the 3D view).\n\n' +
    'WebGL is missing when the browser\'s hardware acceleration is off or its graphics driver is blocked, and in ' +
    'a browser run without a display. Turn on hardware acceleration ("Use hardware acceleration when available" ' +
    'in Firefox\'s settings, "Use graphics acceleration when available" in Chromium\'s or Chrome\'s) and reload.\n\n' +
    'The page runs in current Firefox, Chromium, Chrome, Edge and Safari.');

  function httpFailure(path, response) {
    const status = `HTTP ${response.status}${response.statusText ? ' ' + response.statusText : ''}`;
    return new BootFailure(kCannotStart, `The server answered ${status} for "${path}". ${kRebuild}`);
  }

  /// The bytes of `path` (relative to the page), reporting each arrived chunk's size to
  /// `progress(bytes)`.
  async function fetchBytes(path, progress) {
    let response;
    try {
      response = await fetch(path.split('/').map(encodeURIComponent).join('/'));
    } catch (error) {
      throw new BootFailure(kCannotStart, `"${path}" could not be fetched: the server did not answer (${error.message}).`);
    }
    if (!response.ok) throw httpFailure(path, response);
    const chunks = [];
    let size = 0;
    try {
      const reader = response.body.getReader();
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        chunks.push(value);
        size += value.length;
        progress(value.length);
      }
    } catch (error) {
      throw new BootFailure(kCannotStart, `"${path}" arrived incomplete: the transfer broke off after ${size} bytes.`);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) { bytes.set(chunk, at); at += chunk.length; }
    return bytes;
  }

  /// The entries {path, size} of a file list: one "BYTES PATH" a line, PATH relative to the page.
  /// Anything else (a server's error page, say) is a failure naming the list and the line.
  function parseList(listName, text) {
    const entries = [];
    const lines = text.split('\n');
    for (let i = 0; i < lines.length; ++i) {
      if (!lines[i]) continue;
      const match = /^(\d+) ([^\s/<>"\\][^<>"\\\x00-\x1f]*)$/.exec(lines[i]);
      if (!match || match[2].split('/').includes('..')) {
        const shown = lines[i].length > 60 ? lines[i].substring(0, 60) + '\u2026' : lines[i];
        throw new BootFailure(kCannotStart, `"${listName}" is not a list of files: line ${i + 1} reads "${shown}". ${kRebuild}`);
      }
      entries.push({path: match[2], size: Number(match[1])});
    }
    if (!entries.length) throw new BootFailure(kCannotStart, `"${listName}" is not a list of files: it is empty. ${kRebuild}`);
    return entries;
  }

  // Runs the program's script (already fetched) in the page; a script that does not parse is a
  // failure naming it.
  function runScript(name, bytes) {
    let error = null;
    const onError = event => { error = event.message; event.preventDefault(); };
    window.addEventListener('error', onError);
    const script = document.createElement('script');
    script.text = new TextDecoder().decode(bytes) + `\n//# sourceURL=${name}\n`;
    document.body.appendChild(script);
    window.removeEventListener('error', onError);
    if (error) throw new BootFailure(kCannotStart, `"${name}" is not a working program script: ${error}. ${kRebuild}`);
  }

  function writeContent(files) {
    for (const {path, bytes} of files) {
      const folder = path.substring(0, path.lastIndexOf('/'));
      FS.mkdirTree('/' + folder);
      FS.writeFile('/' + path, bytes);
    }
  }

  async function boot({program, list, module: makeModule}) {
    if (location.protocol === 'file:')
      throw new BootFailure('Opened from a file',
        'This page was opened from a file:// address, where browsers do not let it load its program. ' +
        'Serve the pages instead: run scripts/serve-web.sh and open the address it prints.');
    if (!hasWebGl()) throw kNoWebGl;

    // The list, the program and its script are requested at once; the content as soon as the
    // list names it.
    let done = 0, total = 0;
    const progress = bytes => { done += bytes; showProgress(done, total); };
    const wasmName = program + '.wasm', scriptName = program + '.js';
    const wasm = fetchBytes(wasmName, progress);
    const script = fetchBytes(scriptName, progress);
    // (Until the list has come, a failure of these two is kept for later, not reported unhandled.)
    wasm.catch(() => {});
    script.catch(() => {});
    const listBytes = await fetchBytes(list, () => {});
    const entries = parseList(list, new TextDecoder().decode(listBytes));
    total = entries.reduce((sum, entry) => sum + entry.size, 0);
    showProgress(done, total);
    const own = new Map(entries.filter(entry => !entry.path.includes('/')).map(entry => [entry.path, entry.size]));
    const content = Promise.all(entries.filter(entry => entry.path.includes('/')).map(entry =>
      fetchBytes(entry.path, progress).then(bytes => ({path: entry.path, bytes}))));
    const wasmModule = wasm.then(bytes => {
      if (own.has(wasmName) && bytes.length !== own.get(wasmName))
        throw new BootFailure(kCannotStart, `"${wasmName}" is incomplete: ${bytes.length} of its ${own.get(wasmName)} bytes ` +
                                            `are on the server. ${kRebuild}`);
      return WebAssembly.compile(bytes).catch(error => {
        throw new BootFailure(kCannotStart, `"${wasmName}" is not a valid program: ${error.message}. ${kRebuild}`);
      });
    });
    // When several fail, the program's own files are named first.
    const settled = await Promise.allSettled([wasmModule, script, content]);
    const rejected = settled.find(result => result.status === 'rejected');
    if (rejected) throw rejected.reason;
    const [compiledModule, scriptBytes, files] = settled.map(result => result.value);
    await parsed;
    const module = makeModule();

    return new Promise((resolve, reject) => {
      window.Module = Object.assign(module, {
        preRun: [() => writeContent(files)],
        instantiateWasm: (imports, receive) => {
          WebAssembly.instantiate(compiledModule, imports).then(instance => receive(instance, compiledModule), error =>
            reject(new BootFailure(kCannotStart, `"${wasmName}" does not fit "${scriptName}": ${error.message}. ${kRebuild}`)));
          return {};
        },
        onAbort: what => {
          const failure = new BootFailure('The program stopped', String(what));
          showFailure(failure);
          reject(failure);
        },
      });
      const initialized = module.onRuntimeInitialized;
      module.onRuntimeInitialized = () => {
        element('boot').hidden = true;
        if (initialized) initialized();
        resolve();
      };
      runScript(scriptName, scriptBytes);
    });
  }

  /// Starts `program` (its .wasm and .js beside the page) with the content of file list `list`;
  /// `module()` gives the page's Module object (VivovozPage.module), asked for once the page is
  /// parsed. Resolves once the program runs; any failure is shown in the page instead.
  function start(options) {
    return boot(options).catch(async failure => {
      await parsed;
      showFailure(failure instanceof BootFailure ? failure : new BootFailure(kCannotStart, String(failure)));
    });
  }

  return {start};
})();
