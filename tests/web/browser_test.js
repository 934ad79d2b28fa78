// SPDX-License-Identifier: MIT
// The page in Debian's Chromium (headless, software GL), played with real
// touch events at the widgets' places: node browser_test.js PAGE_DIR
// DESKTOP_GAME SHOT_DIR. Prints one line per check and "N passed, N failed".
"use strict";
const puppeteer = require("puppeteer-core");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const png = require("./png.js");

const [pageDir, desktop, shotDir] = process.argv.slice(2);
const sleep = ms => new Promise(r => setTimeout(r, ms));
let passed = 0, failed = 0;

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), pageDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", d => {
      const m = /http:\/\/[^\s]+/.exec(String(d));
      if (m) resolve({ url: m[0], server });
    });
    server.on("exit", () => reject(new Error("the static server stopped")));
  });
}

async function launch(profile) {
  const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", `--user-data-dir=${profile}`];
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: "new", args });
}

class Player {
  constructor(page, lang, url) { this.page = page; this.lang = lang; this.url = url; }
  async open() {
    await this.page.goto(`${this.url}?lang=${this.lang}`);
    await this.page.waitForFunction("window.pigtail && document.getElementById('loading').style.display === 'none'", { timeout: 60000 });
    await sleep(500);
  }
  scene() { return this.page.evaluate(() => pigtail.scene()); }
  texts() { return this.page.evaluate(() => pigtail.texts()); }
  shown(p) { return this.page.evaluate(q => pigtail.where(q) !== null, p); }
  // A real touch at the widget's centre, from its place on the 640 x 1136 canvas.
  async tap(widget) {
    const at = await this.page.evaluate(q => {
      const r = pigtail.where(q);
      if (!r) return null;
      const c = document.getElementById("canvas").getBoundingClientRect();
      const scale = Math.min(c.width / 640, c.height / 1136);
      const left = c.left + (c.width - 640 * scale) / 2, top = c.top + (c.height - 1136 * scale) / 2;
      return { x: left + (r.x + r.w / 2) * scale, y: top + (1136 - r.y - r.h / 2) * scale };
    }, widget);
    if (!at) throw new Error(`no shown widget '${widget}' on ${await this.scene()}`);
    // Down for a few frames, then up: as a finger does.
    if (!this.cdp) this.cdp = await this.page.target().createCDPSession();
    const point = [{ x: at.x, y: at.y, id: 1 }];
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
    await sleep(100);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(250);
  }
  async waitFor(what, test, seconds = 10) {
    for (let i = 0; i < seconds * 10; i++) {
      if (await test()) return;
      await sleep(100);
    }
    await this.page.screenshot({ path: path.join(shotDir, `page-${this.lang}-failed.png`) });
    throw new Error(`waited ${seconds}s for ${what} (on ${await this.scene()})`);
  }
  async tapUntil(widget, what, test, times = 60) {
    for (let i = 0; i < times; i++) {
      if (await test()) return;
      // The screen may change between the look and the touch.
      if (await this.shown(widget)) await this.tap(widget).catch(() => {}); else await sleep(200);
    }
    throw new Error(`tapping ${widget} never reached ${what} (on ${await this.scene()})`);
  }
  // A screenshot that must be the game's screen: many colours, no loading bar.
  async shot(name) {
    const file = path.join(shotDir, `page-${this.lang}-${name}.png`);
    const buf = await this.page.screenshot({ path: file });
    const loading = await this.page.evaluate(() => document.getElementById("loading").style.display !== "none");
    const n = png.colours(png.decode(buf));
    if (loading || n < 12) throw new Error(`${file} is not the game's screen (${n} colours${loading ? ", loading" : ""})`);
  }
}

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok: ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAILED: ${name}: ${e.message}`);
  }
}

async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  page.on("pageerror", e => console.log(`  page error: ${e.message}`));
  return page;
}

// Title, story, the master's name, home, a quest, the day's end and its
// results; then a reload finds the next day kept.
async function playFirstDay(url, lang, profile) {
  const browser = await launch(profile);
  try {
    const p = new Player(await phonePage(browser), lang, url);
    await p.open();
    await p.shot("title");
    await p.tapUntil("button_Start", "the story", async () => (await p.scene()) === "EventForm", 40);
    await p.tapUntil("TextWindow", "the name entry", () => p.shown("BtnInputName"));
    await p.shot("story");
    await p.tap("NameInput");
    await p.page.keyboard.type("Mia");
    await sleep(300);
    await p.tap("BtnInputName");
    await p.tapUntil("TextWindow", "the guild home", async () => (await p.scene()) === "Guild_Home");
    await sleep(1200);
    if (await p.shown("BtnHelpClose")) await p.tap("BtnHelpClose");
    await p.shot("home");
    await p.tap("Button2");
    await p.waitFor("the quest board", () => p.shown("QuestNode01"));
    await sleep(800);
    if (await p.shown("HelpPanel/Window/BtnClose")) await p.tap("HelpPanel/Window/BtnClose");  // its help, the first time
    // A panel closed a moment ago keeps the next taps off the screen beneath.
    await p.tapUntil("QuestNode01", "the members", () => p.shown("SelectNode00/Panel1"), 10);
    await p.tap("SelectNode00/Panel1");
    await p.shot("quest");
    await p.tapUntil("ConfPanel/BtnClose", "the board again", async () => !(await p.shown("ConfPanel/BtnClose")), 5);
    await p.tapUntil("Button1", "the guild home", async () => (await p.scene()) === "Guild_Home" && p.shown("BtnEndConf"), 10);
    await sleep(800);
    await p.tap("BtnEndConf");
    await p.waitFor("the day end question", () => p.shown("EndConfPanel/Window/BtnYes"));
    await p.tap("EndConfPanel/Window/BtnYes");
    await p.waitFor("the day's results", () => p.shown("BtnNextPage1"), 20);
    await sleep(1000);
    await p.shot("results");
    await p.tapUntil("BtnNextPage1", "the second page", async () => !(await p.shown("BtnNextPage1")), 5);
    await p.tapUntil("BtnNextPage3", "the guild home", async () => (await p.scene()) === "Guild_Home", 10);
    await sleep(1000);
    const before = await p.texts();
    await p.page.evaluate(() => pigtail.synced());
    await p.page.reload();
    await p.open();
    await p.tapUntil("button_Start", "the guild home after the reload", async () => (await p.scene()) === "Guild_Home", 40);
    await sleep(1000);
    await p.shot("home-after-reload");
    const after = await p.texts();
    const money = figures;
    if (money(before) !== money(after)) throw new Error(`the home showed ${money(before)} before the reload, ${money(after)} after`);
    if (!money(after)) throw new Error("the home shows no figures");
  } finally {
    await browser.close();
  }
}

// The figures of the top bar (money, food, manastones...), as shown.
const figures = t => t.split("\n").filter(l => /^[\d,]+$/.test(l.trim())).join(" ");
const stockLine = t => (t.split("\n").find(l => /\[(Stock|在庫)/.test(l)) || "").trim();

// A pack of food bought for manastones at the exchange, and the tab killed
// the moment the shop shows it: the browser opened again finds it bought.
async function purchaseThenClose(url, lang, profile) {
  let browser = await launch(profile);
  let bought;
  try {
    const p = new Player(await phonePage(browser), lang, url);
    await p.open();
    // The title's button shows once the title has come in.
    await p.tapUntil("button_Start", "the guild home", async () => (await p.scene()) === "Guild_Home", 40);
    await sleep(800);
    await p.tapUntil("Button4", "the shops", () => p.shown("ShopNode5"), 10);
    await sleep(800);
    if (await p.shown("HelpPanel/Window/BtnClose")) await p.tap("HelpPanel/Window/BtnClose");
    await p.tapUntil("ShopNode5", "the exchange", async () => (await p.scene()) === "ShopExchangeForm" && p.shown("FoodNode"), 10);
    await sleep(800);
    if (await p.shown("HelpPanel/Window/BtnClose")) await p.tap("HelpPanel/Window/BtnClose");
    await p.tapUntil("FoodNode", "the pack's count", () => p.shown("BtnYes"), 10);
    const before = stockLine(await p.texts());
    if (!before) throw new Error("the exchange shows no stock of food packs");
    await p.tap("BtnYes");
    // Killed (as a phone ends a background tab: no pagehide, nothing after)
    // on the first animation frame that shows the purchase.
    const shown = await p.page.waitForFunction(b => {
      const t = pigtail.texts();
      return !t.includes(b) && t;
    }, { polling: "raf", timeout: 5000 }, before);
    p.cdp.send("Page.crash").catch(() => {});
    const t = await shown.jsonValue();
    bought = { stock: stockLine(t), figures: figures(t) };
    await sleep(300);
    await p.page.close().catch(() => {});
    await browser.close();
    if (bought.stock === before) throw new Error(`the stock stayed '${before}'`);
    browser = await launch(profile);
    const again = new Player(await phonePage(browser), lang, url);
    await again.open();
    // The title's button shows once the title has come in.
    await again.tapUntil("button_Start", "the guild home", async () => (await again.scene()) === "Guild_Home", 40);
    await sleep(800);
    await again.tapUntil("Button4", "the shops", () => again.shown("ShopNode5"), 10);
    await again.tapUntil("ShopNode5", "the exchange", async () => (await again.scene()) === "ShopExchangeForm", 10);
    await sleep(800);
    await again.shot("exchange-after-close");
    const kept = { stock: stockLine(await again.texts()), figures: figures(await again.texts()) };
    if (kept.stock !== bought.stock || kept.figures !== bought.figures)
      throw new Error(`bought: '${bought.stock}' with ${bought.figures}; after the close: '${kept.stock}' with ${kept.figures}`);
  } finally {
    await browser.close();
  }
}

// A few driver scripts inside the page give the desktop's output and status.
async function driverScripts(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-chromium-"));
  const browser = await launch(profile);
  try {
    const p = new Player(await phonePage(browser), "en", url);
    await p.open();
    const dir = path.join(__dirname, "..", "scripts");
    for (const name of ["title_start", "home_first_day_ja", "day_end", "system"]) {
      const file = path.join(dir, `${name}.txt`);
      const script = fs.readFileSync(file, "utf8");
      const args = (/^# args: *(.*)$/m.exec(script) || [, ""])[1];
      const inPage = await p.page.evaluate((s, a) => pigtail.run(s, a), script, args);
      const data = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-desktop-"));
      let out = "", status = 0;
      try {
        out = execFileSync(desktop, ["--headless", "--data-dir", data, ...args.split(/\s+/).filter(Boolean), "--script", file],
                           { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
      } catch (e) { out = e.stdout || ""; status = e.status; }
      fs.rmSync(data, { recursive: true, force: true });
      if (inPage.output !== out || inPage.status !== status)
        throw new Error(`${name}: the page gave status ${inPage.status} and\n${inPage.output}${inPage.errors}\nthe desktop ${status} and\n${out}`);
    }
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  fs.mkdirSync(shotDir, { recursive: true });
  const { url, server } = await serve();
  try {
    for (const [lang, name] of [["en", "English"], ["ja", "Japanese"]]) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-chromium-"));
      try {
        await check(`${name}: a first day played by touch, kept after a reload`, () => playFirstDay(url, lang, profile));
        await check(`${name}: a purchase kept when the tab is killed right after it`, () => purchaseThenClose(url, lang, profile));
      } finally {
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
    await check("driver scripts in the page give the desktop's output", () => driverScripts(url));
  } finally {
    server.kill();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
