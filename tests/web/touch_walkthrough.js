// The whole game by touch alone: the replay walkthrough's clicks played as taps (a right
// click as a long press), its moves as drags, its typing through the phone's keyboard, on
// a 390x844 touch screen in headless Chromium; the save it ends with must be the one the
// walkthrough's replay writes, byte for byte.
//   node touch_walkthrough.js SITE   (CHROMIUM names the browser)
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve, launch, gameScreen, checker } = require('./harness');

const site = path.resolve(process.argv[2]);
const walkthrough = path.join(__dirname, '..', 'replay', 'walkthrough');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vrbol-touch-'));
const { check, finish } = checker();
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const ABOVE = 40;  // how far above a dragging finger the page puts the pointer (CSS pixels)

// The script's commands, each as words; "type" keeps its text whole.
const commands = fs.readFileSync(path.join(walkthrough, 'script.txt'), 'utf8').split('\n')
  .map((line) => line.trim()).filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const typed = /^type "(.*)"$/.exec(line);
    return typed ? ['type', typed[1].replace(/\\(["\\])/g, '$1')] : line.split(/\s+/);
  });

async function main() {
  const { server, url } = await serve(site);
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await page.goto(url);
    const { screen, until, cell } = gameScreen(page);
    await until('the intro', (s) => s.trim().length > 0);
    // A patient player: the next touch comes once the screen has stood still a while and
    // the game has taken everything queued.
    const settle = async () => {
      let last = await screen(), since = Date.now();
      while (Date.now() - since < 400) {
        await pause(50);
        const now = await screen();
        const queued = await page.evaluate(() => window.vrbol.vrbol.input.length);
        if (now !== last || queued) { last = now; since = Date.now(); }
      }
    };
    for (const [command, ...args] of commands) {
      const [x, y] = args.length >= 2 ? await cell(Number(args[0]), Number(args[1])) : [0, 0];
      if (command === 'click' && (args[2] || 'left') === 'left') {
        await page.touchscreen.tap(x, y);
      } else if (command === 'click' && args[2] === 'right') {
        const touch = await page.touchscreen.touchStart(x, y);
        await pause(800);
        await touch.end();
      } else if (command === 'move') {
        const touch = await page.touchscreen.touchStart(x + 20, y + ABOVE);
        for (let i = 1; i <= 4; i++) await touch.move(x + 20 - 5 * i, y + ABOVE);
        await touch.end();
      } else if (command === 'wait') {
        await pause(Number(args[0]));
      } else if (command === 'type') {
        await (await page.$('#keyboard')).tap();
        for (const c of args[0]) await page.keyboard.sendCharacter(c);
      } else if (command === 'key' && args[0] === 'ENTER') {
        await page.keyboard.press('Enter');
      } else if (command !== 'screen') {
        throw new Error(`the touch walkthrough cannot play "${command} ${args.join(' ')}"`);
      }
      await settle();
    }
    const saved = await page.evaluate(() => {
      const { FS } = window.vrbol;
      return FS.readdir('/data/vrbol').includes('vrbol1.sav') ? Array.from(FS.readFile('/data/vrbol/vrbol1.sav')) : null;
    });
    const expected = fs.readFileSync(path.join(walkthrough, 'expected', 'vrbol1.sav'));
    check(saved !== null && Buffer.from(saved).equals(expected),
          'the whole game played by touch ends with the walkthrough\'s save, byte for byte');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

finish(main());
