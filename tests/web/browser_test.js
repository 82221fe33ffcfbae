// The page in headless Chromium: the intro skipped, the signpost's label read from the
// game's screen, the shop front compared by pixels with the headless host's picture of
// it, a save under a Czech name typed on a Czech layout, the page reloaded and the save
// loaded into the same room; a save uploaded survives the reload too. Then the page by
// ear and by keyboard: the game's texts in the live region and, with ?speak, in a fake
// voice by the speaker's rules; Esc twice out of the canvas to the page's buttons; F1, F2
// and F12.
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
    await page.setViewport({ width: 1024, height: 820 });
    // A voice that speaks until the test ends each line (window.endLine), and downloads
    // that are only noted.
    await page.evaluateOnNewDocument(() => {
      window.spoken = [];
      window.cut = [];
      window.downloads = [];
      let current = null;
      window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
      Object.defineProperty(window, 'speechSynthesis', { value: {
        getVoices: () => [{ lang: 'cs-CZ', name: 'test voice' }],
        speak(utterance) { spoken.push(utterance.text); current = utterance; },
        cancel() {
          const was = current;
          current = null;
          if (was) { cut.push(was.text); was.onerror({ error: 'interrupted' }); }
        },
      } });
      window.endLine = () => {
        const was = current;
        current = null;
        if (was) was.onend({});
        return !!was;
      };
      HTMLAnchorElement.prototype.click = function () { downloads.push(this.download); };
    });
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
    check((await page.evaluate(() => window.spoken.length)) === 0, 'without ?speak or the Speech button nothing is spoken');

    // By ear: everything said since the page opened, in the live region and the voice.
    const region = () => page.$$eval('#said p', (ps) => ps.map((p) => p.textContent));
    const regionUntil = async (what, test, ms = 10000) => {
      for (const end = Date.now() + ms; Date.now() < end; await new Promise((r) => setTimeout(r, 50)))
        if (test(await region())) return true;
      throw new Error(`timed out waiting for ${what}; the live region:\n${(await region()).join('\n')}`);
    };
    const spoken = () => page.evaluate(() => window.spoken.slice());
    const lastSpoken = async () => (await spoken()).slice(-1)[0] || '';
    await page.goto(url + '?speak');
    await street();
    check(await page.$eval('#speech', (b) => b.getAttribute('aria-pressed') === 'true'), '?speak turns the Speech button on');
    await regionUntil('the street described', (r) => r.some((l) => l.startsWith('Obrázek: Ulice')));
    while (await page.evaluate(() => window.endLine()));
    const heard = await spoken();
    const written = (await region()).map((l) => l.replace(/^Obrázek: /, ''));
    check(JSON.stringify(heard) === JSON.stringify(written) && heard.includes('Klikni.'),
          `the voice says the live region's lines in order, the cue among them (${heard.length} lines)`);

    await move(72, 13);
    await regionUntil('the signpost\'s label', (r) => r.slice(-1)[0].includes('Směrovka'));
    check((await lastSpoken()).includes('Směrovka'), 'the pointer on the signpost: the live region and the voice name it');
    await move(79, 10);
    await regionUntil('the exit\'s label', (r) => r.slice(-1)[0].includes('VuRO'));
    check((await page.evaluate(() => window.cut)).some((l) => l.includes('Směrovka')) && (await lastSpoken()).includes('VuRO'),
          'a label cuts short the label before it');
    check(!(await region()).some((l) => l.includes('Směrovka')), 'in the live region a label takes the place of the label before it');
    await move(72, 13);
    await regionUntil('the signpost\'s label again', (r) => r.slice(-1)[0].includes('Směrovka'));
    const cuts = (await page.evaluate(() => window.cut)).length;
    await click(71, 14);
    await regionUntil('the signpost\'s line', (r) => r.some((l) => l.includes('Doufám')));
    check((await lastSpoken()).includes('Směrovka') && (await page.evaluate(() => window.cut)).length === cuts,
          'a speech line waits for the label being spoken and cuts nothing');
    await page.evaluate(() => window.endLine());
    check((await lastSpoken()).includes('Doufám'), 'then the speech line is spoken whole');

    // The keyboard: F2 and F1 over the game, F12 a download, Esc twice out of the canvas.
    await page.focus('#game');
    await page.keyboard.press('F2');
    await until('the last lines', (s) => s.includes('poslední texty') && s.includes('Doufám'));
    check(true, 'F2 shows the last lines');
    await page.keyboard.press('Enter');
    await until('the game again', (s) => !s.includes('poslední texty'));
    await page.keyboard.press('F1');
    await until('the help', (s) => s.includes('nápověda') && s.includes('Esc Esc'));
    check(true, 'F1 shows the help, the page\'s keys in it');
    await regionUntil('the help read', (r) => r.slice(-1)[0].includes('nápověda'));
    await page.keyboard.press('ArrowDown');
    await regionUntil('the help\'s first line', (r) => r.slice(-1)[0].startsWith('Najeď myší'));
    while (await page.evaluate(() => window.endLine()));
    check((await until('the help still open', (s) => s.includes('nápověda'))) && (await lastSpoken()).startsWith('Najeď myší'),
          'the help is read aloud, Down reads its next line and keeps it open');
    await page.keyboard.press('Enter');
    await until('the game again', (s) => !s.includes('nápověda'));
    await page.keyboard.press('F12');
    await page.waitForFunction(() => window.downloads.includes('vrbol-001.png'), { timeout: 5000 });
    check(true, 'F12 offers the screen as vrbol-001.png');

    await page.keyboard.press('Escape');
    check(await page.evaluate(() => document.activeElement.id === 'game'), 'one Esc stays in the game');
    await page.keyboard.press('Escape');
    const focused = () => page.evaluate(() => document.activeElement.id);
    check((await focused()) === 'speech', 'Esc twice moves the focus from the canvas to the page\'s first button');
    for (let k = 0; k < 5 && (await focused()) !== 'download'; k++) await page.keyboard.press('Tab');
    check((await focused()) === 'download', 'Tab goes on from there to the Download button');
    const unnamed = await page.$$eval('nav button, nav select', (all) =>
      all.filter((e) => !(e.getAttribute('aria-label') || e.textContent.trim() || (e.labels && e.labels.length))).map((e) => e.id));
    check(unnamed.length === 0, `every control of the page is labelled (${unnamed.join(', ') || 'all are'})`);
    await page.focus('#contrast');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('contrast').getAttribute('aria-pressed') === 'true', { timeout: 5000 });
    check(true, 'the High contrast button turns the high-contrast colours on in the game');
    await page.focus('#speech');
    await page.keyboard.press('Enter');
    check(await page.$eval('#speech', (b) => b.getAttribute('aria-pressed') === 'false'), 'Enter on the Speech button turns speech off');
    await page.keyboard.press('Space');
    check(await page.$eval('#speech', (b) => b.getAttribute('aria-pressed') === 'true'), 'and Space turns it on again');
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
