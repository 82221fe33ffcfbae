// The page in headless Chromium: the intro skipped, the signpost's label read from the
// game's screen, the shop front compared by pixels with the headless host's picture of
// it, a save under a Czech name typed on a Czech layout, the page reloaded and the save
// loaded into the same room; a save uploaded survives the reload too.
//   node browser_test.js SITE NATIVE-BUILD   (CHROMIUM names the browser)
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [site, native] = process.argv.slice(2).map((p) => path.resolve(p));
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-web-'));
const uploaded = path.join(__dirname, '..', 'replay', 'shop_salesman', 'files', 'vrbol1.sav');

// The headless host's picture of the same screen, on the same pictures.
execFileSync(path.join(native, 'vrbol'), ['--replay', path.join(__dirname, 'shop_front.txt'), '--dir', path.join(native, 'pictures')],
             { cwd: work });

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png' };
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
  const file = name === '/reference.png' ? path.join(work, 'shop_front.png') : path.join(site, path.normalize(name));
  fs.readFile(file, (error, bytes) => {
    if (error) { response.writeHead(404); return response.end(); }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    response.end(bytes);
  });
});

let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'}  browser: ${what}`);
  if (!ok) failures++;
};

async function main() {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(work, 'profile'),
    args: ['--no-sandbox', '--disable-gpu'],
  });
  try {
    const page = await browser.newPage();
    // A Czech player's browser: the page follows its first language.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['cs-CZ', 'en'] });
    });
    await page.setViewport({ width: 1024, height: 820 });
    const cdp = await page.createCDPSession();
    const screen = () => page.evaluate(() => (window.vrbol && window.vrbol.screenText) || '');
    const statusLine = async () => (await screen()).split('\n')[24] || '';
    const until = async (what, test, ms = 10000) => {
      for (const end = Date.now() + ms; Date.now() < end; await new Promise((r) => setTimeout(r, 50)))
        if (test(await screen())) return true;
      throw new Error(`timed out waiting for ${what}; the screen:\n${await screen()}`);
    };
    const cell = async (column, row) => {
      const box = await (await page.$('#game')).boundingBox();
      return [box.x + (column + 0.5) * box.width / 80, box.y + (row + 0.5) * box.height / 25];
    };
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
    await new Promise((r) => setTimeout(r, 200));
    const differing = await page.evaluate(async () => {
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

    // A browser that prefers English gets the English game; the switch changes the texts
    // at once and is remembered over the browser's choice.
    const english = await browser.newPage();
    await english.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['en-GB', 'cs'] });
    });
    await english.setViewport({ width: 1024, height: 820 });
    await english.goto(url);
    await english.bringToFront();
    const onEnglish = async (what, test) => {
      for (const end = Date.now() + 10000; Date.now() < end; await new Promise((r) => setTimeout(r, 50)))
        if (test(await english.evaluate(() => (window.vrbol && window.vrbol.screenText) || ''))) return;
      throw new Error(`timed out waiting for ${what}`);
    };
    const at = async (column, row) => {
      const box = await (await english.$('#game')).boundingBox();
      return [box.x + (column + 0.5) * box.width / 80, box.y + (row + 0.5) * box.height / 25];
    };
    await onEnglish('the intro', (s) => s.trim().length > 0);
    await english.mouse.click(...(await at(40, 12)), { button: 'right', delay: 40 });
    await onEnglish('the English street', (s) => (s.split('\n')[24] || '').includes('Inventory  Quit'));
    await english.mouse.move(...(await at(72, 13)));
    await onEnglish('the English signpost label', (s) => s.split('\n')[24].includes('Signpost'));
    check(true, 'a browser that prefers English shows the game in English');
    await english.select('#language', 'cs');
    await english.mouse.move(...(await at(40, 5)));
    await english.mouse.move(...(await at(72, 13)));
    await onEnglish('the Czech signpost label', (s) => s.split('\n')[24].includes('Směrovka'));
    check(true, 'the language switch changes the game\'s texts at once');
    await english.reload();
    await onEnglish('the intro', (s) => s.trim().length > 0);
    check((await english.$eval('#language', (e) => e.value)) === 'cs', 'the switch\'s choice is kept over the browser\'s');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().then(() => process.exit(failures ? 1 : 0), (error) => {
  console.log(`FAIL  browser: ${error.message}`);
  process.exit(1);
});
