// SPDX-License-Identifier: MIT
// The page's figures, measured (not tested): node page_figures.js PAGE_DIR
// DESKTOP_GAME NODE_GAME. Prints one line per figure with its goal:
// the first load's bytes with gzip, navigation to a drawn title, the GL calls
// of still frames, page CPU per frame while the day-end results of a full
// guild scroll, wasm memory after 30 played days, a day end of that guild
// under Node against the desktop.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { sleep, serve, launch, Player } = require("../../tests/web/page_player.js");
const guild = require("./full_guild.js");

const [pageDir, desktop, nodeGame] = process.argv.slice(2);
const MB = 1024 * 1024;
const report = (what, value, goal) => console.log(`${what}: ${value}${goal ? `  (goal ${goal})` : ""}`);

// Counts the page's WebGL calls that draw or upload, and which animation
// frame they fall in; notes when the first frame with drawing ran.
function countDrawing() {
  window.glCalls = 0;
  window.frames = [];
  for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext].filter(Boolean).map(c => c.prototype)) {
    for (const name of ["drawArrays", "drawElements", "clear", "texImage2D", "texSubImage2D", "bufferData", "bufferSubData"]) {
      const real = proto[name];
      proto[name] = function (...a) { window.glCalls++; return real.apply(this, a); };
    }
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = cb => raf(t => {
    const before = window.glCalls;
    cb(t);
    const calls = window.glCalls - before;
    window.frames.push(calls);
    if (calls && window.titleDrawnAt === undefined && document.getElementById("loading")?.style.display === "none")
      window.titleDrawnAt = performance.now();
  });
}

async function stillFrames(p, count) {
  await p.page.evaluate(() => { window.frames = []; });
  await p.page.waitForFunction(n => window.frames.length >= n, { timeout: 30000, polling: 100 }, count);
  const frames = await p.page.evaluate(() => window.frames.slice());
  return { frames: frames.length, drawing: frames.filter(c => c > 0).length, calls: frames.reduce((a, b) => a + b, 0) };
}

async function firstLoad(url) {
  const session = await launch();
  try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.evaluateOnNewDocument(countDrawing);
    const cdp = await page.target().createCDPSession();
    await cdp.send("Network.enable");
    let bytes = 0;
    cdp.on("Network.loadingFinished", e => { bytes += e.encodedDataLength; });
    const p = new Player(page, "en", url, os.tmpdir());
    p.cdp = cdp;
    await p.open();
    await p.page.waitForFunction(() => window.titleDrawnAt !== undefined, { timeout: 30000 });
    report("first load, transferred with gzip", `${(bytes / MB).toFixed(1)} MB`, "<= 12 MB");
    report("navigation to a drawn title (headless Chromium, software GL)",
           `${Math.round(await page.evaluate(() => window.titleDrawnAt))} ms`, "<= 3000 ms");
    await sleep(2000);
    const title = await stillFrames(p, 120);
    report("the still title, 120 animation frames", `${title.drawing} frames drew, ${title.calls} GL calls`, "0");
  } finally {
    await session.close();
  }
}

// The full guild made by the desktop game, exported, loaded through the
// system screen's "Load a save".
function fullGuildExport(work) {
  const data = path.join(work, "desktop");
  const script = path.join(work, "guild.txt");
  fs.writeFileSync(script, guild.setUp() + "quit\n");
  execFileSync(desktop, ["--headless", "--data-dir", data, "--seed", "3", "--script", script], { stdio: "ignore" });
  const file = path.join(work, "guild.pigtail");
  execFileSync(desktop, ["--data-dir", data, "--export", file], { stdio: "ignore" });
  return file;
}

// A new player's opening (the story, a name), then the system screen.
async function toSystem(p) {
  await p.tapUntil("button_Start", "the story", async () => (await p.scene()) === "EventForm", 40);
  await p.tapUntil("TextWindow", "the name entry", () => p.shown("BtnInputName"));
  await p.tap("NameInput");
  await p.page.keyboard.type("Mia");
  await sleep(300);
  await p.tap("BtnInputName");
  await p.tapUntil("TextWindow", "the guild home", async () => (await p.scene()) === "Guild_Home");
  await sleep(1200);
  if (await p.shown("BtnHelpClose")) await p.tap("BtnHelpClose");
  await p.tapUntil("Button5", "the system screen", async () => (await p.scene()) === "SystemForm", 10);
  await sleep(800);
}

async function metric(cdp, name) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find(m => m.name === name).value;
}

async function fullGuildInThePage(url, work) {
  const file = fullGuildExport(work);
  const session = await launch();
  try {
    const page = await session.browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.evaluateOnNewDocument(countDrawing);
    const p = new Player(page, "en", url, os.tmpdir());
    p.cdp = await page.target().createCDPSession();
    await p.open();
    await toSystem(p);
    await p.tap("BtnLoadSave");
    await p.waitFor("the load question", () => p.shown("LoadSavePanel/Window/BtnYes"));
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), p.tap("LoadSavePanel/Window/BtnYes")]);
    await chooser.accept([file]);
    // The page starts again on the loaded save (it may load itself anew).
    await p.waitFor("the page starting again", () => page.evaluate(() => document.getElementById("loading").style.display !== "none").catch(() => true), 20);
    for (let i = 0; ; i++) {
      try { await p.ready(); break; } catch (e) { if (i > 5) throw e; await sleep(500); }
    }
    await p.tapUntil("button_Start", "the guild home", async () => (await p.scene()) === "Guild_Home", 40);
    await sleep(1500);
    const home = await stillFrames(p, 120);
    report("the guild home left alone, 120 animation frames", `${home.drawing} frames drew, ${home.calls} GL calls`);

    await p.tap("BtnEndConf");
    await p.waitFor("the day end question", () => p.shown("EndConfPanel/Window/BtnYes"));
    await p.cdp.send("Performance.enable", { timeDomain: "threadTicks" });
    const cpu0 = await metric(p.cdp, "TaskDuration");
    const t0 = Date.now();
    await p.tap("EndConfPanel/Window/BtnYes");
    await p.waitFor("the day's results", () => p.shown("ResultNode01"), 60);
    report("a day end of the full guild in the page, tap to results",
           `${Date.now() - t0} ms wall, ${Math.round(1000 * (await metric(p.cdp, "TaskDuration") - cpu0))} ms page CPU`);
    await sleep(1500);

    // The results list dragged up and down by a finger, a step each frame.
    const at = await p.centre("ResultNode02");
    const frames0 = await page.evaluate(() => window.frames.length);
    const cpu1 = await metric(p.cdp, "TaskDuration");
    for (let round = 0; round < 4; round++) {
      const dir = round % 2 ? 1 : -1;
      await p.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
      for (let i = 1; i <= 30; i++) {
        await p.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x: at.x, y: at.y + dir * i * 8, id: 1 }] });
        await sleep(16);
      }
      await p.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await sleep(300);
    }
    const cpu = await metric(p.cdp, "TaskDuration") - cpu1;
    const frames = (await page.evaluate(() => window.frames.slice())).slice(frames0);
    const drew = frames.filter(c => c > 0).length;
    report("the day-end results scrolled by a finger: page CPU per animation frame",
           `${(1000 * cpu / frames.length).toFixed(2)} ms (${frames.length} frames, ${drew} drew; ${(1000 * cpu / Math.max(drew, 1)).toFixed(2)} ms per drawn frame)`,
           "<= 8 ms");
    await sleep(1000);
    const still = await stillFrames(p, 120);
    report("the day-end results left alone, 120 animation frames", `${still.drawing} frames drew, ${still.calls} GL calls`, "0");

    // 29 more days, each continued from the results as a player does.
    for (let day = 2; day <= 30; day++) {
      await p.tapUntil("BtnNextPage1", "the totals", () => p.shown("BtnContinueConf"), 10);
      await p.tapUntil("BtnContinueConf", "the question", () => p.shown("EndConfPanel/Window/BtnYes"), 10);
      await p.tapUntil("EndConfPanel/Window/BtnYes", "the next day end", async () => !(await p.shown("EndConfPanel/Window/BtnYes")), 10);
      await p.waitFor(`the results of day ${day}`, () => p.shown("BtnNextPage1"), 60);
      await sleep(300);
    }
    const heap = await page.evaluate(() => wasmMemory.buffer.byteLength);
    report("wasm memory after 30 played days of the full guild", `${(heap / MB).toFixed(0)} MB`, "<= 160 MB");
    const js = await metric(p.cdp, "JSHeapUsedSize");
    report("JavaScript heap then", `${(js / MB).toFixed(0)} MB`);
  } finally {
    await session.close();
  }
}

// Wall time of a driver script on a folder in memory (no disk flushes on
// either side), best of three.
function best(game, script, work) {
  let bestMs = Infinity;
  for (let i = 0; i < 3; i++) {
    const data = fs.mkdtempSync(path.join(fs.existsSync("/dev/shm") ? "/dev/shm" : work, "pigtail-figures-"));
    const t0 = process.hrtime.bigint();
    execFileSync(game, ["--headless", "--data-dir", data, "--seed", "3", "--script", script], { stdio: "ignore" });
    bestMs = Math.min(bestMs, Number(process.hrtime.bigint() - t0) / 1e6);
    fs.rmSync(data, { recursive: true, force: true });
  }
  return bestMs;
}

function dayEndUnderNode(work) {
  const days = 30;
  const none = path.join(work, "none.txt"), many = path.join(work, "days.txt");
  fs.writeFileSync(none, guild.setUp() + guild.dayEnds(0) + "quit\n");
  fs.writeFileSync(many, guild.setUp() + guild.dayEnds(days) + "quit\n");
  const perDay = game => (best(game, many, work) - best(game, none, work)) / days;
  const native = perDay(desktop), wasm = perDay(nodeGame);
  report("a day end of the full guild, headless: desktop", `${native.toFixed(1)} ms`);
  report("the same under Node (the page's engine)", `${wasm.toFixed(1)} ms, ${(wasm / native).toFixed(1)}x the desktop`, "<= 3x");
}

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-figures-"));
  const { url, server } = await serve(pageDir);
  try {
    report("page files, raw", `${(dirBytes(pageDir) / MB).toFixed(1)} MB`);
    await firstLoad(url);
    await fullGuildInThePage(url, work);
    dayEndUnderNode(work);
  } finally {
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch(e => { console.error(e); process.exit(1); });

function dirBytes(dir) {
  return fs.readdirSync(dir, { withFileTypes: true })
    .reduce((n, e) => n + (e.isDirectory() ? dirBytes(path.join(dir, e.name)) : fs.statSync(path.join(dir, e.name)).size), 0);
}
