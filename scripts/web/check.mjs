// Checks the page in headless Chromium and prints its figures:
//   node check.mjs PAGE_FOLDER SHOTS_FOLDER
// A key press moves the player on the desktop, a finger on the phone's right
// button moves it on a phone, a reload keeps the save, and the time to the
// first frame and the frames per second are measured. A room whose package
// has not landed is waited for on the loading screen, and entered once it has.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import zlib from 'node:zlib';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';

const [pageDir, shotsDir] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(process.env.WEB_NPM_DIR || '.', 'package.json'));
const { chromium } = require('playwright-core');

// Debian's chromium, or whichever is on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':'))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error('no chromium on PATH (install Debian\'s chromium)');
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), pageDir, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.on('data', (text) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(text));
      if (m) resolve({ server, url: m[0] });
    });
    server.on('exit', (code) => reject(new Error(`the page's server stopped (${code})`)));
  });
}

const failures = [];
function expect(ok, what) {
  console.log(`web: ${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Every gap between two of the browser's animation frames, from the start.
const frameGaps = () => {
  window.hoplandGaps = [];
  let last = 0;
  const tick = (t) => {
    if (last) window.hoplandGaps.push([t, t - last]);
    last = t;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
};

const waiting = (page) => page.evaluate(() => Module.ccall('hopland_page_waiting', 'string', [], []));

// Until the game has entered its room (its package may come after the first frame).
async function waitForRoom(page, timeout = 60000) {
  await page.waitForFunction(() => Module.ccall('hopland_page_waiting', 'string', [], []) === '',
                             null, { timeout, polling: 'raf' });
  return page.evaluate(() => performance.now());
}

async function openGame(context, url) {
  const page = await context.newPage();
  await page.addInitScript(frameGaps);
  page.on('pageerror', (e) => console.log(`web: page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.log(`web: console: ${m.text()}`); });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.hoplandFirstFrameAt, null, { timeout: 60000 });
  return page;
}

const dump = (page, type) =>
  page.evaluate((t) => JSON.parse(Module.ccall('hopland_page_dump', 'string', ['string'], [t])), type);
const playerX = async (page) => (await dump(page, 'Player')).instances[0].x;
const frames = (page) => page.evaluate(() => Module._hopland_page_frames());

// The pixels of one of the browser's screenshots: a PNG of 8-bit RGB or
// RGBA, not interlaced.
function decodePng(buf) {
  let pos = 8, w = 0, h = 0, type = 0;
  const data = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), kind = buf.toString('latin1', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      [w, h, type] = [body.readUInt32BE(0), body.readUInt32BE(4), body[9]];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0)
        throw new Error('a screenshot in a kind of PNG the check does not read');
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const px = Buffer.alloc(stride * h);
  for (let y = 0; y < h; ++y) {
    const filter = raw[y * (stride + 1)], from = y * (stride + 1) + 1, row = y * stride;
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? px[row + i - bpp] : 0, b = y ? px[row - stride + i] : 0;
      const c = i >= bpp && y ? px[row - stride + i - bpp] : 0;
      let v = raw[from + i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      px[row + i] = v & 255;
    }
  }
  return { w, h, at: (x, y) => px.subarray((y * w + x) * bpp, (y * w + x) * bpp + 3) };
}

// The share of a box's pixels (screen-layer units, `view` the dump's) that
// are white, and that are the yellow of a held button.
function shares(image, view, [left, top, right, bottom]) {
  const kx = image.w / view.w, ky = image.h / view.h;
  let n = 0, white = 0, yellow = 0;
  for (let y = Math.round(top * ky); y < Math.round(bottom * ky); ++y)
    for (let x = Math.round(left * kx); x < Math.round(right * kx); ++x) {
      const [r, g, b] = image.at(x, y);
      ++n;
      if (r > 230 && g > 230 && b > 230) ++white;
      if (r > 200 && g > 150 && b < 110) ++yellow;
    }
  return { white: n ? white / n : 0, yellow: n ? yellow / n : 0 };
}

// The game's frames a second, and the pictures shown a second: the browser's
// animation frames in which the game drew. A page that cannot keep up runs
// several game frames in one animation frame, so the first stays at 60 and
// only the second shows what the player sees.
async function framesPerSecond(page, seconds) {
  return page.evaluate(async (ms) => {
    const start = Module._hopland_page_frames();
    let last = start, shown = 0, going = true;
    const tick = () => {
      const now = Module._hopland_page_frames();
      if (now !== last) ++shown;
      last = now;
      if (going) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
    await new Promise((done) => setTimeout(done, ms));
    going = false;
    return { game: (Module._hopland_page_frames() - start) * 1000 / ms, shown: shown * 1000 / ms };
  }, seconds * 1000);
}

// The page lowers its drawing's resolution while the device cannot keep up:
// the ratio once it has stood for 5 s (or after 25 s).
async function settledDrawRatio(page) {
  let ratio = await page.evaluate(() => Module.hoplandDrawRatio());
  for (let since = Date.now(), start = since; Date.now() - since < 5000 && Date.now() - start < 25000;) {
    await page.waitForTimeout(500);
    const now = await page.evaluate(() => Module.hoplandDrawRatio());
    if (now !== ratio) { ratio = now; since = Date.now(); }
  }
  return ratio;
}

// A phone's page: 844 x 390 at 3x, touch, the phone's user agent.
const phoneShape = {
  viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/120.0 Mobile Safari/537.36',
};

// Tutorial2 on a phone's page, entered, with fingers for its buttons.
async function phoneLevel(page, context) {
  await waitForRoom(page);
  await page.waitForTimeout(500);
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const size = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const level = await dump(page, '');
  const control = (type) => level.instances.find((i) => i.type === type);
  // where a control's middle is on the page, for a finger
  const onPage = (type, id) => ({ x: control(type).fields.sx * size[0] / level.view.w,
                                  y: control(type).fields.sy * size[1] / level.view.h, id });
  // A finger held on a button for a moment, near the room's left wall and
  // clear of the tutorial's first hint (which stops play and hides the HUD
  // and the controls until it is tapped away): the HUD's score, the pause
  // icon and the four buttons are drawn where the game placed them, the
  // held one lit, and the finger moves the player its way.
  const controlsShown = async (when, shot, held, other) => {
    const from = await playerX(page);
    await touch('touchStart', [onPage(held, 1)]);
    const until = (await frames(page)) + 10;
    await page.waitForFunction((f) => Module._hopland_page_frames() >= f, until, { polling: 'raf' });
    await page.waitForTimeout(100);  // a picture after them
    const image = decodePng(await page.screenshot({ path: path.join(shotsDir, shot) }));
    await touch('touchEnd', []);
    const to = await playerX(page);
    const around = (type, r) => {
      const c = control(type);
      return [c.fields.sx - r, c.fields.sy - r, c.fields.sx + r, c.fields.sy + r];
    };
    const missing = [];
    for (const type of ['ButtonLeft', 'ButtonRight', 'ButtonJump', 'ButtonShoot'])
      if (shares(image, level.view, around(type, 15)).white < 0.1) missing.push(type);
    if (shares(image, level.view, around('Pause', 12)).white < 0.1) missing.push('Pause');
    const mid = level.view.w / 2;
    if (shares(image, level.view, [mid - 50, 4, mid + 50, 28]).white < 0.08) missing.push('HUD');
    const lit = shares(image, level.view, around(held, 15)).yellow;
    const unlit = shares(image, level.view, around(other, 15)).yellow;
    // canvas pixels to the page's (without WebGL SDL keeps them one to one)
    const ratio = await page.evaluate(() => document.getElementById('canvas').width /
                                            window.innerWidth);
    const went = held === 'ButtonLeft' ? to < from : to > from;
    expect(missing.length === 0 && lit > 0.25 && unlit < 0.05 && went,
           `${when} (drawn at ${ratio.toFixed(2)}x) the phone level shows its HUD, pause icon and ` +
           `touch buttons${missing.length ? ` (missing: ${missing.join(', ')})` : ''}, and a ` +
           `finger on ${held} lights it (${lit.toFixed(2)} of it lit, ${other} ` +
           `${unlit.toFixed(2)}) and moves the player (x ${from} -> ${to})`);
  };
  return { touch, onPage, controlsShown };
}

const savePath = '/libsdl/Hopland/Hopland/gamedata.ini';
const readSave = (page) => page.evaluate((file) => {
  try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return ''; }
}, savePath);

const { server, url } = await serve();
const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--disable-quic'];
// Chromium's sandbox refuses root; a user's run keeps it.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
const figures = {};
try {
  // The desktop: the game's start, its first frame and the consent question
  // answered with the keyboard, which the save keeps.
  const desktop = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  let page = await openGame(desktop, url);
  await page.screenshot({ path: path.join(shotsDir, 'desktop_first_frame.png') });
  figures.firstFrame = await page.evaluate(() => Module.hoplandFirstFrameAt);
  await page.waitForFunction(() => Module.hoplandAllLandedAt, null, { timeout: 60000 });
  figures.worldsLoaded = await page.evaluate(() => Module.hoplandAllLandedAt);
  const packed = [];
  const walk = (dir, at) => {
    for (const e of fs.readdirSync(dir, { withFileTypes: true }))
      if (e.isDirectory()) walk(path.join(dir, e.name), `${at}/${e.name}`);
      else packed.push(`${at}/${e.name}`);
  };
  const packages = path.join(pageDir, '..', 'stage', 'packages');
  for (const w of fs.readdirSync(packages)) walk(path.join(packages, w), '');
  const landed = await page.evaluate((files) => files.filter((f) => {
    try { return FS.stat(f) && true; } catch (e) { return false; }
  }).length, packed);
  expect(landed === packed.length && packed.length > 0,
         `every package lands after the first frame (${landed} of ${packed.length} files)`);
  const types = async () => (await dump(page, '')).instances.map((i) => i.type);
  await page.waitForTimeout(1000);
  expect((await types()).includes('ConsentDialog'), 'a fresh start asks the consent question');
  figures.menuFps = await framesPerSecond(page, 3);
  for (let i = 0; i < 2; ++i) {  // the first Enter shows the highlight, the second answers
    await page.keyboard.press('Enter');
    await page.waitForTimeout(300);
  }
  // Hiding the page pauses the game and has the browser keep the save.
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => Module.hoplandSavesKept > 0, null, { timeout: 10000 }).catch(() => {});
  const saved = await readSave(page);
  expect(/gdpr\s*=/.test(saved), 'the answer is in the save the browser keeps');
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.hoplandFirstFrameAt, null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  const reloaded = await readSave(page);
  expect(saved !== '' && reloaded === saved && !(await types()).includes('ConsentDialog'),
         'a reload keeps the save: the question is not asked again');
  await page.close();

  // The first frame over a 10 Mbit/s link (the page's cache is empty in a new context).
  const slow = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const slowLink = async () => {
    const p = await slow.newPage();
    const network = await slow.newCDPSession(p);
    await network.send('Network.enable');
    await network.send('Network.emulateNetworkConditions', {
      offline: false, latency: 20, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
    // each page from the server, as on a first visit
    await network.send('Network.setCacheDisabled', { cacheDisabled: true });
    return p;
  };
  const slowPage = await slowLink();
  await slowPage.goto(url);
  await slowPage.waitForFunction(() => window.Module && Module.hoplandFirstFrameAt, null,
                                 { timeout: 120000 });
  figures.slowFirstFrame = await slowPage.evaluate(() => Module.hoplandFirstFrameAt);
  await slowPage.close();

  // A level of the last world, asked for at once over the slow link: the game
  // waits on the loading screen until that world's package has landed.
  const lastWorld = 'world6';
  const early = await slowLink();
  await early.goto(`${url}?--room=Level28`);
  await early.waitForFunction(() => window.Module && Module.hoplandFirstFrameAt, null,
                              { timeout: 120000 });
  await early.waitForTimeout(500);
  const waited = await waiting(early);
  const noRoomYet = (await dump(early, '')).instances === undefined;
  await early.screenshot({ path: path.join(shotsDir, 'waiting_for_level28.png') });
  await waitForRoom(early, 180000);
  const arrivedThen = await early.evaluate((w) => Module.hoplandArrived.some((a) => a.name === w),
                                           lastWorld);
  const players = (await dump(early, 'Player')).instances.length;
  expect(waited === 'Level28' && noRoomYet && arrivedThen && players === 1,
         `a level asked for before its world's package lands waits on the loading screen ` +
         `(waiting for '${waited}'), and starts once it has landed`);
  figures.menusAt = await early.evaluate(() => Module.hoplandArrived.find((a) => a.name === 'menus').at);
  figures.lastWorldAt = await early.evaluate(
    (w) => Module.hoplandArrived.find((a) => a.name === w).at, lastWorld);
  await slow.close();

  // A package that does not come: the page asks again with longer waits,
  // then the loading screen says so, and a key press asks once more.
  // The first four requests for world 1's data fail, by turns with an HTTP
  // error and a dropped connection.
  {
    const flaky = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    let refused = 0;
    await flaky.route('**/hopland-world1.data', (route) => {
      if (refused >= 4) return route.continue();
      return refused++ % 2 === 0 ? route.fulfill({ status: 503, body: '' })
                                  : route.abort('connectionreset');
    });
    page = await openGame(flaky, `${url}?--room=Tutorial2`);
    await page.waitForFunction(() => Module.hoplandRetry, null, { timeout: 60000 });
    await page.waitForTimeout(300);
    await page.screenshot({ path: path.join(shotsDir, 'package_failed.png') });
    const tries = await page.evaluate(() => Module.hoplandFailures.map((f) => f.at));
    const stillWaiting = await waiting(page);
    await page.keyboard.press('Space');
    await waitForRoom(page, 30000);
    const inRoom = (await dump(page, 'Player')).instances.length;
    const gaps = tries.slice(1).map((t, i) => (t - tries[i]) / 1000);
    expect(tries.length === 4 && stillWaiting === 'Tutorial2' && inRoom === 1 &&
           gaps.every((g, i) => i === 0 || g > gaps[i - 1]),
           `a package that fails is tried ${tries.length} times (waits ` +
           `${gaps.map((g) => g.toFixed(1)).join(', ')} s), the loading screen says so, and a ` +
           'key press brings it: the level starts');
    await flaky.close();
  }

  // The longest frame of a level's start: from its world's package landing
  // (which the frame in the middle of it also takes in) to 1.5 s into the
  // level; the room's first pages loaded one a frame before it starts, and
  // without that ("#cold": all of them in the room's first frame).
  const levelStart = async (address) => {
    const p = await openGame(desktop, address);
    const entered = await waitForRoom(p);
    await p.waitForTimeout(1500);
    const worst = await p.evaluate((to) => {
      const landed = Module.hoplandArrived.find((a) => a.name === 'world1').at;
      const gaps = window.hoplandGaps.filter(([t]) => t > landed && t <= to);
      return { frames: gaps.length, worst: Math.max(...gaps.map(([, d]) => d)) };
    }, entered + 1500);
    return { page: p, ...worst };
  };
  const cold = await levelStart(`${url}?--room=Tutorial2#cold`);
  await cold.page.close();
  figures.coldStart = cold;
  const warm = await levelStart(`${url}?--room=Tutorial2`);
  figures.warmStart = warm;
  // A key press in a level.
  page = warm.page;
  const before = await playerX(page);
  await page.keyboard.down('ArrowRight');
  await page.waitForTimeout(1000);
  await page.keyboard.up('ArrowRight');
  const after = await playerX(page);
  expect(after > before + 100, `a key press moves the player (x ${before} -> ${after})`);
  figures.levelFps = await framesPerSecond(page, 3);
  await page.close();
  await desktop.close();

  // A phone: touch screen, the phone's layout and controls, fingers on its buttons.
  const phone = await browser.newContext(phoneShape);
  page = await openGame(phone, `${url}?--room=Tutorial2`);
  const level = await phoneLevel(page, phone);
  await level.controlsShown('as it starts', 'phone_touch_left.png', 'ButtonLeft', 'ButtonRight');
  await page.evaluate(() => Module.hoplandLowerDrawRatio());
  await page.waitForFunction(() => {
    const c = document.getElementById('canvas');
    return c.width === Math.round(window.innerWidth * window.devicePixelRatio);
  }, null, { timeout: 10000, polling: 'raf' });
  await level.controlsShown('after the resolution was lowered', 'phone_touch_right.png',
                            'ButtonRight', 'ButtonLeft');
  // A finger on the right button walks the player; it lets go as soon as
  // the player has gone 100 units, short of the hint.
  const back = await playerX(page);
  await level.touch('touchStart', [level.onPage('ButtonRight', 2)]);
  await page.waitForFunction((x) => JSON.parse(Module.ccall('hopland_page_dump', 'string', ['string'],
                                                            ['Player'])).instances[0].x > x + 100,
                             back, { timeout: 10000, polling: 'raf' }).catch(() => {});
  await level.touch('touchEnd', []);
  const moved = await playerX(page);
  expect(moved > back + 100, `a finger on the right button moves the player (x ${back} -> ${moved})`);
  await page.close();
  // The figures on a page of its own, whose resolution only the page's own
  // measure lowers.
  page = await openGame(phone, `${url}?--room=Tutorial2`);
  await waitForRoom(page);
  figures.phoneLevelRatio = await settledDrawRatio(page);
  figures.phoneLevelFps = await framesPerSecond(page, 3);
  await page.close();
  page = await openGame(phone, url);
  await page.waitForTimeout(1500);
  figures.phoneMenuRatio = await settledDrawRatio(page);
  figures.phoneMenuFps = await framesPerSecond(page, 3);
  await page.screenshot({ path: path.join(shotsDir, 'phone_menu.png') });
  await page.close();
  await phone.close();

  // A browser without WebGL: SDL draws in software into a canvas of CSS
  // pixels that the browser scales up to the page.
  const plain = await chromium.launch({ executablePath: findChromium(), headless: true,
                                        args: [...args, '--disable-webgl'] });
  try {
    const context = await plain.newContext(phoneShape);
    page = await openGame(context, `${url}?--room=Tutorial2`);
    const level = await phoneLevel(page, context);
    await level.controlsShown('without WebGL', 'phone_no_webgl.png', 'ButtonLeft', 'ButtonRight');
  } finally {
    await plain.close();
  }
} finally {
  await browser.close();
  server.kill();
}

const size = (f) => fs.statSync(path.join(pageDir, f)).size;
const sent = (f) => fs.existsSync(path.join(pageDir, f + '.gz')) ? size(f + '.gz') : size(f);
const mb = (n) => (n / 1e6).toFixed(2) + ' MB';
const firstFiles = ['index.html', 'hopland-data.js', 'hopland-data.data', 'hopland.js', 'hopland.wasm'];
const later = fs.readdirSync(pageDir).filter((f) => /^hopland-(menus|world\d+)\.(data|js)$/.test(f));
const sum = (files, f) => files.reduce((n, x) => n + f(x), 0);
console.log(`web: figures: wasm ${mb(size('hopland.wasm'))} (${mb(sent('hopland.wasm'))} gzipped), ` +
            `script ${mb(size('hopland.js'))} (${mb(sent('hopland.js'))}), menus' data ` +
            `${mb(size('hopland-data.data'))} (${mb(sent('hopland-data.data'))})`);
console.log(`web: figures: sent before the first frame ${mb(sum(firstFiles, sent))} ` +
            `(${mb(sum(firstFiles, size))} unpacked); the other menus' and the worlds' packages after it ` +
            `${mb(sum(later, sent))} (${mb(sum(later, size))})`);
console.log(`web: figures: first frame ${(figures.firstFrame / 1000).toFixed(2)} s after navigation on ` +
            `loopback, ${(figures.slowFirstFrame / 1000).toFixed(2)} s over 10 Mbit/s ` +
            `(${figures.slowFirstFrame <= 3000 ? 'within' : 'NOT within'} 3 s); every package ` +
            `landed ${(figures.worldsLoaded / 1000).toFixed(2)} s on loopback; over 10 Mbit/s the other ` +
            `menus ${(figures.menusAt / 1000).toFixed(1)} s, the last world ` +
            `${(figures.lastWorldAt / 1000).toFixed(1)} s`);
const fps = (f) => `${f.shown.toFixed(1)} (game ${f.game.toFixed(1)})`;
console.log(`web: figures: frames shown a second (and game frames run): at 1280 x 720 menu ` +
            `${fps(figures.menuFps)}, level ${fps(figures.levelFps)}; phone 844 x 390 at 3x menu ` +
            `${fps(figures.phoneMenuFps)} drawn at ${figures.phoneMenuRatio.toFixed(2)}x, level ` +
            `${fps(figures.phoneLevelFps)} drawn at ${figures.phoneLevelRatio.toFixed(2)}x`);
console.log(`web: figures: longest frame at a level's start (Tutorial2) ` +
            `${figures.warmStart.worst.toFixed(0)} ms with its pages loaded a frame at a time before ` +
            `it, ${figures.coldStart.worst.toFixed(0)} ms with all of them in its first frame ` +
            `(from its package landing to 1.5 s into the level)`);
if (failures.length) {
  console.log(`web: ${failures.length} check(s) failed`);
  process.exit(1);
}
