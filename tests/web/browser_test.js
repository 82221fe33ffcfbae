// The page in headless Chromium: the intro skipped, the signpost's label read from the
// game's screen, the shop front compared by pixels with the headless host's picture of
// it, a save under a Czech name typed on a Czech layout, the page reloaded and the save
// loaded into the same room; a save uploaded survives the reload too. On the way: the
// menu item under the pointer is lit at once, and a held Enter clicks once.
//   node browser_test.js SITE NATIVE-BUILD   (CHROMIUM names the browser)
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { serve, launch, gameScreen, checker } = require('./harness');

const [site, native] = process.argv.slice(2).map((p) => path.resolve(p));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-web-'));
const uploaded = path.join(__dirname, '..', 'replay', 'shop_salesman', 'files', 'vrbol1.sav');

// The headless host's picture of the same screen, on the same pictures.
execFileSync(path.join(native, 'vrbol'), ['--replay', path.join(__dirname, 'shop_front.txt'), '--dir', path.join(native, 'pictures')],
             { cwd: work });

const { check, finish } = checker();

// What a test does with one tab: reading the game's screen, the mouse and the keyboard.
// The page as a player whose browser prefers these languages sees it (by default the
// browser's own: a Czech player's).
async function controls(page, languages = null) {
  if (languages)
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
  await page.setViewport({ width: 1024, height: 820 });
  const cdp = await page.createCDPSession();
  const { screen, until, cell } = gameScreen(page);
  const move = async (column, row) => page.mouse.move(...(await cell(column, row)));
  const click = async (column, row, button = 'left') => {
    await move(column, row);
    await page.mouse.click(...(await cell(column, row)), { button, delay: 40 });
  };
  // Keys as a Czech layout sends them: the letter as the key, whatever key it sits on.
  const type = async (text) => {
    for (const c of text) {
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: c, text: c, code: 'Digit3' });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: c, code: 'Digit3' });
    }
  };
  const street = async () => {
    await until('the intro', (s) => s.trim().length > 0);
    await click(40, 12, 'right');
    await until('the street', (s) => (s.split('\n')[24] || '').includes('Load  Save'));
  };
  // Saves at position n (1 to 10) under `name`, from a room's menu bar.
  const save = async (n, name, done = (s) => !s.includes('SAVE')) => {
    await page.bringToFront();
    await click(8, 24);
    await until('the save list', (s) => s.includes('SAVE'));
    await click(30, n + 6);
    await until('the name prompt', (s) => s.includes('Nové Jméno'));
    await type(name);
    await page.keyboard.press('Enter');
    await until(`the save of ${name}`, done);
  };
  const loadList = async () => {
    await page.bringToFront();
    await click(2, 24);
    await until('the load list', (s) => s.includes('Zrušit'));
    return (await screen()).split('\n');
  };
  return { page, screen, until, move, click, type, street, save, loadList };
}

async function main() {
  const { server, url } = await serve(site, { '/reference.png': path.join(work, 'shop_front.png') });
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
    const { screen, until, move, click, type, street } = await controls(page);

    await page.goto(url);
    await street();
    check(true, 'a right click skips the intro');
    await move(72, 13);
    await until('the signpost label', (s) => s.split('\n')[24].includes('Směrovka'));
    check(true, 'hovering the signpost shows its label in the status line');

    // The menu item reached straight from the room is lit on the canvas as the game waits,
    // not after the page's longest sleep (half a second) has passed; a busy machine may be
    // slow once, so it gets three tries.
    const lit = (column) => page.evaluate((x) => {
      const [r, g, b] = document.getElementById('game').getContext('2d').getImageData(x, 24 * 16 + 2, 1, 1).data;
      return r === 0 && g === 0 && b === 0xAA;
    }, column * 9 + 4);
    let litAtOnce = false;
    for (let attempt = 0; attempt < 3 && !litAtOnce; attempt++) {
      await move(40, 5);
      await until('the room again', (s) => !s.split('\n')[24].includes('Směrovka'));
      await new Promise((r) => setTimeout(r, 100));
      await move(75, 24);
      for (const end = Date.now() + 300; Date.now() < end && !litAtOnce; await new Promise((r) => setTimeout(r, 20)))
        litAtOnce = await lit(72);
    }
    check(litAtOnce, 'Konec is lit on the canvas as soon as the pointer reaches it');
    // Enter held down clicks once: its repeats do not click the pointer again.
    await move(20, 13);
    await until('the windows label', (s) => s.split('\n')[24].includes('Windousy'));
    await page.keyboard.down('Enter');
    for (let k = 0; k < 9; k++) await page.keyboard.down('Enter');  // repeats, as a held key sends them
    await page.keyboard.up('Enter');
    await until('the windows speech', (s) => s.includes('okenní'));
    await new Promise((r) => setTimeout(r, 300));
    check((await screen()).includes('okenní'), 'a held Enter clicks once: the speech it opened still waits');
    await click(20, 13);  // the speech's own click
    await until('the street', (s) => !s.includes('okenní'));

    await move(79, 10);
    await click(79, 10);
    await move(35, 18);
    await until('the shop front', (s) => s.split('\n')[24].includes('Do DuOSu'));
    check(true, 'the street\'s right edge leads to the shop front');
    // "-50%" on the shop front blinks: the canvas matches the picture in one of the two
    // phases, so it is compared until it does, for a few blinks at most.
    const compare = () => page.evaluate(async () => {
      const reference = new Image();
      reference.src = '/reference.png';
      await reference.decode();
      const canvas = document.createElement('canvas');
      canvas.width = 720;
      canvas.height = 400;
      const context = canvas.getContext('2d');
      context.drawImage(reference, 0, 0);
      const want = context.getImageData(0, 0, 720, 400).data;
      const have = document.getElementById('game').getContext('2d').getImageData(0, 0, 720, 400).data;
      // The page draws the mouse pointer (cell 35,18); the headless picture leaves it out.
      let count = 0;
      for (let y = 0; y < 400; y++)
        for (let x = 0; x < 720; x++) {
          if (Math.floor(x / 9) === 35 && Math.floor(y / 16) === 18) continue;
          const i = 4 * (y * 720 + x);
          if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) count++;
        }
      return count;
    });
    let differing = await compare();
    for (let tries = 0; differing !== 0 && tries < 20; tries++) {
      await new Promise((r) => setTimeout(r, 100));
      differing = Math.min(differing, await compare());
    }
    check(differing === 0, `the canvas shows the headless host's picture pixel for pixel (${differing} differ)`);
    if (process.env.VRBOL_SCREENSHOT) await page.screenshot({ path: process.env.VRBOL_SCREENSHOT });

    await click(8, 24);
    await until('the save list', (s) => s.includes('SAVE'));
    await click(30, 7);
    await type('Šťáva');
    await page.keyboard.press('Enter');
    await until('the saved game', (s) => !s.includes('SAVE'));
    const saved = await page.evaluate(() => window.vrbol.FS.readdir('/data/vrbol').includes('vrbol1.sav'));
    check(saved, 'the save is written as vrbol1.sav');

    // A save file put back from the disk lands beside it, under its own name.
    const upload = path.join(work, 'vrbol2.sav');
    fs.copyFileSync(uploaded, upload);
    await (await page.$('#upload-file')).uploadFile(upload);
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('vrbol2.sav'), { timeout: 5000 });
    check((await page.$eval('#status', (e) => e.textContent)).includes('is in the game'), 'an uploaded save is stored');

    await page.reload();
    await street();
    await click(2, 24);
    await until('the load list', (s) => s.includes('Zrušit'));
    const list = (await screen()).split('\n');
    check(list[7].includes('Šťáva'), 'the save\'s name, typed on a Czech layout, is listed after a reload');
    const stored = await page.evaluate(() => Array.from(window.vrbol.FS.readFile('/data/vrbol/vrbol2.sav')));
    check(Buffer.from(stored).equals(fs.readFileSync(uploaded)), 'the uploaded save has the same bytes after a reload');
    await click(52, 7);
    await move(35, 18);
    await until('the loaded shop front', (s) => s.split('\n')[24].includes('Do DuOSu'));
    check(true, 'after a reload the save loads into the shop front');

    // Two tabs of one profile, saving in turn: every save of either is kept, and each tab
    // sees the other's at once.
    const other = await browser.newPage();
    const tabs = [await controls(page), await controls(other)];
    await other.goto(url);
    await tabs[1].street();
    const names = { 3: 'Prvni', 4: 'Druha', 5: 'Treti' };
    await tabs[0].save(3, names[3]);
    await tabs[1].save(4, names[4]);
    await tabs[0].save(5, names[5]);
    const listed = async (tab) => tab.page.evaluate(() => window.vrbol.FS.readdir('/data/vrbol').filter((n) => /^vrbol\d+\.sav$/.test(n)).sort());
    const everySave = ['vrbol1.sav', 'vrbol2.sav', 'vrbol3.sav', 'vrbol4.sav', 'vrbol5.sav'];
    for (const [k, tab] of tabs.entries())
      check(JSON.stringify(await listed(tab)) === JSON.stringify(everySave), `tab ${k + 1} has every tab's saves without a reload`);
    await other.reload();
    await tabs[1].street();
    const loadList = await tabs[1].loadList();
    check([3, 4, 5].every((n) => loadList[n + 6].includes(names[n])) && loadList[7].includes('Šťáva'),
          'after a reload the Load list has the saves of both tabs');

    // A save whose storing fails leaves the folder as it was: the old save stays listed.
    await tabs[1].click(30, 17);  // cancels the Load list
    await tabs[1].until('the room again', (s) => !s.includes('Zrušit'));
    const before = await tabs[1].page.evaluate(() => Array.from(window.vrbol.FS.readFile('/data/vrbol/vrbol3.sav')));
    await tabs[1].page.evaluate(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('no room left', 'QuotaExceededError'); };
    });
    await tabs[1].save(3, 'Ztracena', (s) => s.includes('Hra nebyla'));
    check(true, 'a save the browser cannot store is reported not saved');
    const after = await tabs[1].page.evaluate(() => ({
      bytes: Array.from(window.vrbol.FS.readFile('/data/vrbol/vrbol3.sav')),
      names: window.vrbol.FS.readdir('/data/vrbol').sort(),
    }));
    check(JSON.stringify(after.bytes) === JSON.stringify(before) && !after.names.some((n) => /^\.[^.]/.test(n)),
          'a save that could not be stored leaves the old one in place and nothing else');

    // A browser that prefers English gets the English game; the switch changes the texts
    // at once and is remembered over the browser's choice.
    const englishPage = await browser.newPage();
    const english = await controls(englishPage, ['en-GB', 'cs']);
    await englishPage.goto(url);
    await englishPage.bringToFront();
    await english.street();
    await english.move(72, 13);
    await english.until('the English signpost label', (s) => s.split('\n')[24].includes('Signpost'));
    check((await english.screen()).split('\n')[24].includes('Inventory  Quit'), 'a browser that prefers English shows the game in English');
    await englishPage.select('#language', 'cs');
    await english.move(40, 5);
    await english.move(72, 13);
    await english.until('the Czech signpost label', (s) => s.split('\n')[24].includes('Směrovka'));
    check(true, 'the language switch changes the game\'s texts at once');
    await englishPage.reload();
    await english.until('the intro', (s) => s.trim().length > 0);
    check((await englishPage.$eval('#language', (e) => e.value)) === 'cs', 'the switch\'s choice is kept over the browser\'s');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

finish(main());
