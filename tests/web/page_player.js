// SPDX-License-Identifier: MIT
// What the page's browser tests share: the static server, Debian's Chromium
// (headless, software GL) through puppeteer-core, and a player who touches
// the game's widgets where they are drawn.
"use strict";
const puppeteer = require("puppeteer-core");
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const sleep = ms => new Promise(r => setTimeout(r, ms));

function serve(pageDir) {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(__dirname, "serve.js"), pageDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.stdout.on("data", d => {
      const m = /http:\/\/[^\s]+/.exec(String(d));
      if (m) resolve({ url: m[0], server });
    });
    server.on("exit", () => reject(new Error("the static server stopped")));
  });
}

// A browser with a profile of its own, removed by close().
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-chromium-"));
  const args = ["--use-gl=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", `--user-data-dir=${profile}`];
  if (process.geteuid && process.geteuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: "new", args });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

class Player {
  constructor(page, lang, url, shotDir) { Object.assign(this, { page, lang, url, shotDir }); }
  static async onPhone(browser, lang, url, shotDir) {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    page.on("pageerror", e => console.log(`  page error: ${e.message}`));
    const p = new Player(page, lang, url, shotDir);
    p.cdp = await page.target().createCDPSession();
    return p;
  }
  async open() {
    await this.page.goto(`${this.url}?lang=${this.lang}`);
    await this.ready();
  }
  async ready() {
    await this.page.waitForFunction("window.pigtail && document.getElementById('loading').style.display === 'none'", { timeout: 60000 });
    await sleep(500);
  }
  scene() { return this.page.evaluate(() => pigtail.scene()); }
  texts() { return this.page.evaluate(() => pigtail.texts()); }
  shown(p) { return this.page.evaluate(q => pigtail.where(q) !== null, p); }
  // Where the widget's centre is on the page (CSS pixels).
  async centre(widget) {
    const at = await this.page.evaluate(q => {
      const r = pigtail.where(q);
      if (!r) return null;
      const c = document.getElementById("canvas").getBoundingClientRect();
      const scale = Math.min(c.width / 640, c.height / 1136);
      const left = c.left + (c.width - 640 * scale) / 2, top = c.top + (c.height - 1136 * scale) / 2;
      return { x: left + (r.x + r.w / 2) * scale, y: top + (1136 - r.y - r.h / 2) * scale };
    }, widget);
    if (!at) throw new Error(`no shown widget '${widget}' on ${await this.scene()}`);
    return at;
  }
  // A real touch at the widget's centre: down for a few frames, then up.
  async tap(widget) {
    const at = await this.centre(widget);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
    await sleep(100);
    await this.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(250);
  }
  async waitFor(what, test, seconds = 10) {
    for (let i = 0; i < seconds * 10; i++) {
      if (await test()) return;
      await sleep(100);
    }
    await this.shot("failed");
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
  shot(name) { return this.page.screenshot({ path: path.join(this.shotDir, `page-${this.lang}-${name}.png`) }); }
  // The home's figures (money, food, manastones...), as the status bar shows them.
  async figures() {
    return (await this.texts()).split("\n").filter(l => /^[\d,]+$/.test(l.trim())).join(" ");
  }
}

async function check(results, name, body) {
  try {
    await body();
    results.passed++;
    console.log(`ok: ${name}`);
  } catch (e) {
    results.failed++;
    console.log(`FAILED: ${name}: ${e.stack || e.message}`);
  }
}

module.exports = { sleep, serve, launch, Player, check };
