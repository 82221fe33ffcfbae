// The page by ear and by keyboard, in headless Chromium: the game's texts in the live
// region and, with ?speak or the Speech button, in a fake voice by the speaker's rules (a
// label cuts the label before it, other lines are spoken whole, in order); F1 and F2 over
// the game and read aloud; F12 a PNG download; Esc twice out of the canvas to the page's
// buttons, every one labelled and working from the keyboard; the High contrast button.
//   node by_ear_test.js SITE   (CHROMIUM names the browser)
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, gameScreen, checker } = require('./harness');

const site = path.resolve(process.argv[2]);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-ear-'));
const { check, finish } = checker();

// A voice that speaks each line until the test ends it (window.endLine), and downloads
// that are only noted.
function fakeVoice() {
  window.spoken = [];
  window.cut = [];
  window.downloads = [];
  let current = null;
  window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
  Object.defineProperty(window, 'speechSynthesis', { value: {
    getVoices: () => [{ lang: 'cs-CZ', name: 'test voice' }],
    speak(utterance) { window.spoken.push(utterance.text); current = utterance; },
    cancel() {
      const was = current;
      current = null;
      if (was) { window.cut.push(was.text); was.onerror({ error: 'interrupted' }); }
    },
  } });
  window.endLine = () => {
    const was = current;
    current = null;
    if (was) was.onend({});
    return !!was;
  };
  HTMLAnchorElement.prototype.click = function () { window.downloads.push(this.download); };
}

async function main() {
  const { server, url } = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 820 });
    await page.evaluateOnNewDocument(fakeVoice);
    const { screen, until, cell } = gameScreen(page);
    const move = async (column, row) => page.mouse.move(...(await cell(column, row)));
    const click = async (column, row, button = 'left') => {
      await move(column, row);
      await page.mouse.click(...(await cell(column, row)), { button, delay: 40 });
    };
    const street = async () => {
      await until('the intro', (s) => s.trim().length > 0);
      await click(40, 12, 'right');
      await until('the street', (s) => (s.split('\n')[24] || '').includes('Load  Save'));
    };
    const region = () => page.$$eval('#said p', (ps) => ps.map((p) => p.textContent));
    const regionUntil = async (what, test, ms = 10000) => {
      for (const end = Date.now() + ms; Date.now() < end; await new Promise((r) => setTimeout(r, 50)))
        if (test(await region())) return true;
      throw new Error(`timed out waiting for ${what}; the live region:\n${(await region()).join('\n')}`);
    };
    const spoken = () => page.evaluate(() => window.spoken.slice());
    const lastSpoken = async () => (await spoken()).slice(-1)[0] || '';
    const cuts = async () => page.evaluate(() => window.cut.slice());
    const endAll = async () => { while (await page.evaluate(() => window.endLine())); };

    // Off by default: the live region hears the game, the voice nothing.
    await page.goto(url);
    await street();
    await regionUntil('the street described', (r) => r.some((l) => l.startsWith('Obrázek: Ulice')));
    check((await spoken()).length === 0 && (await page.$eval('#speech', (b) => b.getAttribute('aria-pressed'))) === 'false',
          'speech is off until asked for, and the live region has the pictures described');

    await page.goto(url + '?speak');
    await street();
    check(await page.$eval('#speech', (b) => b.getAttribute('aria-pressed') === 'true'), '?speak turns the Speech button on');
    await regionUntil('the street described', (r) => r.some((l) => l.startsWith('Obrázek: Ulice')));
    await endAll();
    const heard = await spoken();
    const written = (await region()).map((l) => l.replace(/^Obrázek: /, ''));
    check(JSON.stringify(heard) === JSON.stringify(written) && heard.includes('Klikni.'),
          `the voice says the live region's lines in order, the cue among them (${heard.length} lines)`);

    await move(72, 13);
    await regionUntil('the signpost\'s label', (r) => r.slice(-1)[0].includes('Směrovka'));
    check((await lastSpoken()).includes('Směrovka'), 'the pointer on the signpost: the live region and the voice name it');
    await move(79, 10);
    await regionUntil('the exit\'s label', (r) => r.slice(-1)[0].includes('VuRO'));
    check((await cuts()).some((l) => l.includes('Směrovka')) && (await lastSpoken()).includes('VuRO'),
          'a label cuts short the label before it');
    check(!(await region()).some((l) => l.includes('Směrovka')), 'in the live region a label takes the place of the label before it');
    await move(72, 13);
    await regionUntil('the signpost\'s label again', (r) => r.slice(-1)[0].includes('Směrovka'));
    const cutBefore = (await cuts()).length;
    await click(71, 14);
    await regionUntil('the signpost\'s line', (r) => r.some((l) => l.includes('Doufám')));
    check((await lastSpoken()).includes('Směrovka') && (await cuts()).length === cutBefore,
          'a speech line waits for the label being spoken and cuts nothing');
    await page.evaluate(() => window.endLine());
    check((await lastSpoken()).includes('Doufám'), 'then the speech line is spoken whole');

    // The keyboard: F2 and F1 over the game and read aloud, F12 a download.
    await page.focus('#game');
    await page.keyboard.press('F2');
    await until('the last lines', (s) => s.includes('poslední texty') && s.includes('Doufám'));
    check(true, 'F2 shows the last lines');
    await page.keyboard.press('Enter');
    await until('the game again', (s) => !s.includes('poslední texty'));
    await page.keyboard.press('F1');
    await until('the help', (s) => s.includes('nápověda') && s.includes('Esc Esc'));
    const help = await screen();
    check(help.includes('stažení   screenshot') && help.includes('stránky    out to the page\'s buttons '),
          'F1 shows the help, the page\'s keys in it, each within its columns');
    check(!/vrbol\.conf|\[keys\]|--lang/.test(help) && help.includes('vyber na stránce'),
          'the page\'s help sends the player to no settings file and no command line, but to the page');
    await regionUntil('the help read', (r) => r.slice(-1)[0].includes('nápověda'));
    await page.keyboard.press('ArrowDown');
    await regionUntil('the help\'s first line', (r) => r.slice(-1)[0].startsWith('Najeď myší'));
    await endAll();
    check((await until('the help still open', (s) => s.includes('nápověda'))) && (await lastSpoken()).startsWith('Najeď myší'),
          'the help is read aloud, Down reads its next line and keeps it open');
    await page.keyboard.press('Enter');
    await until('the game again', (s) => !s.includes('nápověda'));
    await page.keyboard.press('F12');
    await page.waitForFunction(() => window.downloads.includes('vrbol-001.png'), { timeout: 5000 });
    check(true, 'F12 offers the screen as vrbol-001.png');

    // Out of the canvas and through the page's buttons.
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.keyboard.press('Escape');
    check((await focused()) === 'game', 'one Esc stays in the game');
    await page.keyboard.press('Escape');
    check((await focused()) === 'speech', 'Esc twice moves the focus from the canvas to the page\'s first button');
    for (let k = 0; k < 6 && (await focused()) !== 'download'; k++) await page.keyboard.press('Tab');
    check((await focused()) === 'download', 'Tab goes on from there to the Download button');
    const unnamed = await page.$$eval('button, select', (all) =>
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

finish(main());
