// SPDX-License-Identifier: MIT
// The page around the game: loading bar, the save in the browser's storage,
// back button, sound after the first touch, offline play, window.pigtail.
"use strict";
(function () {
  var ja = /^ja/.test(new URLSearchParams(location.search).get("lang") || navigator.language || "");
  function say(en, jp) { return ja ? jp : en; }
  var notice = document.getElementById("notice");
  function tell(text) { notice.textContent = text; notice.style.display = "block"; }

  var syncing = false, again = false, storageOk = true, ready = false, readyWaiters = [];
  // The save's folder lives in IndexedDB; every write is handed on at once,
  // one transfer at a time (a write during one starts another after it).
  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) storageFailed(); else storageWorks();
      if (again) { again = false; persist(); }
      else written();
    });
  }
  function storageFailed() {
    if (storageOk) tell(say("The save could not be stored on this device (storage refused or full). The game goes on; free some space to keep it.",
                           "このデバイスにセーブを保存できませんでした（容量不足または拒否）。ゲームは続けられます。空き容量を確保してください。"));
    storageOk = false;
  }
  function storageWorks() {
    if (storageOk) return;
    storageOk = true;
    notice.style.display = "none";
  }

  // Right after each commit the committed store's files go to IndexedDB in
  // one transaction of their own, started before the game draws the frame
  // that shows the action and committed at once: a tab closed after that
  // keeps it. (FS.syncfs, above, first reads what IndexedDB holds and so
  // writes only a moment later.) The entries are the ones FS.syncfs writes,
  // so it finds these files stored already.
  var writesInFlight = 0;
  function writeThrough(path) {
    var db = IDBFS.dbs["/save"];
    if (!db) return persist();
    var entries = [];
    [path, path + "-wal"].forEach(function (file) {
      var node;
      try { node = FS.lookupPath(file).node; } catch (e) { return; }
      var st = FS.stat(file);
      entries.push([file, { timestamp: st.mtime, mode: st.mode, contents: MEMFS.getFileDataAsTypedArray(node) }]);
    });
    if (!entries.length) return;
    var tx;
    try {
      tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      var files = tx.objectStore(IDBFS.DB_STORE_NAME);
      entries.forEach(function (e) { files.put(e[1], e[0]); });
    } catch (e) {
      return storageFailed();
    }
    writesInFlight++;
    tx.oncomplete = function () { writesInFlight--; storageWorks(); written(); };
    tx.onabort = function () { writesInFlight--; storageFailed(); written(); };
    if (tx.commit) tx.commit();
  }
  function written() {
    if (!syncing && !writesInFlight && Module.pigtailSynced) Module.pigtailSynced();
  }

  var fill = document.getElementById("fill");
  window.Module = {
    canvas: document.getElementById("canvas"),
    preRun: [function () {
      FS.mkdir("/save");
      FS.mount(IDBFS, {}, "/save");
      addRunDependency("save");
      FS.syncfs(true, function (err) {
        if (err) { storageOk = false; tell(say("This browser keeps no save: the game plays, but nothing is kept after closing.",
                                               "このブラウザはセーブを保存できません。遊べますが、閉じると記録は残りません。")); }
        removeRunDependency("save");
      });
    }],
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (m) fill.style.width = (100 * m[1] / m[2]) + "%";
    },
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    pigtailPersist: persist,
    pigtailWriteThrough: writeThrough,
    pigtailTell: function (kind, text) {
      if (kind === "ready") {
        document.getElementById("loading").style.display = "none";
        ready = true;
        readyWaiters.forEach(function (f) { f(); });
      } else if (kind === "error") {
        tell(text);
      }
    },
  };
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();

  // Leaving the tab or the phone sleeping pauses the game and writes it all.
  function leave() { if (ready) Module._pigtail_leave(); }
  document.addEventListener("visibilitychange", function () { if (document.hidden) leave(); });
  window.addEventListener("pagehide", leave);
  // Closing the tab: whatever is not stored yet goes now (the commits went already).
  window.addEventListener("beforeunload", function () { if (ready) persist(); });

  // The browser's back is the game's back key: the page keeps one history
  // entry of its own in front and puts it back each time.
  history.pushState({ pigtail: true }, "");
  window.addEventListener("popstate", function () {
    history.pushState({ pigtail: true }, "");
    if (ready) Module._pigtail_back();
  });

  // Browsers start sound only after a touch.
  function wakeSound() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
  }
  ["pointerdown", "touchstart", "keydown"].forEach(function (t) { window.addEventListener(t, wakeSound, true); });

  // The headless driver in the page: the same output and exit status as
  // `pigtail --headless --script` on the desktop, on a save of its own.
  window.pigtail = {
    ready: new Promise(function (resolve) { readyWaiters.push(resolve); }),
    run: function (script, args) {
      var status = Module.ccall("pigtail_run", "number", ["string", "string"], [args || "", script]);
      return { status: status, output: UTF8ToString(Module._pigtail_run_output()),
               errors: UTF8ToString(Module._pigtail_run_errors()) };
    },
    // The current screen's name and where a widget is on the 640 x 1136 canvas.
    texts: function () { return UTF8ToString(Module._pigtail_texts()); },
    scene: function () { return UTF8ToString(Module._pigtail_scene()); },
    where: function (path) {
      var r = Module.ccall("pigtail_where", "string", ["string"], [path]).split(" ").map(Number);
      return r.length === 4 ? { x: r[0], y: r[1], w: r[2], h: r[3] } : null;
    },
    synced: function () {
      return new Promise(function (resolve) {
        if (!syncing && !writesInFlight) return resolve();
        Module.pigtailSynced = function () { Module.pigtailSynced = null; resolve(); };
      });
    },
  };

  if ("serviceWorker" in navigator && location.protocol !== "file:")
    navigator.serviceWorker.register("sw.js").catch(function () {});
})();
