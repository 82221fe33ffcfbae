// The page with gamepads, in headless Chromium: navigator.getGamepads() is the test's own,
// put in before the page's scripts run, and the test sends the browser's gamepadconnected
// and gamepaddisconnected itself. Until the player turns the pads on the page does not even
// listen for one; then B skips the intro, a pad that holds still wakes the game for nothing,
// the d-pad and the stick move the pointer, A on a second pad names and clicks the
// signpost, Back opens the help and the button that closes it stays away from the game; the
// page reads the pads only while one is connected and the page is shown, and asks for no
// frame at all otherwise; the choice outlives a reload.
//   node gamepad_test.js SITE   (CHROMIUM names the browser)
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, gameScreen, checker } = require('./harness');

const site = path.resolve(process.argv[2]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-pad-'));
const { check, finish } = checker();
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The standard mapping's indices.
const A = 0, B = 1, BACK = 8, UP = 12, DOWN = 13, LEFT = 14, RIGHT = 15;

// In the page before its scripts: four slots for pads, every read of them counted, the
// listeners of their events and the frame callbacks the page has pending, and a visibility
// the test can change.
function fakePads() {
  const slots = [null, null, null, null];
  window.padReads = 0;
  window.padListeners = 0;
  const add = window.addEventListener, remove = window.removeEventListener;
  window.addEventListener = function (type, ...rest) {
    if (type.startsWith('gamepad')) window.padListeners++;
    return add.call(this, type, ...rest);
  };
  window.removeEventListener = function (type, ...rest) {
    if (type.startsWith('gamepad')) window.padListeners--;
    return remove.call(this, type, ...rest);
  };
  Object.defineProperty(Navigator.prototype, 'getGamepads', {
    configurable: true,
    value: () => { window.padReads++; return slots.slice(); },
  });
  const pending = new Set();
  const request = window.requestAnimationFrame.bind(window), cancel = window.cancelAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => {
    const id = request((time) => { pending.delete(id); callback(time); });
    pending.add(id);
    return id;
  };
  window.cancelAnimationFrame = (id) => { pending.delete(id); cancel(id); };
  window.pendingFrames = () => pending.size;
  let hidden = false;
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
  const announce = (type, pad) => {
    const event = new Event(type);
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  };
  window.fakePad = {
    plug(index, mapping) {
      slots[index] = {
        index, id: `Test pad ${index}`, connected: true, mapping, timestamp: 0, axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
      };
      announce('gamepadconnected', slots[index]);
    },
    unplug(index) {
      const pad = slots[index];
      slots[index] = null;
      pad.connected = false;
      announce('gamepaddisconnected', pad);
    },
    button(index, button, down) { Object.assign(slots[index].buttons[button], { pressed: down, value: down ? 1 : 0 }); },
    stick(index, x, y) { [slots[index].axes[0], slots[index].axes[1]] = [x, y]; },
    hide(on) {
      hidden = on;
      document.dispatchEvent(new Event('visibilitychange'));
    },
  };
}

async function main() {
  const { server, url } = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(fakePads);
    await page.setViewport({ width: 1024, height: 820 });
    const { screen, until, cell } = gameScreen(page);
    const status = async () => (await screen()).split('\n')[24];
    const pad = (method, ...args) => page.evaluate((m, a) => window.fakePad[m](...a), method, args);
    const reads = () => page.evaluate(() => window.padReads);
    const pending = () => page.evaluate(() => window.pendingFrames());
    // Waits until the page has read the pads `count` times more: what they hold now has
    // reached the game.
    const frames = async (count = 3) => {
      const from = await reads();
      await page.waitForFunction((f, c) => window.padReads >= f + c, { timeout: 20000 }, from, count);
    };
    const press = async (index, button) => {
      await pad('button', index, button, true);
      await frames();
      await pad('button', index, button, false);
      await frames();
    };
    // Whether the page reads the pads on: frames keep coming, or none is pending and the
    // count of reads stands still.
    const readingStops = async () => {
      await page.waitForFunction(() => window.pendingFrames() === 0, { timeout: 20000 });
      const before = await reads();
      await pause(300);
      return (await reads()) === before && (await pending()) === 0;
    };
    const readingGoesOn = async () => {
      await frames();
      return (await pending()) === 1;
    };

    const listeners = () => page.evaluate(() => window.padListeners);
    const turned = () => page.$eval('#gamepad', (b) => b.getAttribute('aria-pressed'));
    const started = async () => {
      await until('the intro', (s) => s.trim().length > 0);
      await page.waitForFunction(() => window.vrbol && window.vrbol.vrbol);
      // Every reading the game is handed, the last one kept.
      await page.evaluate(() => {
        const host = window.vrbol.vrbol, pass = host.pad;
        host.pad = (...reading) => { window.lastReading = reading; pass(...reading); };
      });
    };

    // Pads off: a pad plugged in is neither listened for nor read.
    await page.goto(url);
    await started();
    await pad('plug', 0, 'standard');
    check(await readingStops() && (await reads()) === 0 && (await listeners()) === 0 && (await turned()) === 'false',
          'until the pads are turned on the page neither listens for a pad nor reads one');
    await page.click('#gamepad');
    check(await readingGoesOn() && (await turned()) === 'true', 'turned on, a pad already connected is read once a frame');
    await press(0, B);
    await until('the street', (s) => (s.split('\n')[24] || '').includes('Load  Save'));
    check(true, 'B skips the intro');
    // A pad that holds still is read on, but the game sleeps through it: in the street,
    // where nothing blinks, the game's waits do not end.
    await page.evaluate(() => {
      const host = window.vrbol.vrbol, sleep = host.sleep;
      window.sleeps = 0;
      host.sleep = (...wait) => { window.sleeps++; return sleep(...wait); };
    });
    await frames(30);
    const sleeps = await page.evaluate(() => window.sleeps);
    check(sleeps <= 3, `a pad that holds still does not wake the game (it slept ${sleeps} times more in 30 readings)`);

    // The d-pad, one cell a press, from a cell between the windows and the signpost.
    await page.mouse.move(...(await cell(67, 13)));
    await until('no label', (s) => !/Směrovka|Windousy/.test(s.split('\n')[24]));
    const steps = [
      [RIGHT, 3, 'Směrovka'],  // to 70,13
      [DOWN, 2, null],         // 70,15: below the signpost
      [UP, 2, 'Směrovka'],
      [LEFT, 4, 'Windousy'],   // 66,13
    ];
    for (const [button, times, label] of steps) {
      for (let k = 0; k < times; k++) await press(0, button);
      const name = { [RIGHT]: 'right', [DOWN]: 'down', [UP]: 'up', [LEFT]: 'left' }[button];
      await until(`${label || 'no label'} after ${times} x ${name}`,
                  (s) => (label ? s.split('\n')[24].includes(label) : !/Směrovka|Windousy/.test(s.split('\n')[24])));
      check(true, `the d-pad's ${name} moves the pointer ${times} cells`);
    }

    // A second pad that the browser does not map: the same indices. Its stick leans further
    // than the first one's resting noise, so it leads; the page lets go of it the moment the
    // signpost's label is painted.
    await pad('plug', 1, '');
    await page.evaluate(() => {
      const host = window.vrbol.vrbol, paint = host.paint;
      host.paint = (...picture) => {
        if (picture[picture.length - 1].split('\n')[24].includes('Směrovka')) window.fakePad.stick(1, 0, 0);
        paint(...picture);
      };
    });
    await pad('stick', 0, -0.1, 0.05);
    await pad('stick', 1, 0.45, 0);  // some three cells a second: a slow frame cannot jump the signpost
    await until('the stick to reach the signpost', (s) => s.split('\n')[24].includes('Směrovka'));
    await frames(10);
    check((await status()).includes('Směrovka'), 'the stick that leans most moves the pointer, and stops with it');
    await pad('stick', 0, 0, 0);
    await press(1, A);
    await until('the signpost\'s speech', (s) => s.includes('přesměrovat'));
    check(true, 'A on the second pad clicks the signpost it names');
    await press(0, A);  // the speech's own click
    await until('the street again', (s) => !s.includes('přesměrovat'));

    // Back opens the help; the A that closes it is not a click on the signpost.
    await press(0, BACK);
    await until('the help', (s) => s.includes('nápověda'));
    check(true, 'Back opens the help');
    await press(0, A);
    await until('the help to close', (s) => !s.includes('nápověda'));
    await frames(10);
    check(!(await screen()).includes('přesměrovat'), 'the pad\'s button that closes the help does not reach the game');

    // The pads go one by one: reading stops with the last, and what it held is let go.
    await pad('button', 0, A, true);
    await frames();
    await pad('unplug', 1);
    check(await readingGoesOn(), 'a pad left connected is still read');
    await pad('unplug', 0);
    check(await readingStops(), 'with the last pad gone no frame is pending and no pad is read');
    check(JSON.stringify(await page.evaluate(() => window.lastReading)) === '[0,0,0,0]',
          'the last reading after the pads went holds nothing');

    // Hidden, the page reads no pad; shown again, it reads on.
    await pad('plug', 2, 'standard');
    check(await readingGoesOn(), 'a pad connected again is read');
    await pad('hide', true);
    check(await readingStops(), 'a hidden page reads no pad');
    await pad('hide', false);
    check(await readingGoesOn(), 'shown again, the page reads the pad again');

    // The choice outlives a reload; turned off, the page stops listening.
    await page.reload();
    await started();
    await pad('plug', 3, 'standard');
    check((await turned()) === 'true' && await readingGoesOn(), 'after a reload the pads are still on');
    await page.click('#gamepad');
    check(await readingStops() && (await listeners()) === 0, 'turned off, the page stops reading and listening');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

finish(main());
