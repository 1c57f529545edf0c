// The page played as a player plays it: fingers on a phone-sized page and a mouse on a desktop
// one, progress kept across a reload and a restarted browser, one game per browser, storage
// refused, no network on the second start, a damaged record and a missing data file.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const h = require('./harness');

// PALACE_WEB_ONLY=WORDS runs only the cases whose names hold WORDS (a quicker loop while working).
const only = process.env.PALACE_WEB_ONLY;
// Each case's browsers are closed when it ends, also when it fails.
const part = (t, name, fn) => t.test(name, only && !name.includes(only) ? {skip: 'not ' + only} : {}, async (tc) => {
  try {
    await fn(tc);
  } finally {
    await h.closeBrowsers();
  }
});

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

  await part(t, 'a phone: a finger scrolls the message list and the chat, and a flung list carries on', async (tc) => {
    const path = require('node:path');
    const context = await h.openBrowser(h.freshProfile(), h.PHONE);
    const page = await h.openPage(context, server.url);
    // Every character has written once (a row each on the message list) and the first talk is a
    // long one (the chat benchmark's talk).
    const main = JSON.parse(require('node:fs').readFileSync(path.join(h.ROOT, 'content/data/Main.json'), 'utf8'));
    const talk = (records) => [{TalkId: 1, Lover: 0, MaxLover: 0, win_index: 0, lost_index: 0, isCanSecend: false, TalkRecord: records}];
    const first = {Index: 0, Choose: -1, RoleTime: '10:00', PlayerTime: '0', IsHelp: 0, IsHelp2: 0, isPlay: false};
    const long = JSON.parse(h.execFileSync('python3', [path.join(h.ROOT, 'bench/long_talk.py'),
      path.join(h.ROOT, 'content/data/Main.json'), '80']).toString());
    const roles = main.RoleCfgData.map((r, i) => ({RoleId: Number(r.id), CurTalkId: 1, State: -2, UpdateTime: 1709805600 - i * 60,
      NextTime: 0, FriendProgress: 0, IsBuy: 0, IsGive: 0, IsPlaySound: false, IsShowInfo: false, OverNum: 0,
      TalkList: talk(i === 0 ? long : [first])}));
    await h.mustHold(page, 'set-record UserData /RoleList ' + JSON.stringify(roles));
    await h.storeIdle(page);
    await page.reload();
    await h.waitHome(page);
    await eventually(page, 'expect-clear SignIn/Panel/btnClose');
    await h.touchTap(page, 'SignIn/Panel/btnClose');
    await eventually(page, 'expect-no-view SignIn');
    await h.touchTap(page, 'HomePage/Bottom/btnStart');
    await eventually(page, 'expect-view MainMenu');
    assert.ok((await h.children(page, 'MainMenu/Panels/Panel1/List/Viewport/Content')).length >= roles.length, 'a row for every character');

    // A finger's drag on the list, and where the content's top edge went: `moved` from before the
    // drag to where it came to rest, `carried` from the finger's lift to the rest (the content's
    // edge is read at every frame the page draws).
    const dragList = async (content, finger, dy, steps, options) => {
      await page.evaluate((p) => {
        window.palaceTrace = [];
        const top = () => Number(Module.ccall('palace_node_rect', 'string', ['string'], [p]).split(' ')[1]) /
          (Module.canvas.height / Module.canvas.getBoundingClientRect().height);
        window.palaceTraceTop = top;
        const step = () => {
          if (!window.palaceTrace) return;
          palaceTrace.push([performance.now(), top()]);
          requestAnimationFrame(step);
        };
        step();
      }, content);
      await h.touchDrag(page, finger, 0, dy, steps, options);
      const lifted = await page.evaluate(() => performance.now());
      let last = await page.evaluate(() => palaceTraceTop());
      for (let quiet = 0; quiet < 3;) {
        await h.frames(page, 4);
        const y = await page.evaluate(() => palaceTraceTop());
        quiet = Math.abs(y - last) < 0.25 ? quiet + 1 : 0;
        last = y;
      }
      const trace = await page.evaluate(() => { const t = palaceTrace; window.palaceTrace = null; return t; });
      const atLift = (trace.find(([t]) => t >= lifted) || trace[trace.length - 1])[1];
      return {moved: last - trace[0][1], carried: last - atLift};
    };
    // A slow drag, held still before the lift, moves the list with the finger and no further; a
    // quick one let go while moving carries the list on. `dir` -1 drags up (towards later rows),
    // +1 down.
    const scrolls = async (list, dir) => {
      const content = list + '/Viewport/Content';
      const view = await h.steadyBox(page, list + '/Viewport');
      const start = await h.steadyBox(page, content);
      assert.ok(start.h > view.h * 1.6, list + ': the content (' + start.h + ') is much taller than the list (' + view.h + ')');
      const finger = {x: view.x + view.w / 2, y: view.y + view.h * (dir < 0 ? 0.75 : 0.25)};
      const drag = dir * view.h / 4;
      const slow = await dragList(content, finger, drag, 10, {holdFrames: 40});
      assert.ok(Math.abs(slow.moved - drag) < Math.abs(drag) * 0.3, list + ': a slow drag of ' + drag + ' px moved the list ' + slow.moved);
      assert.ok(Math.abs(slow.carried) < Math.abs(drag) * 0.1, list + ': a held finger let go carried the list ' + slow.carried);
      const fling = dir * view.h / 5;
      const quick = await dragList(content, finger, fling, 5);
      tc.diagnostic(`${list}: drag ${drag.toFixed(0)} px moved ${slow.moved.toFixed(0)} (${slow.carried.toFixed(1)} after the lift); ` +
        `fling ${fling.toFixed(0)} px moved ${quick.moved.toFixed(0)} (${quick.carried.toFixed(0)} after the lift)`);
      assert.ok(quick.moved * dir > Math.abs(fling) * 0.8, list + ': a fling of ' + fling + ' px moved the list ' + quick.moved);
      assert.ok(quick.carried * dir > Math.max(8, Math.abs(fling) * 0.1),
        list + ': a fling of ' + fling + ' px carried the list ' + quick.carried + ' px on after the lift');
    };
    await scrolls('MainMenu/Panels/Panel1/List', -1);

    // The long chat opens on its latest line: a finger pulls the earlier ones down into view.
    await h.mustHold(page, 'open ChatView 1 1');
    await eventually(page, 'expect-view ChatView');
    await scrolls('ChatView/TalkFrame', 1);
    await context.close();
  });

  // Under both policies a browser may apply: one that lets a page's audio start at once (the
  // game holds it itself) and one that allows it only after a gesture. Headless Chromium keeps
  // every page visible, so the test hides the page as a browser does: document.hidden and the
  // event.
  for (const policy of ['user-gesture-required', 'document-user-activation-required']) {
    await part(t, `a phone (${policy}): silent until the first tap, resting while the tab is hidden`, async () => {
      const args = h.ARGS.filter((a) => !a.startsWith('--autoplay-policy=')).concat('--autoplay-policy=' + policy);
      const context = await h.openBrowser(h.freshProfile(), h.PHONE, {args});
      const page = await h.openPage(context, server.url, {home: false});
      const sound = () => h.readWithoutGesture(page, 'window.palaceSoundState ? palaceSoundState() : "none"');
      const soundBecomes = async (state, what) => {
        const end = Date.now() + 15000;
        let now;
        while ((now = await sound()) !== state) {
          if (Date.now() > end) throw new Error(what + ': sound ' + now + ', not ' + state);
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
      };
      const end = Date.now() + 120000;
      while (!(await h.readWithoutGesture(page, '!!(window.palaceHomeAt || window.palaceNotice || window.palaceExit)'))) {
        if (Date.now() > end) throw new Error('no home page');
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
      // The home page's music has begun, into a context that stays suspended.
      await h.readWithoutGesture(page, 'new Promise((r) => setTimeout(r, 1500))');
      assert.strictEqual(await sound(), 'suspended', 'before any tap');
      const canvas = await h.readWithoutGesture(page, '(() => { const b = Module.canvas.getBoundingClientRect(); return {x: b.x + b.width / 2, y: b.y + b.height * 0.9}; })()');
      await page.touchscreen.tap(canvas.x, canvas.y);
      await soundBecomes('running', 'after the first tap');
      const show = (hidden) => h.readWithoutGesture(page, `(() => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => ${hidden}});
        Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => '${hidden ? 'hidden' : 'visible'}'});
        document.dispatchEvent(new Event('visibilitychange'));
      })()`);
      await show(true);
      await soundBecomes('suspended', 'the tab hidden');
      await show(false);
      await soundBecomes('running', 'the tab shown again');
      await context.close();
    });
  }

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
    // The game's sound runs in the page after the first clicks (the wait for the first tap is the
    // sound test's, on the phone).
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

  // An exception nothing caught, raised by a frame as a fault in the game's code would: the
  // desktop build's last resort, in the page.
  for (const [locale, opening] of [['zh-CN', '游戏遇到意外错误'], ['zh-TW', '遊戲遇到意外錯誤']]) {
    await part(t, `an escaped exception (${locale}): the log line and the player's message on the page`, async () => {
      const context = await h.openBrowser(h.freshProfile(), {...h.PHONE, locale});
      const page = await h.openPage(context, server.url);
      await page.evaluate(() => Module.ccall('palace_fault_next_frame', null, ['string'], ['the record store went away']));
      await page.waitForFunction(() => window.palaceExit, null, {timeout: 30000});
      assert.strictEqual(await page.evaluate(() => window.palaceExit.status), 3, 'the run ends with the last resort\'s status');
      assert.ok(page.palaceLog.some((l) => l.includes('unexpected error: the record store went away')), 'the log line');
      const notice = await page.evaluate(() => { const n = document.getElementById('notice'); return {shown: !n.hidden, text: n.textContent}; });
      assert.ok(notice.shown, 'the message is shown');
      assert.ok(notice.text.startsWith(opening), 'in the player\'s script: ' + notice.text);
      assert.ok(notice.text.includes('the record store went away'), 'naming the reason: ' + notice.text);
      await context.close();
    });
  }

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
