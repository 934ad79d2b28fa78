// SPDX-License-Identifier: MIT
// The save carried between the page and the desktop game, and a name typed
// through the phone's text field: node save_files_test.js PAGE_DIR
// DESKTOP_GAME SHOT_DIR. In each language: the story's name entry typed
// into the page's real <input> (Japanese through an IME composition), the
// save downloaded from the system screen and imported by the desktop game
// (same name, same figures), a file that is no save refused with a message
// and nothing changed, and the desktop's export loaded back into the page.
// Prints one line per check and "N passed, N failed".
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { sleep, serve, launch, Player, check } = require("./page_player.js");

const [pageDir, desktop, shotDir] = process.argv.slice(2);

// The desktop game on `dir`: a driver script headless, or a save command.
function desktopRun(dir, lang, script) {
  const file = path.join(dir, "..", "script.txt");
  fs.writeFileSync(file, script);
  return execFileSync(desktop, ["--headless", "--data-dir", dir, "--lang", lang, "--script", file], { encoding: "utf8" });
}
function desktopSave(action, file, dir) {
  execFileSync(desktop, ["--data-dir", dir, action, file], { stdio: ["ignore", "ignore", "pipe"] });
}
// The figures of a `dump` (digits only), in the order shown.
function dumpFigures(dump) {
  return dump.split("\n").map(l => l.replace(/^[^:]*: /, "")).filter(t => /^[\d,]+$/.test(t.trim())).join(" ");
}

async function typeName(p, name, ime) {
  await p.tap("NameInput");
  await p.waitFor("the page's text field", () => p.page.evaluate(() => document.activeElement.id === "entry"));
  await p.waitFor("the entry on", () => p.page.evaluate(() => document.getElementById("entry").style.opacity === "1"));
  await p.page.evaluate(() => { document.getElementById("entry").value = ""; document.getElementById("entry").dispatchEvent(new Event("input")); });
  if (ime) {
    // Composing: the kana are not the name yet; the chosen word is.
    await p.cdp.send("Input.imeSetComposition", { text: ime, selectionStart: ime.length, selectionEnd: ime.length });
    await sleep(400);
    if ((await p.texts()).includes(ime)) throw new Error(`the composition ${ime} reached the game before it ended`);
    await p.shot("composing");
    await p.cdp.send("Input.insertText", { text: name });
  } else {
    await p.page.keyboard.type(name);
  }
  await p.waitFor(`the name ${name} in the game's field`, async () => (await p.texts()).split("\n").includes(name));
  await p.page.keyboard.press("Enter");  // Enter confirms it, as the OK button does
  await p.waitFor("the story after the name", async () => !(await p.shown("BtnInputName")));
}

async function toSystem(p) {
  await p.tapUntil("Button5", "the system screen", () => p.shown("BtnDownloadSave"), 10);
  await sleep(500);
}

async function chooseFile(p, file) {
  // A panel closed a moment ago keeps the next taps off the screen beneath.
  await p.tapUntil("BtnLoadSave", "the load question", () => p.shown("LoadSavePanel/Window/BtnYes"), 10);
  const [chooser] = await Promise.all([p.page.waitForFileChooser({ timeout: 10000 }), p.tap("LoadSavePanel/Window/BtnYes")]);
  await chooser.accept([file]);
}

async function carry(url, lang, name, ime) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "pigtail-carry-"));
  const session = await launch();
  try {
    const p = await Player.onPhone(session.browser, lang, url, shotDir);
    const downloads = path.join(work, "downloads");
    fs.mkdirSync(downloads);
    await p.cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await p.open();
    await p.tap("button_Start");
    await p.waitFor("the story", async () => (await p.scene()) === "EventForm");
    await p.tapUntil("TextWindow", "the name entry", () => p.shown("BtnInputName"));
    await typeName(p, name, ime);
    await p.tapUntil("TextWindow", "the guild home", async () => (await p.scene()) === "Guild_Home");
    await sleep(1200);
    if (await p.shown("BtnHelpClose")) await p.tap("BtnHelpClose");
    await toSystem(p);
    await p.shot("system-saves");

    // The page's download, imported by the desktop game.
    await p.tap("BtnDownloadSave");
    let file = null;
    await p.waitFor("the download", () => {
      file = fs.readdirSync(downloads).find(f => /^pigtails-guild-\d{4}-\d\d-\d\d\.pigtail$/.test(f));
      return Boolean(file);
    });
    const fromPage = path.join(work, "from-page");
    desktopSave("--import", path.join(downloads, file), fromPage);
    const home = "wait 0.5\ntap button_Start\nexpect-scene Guild_Home\nwait 1\ndump\n";
    desktopRun(fromPage, lang, `${home}tap BtnMember\nexpect-scene MemberForm\nexpect ${name}\n`);

    // A file that is no save: told so in the player's language, nothing changed.
    const notes = path.join(work, "notes.pigtail");
    fs.writeFileSync(notes, "my shopping list\n");
    await chooseFile(p, notes);
    await p.waitFor("the refusal", () => p.shown("LoadRefusedPanel/Window/BtnClose"));
    await p.shot("load-refused");
    const told = await p.texts();
    const expected = lang === "ja" ? "このファイルはセーブとして読み込みませんでした。何も変更していません。" :
                                     "This file was not loaded as the save, and nothing was changed.";
    if (!told.includes(expected) || !told.includes("notes.pigtail")) throw new Error(`the refusal said:\n${told}`);
    await p.tap("LoadRefusedPanel/Window/BtnClose");
    if ((await p.scene()) !== "SystemForm") throw new Error("the refused file changed the screen");

    // The desktop's export of that guild, richer now, loads into the page.
    desktopRun(fromPage, lang, "save money 4242\nquit\n");
    const expectedFigures = dumpFigures(desktopRun(fromPage, lang, home));
    const fromDesktop = path.join(work, "from-desktop.pigtail");
    desktopSave("--export", fromDesktop, fromPage);
    await chooseFile(p, fromDesktop);
    await p.waitFor("the page starting again", () => p.page.evaluate(() => document.getElementById("loading").style.display !== "none"), 20);
    await p.ready();
    await p.tap("button_Start");
    await p.waitFor("the guild home of the loaded save", async () => (await p.scene()) === "Guild_Home", 15);
    await sleep(1000);
    await p.shot("home-loaded");
    const figures = await p.figures();
    if (!figures.replace(/,/g, "").split(" ").includes("4242") || figures !== expectedFigures)
      throw new Error(`the page shows ${figures}, the desktop showed ${expectedFigures}`);
    await p.tap("BtnMember");
    await p.waitFor(`${name} in the loaded roster`, async () => (await p.texts()).includes(name));
  } finally {
    await session.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

(async () => {
  fs.mkdirSync(shotDir, { recursive: true });
  const { url, server } = await serve(pageDir);
  const results = { passed: 0, failed: 0 };
  try {
    await check(results, "Japanese: a name composed in the page's field; the save carried to the desktop and back",
                () => carry(url, "ja", "ミア", "みあ"));
    await check(results, "English: a name typed in the page's field; the save carried to the desktop and back",
                () => carry(url, "en", "Mia", null));
  } finally {
    server.kill();
  }
  console.log(`${results.passed} passed, ${results.failed} failed`);
  process.exit(results.failed ? 1 : 0);
})();
