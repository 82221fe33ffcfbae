// The page's cost at rest: the browser's CPU and wake-ups (times a thread was scheduled,
// from /proc/PID/task/*/schedstat), every one of its processes together, while the game
// idles in the street, and the time from loading the page to its first picture (the first
// paint with something on it).
//
// Two spans are measured: the first SECONDS after the street shows, and SECONDS after the
// browser has settled (SETTLE seconds later). In the first, a fresh browser is still busy
// with itself: its new profile's housekeeping and, some 25 s after loading, V8's memory
// reducer collecting what the page's start left behind. The same spans of an empty page
// (a blank canvas) give what the browser costs whatever it shows; those of the game with the
// pads turned on (?gamepad), with no pad and with one connected and untouched (the browser's
// pads faked, as the page's test does), what listening for a pad and reading one cost.
//   NODE_PATH=tests/web/node_modules node bench/web/idle_cpu.js build-web/site [SECONDS [SETTLE]]
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const seconds = Number(process.argv[3] || 20);
const settle = Number(process.argv[4] || 40);
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  if (name === '/empty.html') return response.end('<canvas width="720" height="400"></canvas>');
  fs.readFile(path.join(site, path.normalize(name)), (error, bytes) => {
    if (error) { response.writeHead(404); return response.end(); }
    if (name.endsWith('.wasm')) response.setHeader('Content-Type', 'application/wasm');
    response.end(bytes);
  });
});

// Times the threads of `pid` were scheduled.
const wakeups = (pid) => {
  let sum = 0;
  try {
    for (const task of fs.readdirSync(`/proc/${pid}/task`))
      sum += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[2]) || 0;
  } catch { /* gone */ }
  return sum;
};

// Clock ticks used by a process and all its descendants, and their wake-ups.
const ticks = (root) => {
  let sum = 0, woken = 0;
  const children = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(pid), { parent: Number(fields[1]), used: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone */ }
  }
  const add = (pid) => {
    sum += children.get(pid)?.used || 0;
    woken += wakeups(pid);
    for (const [child, c] of children) if (c.parent === pid) add(child);
  };
  add(root);
  return { sum, woken };
};

const sleep = (s) => new Promise((r) => setTimeout(r, s * 1000));

// CPU (% of a core) and wake-ups per second of the browser over `seconds` from now.
const cost = async (pid) => {
  const before = ticks(pid);
  await sleep(seconds);
  const after = ticks(pid);
  return `${(100 * (after.sum - before.sum) / 100 / seconds).toFixed(2)} % of a core, ` +  // USER_HZ
         `${((after.woken - before.woken) / seconds).toFixed(1)} wake-ups/s`;
};

// The page's cost right after `ready` and once settled; the empty page's, spans alike.
// `before` runs before the page loads.
const measure = async (url, ready, before = async () => {}) => {
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args: ['--no-sandbox', '--disable-gpu'] });
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 820 });
  await before(page);
  const started = Date.now();
  await page.goto(url);
  const first = await ready(page);
  await sleep(2);
  const pid = browser.process().pid;
  const early = await cost(pid);
  await sleep(Math.max(0, settle - (Date.now() - started) / 1000));
  const settled = await cost(pid);
  await browser.close();
  return { first, early, settled };
};

// One pad, at rest, that the browser reveals when the page asks for it (padConnect()).
const fakePad = () => {
  const pad = { index: 0, id: 'Resting pad', connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  let slots = [null, null, null, null];
  Object.defineProperty(Navigator.prototype, 'getGamepads', { configurable: true, value: () => slots.slice() });
  window.padConnect = () => {
    slots = [pad, null, null, null];
    const event = new Event('gamepadconnected');
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  };
};

(async () => {
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const root = `http://127.0.0.1:${server.address().port}/`;
  const inTheStreet = async (page) => {
    await page.waitForFunction(() => window.vrbolFirstPicture !== undefined);
    const first = await page.evaluate(() => window.vrbolFirstPicture);
    const box = await (await page.$('#game')).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right', delay: 40 });
    await page.waitForFunction(() => (window.vrbol.screenText || '').split('\n')[24].includes('Load'));
    return first;
  };
  const game = await measure(root, inTheStreet);
  const listening = await measure(root + '?gamepad', inTheStreet, (page) => page.evaluateOnNewDocument(fakePad));
  const withPad = await measure(root + '?gamepad', async (page) => {
    const first = await inTheStreet(page);
    await page.evaluate(() => window.padConnect());
    return first;
  }, (page) => page.evaluateOnNewDocument(fakePad));
  const empty = await measure(root + 'empty.html', async () => 0);
  console.log(`first picture: ${Math.round(game.first)} ms after the page started loading`);
  console.log(`idle in the street, the first ${seconds} s: ${game.early}`);
  console.log(`idle in the street, ${seconds} s from ${settle} s after loading: ${game.settled}`);
  console.log(`idle in the street, pads on, no pad, the same spans: ${listening.early}; ${listening.settled}`);
  console.log(`idle in the street, pads on, one connected, the same spans: ${withPad.early}; ${withPad.settled}`);
  console.log(`an empty page, the same spans: ${empty.early}; ${empty.settled}`);
  server.close();
})();
