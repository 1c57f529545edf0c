// The page's loader: checks what the browser can do, holds the one-game lock, downloads the game
// with a progress bar, puts the player's data folder on IndexedDB, starts the game and keeps its
// store written through. ?script=NAME plays scenarios/NAME.scenario headless instead (the tests).
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const script = params.get('script');
  const DATA_DIR = '/data';
  const $ = (id) => document.getElementById(id);

  // A page instead of the game: what is missing, or why the game stopped before it began.
  function notice(text) {
    const n = $('notice');
    n.textContent = text;
    n.hidden = false;
    $('loading').hidden = true;
    window.palaceNotice = text;
  }

  function missingFeatures() {
    const missing = [];
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') missing.push('WebAssembly');
    const c = document.createElement('canvas');
    let gl = null;
    try { gl = c.getContext('webgl2') || c.getContext('webgl'); } catch (e) { gl = null; }
    if (!gl) missing.push('WebGL');
    return missing;
  }

  const missing = missingFeatures();
  if (missing.length && !script) {
    notice('这个浏览器缺少 ' + missing.join('、') + '，无法运行游戏。\n请换用较新的浏览器。\n\n' +
           'This browser lacks ' + missing.join(' and ') + ', which the game needs.');
    return;
  }

  // The game's box: the largest 9:16 rectangle of the stage (SDL reads the canvas's CSS size on
  // each resize of the window; this listener runs before SDL's).
  function fitStage() {
    const stage = $('stage');
    const W = stage.clientWidth, H = stage.clientHeight;
    const w = Math.min(W, Math.floor(H * 9 / 16)), h = Math.min(H, Math.floor(W * 16 / 9));
    for (const id of ['canvas', 'loading', 'notice']) {
      $(id).style.width = w + 'px';
      $(id).style.height = h + 'px';
    }
  }
  fitStage();
  addEventListener('resize', fitStage);

  // Nothing of the page scrolls, zooms or selects (the game takes every touch).
  for (const type of ['gesturestart', 'dblclick', 'selectstart', 'contextmenu'])
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});

  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker not registered:', e));

  // One game per browser: a Web Lock the browser releases when the tab closes or crashes.
  function takeTabLock() {
    if (script || !navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks.request('palace-game', {ifAvailable: true}, (lock) => {
        resolve(!!lock);
        return lock ? new Promise(() => {}) : undefined;  // held as long as the page lives
      }).catch(() => resolve(true));
    });
  }

  // Downloads with the bytes counted into the bar (sizes from files.json, made by the build).
  let total = 1, done = 0;
  function showProgress() {
    const share = Math.min(1, done / total);
    $('progress').style.width = (share * 100).toFixed(1) + '%';
    $('status').textContent = '正在载入… ' + (done / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB';
  }
  async function download(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status);
    if (!response.body || !response.body.getReader) {
      const buffer = await response.arrayBuffer();
      done += buffer.byteLength;
      showProgress();
      return buffer;
    }
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const {done: end, value} = await reader.read();
      if (end) break;
      parts.push(value);
      size += value.length;
      done += value.length;
      showProgress();
    }
    const out = new Uint8Array(size);
    let at = 0;
    for (const p of parts) { out.set(p, at); at += p.length; }
    return out.buffer;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }

  // The store's folder on IndexedDB: read in before the game starts; written through after every
  // write of the store (the writes of one frame together, one copy at a time) and when the page
  // is hidden or closed.
  const store = {kept: true, dirty: false, busy: false, waiters: []};
  function syncOut() {
    if (!store.kept || store.busy) return;
    if (!store.dirty) { store.waiters.splice(0).forEach((w) => w()); return; }
    store.dirty = false;
    store.busy = true;
    Module.FS.syncfs(false, (err) => {
      store.busy = false;
      if (err) {
        console.error('store: cannot write to IndexedDB:', err);
        store.kept = false;  // a full quota: play on in memory, and say so once
        Module.palaceStorageKept = false;
        store.waiters.splice(0).forEach((w) => w());
        return;
      }
      syncOut();
    });
  }
  function storeWritten() {
    store.dirty = true;
    if (!store.busy) setTimeout(syncOut, 0);
  }
  function flushStore() {
    if (store.dirty && !store.busy) syncOut();
  }
  // Resolves once every write so far is in IndexedDB (tests wait on it before a reload).
  function storeIdle() {
    return new Promise((resolve) => {
      if (!store.dirty && !store.busy) return resolve(store.kept);
      store.waiters.push(() => resolve(store.kept));
      if (!store.busy) syncOut();
    });
  }
  addEventListener('pagehide', flushStore);
  document.addEventListener('visibilitychange', () => { if (document.hidden) flushStore(); });

  function mountStore() {
    const FS = Module.FS;
    FS.mkdirTree(DATA_DIR);
    let idb = null;
    try { idb = window.indexedDB; } catch (e) { idb = null; }
    if (!idb) { store.kept = Module.palaceStorageKept = false; return; }
    try {
      FS.mount(Module.IDBFS, {}, DATA_DIR);
    } catch (e) {
      store.kept = Module.palaceStorageKept = false;
      return;
    }
    Module.addRunDependency('palace-store');
    FS.syncfs(true, (err) => {
      if (err) {
        console.warn('store: IndexedDB refused (' + err + '); progress lasts until the page is closed');
        store.kept = Module.palaceStorageKept = false;
      }
      Module.removeRunDependency('palace-store');
    });
  }

  // The store as a file, from the settings screen: offered as a download, or taken from a file
  // the player picks (the game then starts again on it; a refused file is the game's toast).
  function exportStore() {
    const path = Module.ccall('palace_store_export', 'string', [], []);
    if (!path) return false;
    const url = URL.createObjectURL(new Blob([Module.FS.readFile(path)], {type: 'application/octet-stream'}));
    const a = document.createElement('a');
    a.href = url;
    a.download = 'palace-save.db';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return true;
  }
  function importStore() {
    const input = document.createElement('input');
    input.type = 'file';
    input.hidden = true;
    input.addEventListener('change', async () => {
      const file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      const picked = '/tmp/palace-import.db';
      let why;
      try {
        Module.FS.writeFile(picked, new Uint8Array(await file.arrayBuffer()));
        why = Module.ccall('palace_store_import', 'string', ['string'], [picked]);
        Module.FS.unlink(picked);
      } catch (e) {
        why = 'cannot read the file: ' + e.message;
      }
      if (why) {
        Module.ccall('palace_store_file_refused', null, ['string'], [why]);
        return;
      }
      await storeIdle();
      location.reload();
    });
    document.body.appendChild(input);
    input.click();
  }

  // Sound: silent until the player's first tap, click or key (as browsers require, and the same
  // in those that would let a page play at once), and resting while the tab is hidden. Every
  // audio context the game makes is held here: suspended at birth until that first gesture.
  const sound = {heard: false, contexts: []};
  function soundMayRun() { return sound.heard && !document.hidden; }
  function holdAudio(name) {
    const Native = window[name];
    if (typeof Native !== 'function') return;
    const Held = function (...args) {
      const context = new Native(...args);
      sound.contexts.push(context);
      if (!soundMayRun()) context.suspend();
      context.addEventListener('statechange', () => console.log('sound: ' + context.state));
      return context;
    };
    Held.prototype = Native.prototype;
    window[name] = Held;
  }
  // The contexts' states, for the tests ("none" before the game has opened its sound).
  window.palaceSoundState = () => sound.contexts.map((c) => c.state).join(' ') || 'none';
  holdAudio('AudioContext');
  holdAudio('webkitAudioContext');
  // Resumed inside the gesture's own handler: the only place a browser lets it start.
  function firstGesture() {
    sound.heard = true;
    if (soundMayRun()) sound.contexts.forEach((c) => c.state === 'suspended' && c.resume());
  }
  for (const type of ['pointerup', 'touchend', 'click', 'keydown']) addEventListener(type, firstGesture, {capture: true});
  document.addEventListener('visibilitychange', () => {
    sound.contexts.forEach((c) => {
      if (document.hidden && c.state === 'running') c.suspend();
      else if (soundMayRun() && c.state === 'suspended') c.resume();
    });
  });

  const errors = [];
  var Module = window.Module = {
    canvas: $('canvas'),
    arguments: [],
    print: (text) => console.log(text),
    printErr: (text) => { errors.push(text); console.warn(text); },
    setStatus: () => {},
    palaceStorageKept: true,
    palaceStoreWritten: storeWritten,
    palaceStoreIdle: storeIdle,
    palaceExportStore: exportStore,
    palaceImportStore: importStore,
    palaceErrors: errors,
    palaceHomeShown: () => {
      window.palaceHomeAt = performance.now();
      window.dispatchEvent(new Event('palace-home'));
    },
    // The game's last resort: its message (in the player's script) where the game was.
    palaceLastResort: (message) => {
      if (!script) notice(message);
    },
    palaceExited: (status) => {
      window.palaceExit = {status: status, errors: errors.slice()};
      if (status !== 0 && !script && !window.palaceNotice) {
        const why = errors.filter((l) => l.startsWith('palace:')).pop() || errors[errors.length - 1] || '';
        notice(why.replace(/^palace: /, ''));
      }
      window.dispatchEvent(new Event('palace-exit'));
    },
    preRun: [],
    onRuntimeInitialized: () => {
      window.palaceMainAt = performance.now();
      if (typeof window.palaceBeforeStart === 'function') window.palaceBeforeStart(Module.FS);
    },
  };

  // The service worker keeps the small files itself; the two big ones are kept from this
  // download, so that the first visit fetches them only once.
  async function keepForNextStart(files, big) {
    if (!('caches' in window) || script) return;
    try {
      const cache = await caches.open('palace-' + files.version);
      for (const [name, bytes] of Object.entries(big)) {
        if (await cache.match(name)) continue;
        const type = name.endsWith('.wasm') ? 'application/wasm' : 'application/octet-stream';
        await cache.put(name, new Response(bytes, {headers: {'Content-Type': type}}));
      }
    } catch (e) {
      console.warn('cannot keep the game for the next start:', e);
    }
  }

  async function start() {
    try {
      const files = await (await fetch('files.json')).json();
      total = (files.sizes['palace.wasm'] || 0) + (files.sizes['palace.data'] || 0);
      showProgress();
      const [wasm, data, held] = await Promise.all([download('palace.wasm'), download('palace.data'), takeTabLock()]);
      Module.palaceTabLock = held;
      keepForNextStart(files, {'palace.wasm': wasm, 'palace.data': data});
      Module.wasmBinary = wasm;
      Module.getPreloadedPackage = (name) => (name.endsWith('palace.data') ? data : null);
      if (script) {
        // A scenario plays headless inside the page: nothing of the page is drawn meanwhile (a
        // busy page would only compete with the run for the processor).
        $('stage').style.display = 'none';
        const text = await (await fetch('scenarios/' + encodeURIComponent(script) + '.scenario')).text();
        Module.arguments = ['--lang=zh-CN', '--assets=/assets', '--data-dir=/work/data', '--script=/scenarios/' + script + '.scenario'];
        if (params.get('seed')) Module.arguments.push('--seed=' + params.get('seed'));
        Module.preRun.push(() => {
          Module.FS.mkdirTree('/scenarios');
          Module.FS.mkdirTree('/work/data');
          Module.FS.writeFile('/scenarios/' + script + '.scenario', text);
          Module.FS.chdir('/work');
        });
      } else {
        Module.arguments = ['--assets=/assets', '--data-dir=' + DATA_DIR];
        Module.preRun.push(mountStore);
        // Once the store is read in: keep what the browser lets us keep.
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      }
      // The first frame is the game's own: the loading cover goes once main() has handed its loop
      // to the browser and a frame was drawn.
      Module.postRun = [() => requestAnimationFrame(() => requestAnimationFrame(() => {
        if (!window.palaceNotice) $('loading').hidden = true;
        window.palaceFirstFrameAt = performance.now();
      }))];
      await loadScript('palace.data.js');
      await loadScript('palace.js');
    } catch (e) {
      console.error(e);
      notice('游戏无法载入：' + e.message + '\n\nThe game could not be loaded.');
    }
  }
  start();
})();
