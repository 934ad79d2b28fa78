// SPDX-License-Identifier: MIT
// Composes every picture the game names as an SVG file: open-licensed
// emoji and game icons on our own tokens, frames, backgrounds and colours.
// Usage: node compose.mjs ICON_PACKAGES_DIR OUT_DIR
// Writes OUT_DIR/<sprite name>.svg and OUT_DIR/list.txt ("name width height").
import fs from 'node:fs';
import path from 'node:path';

const [pkgDir, outDir] = process.argv.slice(2);
const load = (set) => JSON.parse(fs.readFileSync(path.join(pkgDir, '@iconify-json', set, 'icons.json'), 'utf8'));
const twemoji = load('twemoji');
const gameIcons = load('game-icons');
const list = [];
const missing = new Set();

function body(set, name) {
  let icon = set.icons[name];
  let guard = 0;
  while (!icon && set.aliases && set.aliases[name] && guard++ < 5) { name = set.aliases[name].parent; icon = set.icons[name]; }
  if (!icon) { missing.add(name); return ''; }
  return icon.body;
}
const has = (set, name) => Boolean(set.icons[name] || (set.aliases && set.aliases[name]));

// An emoji placed in the box (x, y, size).
function emoji(name, x, y, size) {
  return `<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 36 36">${body(twemoji, name)}</svg>`;
}
// A one-colour game icon placed in the box.
function glyph(name, x, y, size, fill, opacity = 1) {
  const b = body(gameIcons, name).replaceAll('currentColor', fill);
  return `<svg x="${x}" y="${y}" width="${size}" height="${size}" viewBox="0 0 512 512" opacity="${opacity}">${b}</svg>`;
}
// `raster` scales the picture's pixel size (full-screen backdrops are smooth
// gradients: half size looks the same and loads four times faster).
function write(name, w, h, content, defs = '', raster = 1) {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}"><defs>${defs}</defs>${content}</svg>`;
  const file = path.join(outDir, `${name}.svg`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, svg);
  list.push(`${name} ${Math.round(w * raster)} ${Math.round(h * raster)}`);
}
const shade = (hex, k) => {
  const n = parseInt(hex.slice(1), 16);
  const c = [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((v) => Math.max(0, Math.min(255, Math.round(k >= 1 ? v + (255 - v) * (k - 1) : v * k))));
  return `#${c.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
};
const esc = (s) => s.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const font = `font-family="Noto Sans CJK JP, sans-serif"`;

// ---- tokens: a round or square coin with a rim in the kind's colour
function token(name, size, rim, inner, content, round = true) {
  const id = name.replace(/\W/g, '_');
  const defs = `<radialGradient id="g${id}" cx="0.4" cy="0.35" r="0.75"><stop offset="0" stop-color="${shade(inner, 1.35)}"/><stop offset="1" stop-color="${inner}"/></radialGradient>`;
  const s = size, r = s * 0.44, c = s / 2, bw = s * 0.06;
  const shape = round
    ? `<circle cx="${c}" cy="${c + s * 0.02}" r="${r}" fill="#000" opacity="0.25"/><circle cx="${c}" cy="${c}" r="${r}" fill="url(#g${id})" stroke="${rim}" stroke-width="${bw}"/>`
    : `<rect x="${c - r}" y="${c - r + s * 0.02}" width="${2 * r}" height="${2 * r}" rx="${s * 0.12}" fill="#000" opacity="0.25"/><rect x="${c - r}" y="${c - r}" width="${2 * r}" height="${2 * r}" rx="${s * 0.12}" fill="url(#g${id})" stroke="${rim}" stroke-width="${bw}"/>`;
  write(name, s, s, shape + content, defs);
}
const emojiToken = (name, e, rim, inner, round = true, size = 128) =>
  token(name, size, rim, inner, emoji(e, size * 0.18, size * 0.18, size * 0.64), round);

// ---- items
const RIM = { potion: '#3E8E41', training: '#3A6FB0', material: '#7A5230', ore: '#8A8F98', seed: '#8B5A2B', collect: '#D4A017' };
const INNER = { potion: '#E6F4E0', training: '#E3ECF8', material: '#F2E4C4', ore: '#E8EAED', seed: '#F1E2CC', collect: '#FFF4D0' };
const items = {
  1: 'herb', 2: 'test-tube', 3: 'alembic', 4: 'baby-angel', 5: 'sparkles',
  10: 'crystal-ball', 11: 'pill', 12: 'syringe', 13: 'seedling', 14: 'gem-stone', 15: 'moai',
  16: ['metal', '#9AA3AD'], 17: ['metal', '#C87533'], 18: ['metal', '#D8DEE6'], 19: ['metal', '#F2C233'], 20: ['metal', '#7FE3D3'], 21: ['metal', '#E0533D'],
  22: 'chestnut', 23: 'chestnut', 24: 'peanuts', 25: 'peanuts', 26: 'coconut', 27: 'coconut', 28: 'gem-stone',
  30: 'red-apple', 31: 'green-heart', 32: 'four-leaf-clover', 33: 'fox', 34: 'bread', 35: 'knot', 36: 'rock', 37: 'green-apple',
  38: 'hot-pepper', 39: 'cheese-wedge', 40: 'fallen-leaf', 41: 'purple-heart', 42: 'test-tube', 43: 'lizard', 44: 'herb',
  45: 'hibiscus', 46: 'feather', 47: 'sparkles', 48: 'tornado', 49: 'kimono', 50: 'mushroom', 51: 'mushroom', 52: 'mushroom',
  53: 'military-helmet', 54: 'bone', 55: 'skull', 56: 'prayer-beads', 57: 'coin', 58: 'spiral-shell', 59: 'blue-heart',
  60: 'fish', 61: 'droplet', 62: 't-shirt', 63: 'ox', 64: 'hammer', 65: 'trident-emblem', 66: 'red-heart', 67: 'lizard',
  68: 'fire', 69: 'fire', 70: 'gear', 71: 'scroll', 72: 'ribbon', 73: 'placard', 74: 'feather', 75: 'wolf', 76: 'tiger',
  77: 'fox', 78: 'egg', 79: 'egg', 80: 'anatomical-heart', 81: 'hourglass-done', 82: 'ring', 83: 'nazar-amulet', 84: 'yarn',
  85: 'black-heart', 86: 'nesting-dolls', 87: 'test-tube', 88: 'dragon', 89: 'dragon-face', 90: 'cut-of-meat', 91: 'running-shoe',
  92: 'military-helmet', 93: 'trumpet', 94: 'hamsa', 95: 'coat', 96: 'fire', 97: 'world-map', 98: 'teddy-bear', 99: 'coat',
  100: 'old-key', 101: 'key', 102: 'old-key', 103: 'key', 104: 'drop-of-blood', 105: 'bat', 106: 'smiling-face-with-horns',
  107: 'closed-book', 108: 'feather', 109: 'glasses', 110: 'sake', 111: 'gem-stone', 112: 'wing', 113: 'droplet', 114: 'crystal-ball', 115: 'briefs',
};
// Items whose emoji repeats get a tint so each picture still stands apart.
const itemTint = { 23: '#F9D9B0', 25: '#F6E3A8', 27: '#F5C8C8', 28: '#D9D2F7', 42: '#D8F0C8', 51: '#E9D5F5', 52: '#D5EEF5', 69: '#FFD2B0',
  74: '#FFE1C0', 79: '#FFE680', 87: '#C8C0D8', 96: '#FFE9B0', 99: '#B8B0C8', 102: '#E0E0E0', 103: '#FFE680', 108: '#C8C0D8', 111: '#FFD0E0', 113: '#D0F0FF', 114: '#FFF2B0' };
function itemKind(n) {
  if (n <= 9) return 'potion';
  if (n <= 12) return 'training';
  if (n <= 15) return 'material';
  if (n <= 21) return 'ore';
  if (n <= 29) return 'seed';
  return 'collect';
}
for (let n = 1; n <= 115; ++n) {
  const name = `Item/${String(n).padStart(3, '0')}`;
  const kind = itemKind(n);
  const e = items[n];
  const inner = itemTint[n] || INNER[kind];
  if (!e) { // numbers without an item: an empty token
    token(name, 128, '#A09080', '#E8E0D0', `<text x="64" y="84" text-anchor="middle" ${font} font-size="56" fill="#A09080">?</text>`, false);
  } else if (Array.isArray(e)) { // ores: an ingot in the metal's colour
    const col = e[1];
    token(name, 128, RIM.ore, INNER.ore,
      `<path d="M24 86 L40 50 L96 50 L106 86 Z" fill="${col}" stroke="${shade(col, 0.6)}" stroke-width="4"/><path d="M40 50 L52 40 L104 40 L96 50 Z" fill="${shade(col, 1.3)}" stroke="${shade(col, 0.6)}" stroke-width="3"/><path d="M96 50 L104 40 L112 76 L106 86 Z" fill="${shade(col, 0.8)}" stroke="${shade(col, 0.6)}" stroke-width="3"/>`, false);
  } else {
    const large = [23, 25, 27].includes(n);
    emojiToken(name, e, RIM[kind], inner, kind !== 'collect');
    if (large) { // the large seeds carry an "L" badge
      const f = path.join(outDir, `${name}.svg`);
      const svg = fs.readFileSync(f, 'utf8');
      const end = svg.lastIndexOf('</svg>');
      fs.writeFileSync(f, svg.slice(0, end) +
        `<circle cx="100" cy="100" r="20" fill="#8B5A2B" stroke="#FFF" stroke-width="3"/><text x="100" y="109" text-anchor="middle" ${font} font-weight="bold" font-size="26" fill="#FFF">L</text></svg>`);
    }
  }
}

// ---- portraits: a face on a background tinted by job, a job emblem in a corner
const JOBS = [
  { color: '#D4A017', men: ['man-beard'], women: ['woman-blond-hair'], emblem: 'crown' },                 // 0 guild master
  { color: '#3A6FB0', men: ['man'], women: ['woman'], emblem: 'compass' },                                // 1 adventurer
  { color: '#B03A2E', men: ['man-guard'], women: ['woman-guard'], emblem: 'crossed-swords' },            // 2 warrior
  { color: '#7B3FA0', men: ['ninja'], women: ['detective'], emblem: 'dagger' },                          // 3 thief
  { color: '#3E8E41', men: ['man-elf'], women: ['woman-elf'], emblem: 'bow-and-arrow' },                 // 4 hunter
  { color: '#3B3F9E', men: ['man-mage'], women: ['woman-mage'], emblem: 'magic-wand' },                  // 5 wizard
  { color: '#E07B20', men: ['cowboy-hat-face'], women: ['woman-pilot'], emblem: 'water-pistol' },        // 6 gunner
];
const TONES = ['', '-light-skin-tone', '-medium-light-skin-tone', '-medium-skin-tone', '-medium-dark-skin-tone', '-dark-skin-tone'];
function faceName(base, tone) { return has(twemoji, base + tone) ? base + tone : base; }
// The rays stay inside the rounded card: past its corners they would show
// as a square shade around a rounded picture. `emblem` false leaves the
// job's badge off (the newcomer of the story, not yet the guild master).
function portrait(name, job, slot, face, { emblem = true, color = JOBS[job].color } = {}) {
  const j = JOBS[job];
  const S = 192, id = name.replace(/\W/g, '_');
  const light = shade(color, 1.45 - (slot % 4) * 0.08), dark = shade(color, 0.7);
  const defs = `<linearGradient id="p${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${light}"/><stop offset="1" stop-color="${dark}"/></linearGradient>` +
    `<clipPath id="c${id}"><rect x="6" y="6" width="180" height="180" rx="13"/></clipPath>`;
  const rays = Array.from({ length: 12 }, (_, i) => `<path d="M96 110 L${96 + 160 * Math.cos(i * Math.PI / 6)} ${110 + 160 * Math.sin(i * Math.PI / 6)} L${96 + 160 * Math.cos(i * Math.PI / 6 + 0.2)} ${110 + 160 * Math.sin(i * Math.PI / 6 + 0.2)} Z" fill="#FFF" opacity="0.10"/>`).join('');
  const badge = emblem ? `<circle cx="160" cy="160" r="24" fill="${shade(color, 0.55)}" stroke="#FFF" stroke-width="3"/>` + emoji(j.emblem, 143, 143, 34) : '';
  const content = `<rect x="3" y="3" width="186" height="186" rx="16" fill="url(#p${id})" stroke="${shade(color, 0.5)}" stroke-width="6"/>` +
    `<g clip-path="url(#c${id})">${rays}<ellipse cx="96" cy="176" rx="60" ry="10" fill="#000" opacity="0.2"/></g>` + emoji(face, 26, 22, 140) + badge;
  write(name, S, S, content, defs);
}
portrait('Member/chara00', 0, 0, 'person-blond-hair');
portrait('Member/newcomer', 0, 0, 'person-blond-hair', { emblem: false, color: '#A08A6A' });
for (let n = 1; n <= 48; ++n) {
  const job = Math.min(6, Math.floor((n - 1) / 8) + 1);
  const slot = (n - 1) % 8;
  const j = JOBS[job];
  const base = n % 2 === 1 ? j.men[0] : j.women[0];
  portrait(`Member/chara${String(n).padStart(2, '0')}`, job, slot, faceName(base, TONES[Math.floor(slot / 2) + (slot % 2)]));
}
function npc(name, face, color) {
  const S = 256;
  write(name, S, S, `<circle cx="128" cy="128" r="124" fill="${color}" opacity="0.35"/>` + emoji(face, 28, 28, 200));
}
npc('Chara/npc01', 'woman-blond-hair', '#F3B6C8');   // Selene, the guild's maid
npc('Chara/npc02', 'man-beard', '#C8A070');          // Bruno
npc('Chara/npc03', 'prince', '#F5C75A');             // King Tarvold

// ---- quests: a landscape card with the place's emblem
const QUESTS = {
  1: ['motorway', '#9CCB6B', '#DCEFC0'], 2: ['ewe', '#8FCB5A', '#E6F5C8'], 3: ['hammer-and-pick', '#8A7160', '#D9C8B8'],
  4: ['evergreen-tree', '#3E7D3A', '#B9DDA8'], 5: ['skull', '#5B6B3A', '#BAC49A'], 6: ['frog', '#4F8A6C', '#C2E2CF'],
  7: ['tornado', '#7FA7C9', '#DCEAF6'], 8: ['mushroom', '#8A5A9C', '#E6D0EE'], 9: ['ghost', '#4A5670', '#AEB8CC'],
  10: ['water-wave', '#2F6E9A', '#A9D2EE'], 11: ['ogre', '#6E8B3D', '#D3E3B0'], 12: ['desert', '#D99A3E', '#F7DDA8'],
  13: ['classical-building', '#9A8A70', '#E6DCC8'], 14: ['snow-capped-mountain', '#6F8FB0', '#E2ECF6'], 15: ['coffin', '#7A6A50', '#D8CBB0'],
  16: ['castle', '#6A6A78', '#CDCDD8'], 17: ['dragon', '#A33A2A', '#F0C0A8'], 18: ['smiling-face-with-horns', '#4A2A5A', '#B898C8'],
  19: ['spider-web', '#4A4A4A', '#B8B8B8'], 20: ['chains', '#505860', '#B8C0C8'], 21: ['tokyo-tower', '#8A7AB0', '#DCD4F0'],
  22: ['new-moon', '#2A2A3A', '#8A8AA8'], 23: ['sun-behind-cloud', '#E8B84A', '#FFF2C8'],
  50: ['gem-stone', '#3A6FB0', '#C8DCF6'], 51: ['robot', '#7A8290', '#D8DDE4'], 52: ['angry-face-with-horns', '#8C2F1B', '#F0B8A8'],
};
for (const [n, [e, c1, c2]] of Object.entries(QUESTS)) {
  const name = `Quest/quest${String(n).padStart(2, '0')}`;
  const W = 240, H = 160, id = name.replace(/\W/g, '_');
  const defs = `<linearGradient id="q${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c2}"/><stop offset="1" stop-color="${c1}"/></linearGradient>`;
  const hills = `<path d="M0 120 Q60 90 120 118 T240 110 V160 H0 Z" fill="${shade(c1, 0.75)}"/>`;
  const mark = has(twemoji, e) ? emoji(e, 70, 20, 100) : emoji('crossed-swords', 70, 20, 100);
  write(name, W, H, `<rect x="2" y="2" width="236" height="156" rx="14" fill="url(#q${id})" stroke="#7A5230" stroke-width="4"/>${hills}${mark}` +
    `<rect x="8" y="8" width="44" height="30" rx="8" fill="#3A2618" opacity="0.8"/><text x="30" y="31" text-anchor="middle" ${font} font-weight="bold" font-size="22" fill="#F5C75A">${Number(n)}</text>`, defs);
}

// ---- icons
const RANK = { 1: ['C', '#8A9AA8', '#4A5A68'], 2: ['B', '#5FA0D8', '#245A8A'], 3: ['A', '#E05A4A', '#8A2218'], 4: ['S', '#F5C75A', '#9A6A10'] };
for (const [n, [letter, fill, edge]] of Object.entries(RANK)) {
  write(`Icon/rank${n}`, 96, 96, `<path d="M48 4 L86 20 L86 54 Q86 80 48 92 Q10 80 10 54 L10 20 Z" fill="${fill}" stroke="${edge}" stroke-width="6"/>` +
    `<text x="48" y="66" text-anchor="middle" ${font} font-weight="bold" font-size="50" fill="#FFF" stroke="${edge}" stroke-width="2">${letter}</text>`);
}
write('Icon/rank0', 96, 96, '');
const iconToken = (name, e, rim = '#7A5230', inner = '#F2E4C4', round = true) => emojiToken(name, e, rim, inner, round, 128);
const glyphToken = (name, g, fill, rim = '#7A5230', inner = '#F2E4C4') => token(name, 128, rim, inner, glyph(g, 24, 24, 80, fill), true);
glyphToken('Icon/weapon1', 'broadsword', '#5A6470');
glyphToken('Icon/weapon2', 'winged-sword', '#8C2F1B');
glyphToken('Icon/weapon3', 'plain-dagger', '#5A3A7A');
glyphToken('Icon/weapon4', 'bow-arrow', '#2E6B31');
glyphToken('Icon/weapon5', 'wizard-staff', '#3B3F9E');
glyphToken('Icon/weapon6', 'revolver', '#A0561A');
glyphToken('Icon/armor1', 'breastplate', '#5A6470');
glyphToken('Icon/armor2', 'leather-armor', '#7A5230');
glyphToken('Icon/armor3', 'robe', '#3B3F9E');
token('Icon/btn_boss', 128, '#5A1010', '#8C2F1B', glyph('dragon-head', 20, 20, 88, '#F5C75A'), true);
['cut-of-meat', 'bread', 'red-apple', 'fish', 'cheese-wedge', 'mushroom', 'meat-on-bone'].forEach((e, i) => iconToken(`Icon/food${i + 1}`, e, '#8B5A2B', '#F8ECD0'));
iconToken('Icon/money', 'coin', '#D4A017', '#FFF4D0');
iconToken('Icon/mana', 'gem-stone', '#3B3F9E', '#E0E4FF');
iconToken('Icon/sound_on', 'speaker-high-volume', '#3E8E41', '#E6F4E0');
iconToken('Icon/sound_off', 'muted-speaker', '#8A6A48', '#EEE4D8');
iconToken('Icon/ArrowB', 'down-arrow', '#7A5230', '#F2E4C4', false);
iconToken('Icon/ArrowT', 'up-arrow', '#7A5230', '#F2E4C4', false);
[['#9AA3AD', 'rock'], ['#D8DEE6', 'rock'], ['#F2C233', 'gem-stone'], ['#9B6BFF', 'gem-stone']].forEach(([rim, e], i) =>
  token(`Icon/mine${i + 1}`, 128, rim, shade(rim, 1.6), emoji(e, 26, 26, 76) + emoji('hammer-and-pick', 70, 70, 44), true));
iconToken('Icon/shop_build', 'building-construction', '#8A6A48', '#F2E4C4', false);

// ---- guild pictures: facilities and home figures
const scene = (name, e, c1, c2, W = 320, H = 240) => {
  const id = name.replace(/\W/g, '_');
  const defs = `<linearGradient id="s${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${c2}"/><stop offset="1" stop-color="${c1}"/></linearGradient>`;
  const size = Math.min(W, H) * 0.7;
  write(name, W, H, `<rect x="3" y="3" width="${W - 6}" height="${H - 6}" rx="16" fill="url(#s${id})" stroke="#7A5230" stroke-width="6"/>` +
    `<ellipse cx="${W / 2}" cy="${H * 0.86}" rx="${W * 0.34}" ry="${H * 0.07}" fill="#000" opacity="0.2"/>` + emoji(e, (W - size) / 2, (H - size) / 2, size), defs);
};
scene('Guild/move_05', 'deciduous-tree', '#3E8E41', '#CDEBC0');
scene('Guild/move_07', 'hammer-and-pick', '#6A5A4A', '#D8CCC0');
scene('Guild/move_08', 'convenience-store', '#8A6A48', '#F2E4C4');
scene('Guild/guild_home_step', 'flexed-biceps', '#3A6FB0', '#D8E6F6');
scene('Guild/guild_lucky1', 'moai', '#7A6A9A', '#E4DCF6');
const FIGURES = ['man-walking', 'woman-walking', 'person-running', 'dog', 'cat', 'pig', 'chicken', 'man-cook', 'woman-farmer', 'man-mage', 'woman-elf'];
FIGURES.forEach((e, i) => write(`Guild/figure${String(i).padStart(2, '0')}`, 128, 128, `<ellipse cx="64" cy="120" rx="36" ry="6" fill="#000" opacity="0.25"/>` + emoji(e, 4, 4, 120)));
scene('Guild/treasure_box', 'wrapped-gift', '#8A6A48', '#FFE9B0', 200, 200);
scene('Guild/maid', 'woman-blond-hair', '#C86A88', '#F8D8E4', 200, 200);

// ---- the pantry: stocked (A) and empty (B) by level
for (let lv = 1; lv <= 10; ++lv) {
  for (const state of ['A', 'B']) {
    const full = state === 'A';
    const crate = lv <= 2 ? 'basket' : lv <= 4 ? 'package' : lv <= 7 ? 'hut' : 'house-with-garden';
    const foods = full ? ['red-apple', 'bread', 'cut-of-meat', 'cheese-wedge'].slice(0, 1 + Math.min(3, Math.floor(lv / 3)))
      .map((e, i) => emoji(e, 20 + i * 40, 118, 48)).join('') : '';
    write(`Form/Pantry${lv}${state}`, 200, 200, `<ellipse cx="100" cy="178" rx="80" ry="14" fill="#000" opacity="0.2"/>` + emoji(crate, 30, 20, 140) + foods +
      `<circle cx="170" cy="30" r="24" fill="#3A2618" stroke="#F5C75A" stroke-width="3"/><text x="170" y="39" text-anchor="middle" ${font} font-weight="bold" font-size="24" fill="#F5C75A">${lv}</text>`);
  }
}

// ---- day-end loading pictures
['crossed-swords', 'shield', 'dragon', 'castle', 'trophy'].forEach((e, i) => {
  const W = 400, H = 300;
  write(`dayEnd${i + 1}`, W, H, `<rect x="4" y="4" width="392" height="292" rx="18" fill="#3A2618" stroke="#7A5230" stroke-width="8"/>` +
    Array.from({ length: 20 }, (_, k) => `<circle cx="${(k * 97) % 380 + 10}" cy="${(k * 61) % 280 + 10}" r="${2 + (k % 3)}" fill="#F5C75A" opacity="0.5"/>`).join('') +
    emoji(e, 110, 60, 180));
});

// ---- windows and frames
const frame = (name, fill, border, W = 96, H = 96) =>
  write(name, W, H, `<rect x="2" y="2" width="${W - 4}" height="${H - 4}" rx="12" fill="${fill}" stroke="${border}" stroke-width="3"/>`);
frame('Others/window8', '#F2E4C4', '#B08850');
frame('Others/window11', '#FFE9A8', '#D4A017');
for (let i = 1; i <= 12; ++i) if (i !== 8 && i !== 11) frame(`Others/window${i}`, i % 2 ? '#3A2618' : '#F2E4C4', i % 2 ? '#7A5230' : '#B08850');
write('Others/NoneImage', 4, 4, '');
write('Others/levelup', 160, 64, `<rect x="2" y="2" width="156" height="60" rx="30" fill="#F5C75A" stroke="#9A6A10" stroke-width="4"/><text x="80" y="44" text-anchor="middle" ${font} font-weight="bold" font-size="30" fill="#8C2F1B">LvUP!</text>`);

// ---- full-screen backgrounds (640 x 1136)
function backdrop(name, top, bottom, decor = '') {
  const id = name.replace(/\W/g, '_');
  const defs = `<linearGradient id="b${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>`;
  write(name, 640, 1136, `<rect width="640" height="1136" fill="url(#b${id})"/>${decor}`, defs, 0.5);
}
const planks = Array.from({ length: 12 }, (_, i) => `<rect x="0" y="${i * 96}" width="640" height="94" fill="${i % 2 ? '#6B4A30' : '#5E4129'}"/><rect x="0" y="${i * 96 + 94}" width="640" height="2" fill="#3A2618"/>` +
  `<rect x="${(i * 173) % 560}" y="${i * 96 + 30}" width="60" height="3" rx="1.5" fill="#4A3220" opacity="0.6"/>`).join('');
backdrop('Back/back_wood', '#6B4A30', '#4A3220', planks);
const stars = Array.from({ length: 40 }, (_, k) => `<circle cx="${(k * 137) % 640}" cy="${(k * 89) % 600}" r="${1 + (k % 3)}" fill="#FFF" opacity="0.6"/>`).join('');
backdrop('Back/title', '#2A3A6A', '#8C2F1B', stars + emoji('castle', 170, 620, 300));
backdrop('MainTitle/title_back', '#2A3A6A', '#8C2F1B', stars + emoji('castle', 170, 620, 300) +
  `<path d="M0 1000 Q320 930 640 1000 V1136 H0 Z" fill="#3A2618"/>`);
backdrop('Back/guild_home', '#F6E7C8', '#B08850', planks.replaceAll('#6B4A30', '#C8A070').replaceAll('#5E4129', '#BA9464').replaceAll('#3A2618', '#8A6A48'));
backdrop('Back/town', '#9FD3F5', '#E8D8B0', `<path d="M0 700 Q320 640 640 700 V1136 H0 Z" fill="#B8A078"/>` + emoji('house', 60, 560, 160) + emoji('houses', 380, 540, 200));
// The trees stand inside the forest's pop-up field (x 16..624, y 300..732 from the top).
backdrop('Back/forest', '#BFE6A8', '#3E7D3A', [80, 200, 340, 480].map((x, i) => emoji(i % 2 ? 'deciduous-tree' : 'evergreen-tree', x - 50, 300 + i * 80, 180)).join(''));
backdrop('Back/mine', '#4A3A30', '#1E1612', Array.from({ length: 14 }, (_, k) => `<circle cx="${(k * 151) % 640}" cy="${(k * 223) % 1136}" r="${10 + (k % 4) * 6}" fill="#6A5A4A" opacity="0.5"/>`).join(''));
backdrop('Back/bar', '#7A4A28', '#2A1A10', emoji('beer-mug', 420, 160, 160) + emoji('candle', 80, 180, 120));
// No picture on the shops' backdrop: every shop lays a title and a header strip
// over its top and a list over the rest, so a picture there showed only as
// slivers between them.
backdrop('Back/shop', '#F2E4C4', '#B08850');
// The story's hall, seen whole (the picture is not stretched): a panelled
// back wall with windows, the guild's pig banner and torches, a hearth, a
// plank floor and a long rug down the middle.
{
  const windowAt = (x) => `<rect x="${x}" y="96" width="120" height="144" rx="56" fill="#3A2618"/><rect x="${x + 8}" y="104" width="104" height="132" rx="50" fill="#9FD3F5"/>` +
    `<rect x="${x + 8}" y="176" width="104" height="60" fill="#CDEBF8"/><rect x="${x + 57}" y="104" width="6" height="132" fill="#3A2618"/><rect x="${x + 8}" y="166" width="104" height="6" fill="#3A2618"/>` +
    `<rect x="${x - 6}" y="236" width="132" height="12" rx="4" fill="#4A3220"/>`;
  const torch = (x) => `<rect x="${x - 5}" y="150" width="10" height="40" fill="#4A3220"/>` + emoji('fire', x - 20, 108, 40) +
    `<circle cx="${x}" cy="128" r="46" fill="#FFC860" opacity="0.16"/>`;
  const panels = Array.from({ length: 8 }, (_, i) => `<rect x="${i * 80 + 6}" y="300" width="68" height="90" rx="6" fill="#5E3E24" stroke="#4A3020" stroke-width="3"/>`).join('');
  const boards = Array.from({ length: 16 }, (_, i) => `<rect x="${i * 40}" y="0" width="40" height="300" fill="${i % 2 ? '#7A5232' : '#70492C'}"/>`).join('');
  const floor = Array.from({ length: 12 }, (_, i) => `<rect x="0" y="${410 + i * 62}" width="640" height="60" fill="${i % 2 ? '#A97A50' : '#9E7048'}"/><rect x="0" y="${470 + i * 62}" width="640" height="2" fill="#6B4A30"/>` +
    `<rect x="${(i * 173) % 560}" y="${430 + i * 62}" width="50" height="3" rx="1.5" fill="#7A5634" opacity="0.6"/>`).join('');
  const rug = `<path d="M210 410 L430 410 L520 1136 L120 1136 Z" fill="#8C2F1B"/><path d="M228 410 L412 410 L494 1136 L146 1136 Z" fill="none" stroke="#D4A017" stroke-width="6"/>` +
    `<path d="M244 410 L396 410 L470 1136 L170 1136 Z" fill="none" stroke="#F5C75A" stroke-width="2" opacity="0.7"/>`;
  const banner = `<rect x="262" y="70" width="116" height="10" rx="5" fill="#4A3220"/><path d="M270 80 H370 V236 L320 212 L270 236 Z" fill="#8C2F1B" stroke="#D4A017" stroke-width="5"/>` + emoji('pig-face', 288, 100, 64);
  const hearth = `<rect x="250" y="250" width="140" height="160" rx="8" fill="#8A8F98" stroke="#5A5F68" stroke-width="4"/><rect x="240" y="240" width="160" height="20" rx="6" fill="#6A6F78"/>` +
    `<path d="M272 410 V320 Q320 280 368 320 V410 Z" fill="#2A1A10"/>` + emoji('fire', 290, 336, 60) + `<ellipse cx="320" cy="400" rx="80" ry="16" fill="#FFB040" opacity="0.25"/>`;
  const barrels = [[40, 300], [96, 318]].map(([x, y]) => `<rect x="${x}" y="${y}" width="56" height="84" rx="14" fill="#8A5A30" stroke="#4A3020" stroke-width="4"/>` +
    `<rect x="${x}" y="${y + 20}" width="56" height="6" fill="#5A5F68"/><rect x="${x}" y="${y + 58}" width="56" height="6" fill="#5A5F68"/>`).join('') + emoji('potted-plant', 540, 300, 90);
  write('Back/story', 640, 1136, `<rect width="640" height="1136" fill="#70492C"/>${boards}<rect x="0" y="288" width="640" height="14" fill="#4A3020"/>${panels}` +
    `<rect x="0" y="392" width="640" height="18" fill="#3A2618"/>${floor}${rug}${windowAt(50)}${windowAt(470)}${torch(210)}${torch(430)}${banner}${hearth}${barrels}`, '', 0.5);
}
// The guild home's hall floor. The picture is stretched into a shorter box
// (about 0.7 of its height), so round things are drawn tall to come out round.
{
  const tall = 1 / 0.7;
  const emojiTall = (e, x, y, size) => `<svg x="${x}" y="${y}" width="${size}" height="${size * tall}" viewBox="0 0 36 36" preserveAspectRatio="none">${body(twemoji, e)}</svg>`;
  const floor = Array.from({ length: 16 }, (_, i) => `<rect x="0" y="${150 + i * 64}" width="640" height="62" fill="${i % 2 ? '#8A6240' : '#80593A'}"/><rect x="0" y="${212 + i * 64}" width="640" height="2" fill="#5A3E26"/>` +
    `<rect x="${(i * 173) % 560}" y="${170 + i * 64}" width="60" height="3" rx="1.5" fill="#6A4A2E" opacity="0.6"/>`).join('');
  const wall = Array.from({ length: 16 }, (_, i) => `<rect x="${i * 40}" y="0" width="40" height="140" fill="${i % 2 ? '#6E4A2C' : '#654428'}"/>`).join('') +
    `<rect x="0" y="136" width="640" height="16" fill="#3A2618"/>` +
    `<rect x="250" y="18" width="140" height="104" rx="10" fill="#3A2618"/><rect x="258" y="26" width="124" height="88" rx="6" fill="#9FD3F5"/><rect x="317" y="26" width="6" height="88" fill="#3A2618"/><rect x="258" y="66" width="124" height="6" fill="#3A2618"/>`;
  const rug = `<ellipse cx="320" cy="590" rx="250" ry="200" fill="#8C2F1B"/><ellipse cx="320" cy="590" rx="232" ry="184" fill="none" stroke="#D4A017" stroke-width="8"/>` +
    `<ellipse cx="320" cy="590" rx="200" ry="156" fill="none" stroke="#F5C75A" stroke-width="3" opacity="0.6"/>`;
  const hearth = `<rect x="10" y="640" width="120" height="150" rx="8" fill="#8A8F98" stroke="#5A5F68" stroke-width="4"/><path d="M30 790 V700 Q70 660 110 700 V790 Z" fill="#2A1A10"/>` +
    emojiTall('fire', 44, 700, 52) + `<ellipse cx="90" cy="800" rx="110" ry="40" fill="#FFB040" opacity="0.18"/>`;
  const barrels = [[548, 770], [590, 800]].map(([x, y]) => `<rect x="${x}" y="${y}" width="46" height="90" rx="12" fill="#8A5A30" stroke="#4A3020" stroke-width="4"/>` +
    `<rect x="${x}" y="${y + 20}" width="46" height="6" fill="#5A5F68"/><rect x="${x}" y="${y + 64}" width="46" height="6" fill="#5A5F68"/>`).join('');
  write('Back/home_hall', 640, 1136, `<rect width="640" height="1136" fill="#80593A"/>${wall}${floor}${rug}${hearth}${barrels}`, '', 0.5);
}
backdrop('Back/dayend', '#1E2A4A', '#3A2618', stars);
backdrop('Back/boss', '#3A0A0A', '#0A0A0A', emoji('dragon', 170, 300, 300));

// ---- the title pictures and start screen pieces
function titleLogo(name, text, sub, size) {
  write(name, 600, 320, `<rect x="20" y="40" width="560" height="240" rx="30" fill="#8C2F1B" stroke="#F5C75A" stroke-width="8"/>` +
    emoji('pig-face', 250, 0, 100) +
    `<text x="300" y="${170 + size * 0.1}" text-anchor="middle" ${font} font-weight="bold" font-size="${size}" fill="#F5C75A" stroke="#5A1A0A" stroke-width="3">${esc(text)}</text>` +
    `<text x="300" y="245" text-anchor="middle" ${font} font-size="30" fill="#FFE9B0">${esc(sub)}</text>`);
}
titleLogo('MainTitle/main_title_en', "Pig's Tail Guild", 'Guild management RPG', 64);
titleLogo('MainTitle/main_title_jp', '豚のしっぽギルド', 'ギルド経営RPG', 62);
write('MainTitle/loading', 320, 80, `<rect x="4" y="4" width="312" height="72" rx="36" fill="#3A2618" opacity="0.85"/><text x="160" y="52" text-anchor="middle" ${font} font-size="32" fill="#FFF">Loading...</text>`);
write('MainTitle/start', 360, 110, `<rect x="4" y="4" width="352" height="102" rx="24" fill="#3E8E41" stroke="#F5C75A" stroke-width="6"/><text x="180" y="72" text-anchor="middle" ${font} font-weight="bold" font-size="48" fill="#FFF">START</text>`);

if (missing.size) {
  console.error(`unknown icons: ${[...missing].join(' ')}`);
  process.exit(1);
}
fs.writeFileSync(path.join(outDir, 'list.txt'), list.join('\n') + '\n');
console.log(`composed ${list.length} pictures`);
