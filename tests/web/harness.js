// What the page's tests in headless Chromium share: the site served on a free port of
// 127.0.0.1 (with files of the test's own added), the browser on a profile of the test's
// own, and the game's screen read as text.
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// extra: URL path -> file on disk, served beside the site's own files.
async function serve(site, extra = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
    const file = extra[name] || path.join(site, path.normalize(name));
    fs.readFile(file, (error, bytes) => {
      if (error) { response.writeHead(404); return response.end(); }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

const launch = (profile) => puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  // A Czech player's browser: the page plays in the browser's first language.
  args: ['--no-sandbox', '--disable-gpu', '--accept-lang=cs-CZ,cs'],
});

// The game's screen on one page: its text, waiting for it, and where a cell is.
function gameScreen(page) {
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
  return { screen, statusLine, until, cell };
}

// check() says ok or FAIL for each case; finish() exits once the test's run is over, with 1
// if a case failed or the run stopped on an error.
function checker() {
  let failures = 0;
  const check = (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'}  browser: ${what}`);
    if (!ok) failures++;
  };
  const finish = (run) => run.then(() => process.exit(failures ? 1 : 0), (error) => {
    console.log(`FAIL  browser: ${error.message}`);
    process.exit(1);
  });
  return { check, finish };
}

module.exports = { serve, launch, gameScreen, checker };
