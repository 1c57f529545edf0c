// The scenario runner in the page: the same scenario files pass in the browser as natively, and
// the screenshots they take differ from the native ones by at most a few pixels (the faces are
// the same outlines, cut down; their hinting may move an edge).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const h = require('./harness');

// The demo; a chat with replies won; the palace's first visit; a wheel spin; a case won; both
// personality tests.
const SCENARIOS = ['demo', 'chat-rank-up', 'palace-first-visit', 'lottery-gold', 'cases-first-case', 'quiz-tests'];
// A pixel differs when a channel differs by more than this; a picture may have this share of them.
const CHANNEL_TOLERANCE = 40;
const PIXEL_SHARE_TOLERANCE = 0.005;

// Both builds draw from the same seed, so that random picks (a test's result) match.
const SEED = 7;
const NATIVE = process.env.PALACE_NATIVE || path.join(h.ROOT, 'build/palace');
const ASSETS = process.env.PALACE_NATIVE_ASSETS || path.join(h.ROOT, 'build/assets');

function nativeShots(name) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'palace-native-'));
  execFileSync(NATIVE, ['--lang', 'zh-CN', '--seed', String(SEED), '--assets', ASSETS, '--data-dir', path.join(work, 'data'),
    '--script', path.join(h.ROOT, 'scenarios', name + '.scenario')],
  {cwd: work, env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}, stdio: 'ignore'});
  const shots = {};
  for (const f of fs.readdirSync(work).filter((f) => f.endsWith('.png'))) shots[f] = fs.readFileSync(path.join(work, f)).toString('base64');
  fs.rmSync(work, {recursive: true, force: true});
  return shots;
}

// Share of pixels that differ by more than the channel tolerance, counted in the page.
function differingShare(page, a, b) {
  return page.evaluate(async ([a, b, tol]) => {
    const decode = async (b64) => {
      const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = c.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let off = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      if (Math.abs(x.data[i] - y.data[i]) > tol || Math.abs(x.data[i + 1] - y.data[i + 1]) > tol ||
          Math.abs(x.data[i + 2] - y.data[i + 2]) > tol) ++off;
    }
    return off / (x.width * x.height);
  }, [a, b, CHANNEL_TOLERANCE]);
}

test('scenarios pass in the browser as natively, with the same pictures', async (t) => {
  const server = await h.startServer();
  const context = await h.openBrowser(h.freshProfile());
  t.after(async () => { await context.close(); server.stop(); });
  for (const name of SCENARIOS) {
    await t.test(name, async () => {
      const page = await context.newPage();
      await page.goto(server.url + '?script=' + name + '&seed=' + SEED);
      await page.waitForFunction(() => window.palaceExit, null, {timeout: 600000, polling: 250});
      const exit = await page.evaluate(() => window.palaceExit);
      const failure = exit.errors.filter((l) => /\.scenario:\d+: /.test(l)).join('\n');
      assert.strictEqual(exit.status, 0, 'scenario ' + name + ' failed in the browser: ' + (failure || exit.errors.slice(-5).join('\n')));
      const webShots = await page.evaluate(() => {
        const out = {};
        for (const f of Module.FS.readdir('/work').filter((f) => f.endsWith('.png'))) {
          const bytes = Module.FS.readFile('/work/' + f);
          let s = '';
          for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          out[f] = btoa(s);
        }
        return out;
      });
      const native = nativeShots(name);
      if (process.env.PALACE_WEB_SHOTS) {
        fs.mkdirSync(process.env.PALACE_WEB_SHOTS, {recursive: true});
        for (const f of Object.keys(webShots)) fs.writeFileSync(path.join(process.env.PALACE_WEB_SHOTS, name + "-web-" + f), Buffer.from(webShots[f], "base64"));
        for (const f of Object.keys(native)) fs.writeFileSync(path.join(process.env.PALACE_WEB_SHOTS, name + "-native-" + f), Buffer.from(native[f], "base64"));
      }
      assert.deepStrictEqual(Object.keys(webShots).sort(), Object.keys(native).sort(), 'the same screenshots are taken');
      for (const f of Object.keys(native)) {
        const share = await differingShare(page, webShots[f], native[f]);
        t.diagnostic(`${name}/${f}: ${(share * 100).toFixed(3)}% of pixels differ`);
        assert.ok(share <= PIXEL_SHARE_TOLERANCE, `${name}/${f}: ${(share * 100).toFixed(2)}% of the pixels differ from the native picture`);
      }
      await page.close();
    });
  }
});
