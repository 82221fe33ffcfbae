// Click to the first paint on the page, timed by the page itself: from the browser's
// timestamp of the button event that made the game act (the press, or the release if the
// game waited for it) to the end of the first canvas paint after it. The actions are
// bench/click-latency's, on the game's own pictures; each click is a press and a release
// together, or the release APART_MS after the press, in turn. Prints one JSON object:
// action -> form -> latencies in ms.
//   NODE_PATH=tests/web/node_modules node bench/web/click_latency.js build-web/site [CLICKS]
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const clicks = Number(process.argv[3] || 30);
const APART_MS = 60;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  fs.readFile(path.join(site, path.normalize(name)), (error, bytes) => {
    if (error) { response.writeHead(404); return response.end(); }
    response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
    response.end(bytes);
  });
});

// Cells (column, row) as in bench/click-latency.
const INTRO_CLICK = [10, 10], SIGNPOST = [72, 13], DISMISS_CLICK = [30, 15];
const TO_SHOP_FRONT = [79, 5], TO_STREET = [0, 5];
const SPEECH_TEXT = 'nechce';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let seed = 11;
const random = () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);

// In the page: the timestamps of button events and of the ends of paints.
const instrument = () => {
  window.benchButtons = [];
  window.benchPaints = [];
  for (const type of ['pointerdown', 'pointerup'])
    window.addEventListener(type, (e) => window.benchButtons.push(e.timeStamp), true);
  const hook = setInterval(() => {
    const bridge = window.vrbol && window.vrbol.vrbol;
    if (!bridge) return;
    clearInterval(hook);
    const paint = bridge.paint;
    bridge.paint = (...args) => { paint(...args); window.benchPaints.push(performance.now()); };
  }, 5);
};

(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 820 });
  await page.evaluateOnNewDocument(instrument);
  const screen = () => page.evaluate(() => (window.vrbol && window.vrbol.screenText) || '');
  const until = async (what, test) => {
    for (const end = Date.now() + 10000; Date.now() < end; await sleep(10)) if (await test()) return;
    throw new Error(`${what} did not show`);
  };
  const at = async ([column, row]) => {
    const box = await (await page.$('#game')).boundingBox();
    return [box.x + (column + 0.5) * box.width / 80, box.y + (row + 0.5) * box.height / 25];
  };
  const load = async () => {
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await until('the first picture', () => page.evaluate(() => window.vrbolFirstPicture !== undefined &&
                                                                  window.vrbol && window.vrbol.vrbol.paint.length === 0));
  };
  // Rests the pointer on `cell`, clicks, and waits for the screen's text to change.
  let turn = 0;
  const click = async (cell) => {
    const [x, y] = await at(cell);
    await page.mouse.move(x, y);
    await sleep(300 + 700 * random());
    const before = await screen();
    await page.evaluate(() => { window.benchButtons = []; window.benchPaints = []; });
    const apart = turn++ % 2 === 1;
    await page.mouse.down();
    if (apart) await sleep(APART_MS);
    await page.mouse.up();
    await until('the click\'s result', async () => (await screen()) !== before);
    const [buttons, paints] = await page.evaluate(() => [window.benchButtons, window.benchPaints]);
    const first = paints[0];
    const acted = buttons.filter((t) => t <= first).pop();
    return { form: apart ? 'apart' : 'together', ms: first - acted };
  };
  const results = {};
  const note = (action, { form, ms }) => {
    results[action] = results[action] || { together: [], apart: [] };
    results[action][form].push(ms);
  };
  const enough = (action) => results[action] && results[action].together.length + results[action].apart.length >= clicks;
  try {
    for (;;) {
      await load();
      for (let page = 0; page < 3 && !enough('intro page turn'); ++page) note('intro page turn', await click(INTRO_CLICK));
      if (!enough('intro page turn')) continue;
      // The rest of the intro, to the street.
      while (!(await screen()).split('\n')[24].includes('Load')) {
        const [x, y] = await at(INTRO_CLICK);
        await page.mouse.click(x, y);
        await sleep(300);
      }
      break;
    }
    while (!enough('speech line dismissed')) {
      const [x, y] = await at(SIGNPOST);
      await page.mouse.move(x, y);
      await sleep(300);
      await page.mouse.click(x, y);
      await until('the signpost\'s line', async () => (await screen()).includes(SPEECH_TEXT));
      note('speech line dismissed', await click(DISMISS_CLICK));
    }
    for (let k = 0; !enough('room change'); ++k) note('room change', await click(k % 2 === 0 ? TO_SHOP_FRONT : TO_STREET));
    console.log(JSON.stringify(results));
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => { console.error(`click-latency: page: ${error.message}`); process.exit(1); });
