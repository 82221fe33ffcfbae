// The page in headless Chromium: the intro skipped, the signpost's label read from the
// game's screen, the shop front compared by pixels with the headless host's picture of
// it, a save under a Czech name typed on a Czech layout, the page reloaded and the save
// loaded into the same room; a save uploaded survives the reload too.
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

async function main() {
  const { server, url } = await serve(site, { '/reference.png': path.join(work, 'shop_front.png') });
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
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

    await page.goto(url);
    await street();
    check(true, 'a right click skips the intro');
    await move(72, 13);
    await until('the signpost label', (s) => s.split('\n')[24].includes('Směrovka'));
    check(true, 'hovering the signpost shows its label in the status line');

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
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

finish(main());
