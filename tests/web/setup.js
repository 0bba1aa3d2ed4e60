// Where the browser tests find the pages, the desktop renderer and their output folder.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const {execFileSync} = require('node:child_process');

const repo = path.resolve(__dirname, '../..');
const web = process.env.VIVOVOZ_WEB_DIR || path.join(repo, 'build-web');
const tool = process.env.VIVOVOZ_TOOL || path.join(repo, 'build/bin/vivovoz');
// One folder of pictures for each browser the tests run in (VIVOVOZ_BROWSER, see browser.js).
const output = path.join(web, 'test-output', process.env.VIVOVOZ_BROWSER || 'chromium');
fs.mkdirSync(output, {recursive: true});

/// The largest mean difference per colour channel (0..255) between a page's frame and the
/// desktop render of the same frame: the same scene on two rasterisers (SwiftShader, llvmpipe)
/// differs in edge pixels, texture samples of far surfaces and the rounding of lit colours.
/// Measured: 0.33 to 1.27 for the walk-through; 0.32 to 0.43 for the inventory, whose items
/// fill a small part of a plain background (0.33 of it is the background's rounding), so its
/// bound is tighter: without the global ambient light its items differ by 0.84 to 1.92.
const kMaxMeanDifference = {walkthrough: 2.0, inventory: 0.7};

/// Runs `vivovoz render ARGS... -o FILE` and returns {file, stderr, status}.
function desktopRender(args, file, env = {}) {
  try {
    execFileSync(tool, ['render', ...args, '-o', file], {env: {...process.env, ...env}, stdio: ['ignore', 'ignore', 'pipe']});
    return {file, stderr: '', status: 0};
  } catch (error) {
    return {file, stderr: String(error.stderr), status: error.status};
  }
}

module.exports = {repo, web, tool, output, kMaxMeanDifference, desktopRender};
