// The page played as a player plays it: fingers on a phone-sized page and a mouse on a desktop
// one, progress kept across a reload and a restarted browser, one game per browser, storage
// refused, no network on the second start, a damaged record and a missing data file.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const h = require('./harness');

// PALACE_WEB_ONLY=WORDS runs only the cases whose names hold WORDS (a quicker loop while working).
const only = process.env.PALACE_WEB_ONLY;
const part = (t, name, fn) => t.test(name, only && !name.includes(only) ? {skip: 'not ' + only} : {}, fn);

// What was saved is still there: the same replies and wins; lines may have come since (the
// character writes on in real time).
function assertKept(now, kept, what) {
  assert.strictEqual(now.replies, kept.replies, what + ': replies');
  assert.strictEqual(now.won, kept.won, what + ': talks won');
  assert.ok(now.lines >= kept.lines, what + ': lines ' + now.lines + ' < ' + kept.lines);
}

// Retries a scenario line until it holds (lines of a chat arrive in real time).
async function eventually(page, line, timeout = 60000) {
  const end = Date.now() + timeout;
  let failure = '';
  while (Date.now() < end) {
    failure = await h.command(page, line);
    if (!failure) return;
    await page.waitForTimeout(200);
  }
  throw new Error(line + ': ' + failure);
}

// From the home page of a first start (its story over) to the first chat: the sign-in gift
// taken, the messenger and the first row opened; `press` is a finger's tap or a click.
async function toFirstChat(page, press) {
  await eventually(page, 'expect-active SignIn/Panel/btnGet');
  await press(page, 'SignIn/Panel/btnGet');
  await eventually(page, 'expect-record UserData /gold 60');
  await eventually(page, 'expect-clear SignIn/Panel/btnClose');
  await press(page, 'SignIn/Panel/btnClose');
  await eventually(page, 'expect-no-view SignIn');
  await eventually(page, 'expect-clear HomePage/Bottom/btnStart');
  await press(page, 'HomePage/Bottom/btnStart');
  await eventually(page, 'expect-view MainMenu');
  await eventually(page, 'expect-clear MainMenu/Panels/Panel1/List/Viewport/Content/MessageRow');
  await press(page, 'MainMenu/Panels/Panel1/List/Viewport/Content/MessageRow');
  await eventually(page, 'expect-view ChatView');
}

// Waits for the question (the role's state: shown, waiting for the reply), opens the reply panel
// with its button and picks the first reply once the panel has slid up above the bottom bar.
async function replyFirst(page, press) {
  await eventually(page, 'expect-record UserData /RoleList/0/State -3', 90000);
  const before = (await h.saved(page)).replies;
  const rows = await h.children(page, 'ChatView/chooseFrame/choices');
  assert.ok(rows.length > 0, 'the chat offers replies');
  const row = 'ChatView/chooseFrame/choices/' + rows[0];
  await press(page, 'ChatView/BottomBar/btnReply');
  const bar = await h.box(page, 'ChatView/BottomBar');
  const end = Date.now() + 10000;
  for (;;) {
    const b = await h.box(page, row);
    if (b && b.y + b.h <= bar.y + 1 && !(await h.command(page, 'expect-clear ' + row))) break;
    if (Date.now() > end) throw new Error('the reply panel did not open');
    await page.waitForTimeout(100);
  }
  await press(page, row);  // once the panel's slide has ended (a press waits for the game's rest)
  while ((await h.saved(page)).replies <= before) {
    if (Date.now() > end + 10000) throw new Error('the tapped reply was not saved');
    await page.waitForTimeout(100);
  }
}

test('the page in a browser', async (t) => {
  const server = await h.startServer();
  t.after(() => server.stop());

  await part(t, 'a phone: taps as touches, a reply kept across a reload and a restarted browser, one tab, offline', async () => {
    const profile = h.freshProfile();
    let context = await h.openBrowser(profile, h.PHONE);
    let page = await h.openPage(context, server.url);
    await toFirstChat(page, h.touchTap);
    await replyFirst(page, h.touchTap);
    const kept = await h.saved(page);
    assert.ok(kept.replies >= 1);
    assert.strictEqual(await h.storeIdle(page), true, 'the store reached IndexedDB');

    // A second tab of the same browser is refused with the game's message.
    const second = await h.openPage(context, server.url, {home: false});
    await second.waitForFunction(() => window.palaceNotice, null, {timeout: 60000});
    assert.match(await second.evaluate(() => window.palaceNotice), /另一个标签页|另一個標籤頁/);
    await second.close();

    await page.reload();
    await h.waitHome(page);
    assertKept(await h.saved(page), kept, 'a reload keeps the reply');
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The store as a file (the page's export), taken by another browser (its import).
    const file = await page.evaluate(() => Array.from(Module.FS.readFile(Module.ccall('palace_store_export', 'string', [], []))));
    await context.close();
    const other = await h.openBrowser(h.freshProfile(), h.DESKTOP);
    const taker = await h.openPage(other, server.url);
    assert.strictEqual(await taker.evaluate((bytes) => {
      Module.FS.writeFile('/tmp/imported.db', new Uint8Array(bytes));
      return Module.ccall('palace_store_import', 'string', ['string'], ['/tmp/imported.db']);
    }, file), '', 'the exported store is taken');
    await h.storeIdle(taker);
    await taker.reload();
    await h.waitHome(taker);
    assertKept(await h.saved(taker), kept, 'the imported store holds the reply');
    // A file that is no store is refused, and the store stays as it was.
    assert.match(await taker.evaluate(() => {
      Module.FS.writeFile('/tmp/junk.db', 'not a store at all');
      return Module.ccall('palace_store_import', 'string', ['string'], ['/tmp/junk.db']);
    }), /not a settings store|damaged/);
    assertKept(await h.saved(taker), kept, 'a refused file changes nothing');
    await other.close();

    context = await h.openBrowser(profile, h.PHONE);
    page = await h.openPage(context, server.url);
    assertKept(await h.saved(page), kept, 'a restarted browser keeps the reply');
    await page.evaluate(() => navigator.serviceWorker.ready);

    // No network: the kept files start the game.
    await context.setOffline(true);
    await page.reload();
    await h.waitHome(page);
    assertKept(await h.saved(page), kept, 'offline, the game starts on the kept store');
    await context.close();
  });

  await part(t, 'a phone: a finger drags the right item into case 1 and wins it', async () => {
    const context = await h.openBrowser(h.freshProfile(), h.PHONE);
    const page = await h.openPage(context, server.url);
    await eventually(page, 'expect-clear SignIn/Panel/btnClose');
    await h.touchTap(page, 'SignIn/Panel/btnClose');
    await eventually(page, 'expect-no-view SignIn');
    await h.mustHold(page, 'open UICaseSelect');
    await eventually(page, 'expect-clear UICaseSelect/Panel/layout/case1/btnPlay');
    await h.touchTap(page, 'UICaseSelect/Panel/layout/case1/btnPlay');
    await eventually(page, 'expect-view UILevel1');
    // The case's intro: the first maid leaves and the item bar slides up.
    await eventually(page, 'expect-inactive UILevel1/npc1', 90000);
    const item = await h.steadyBox(page, 'UILevel1/bottom/item1');
    const canvas = await page.evaluate(() => Module.canvas.getBoundingClientRect().height);
    // 650 design units up (the screen is 1334 units high).
    await h.touchDrag(page, {x: item.x + item.w / 2, y: item.y + item.h / 2}, 0, -650 * canvas / 1334, 20);
    await eventually(page, 'expect-analytics level_1_select_item1 1', 5000);
    await eventually(page, 'expect-view UILevelWin', 15000);
    await context.close();
  });

  await part(t, 'a phone: the settings save the store as a file and read one in, by touch', async () => {
    const fs = require('node:fs');
    const path = require('node:path');
    // From the home page to the settings screen, the sign-in gift left for later.
    const toSettings = async (page) => {
      await eventually(page, 'expect-clear SignIn/Panel/btnClose');
      await h.touchTap(page, 'SignIn/Panel/btnClose');
      await eventually(page, 'expect-no-view SignIn');
      await eventually(page, 'expect-clear HomePage/Bottom/btnStart');
      await h.touchTap(page, 'HomePage/Bottom/btnStart');
      await eventually(page, 'expect-view MainMenu');
      await h.touchTap(page, 'MainMenu/TabBar/tab2');
      await eventually(page, 'expect-clear MainMenu/Panels/Panel3/comLayout/btnSetting');
      await h.touchTap(page, 'MainMenu/Panels/Panel3/comLayout/btnSetting');
      await eventually(page, 'expect-clear MainMenu/Panels/Panel4/row838/btnImport');
    };
    const folder = h.freshProfile();

    // Export: a player's store with gold of her own, offered as "palace-save.db".
    const context = await h.openBrowser(h.freshProfile(), h.PHONE);
    const page = await h.openPage(context, server.url);
    await h.mustHold(page, 'set-record UserData /gold 777');
    await toSettings(page);
    const [download] = await Promise.all([page.waitForEvent('download', {timeout: 15000}),
      h.touchTap(page, 'MainMenu/Panels/Panel4/row838/btnExport')]);
    assert.strictEqual(download.suggestedFilename(), 'palace-save.db');
    const saved = path.join(folder, 'palace-save.db');
    await download.saveAs(saved);
    assert.strictEqual(fs.readFileSync(saved).subarray(0, 16).toString('latin1'), 'SQLite format 3\0', 'the download is the store');
    await context.close();

    // Import into another browser: a file that is no store is refused with the toast and changes
    // nothing; the exported one is taken and the game starts again on it.
    const other = await h.openBrowser(h.freshProfile(), h.PHONE);
    const taker = await h.openPage(other, server.url);
    await toSettings(taker);
    const pick = async (file) => {
      const [chooser] = await Promise.all([taker.waitForEvent('filechooser', {timeout: 15000}),
        h.touchTap(taker, 'MainMenu/Panels/Panel4/row838/btnImport')]);
      await chooser.setFiles(file);
    };
    const junk = path.join(folder, 'junk.db');
    fs.writeFileSync(junk, 'not a store at all');
    await pick(junk);
    await eventually(taker, 'expect-view Toast', 10000);
    await h.mustHold(taker, 'expect-log the picked file was not taken');
    assert.notStrictEqual(await h.command(taker, 'expect-record UserData /gold 777'), '', 'a refused file changes nothing');
    const reloaded = taker.waitForEvent('framenavigated', {timeout: 30000});
    await pick(saved);
    await reloaded;
    await h.waitHome(taker);
    await h.mustHold(taker, 'expect-record UserData /gold 777');
    await other.close();
  });

  await part(t, 'a desktop browser: clicks, and the canvas in a 9:16 column', async () => {
    const context = await h.openBrowser(h.freshProfile(), h.DESKTOP);
    const page = await h.openPage(context, server.url);
    const shape = await page.evaluate(() => { const b = Module.canvas.getBoundingClientRect(); return {w: b.width, h: b.height}; });
    assert.ok(Math.abs(shape.w / shape.h - 9 / 16) < 0.01, 'letterboxed at 9:16, got ' + JSON.stringify(shape));
    // The game's sound runs in the page after the first clicks. (Headless Chromium lets a page
    // play before any gesture, so the wait for the first tap cannot be seen here.)
    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
    await toFirstChat(page, h.clickNode);
    assert.strictEqual(await sound(), 'running', 'sound after the first click');
    await replyFirst(page, h.clickNode);
    await context.close();
  });

  await part(t, 'storage refused: the game plays on and says once that it keeps nothing', async () => {
    const context = await h.openBrowser(h.freshProfile(), h.PHONE);
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); }});
    });
    const page = await h.openPage(context, server.url);
    await eventually(page, 'expect-log the browser keeps no storage');
    await eventually(page, 'expect-view Toast', 10000);
    await toFirstChat(page, h.touchTap);
    await context.close();
  });

  await part(t, 'a damaged record in IndexedDB is repaired at the next start, as on the desktop', async () => {
    const context = await h.openBrowser(h.freshProfile(), h.DESKTOP);
    const page = await h.openPage(context, server.url);
    await h.mustHold(page, 'set-record UserData /gold -5');
    await h.storeIdle(page);
    await page.reload();
    await h.waitHome(page);
    await h.mustHold(page, 'expect-log Save record UserData repaired');
    await h.mustHold(page, 'expect-record UserData /gold 0');
    await context.close();
  });

  await part(t, 'a missing data file shows the failure screen, not a blank page', async () => {
    const context = await h.openBrowser(h.freshProfile(), h.DESKTOP);
    await context.addInitScript(() => {
      window.palaceBeforeStart = (FS) => {
        for (const dir of ['Jsons', 'Jsons2']) FS.unlink('/assets/Assets/Bundles/' + dir + '/Main.json');
      };
    });
    const page = await h.openPage(context, server.url, {home: false});
    const end = Date.now() + 60000;
    while (!(await h.box(page, 'DataFailure/Message'))) {
      if (Date.now() > end) throw new Error('no failure screen; log: ' + page.palaceLog.slice(-5).join('\n'));
      await page.waitForTimeout(200);
    }
    await context.close();
  });
});
