// The page as a phone plays it, in headless Chromium with touch emulation, upright
// (390x844) and on its side (844x390): the layout, a long press and a two-finger tap as the
// right button, a tap naming the signpost and acting on it, a drag that only moves the
// pointer, a save named through the phone's keyboard and listed after a reload, the page
// offline after its first visit, the manifest and its icons, uploads checked before they
// are stored, and a page whose files do not come saying so.
//   node phone_test.js SITE   (CHROMIUM names the browser)
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, gameScreen, checker } = require('./harness');

const site = path.resolve(process.argv[2]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-phone-'));
const aSave = path.join(__dirname, '..', 'replay', 'shop_salesman', 'files', 'vrbol1.sav');
const { check, finish } = checker();
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// VRBOL_SCREENSHOTS=DIR keeps a picture of each way up there (the README's).
const picture = async (page, name) => {
  if (process.env.VRBOL_SCREENSHOTS) await page.screenshot({ path: path.join(process.env.VRBOL_SCREENSHOTS, name) });
};

// Width and height of a PNG, from its header.
const pngSize = (file) => {
  const bytes = fs.readFileSync(file);
  return bytes.toString('latin1', 1, 4) === 'PNG' ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null;
};

async function phonePage(browser, url, width, height, { offline = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await page.setOfflineMode(offline);
  await page.goto(url);
  const game = gameScreen(page);
  // Every status line the page paints, so that a label shown for a moment is seen.
  await page.waitForFunction(() => window.vrbol && window.vrbol.vrbol);
  await page.evaluate(() => {
    const host = window.vrbol.vrbol, paint = host.paint;
    window.statusLines = [];
    host.paint = (...picture) => { window.statusLines.push(picture[picture.length - 1].split('\n')[24]); paint(...picture); };
    // And every change of the buttons, as the game is told of it.
    const press = host.press;
    window.presses = [];
    host.press = (mask) => { window.presses.push(mask); press(mask); };
  });
  const cdp = await page.createCDPSession();
  const finger = async (column, row) => game.cell(column, row);
  const tap = async (column, row) => page.touchscreen.tap(...(await finger(column, row)));
  const longPress = async (column, row) => {
    const touch = await page.touchscreen.touchStart(...(await finger(column, row)));
    await pause(800);
    await touch.end();
  };
  const twoFingers = async (column, row) => {
    const [x, y] = await finger(column, row);
    const points = [{ x, y, id: 1 }, { x: x + 60, y, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points.slice(0, 1) });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    await pause(60);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  // A finger drawn from one point to another in steps, then lifted.
  const drag = async ([x0, y0], [x1, y1]) => {
    const touch = await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= 8; i++) await touch.move(x0 + (x1 - x0) * i / 8, y0 + (y1 - y0) * i / 8);
    await pause(100);
    await touch.end();
  };
  const seen = () => page.evaluate(() => window.statusLines.splice(0));
  const pressed = () => page.evaluate(() => window.presses.splice(0));
  const toStreet = async (skip) => {
    await game.until('the intro', (s) => s.trim().length > 0);
    await skip(40, 12);
    await game.until('the street', (s) => (s.split('\n')[24] || '').includes('Load  Save'));
  };
  return { page, ...game, tap, longPress, twoFingers, drag, seen, pressed, toStreet };
}

// Neither way up does the page scroll, and the picture fills the width upright and the
// height on its side, the controls in view.
async function layout(p, width, height) {
  await p.page.waitForFunction(() => document.getElementById('storage').textContent, { timeout: 5000 }).catch(() => null);
  const box = await (await p.page.$('#game')).boundingBox();
  const fits = await p.page.evaluate(() => {
    const e = document.scrollingElement;
    const inView = (id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return r.bottom <= innerHeight && r.right <= innerWidth && r.width > 0;
    };
    return { scrolls: e.scrollHeight > innerHeight || e.scrollWidth > innerWidth,
             controls: ['right-button', 'keyboard', 'help', 'touchpad', 'upload'].every(inView),
             touchAction: getComputedStyle(document.getElementById('game')).touchAction,
             storage: document.getElementById('storage').textContent };
  });
  const upright = height > width;
  const filled = upright ? Math.abs(box.width - width) < 1 : Math.abs(box.height - height) < 1;
  check(filled && Math.abs(box.width / box.height - 4 / 3) < 0.01,
        `${width}x${height}: the picture fills the ${upright ? 'width' : 'height'} at 4:3 (${box.width}x${box.height})`);
  check(!fits.scrolls && fits.controls && fits.touchAction === 'none',
        `${width}x${height}: nothing scrolls, the touch controls are in view, the game takes every touch`);
  check(/keeps the saves for good|may clear the saves/.test(fits.storage), `the page says whether the browser keeps the saves: "${fits.storage}"`);
}

async function upright(browser, url, stopServer) {
  const p = await phonePage(browser, url, 390, 844);
  await layout(p, 390, 844);
  await p.toStreet(p.longPress);
  check(String(await p.pressed()) === '2,0', '390x844: a long press is one right click, and skips the intro');

  // A drag only moves the pointer: the finger ends below the signpost, the pointer above the
  // finger on it, and nothing is clicked.
  const sign = await p.cell(72, 13);
  await p.seen();
  await p.drag(await p.cell(40, 20), [sign[0], sign[1] + 40]);
  await p.until('the signpost label after a drag', (s) => s.split('\n')[24].includes('Směrovka'));
  await pause(300);
  check(!(await p.screen()).includes('přesměrovat'), '390x844: a drag moves the pointer onto the signpost without a click');
  await picture(p.page, 'phone-portrait.png');

  // A tap names the signpost first, then clicks it, once: the mouse events the browser
  // makes up after a touch do not click again.
  await p.drag(await p.cell(40, 20), await p.cell(40, 18));
  await p.seen();
  check(String(await p.pressed()) === '', '390x844: drags press no button');
  await p.tap(72, 13);
  await p.until('the signpost\'s line', (s) => s.includes('přesměrovat'));
  check((await p.seen()).some((line) => line.includes('Směrovka')), '390x844: a tap on the signpost names it, then acts on it');
  await pause(300);
  check(String(await p.pressed()) === '1,0', '390x844: a tap is one left press and its release');
  await p.tap(50, 5);

  // A tap at the right edge leads to the shop front.
  await p.tap(79, 10);
  const door = await p.cell(35, 18);
  await p.drag(await p.cell(10, 22), [door[0], door[1] + 40]);
  await p.until('the shop front', (s) => s.split('\n')[24].includes('Do DuOSu'));
  check(true, '390x844: a tap at the street\'s right edge opens the shop front');

  // A save named on the phone's own keyboard: text as a phone's keyboard sends it.
  await p.tap(8, 24);
  await p.until('the save list', (s) => s.includes('SAVE'));
  await p.tap(30, 7);
  await (await p.page.$('#keyboard')).tap();
  const focused = await p.page.evaluate(() => document.activeElement.id);
  for (const c of 'Šťáva') await p.page.keyboard.sendCharacter(c);
  await p.page.keyboard.press('Enter');
  await p.until('the saved game', (s) => !s.includes('SAVE'));
  const after = await p.page.evaluate(() => document.activeElement.id);
  check(focused === 'typing' && after === 'game',
        '390x844: the keyboard button gives the focus to the field that brings up the phone\'s keyboard, Enter takes it back');

  // The page is offline from here on: the service worker's copy starts it and finds the save.
  const registered = await p.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return { active: Boolean(registration.active), caches: await caches.keys() };
  });
  check(registered.active && registered.caches.length === 1 && /^vrbol-[0-9a-f]+$/.test(registered.caches[0]),
        `the page registers its service worker and caches itself under a versioned name (${registered.caches})`);
  await p.page.close();
  // The network cut as DevTools cuts it, for the page and for its service worker, and the
  // server stopped besides.
  const worker = await (await browser.waitForTarget((t) => t.type() === 'service_worker')).createCDPSession();
  await worker.send('Network.enable');
  await worker.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await stopServer();
  const offline = await phonePage(browser, url, 390, 844, { offline: true });
  const cut = await offline.page.evaluate(() => fetch('not-in-the-cache').then(() => false, () => true));
  await offline.toStreet(offline.longPress);
  await offline.tap(2, 24);
  await offline.until('the load list', (s) => s.includes('Zrušit'));
  check(cut && (await offline.screen()).split('\n')[7].includes('Šťáva'),
        'offline, a reload starts the game, and the save named on the phone\'s keyboard is listed');
  await offline.page.close();
}

async function onItsSide(browser, url) {
  const p = await phonePage(browser, url, 844, 390);
  await layout(p, 844, 390);
  await p.toStreet(p.twoFingers);
  check(true, '844x390: a two-finger tap skips the intro');
  await p.seen();
  await p.tap(72, 13);
  await p.until('the signpost\'s line', (s) => s.includes('přesměrovat'));
  check((await p.seen()).some((line) => line.includes('Směrovka')), '844x390: a tap on the signpost names it, then acts on it');
  await picture(p.page, 'phone-landscape.png');
  await p.tap(50, 5);

  // A keyboard on the phone: Tab takes the pointer to a hotspot, as on a desktop.
  await (await p.page.$('#game')).focus();
  await p.page.keyboard.press('Tab');
  await p.until('a label from Tab', (s) => /\S/.test(s.split('\n')[24].replace('Load  Save', '').replace(/Inventář|Konec/g, '')));
  check(true, '844x390: Tab on a keyboard points at a hotspot');

  // Touchpad mode: a drag moves the pointer by as much as the finger moves, wherever the
  // finger lands, and a tap clicks where the pointer is.
  const home = await p.cell(40, 18), sign = await p.cell(72, 13);
  await p.drag(await p.cell(40, 22), [home[0], home[1] + 40]);
  await (await p.page.$('#touchpad')).tap();
  const start = await p.cell(5, 3);
  await p.seen();
  await p.drag(start, [start[0] + sign[0] - home[0], start[1] + sign[1] - home[1]]);
  await p.until('the signpost label from the touchpad', (s) => s.split('\n')[24].includes('Směrovka'));
  await p.tap(10, 20);
  await p.until('the signpost\'s line from the touchpad', (s) => s.includes('přesměrovat'));
  check(true, '844x390: in touchpad mode a drag moves the pointer by the finger\'s way and a tap clicks there');
  await p.tap(10, 20);
  await (await p.page.$('#touchpad')).tap();
  await p.page.close();
}

// Uploads: a save the browser renamed is offered for a position; anything else is refused
// with its reason, and nothing is stored.
async function uploads(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.vrbol && window.vrbol.FS);
  const stored = () => page.evaluate(() => window.vrbol.FS.readdir('/data/vrbol').filter((n) => n.endsWith('.sav')).sort());
  const before = await stored();
  const status = () => page.$eval('#status', (e) => e.textContent);
  const upload = async (name, bytes) => {
    const file = path.join(work, name);
    fs.writeFileSync(file, bytes);
    await page.evaluate(() => { document.getElementById('status').textContent = ''; });
    await (await page.$('#upload-file')).uploadFile(file);
  };
  const refusals = [
    ['notes.sav', 'a plain text\n', 'not a save'],
    ['vrbol4.sav', '', 'empty'],
    ['vrbol5.sav', Buffer.concat([fs.readFileSync(aSave).subarray(0, 60)]), 'not a save'],
    ['big.sav', Buffer.alloc(20000, 0x41), 'larger than any save'],
  ];
  for (const [name, bytes, reason] of refusals) {
    await upload(name, bytes);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', { timeout: 5000 });
    const said = await status();
    check(said.includes('not stored') && said.includes(reason) && String(await stored()) === String(before),
          `an upload of ${name} is refused (${said})`);
  }
  await upload('vrbol1 (1).sav', fs.readFileSync(aSave));
  await page.waitForSelector('#upload-position[open]', { timeout: 5000 });
  const offered = await page.$eval('#upload-slot', (e) => e.value);
  await page.select('#upload-slot', '3');
  await page.click('#upload-position button[value=store]');
  await page.waitForFunction(() => document.getElementById('status').textContent.includes('vrbol3.sav'), { timeout: 5000 });
  const bytes = await page.evaluate(() => Array.from(window.vrbol.FS.readFile('/data/vrbol/vrbol3.sav')));
  check(offered === '1' && Buffer.from(bytes).equals(fs.readFileSync(aSave)),
        '"vrbol1 (1).sav" is offered for a position (1 first) and stored in the one chosen');
  await page.close();
}

async function manifest(url) {
  const text = fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8');
  const m = JSON.parse(text);
  check(m.name === 'Vrbol' && m.short_name && m.start_url && ['fullscreen', 'standalone'].includes(m.display) &&
        m.orientation === 'landscape', 'the manifest names the game, a start, a fullscreen or standalone display, landscape');
  const sizes = m.icons.map((icon) => {
    const [w, h] = pngSize(path.join(site, icon.src)) || [0, 0];
    return { stated: icon.sizes, actual: `${w}x${h}`, png: icon.type === 'image/png' };
  });
  check(sizes.every((s) => s.png && s.stated === s.actual) && ['192x192', '512x512'].every((n) => sizes.some((s) => s.stated === n)),
        `the manifest's icons are there in the sizes it states, 192 and 512 among them (${sizes.map((s) => s.actual)})`);
  const html = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
  const linked = [...html.matchAll(/<link rel="(?:icon|apple-touch-icon)"[^>]*href="([^"]+)"/g)].map((x) => x[1]);
  check(linked.length === 2 && linked.every((f) => pngSize(path.join(site, f))), 'the favicon and the home-screen icon are there');
}

// A file that does not come: the page says which, and how to try again.
async function failures(browser, url) {
  for (const missing of ['vrbol.wasm', 'vrbol.data', 'vrbol.js']) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (r) => (r.url().endsWith(`/${missing}`) ? r.respond({ status: 404, body: '' }) : r.continue()));
    await page.goto(url);
    await page.waitForSelector('#reload:not([hidden])', { timeout: 10000 }).catch(() => null);
    const said = await page.$eval('#loading-text', (e) => e.textContent);
    check(said.includes(missing) && said.includes('reload'), `without ${missing} the page says so: "${said}"`);
    await context.close();
  }
}

async function main() {
  const { server, url } = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    await manifest(url);
    await failures(browser, url);
    await onItsSide(browser, url);
    await uploads(browser, url);
    await upright(browser, url, () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); }));
  } finally {
    await browser.close();
    if (server.listening) server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

finish(main());
