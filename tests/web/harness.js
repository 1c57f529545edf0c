// What the browser tests share: the page's server, headless Chromium with a fresh profile, the
// game's hooks on the page (scenario commands, node boxes), touches and clicks at a node.
'use strict';
const {spawn, execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const net = require('node:net');
const {chromium} = require('playwright-core');

const ROOT = path.resolve(__dirname, '../..');
const PAGE = process.env.PALACE_WEB_PAGE || path.join(ROOT, 'build-web/page');

function findChromium() {
  if (process.env.PALACE_CHROMIUM) return process.env.PALACE_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or PALACE_CHROMIUM=FILE)');
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.listen(0, '127.0.0.1', () => { const {port} = s.address(); s.close(() => resolve(port)); });
    s.on('error', reject);
  });
}

// The page served as scripts/web serves it (gzip copies included).
async function startServer() {
  const port = await freePort();
  const child = spawn('python3', [path.join(ROOT, 'web/serve.py'), PAGE, '--port', String(port)], {
    env: {...process.env, PALACE_SERVE_QUIET: '1'}, stdio: ['ignore', 'pipe', 'inherit'],
  });
  await new Promise((resolve, reject) => {
    child.stdout.once('data', resolve);
    child.once('exit', (code) => reject(new Error('server ended: ' + code)));
  });
  return {url: `http://127.0.0.1:${port}/`, stop: () => child.kill()};
}

const ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--autoplay-policy=user-gesture-required', '--enable-precise-memory-info'];
if (process.getuid && process.getuid() === 0) ARGS.push('--no-sandbox');

const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'zh-CN'};
const DESKTOP = {viewport: {width: 1280, height: 800}, deviceScaleFactor: 1, isMobile: false, hasTouch: false};

function freshProfile() { return fs.mkdtempSync(path.join(os.tmpdir(), 'palace-web-')); }

// A browser with its own profile folder (kept across close and reopen when given again).
const openContexts = new Set();
async function openBrowser(profile, device = DESKTOP, extra = {}) {
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: ARGS, ...device, ...extra,
  });
  openContexts.add(context);
  context.on('close', () => openContexts.delete(context));
  return context;
}

// Closes every browser still open: a failed test's browser would keep the test file running
// until its time is up.
async function closeBrowsers() {
  await Promise.all([...openContexts].map((c) => c.close().catch(() => {})));
}

// Opens the page and collects its console; `home` waits for the game's home page.
async function openPage(context, url, {home = true, timeout = 120000} = {}) {
  const page = context.pages()[0] && context.pages()[0].url() === 'about:blank' ? context.pages()[0] : await context.newPage();
  page.palaceLog = [];
  page.on('console', (m) => page.palaceLog.push(m.text()));
  page.on('pageerror', (e) => page.palaceLog.push('pageerror: ' + e.message));
  await page.goto(url);
  if (home) await waitHome(page, timeout);
  return page;
}

async function waitHome(page, timeout = 120000) {
  await page.waitForFunction(() => window.palaceHomeAt || window.palaceNotice || window.palaceExit, null, {timeout, polling: 100});
  const notice = await page.evaluate(() => window.palaceNotice || (window.palaceExit && window.palaceExit.errors.join('\n')));
  if (notice) throw new Error('the game did not reach its home page: ' + notice);
}

// One scenario line against the running game: "" when it held, else the runner's failure.
async function command(page, line) {
  await page.waitForFunction(() => window.Module && Module.calledRun, null, {timeout: 120000});
  return page.evaluate((l) => Module.ccall('palace_command', 'string', ['string'], [l]), line);
}
async function mustHold(page, line) {
  const failure = await command(page, line);
  if (failure) throw new Error(line + ': ' + failure);
}

// The node's box in the page's CSS pixels, or null.
async function box(page, nodePath) {
  return page.evaluate((p) => {
    if (!window.Module || !Module.calledRun) return null;
    const r = Module.ccall('palace_node_rect', 'string', ['string'], [p]);
    if (!r) return null;
    const [x, y, w, h] = r.split(' ').map(Number);
    const c = Module.canvas, b = c.getBoundingClientRect();
    const sx = b.width / c.width, sy = b.height / c.height;
    return {x: b.left + x * sx, y: b.top + y * sy, w: w * sx, h: h * sy};
  }, nodePath);
}

async function waitNode(page, nodePath, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const b = await box(page, nodePath);
    if (b && b.w > 0) return b;
    if (Date.now() > end) throw new Error('no node ' + nodePath + ' on the page');
    await page.waitForTimeout(100);
  }
}

function children(page, nodePath) {
  return page.evaluate((p) => Module.ccall('palace_children', 'string', ['string'], [p]).split('\n').filter(Boolean), nodePath);
}

// Resolves after the page has drawn `count` frames; the game steps once a frame, so the game has
// stepped at least count - 1 times in between.
function frames(page, count = 2) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = () => (--n < 0 ? resolve() : requestAnimationFrame(next));
    next();
  }), count);
}

// Waits until the game is at rest as a scenario's `settle` means it: two frames in a row with no
// load, no view on its way, no short tween running. A tap aimed at a popup still growing or a
// panel still sliding can miss on a slow machine, where the page draws few frames a second.
async function settled(page, timeout = 30000) {
  await page.waitForFunction(() => window.Module && Module.calledRun &&
    Module.ccall('palace_quiet_frames', 'number', [], []) >= 2, null, {timeout, polling: 50})
    .catch((e) => { throw new Error('the game did not come to rest: ' + e.message.split('\n')[0]); });
}

// The node's box once the game is at rest and the box agrees over two readings a few game
// frames apart (a node moved by the game's own code rather than a tween).
async function steadyBox(page, nodePath, timeout = 30000) {
  const end = Date.now() + timeout;
  await settled(page, timeout);
  let last = await waitNode(page, nodePath, timeout);
  for (;;) {
    await frames(page, 3);
    const b = await waitNode(page, nodePath, timeout);
    const moved = Math.abs(b.x - last.x) + Math.abs(b.y - last.y) + Math.abs(b.w - last.w) + Math.abs(b.h - last.h);
    if (moved < 0.5) return b;
    if (Date.now() > end) throw new Error('the node ' + nodePath + ' did not come to rest');
    last = b;
  }
}

// A finger's tap at the middle of a node (touch events, as a phone sends them).
async function touchTap(page, nodePath) {
  const b = await steadyBox(page, nodePath);
  await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
}
async function clickNode(page, nodePath) {
  const b = await steadyBox(page, nodePath);
  await page.mouse.click(b.x + b.w / 2, b.y + b.h / 2);
}

// A finger laid on a point, moved by (dx, dy) CSS pixels over `steps` moves `moveMs` apart (a
// finger's pace, which the page does not set: on a slow machine several moves fall into one of
// the game's frames, as on a slow phone), held still for `holdFrames` of the page's frames and
// lifted.
async function touchDrag(page, from, dx, dy, steps = 12, {moveMs = 16, holdFrames = 0} = {}) {
  const cdp = await page.context().newCDPSession(page);
  const at = (k) => [{x: from.x + (dx * k) / steps, y: from.y + (dy * k) / steps, id: 1}];
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at(0)});
  for (let k = 1; k <= steps; ++k) {
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: at(k)});
    if (k < steps) await page.waitForTimeout(moveMs);
  }
  if (holdFrames) await frames(page, holdFrames);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}

// What the store holds, as the game prints it: {lines, replies, won}. The line reaches the test
// through the browser's console, which lags on a loaded machine.
async function saved(page) {
  const before = page.palaceLog.length;
  await mustHold(page, 'print-saved');
  const end = Date.now() + 15000;
  for (;;) {
    const line = page.palaceLog.slice(before).find((l) => /saved lines \d+ replies \d+ won \d+/.test(l));
    if (line) {
      const [, lines, replies, won] = line.match(/saved lines (\d+) replies (\d+) won (\d+)/).map(Number);
      return {lines, replies, won};
    }
    if (Date.now() > end) throw new Error('print-saved printed nothing');
    await page.waitForTimeout(20);
  }
}

// Reads an expression in the page as the page's own script would: without the user gesture that
// Playwright's evaluate grants (under which a page may start its sound before any tap).
async function readWithoutGesture(page, expression) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const {result, exceptionDetails} = await cdp.send('Runtime.evaluate', {expression, returnByValue: true});
    if (exceptionDetails) throw new Error(expression + ': ' + exceptionDetails.text);
    return result.value;
  } finally {
    await cdp.detach();
  }
}

function storeIdle(page) { return page.evaluate(() => Module.palaceStoreIdle()); }

module.exports = {ROOT, PAGE, PHONE, DESKTOP, startServer, freshProfile, openBrowser, closeBrowsers, openPage, waitHome, command,
  mustHold, box, waitNode, frames, settled, steadyBox, children, touchTap, clickNode, touchDrag, saved, readWithoutGesture, storeIdle, execFileSync, ARGS};
