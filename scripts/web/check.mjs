// Checks the page in headless Chromium and prints its figures:
//   node check.mjs PAGE_FOLDER SHOTS_FOLDER
// A key press moves the player on the desktop, a finger on the phone's right
// button moves it on a phone, a reload keeps the save, and the time to the
// first frame and the frames per second are measured.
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

async function openGame(context, url) {
  const page = await context.newPage();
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

async function framesPerSecond(page, seconds) {
  const start = await frames(page);
  await page.waitForTimeout(seconds * 1000);
  return ((await frames(page)) - start) / seconds;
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
  figures.firstFrame = await page.evaluate(() => Module.hoplandFirstFrameAt);
  await page.waitForFunction(() => Module.hoplandWorldsLoadedAt, null, { timeout: 60000 });
  figures.worldsLoaded = await page.evaluate(() => Module.hoplandWorldsLoadedAt);
  const worldPages = await page.evaluate(() =>
    FS.readdir('/data/art').filter((f) => /^enemies\d?_w\d_\d+\.png$/.test(f)).length);
  const packed = fs.readdirSync(path.join(pageDir, '..', 'stage')).filter((d) => /^world\d$/.test(d))
    .reduce((n, d) => n + fs.readdirSync(path.join(pageDir, '..', 'stage', d, 'art')).length, 0);
  expect(worldPages === packed && packed > 0,
         `every world's art arrives after the first frame (${worldPages} of ${packed} pages)`);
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
  const slowPage = await slow.newPage();
  const network = await slow.newCDPSession(slowPage);
  await network.send('Network.enable');
  await network.send('Network.emulateNetworkConditions', {
    offline: false, latency: 20, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  await slowPage.goto(url);
  await slowPage.waitForFunction(() => window.Module && Module.hoplandFirstFrameAt, null,
                                 { timeout: 120000 });
  figures.slowFirstFrame = await slowPage.evaluate(() => Module.hoplandFirstFrameAt);
  await slow.close();

  // A key press in a level.
  page = await openGame(desktop, `${url}?--room=Tutorial2`);
  await page.waitForTimeout(500);
  const before = await playerX(page);
  await page.keyboard.down('ArrowRight');
  await page.waitForTimeout(1000);
  await page.keyboard.up('ArrowRight');
  const after = await playerX(page);
  expect(after > before + 100, `a key press moves the player (x ${before} -> ${after})`);
  figures.levelFps = await framesPerSecond(page, 3);
  await page.close();
  await desktop.close();

  // A phone: touch screen, the phone's layout and controls, a finger on the right button.
  const phone = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    userAgent: 'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/120.0 Mobile Safari/537.36',
  });
  page = await openGame(phone, `${url}?--room=Tutorial2`);
  await page.waitForTimeout(500);
  const state = await dump(page, 'ButtonRight');
  const button = state.instances[0];
  const size = await page.evaluate(() => [window.innerWidth, window.innerHeight]);
  const at = { x: button.fields.sx * size[0] / state.view.w, y: button.fields.sy * size[1] / state.view.h };
  const cdp = await phone.newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const start = await playerX(page);
  await touch('touchStart', [{ x: at.x, y: at.y, id: 1 }]);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(shotsDir, 'phone_touch_right.png') });
  await touch('touchEnd', []);
  const moved = await playerX(page);
  expect(moved > start + 100, `a finger on the right button moves the player (x ${start} -> ${moved})`);
  figures.phoneLevelFps = await framesPerSecond(page, 3);
  await page.close();
  page = await openGame(phone, url);
  await page.waitForTimeout(1500);
  figures.phoneMenuFps = await framesPerSecond(page, 3);
  await page.screenshot({ path: path.join(shotsDir, 'phone_menu.png') });
  await page.close();
  await phone.close();
} finally {
  await browser.close();
  server.kill();
}

const size = (f) => fs.statSync(path.join(pageDir, f)).size;
const mb = (n) => (n / 1e6).toFixed(1) + ' MB';
const gzipped = (f) => zlib.gzipSync(fs.readFileSync(path.join(pageDir, f))).length;
const worlds = fs.readdirSync(pageDir).filter((f) => /^hopland-world\d+\.data$/.test(f));
console.log(`web: figures: wasm ${mb(size('hopland.wasm'))} (${mb(gzipped('hopland.wasm'))} gzipped), ` +
            `script ${mb(size('hopland.js'))}, data ${mb(size('hopland-data.data'))} before the first ` +
            `frame and ${mb(worlds.reduce((n, f) => n + size(f), 0))} of worlds after it`);
console.log(`web: figures: first frame ${(figures.firstFrame / 1000).toFixed(2)} s after navigation on ` +
            `loopback, ${(figures.slowFirstFrame / 1000).toFixed(1)} s over 10 Mbit/s; every world's ` +
            `art in ${(figures.worldsLoaded / 1000).toFixed(2)} s on loopback`);
console.log(`web: figures: ${figures.menuFps.toFixed(1)} fps menu, ${figures.levelFps.toFixed(1)} fps level ` +
            `at 1280 x 720; phone 844 x 390 at 3x: ${figures.phoneMenuFps.toFixed(1)} fps menu, ` +
            `${figures.phoneLevelFps.toFixed(1)} fps level`);
if (failures.length) {
  console.log(`web: ${failures.length} check(s) failed`);
  process.exit(1);
}
