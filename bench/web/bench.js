#!/usr/bin/env node
// The browser build beside the native one, in one run (bench/README.md has the figures):
//   download  bytes over the network, first visit (fresh profile) and second (service worker)
//   start     navigation to the first home frame (first visit: after the intro story; second)
//   frames    one frame of the home page, a 300-line chat, the palace and the circle, in the page
//             (?script, headless, as natively) and natively: (a 600 s run - a 0 s run) / 36,000
//   memory    the page's wasm heap and JS heap at home, and after every screen was opened once
// Needs build/ (palace, assets) and build-web/page; node bench/web/bench.js
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const h = require('../../tests/web/harness');

const ROOT = h.ROOT;
const NATIVE = path.join(ROOT, 'build/palace');
const ASSETS = path.join(ROOT, 'build/assets');
const SCREENS = ['home', 'chat300', 'palace', 'circle'];
const RUNS = Number(process.env.BENCH_RUNS || 3);
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function scenarios() {
  const dir = path.join(h.PAGE, 'scenarios');
  execFileSync('python3', [path.join(__dirname, 'screens.py'), path.join(ROOT, 'content/data/Main.json'), dir]);
  return dir;
}

function nativeSeconds(file) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'palace-bench-'));
  const t0 = process.hrtime.bigint();
  execFileSync(NATIVE, ['--lang', 'zh-CN', '--seed', '1', '--assets', ASSETS, '--data-dir', path.join(work, 'data'), '--script', file],
    {cwd: work, env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}, stdio: 'ignore'});
  const s = Number(process.hrtime.bigint() - t0) / 1e9;
  fs.rmSync(work, {recursive: true, force: true});
  return s;
}

async function pageSeconds(context, url, name) {
  const page = await context.newPage();
  await page.goto(url + '?seed=1&script=' + name);
  await page.waitForFunction(() => window.palaceExit, null, {timeout: 600000, polling: 50});
  const exit = await page.evaluate(() => ({status: window.palaceExit.status, at: performance.now(), errors: window.palaceExit.errors}));
  // From main's start: the page's own download and compile are not the frames' cost.
  const started = await page.evaluate(() => window.palaceMainAt || 0);
  await page.close();
  if (exit.status !== 0) throw new Error(name + ' failed in the page: ' + exit.errors.slice(-3).join(' | '));
  return (exit.at - started) / 1000;
}

async function download(server) {
  const profile = h.freshProfile();
  const measure = async (context, reload) => {
    const page = context.pages()[0] || await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    let bytes = 0;
    const fromWorker = new Set();
    cdp.on('Network.responseReceived', (e) => { if (e.response.fromServiceWorker || e.response.fromDiskCache) fromWorker.add(e.requestId); });
    cdp.on('Network.loadingFinished', (e) => { if (!fromWorker.has(e.requestId)) bytes += e.encodedDataLength; });
    page.palaceLog = [];
    const t0 = Date.now();
    if (reload) await page.reload(); else await page.goto(server.url);
    await h.waitHome(page, 180000);
    const home = await page.evaluate(() => window.palaceHomeAt);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForTimeout(1500);  // the page keeps the big files for the next start
    await cdp.detach();
    return {bytes, home, wall: Date.now() - t0, page};
  };
  const context = await h.openBrowser(profile, h.PHONE);
  const first = await measure(context, false);
  const second = await measure(context, true);
  // Memory: at home, then after every screen of the view table was opened and closed once.
  const mem = () => second.page.evaluate(() => ({wasm: Module.HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0}));
  const atHome = await mem();
  const names = await second.page.evaluate(() => Module.ccall('palace_children', 'string', ['string'], ['']));
  // Every row of the view table (game/config/ViewRows.def) but the toast and the loading cover.
  const rows = fs.readFileSync(path.join(ROOT, 'game/config/ViewRows.def'), 'utf8').split('\n');
  const views = rows.map((l) => l.match(/^VIEW\((\w+),/)).filter(Boolean).map((m) => m[1]).filter((v) => v !== 'Toast' && v !== 'LoadingScene');
  for (const v of views) {
    await h.command(second.page, `open ${v}\nsettle\nkey Escape\nsettle`);
  }
  const afterAll = await mem();
  await context.close();
  return {first, second, atHome, afterAll, views: views.length, roots: names.split('\n').length};
}

(async () => {
  const dir = scenarios();
  const server = await h.startServer();
  const context = await h.openBrowser(h.freshProfile(), h.DESKTOP);
  const rows = [];
  for (const screen of SCREENS) {
    const n0 = [], n60 = [], w0 = [], w60 = [];
    for (let r = 0; r < RUNS; ++r) {
      n0.push(nativeSeconds(path.join(dir, `bench-${screen}-0.scenario`)));
      n60.push(nativeSeconds(path.join(dir, `bench-${screen}-600.scenario`)));
      w0.push(await pageSeconds(context, server.url, `bench-${screen}-0`));
      w60.push(await pageSeconds(context, server.url, `bench-${screen}-600`));
    }
    const native = (median(n60) - median(n0)) / 36000 * 1000, web = (median(w60) - median(w0)) / 36000 * 1000;
    rows.push({screen, nativeMs: native, webMs: web, ratio: web / native});
    console.log(`${screen}: native ${native.toFixed(3)} ms, browser ${web.toFixed(3)} ms a frame, ${(web / native).toFixed(2)}x`);
  }
  await context.close();
  const d = await download(server);
  server.stop();
  const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
  console.log(`download: first visit ${mb(d.first.bytes)}, second visit ${mb(d.second.bytes)}`);
  console.log(`navigation to the first home frame: first visit ${(d.first.home / 1000).toFixed(2)} s (intro story included), second ${(d.second.home / 1000).toFixed(2)} s`);
  console.log(`memory at home: wasm heap ${mb(d.atHome.wasm)}, JS heap ${mb(d.atHome.js)}; after ${d.views} screens: wasm heap ${mb(d.afterAll.wasm)}, JS heap ${mb(d.afterAll.js)}`);
  fs.writeFileSync(path.join(os.tmpdir(), 'palace-web-bench.json'), JSON.stringify({rows, d: {...d, first: {...d.first, page: undefined}, second: {...d.second, page: undefined}}}, null, 1));
})().catch((e) => { console.error(e); process.exit(1); });
