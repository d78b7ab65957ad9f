// Shares the staged data out into the page's packages, in the order the page
// loads them:
//   node split-packages.mjs STAGE TRACES
// STAGE/data holds all of the game's data; TRACES/<room>.txt lists the art
// pages the native game opened in that room's first frames. What the
// start-up and the main menu need stays in STAGE/data (the package loaded
// before the first frame). Then come STAGE/packages/menus (the level select,
// the world menus and the settings) and STAGE/packages/worldN: each world's
// rooms, music and the pages first seen there, world 1's also taking the
// shop, the tutorials, the sounds the menus do not play and every page no
// room opened at its start; each room's list of those pages goes with its
// layout (rooms/<room>.pages). A page goes to the first package whose rooms
// open it, so a package never needs one that comes after it.
import fs from 'node:fs';
import path from 'node:path';

const [stage, traces] = process.argv.slice(2);
const data = path.join(stage, 'data');
const worlds = 6, levelsPerWorld = 5;
// In the page's order; the first stays in STAGE/data.
const names = ['', 'menus', ...Array.from({ length: worlds }, (_, w) => `world${w + 1}`)];
const first = 0, menus = 1, world = (w) => 1 + w;
const firstRooms = new Set(['StartRoom', 'MenuRoom']);
const menuRooms = new Set(['LevelSelectRoom', 'SettingsRoom']);
const menuSounds = new Set(['sfx_click', 'sfx_coin']);  // a button's press
const firstSheets = new Set(['dialogs']);                // the menu's panels

function roomPackage(room) {
  if (firstRooms.has(room)) return first;
  if (menuRooms.has(room) || /^World\d+MenuRoom$/.test(room)) return menus;
  const m = /^Level(\d+)$/.exec(room);
  if (m) return world(Math.min(worlds, Math.ceil(Number(m[1]) / levelsPerWorld)));
  return world(1);  // the shop, the tutorials and the test level
}

const pageOf = new Map();  // art page -> package
for (const file of fs.readdirSync(traces)) {
  const room = path.basename(file, '.txt');
  const where = roomPackage(room);
  for (const page of fs.readFileSync(path.join(traces, file), 'utf8').split('\n').filter(Boolean))
    pageOf.set(page, Math.min(where, pageOf.has(page) ? pageOf.get(page) : Infinity));
}

function artPackage(name) {
  const sheet = name.replace(/_\d+(\.half)?\.png$/, '');  // a page, or its half-size copy
  if (firstSheets.has(sheet)) return first;
  if (pageOf.has(name)) return pageOf.get(name);
  const m = /_w(\d)$/.exec(sheet);  // a world's enemies, seen only later in a room
  return world(m ? Number(m[1]) : 1);
}

function musicPackage(name) {
  if (name === 'menu_loop.ogg') return first;
  const m = /^world(\d+)\.ogg$/.exec(name);
  return world(m ? Number(m[1]) : 1);
}

const moves = [];
const add = (dir, name, where) => { if (where > 0) moves.push([path.join(dir, name), where]); };
for (const name of fs.readdirSync(path.join(data, 'art')))
  if (name.endsWith('.png')) add('art', name, artPackage(name));
for (const name of fs.readdirSync(path.join(data, 'music'))) add('music', name, musicPackage(name));
for (const name of fs.readdirSync(path.join(data, 'sound')))
  add('sound', name, menuSounds.has(path.parse(name).name) ? first : world(1));
for (const name of fs.readdirSync(path.join(data, 'rooms')))
  if (name.endsWith('.tmj')) add('rooms', name, roomPackage(path.parse(name).name));

// Each room's list of the pages it opens first goes with its layout: the
// page loads them before the room starts.
for (const file of fs.readdirSync(traces)) {
  const room = path.basename(file, '.txt');
  if (!fs.existsSync(path.join(data, 'rooms', `${room}.tmj`))) continue;
  fs.copyFileSync(path.join(traces, file), path.join(data, 'rooms', `${room}.pages`));
  add('rooms', `${room}.pages`, roomPackage(room));
}

const sizes = new Array(names.length).fill(0);
for (const [file, where] of moves) {
  const to = path.join(stage, 'packages', names[where], 'data', file);
  fs.mkdirSync(path.dirname(to), { recursive: true });
  sizes[where] += fs.statSync(path.join(data, file)).size;
  fs.renameSync(path.join(data, file), to);
}
for (let p = 1; p < names.length; ++p)
  console.log(`web: package ${names[p]}: ${moves.filter(([, w]) => w === p).length} files, ` +
              `${(sizes[p] / 1e6).toFixed(1)} MB`);
