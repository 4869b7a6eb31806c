// Plays the browser build in headless Chromium like a player on a phone: waits for the level,
// taps the green button and then the fighters until the result screen shows, goes on to the
// next level, reloads the page and expects that level back. Prints "N passed, N failed".
//   node tests/web/browser_test.mjs BUILD_DIR OUT_DIR
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [buildDir = 'build-web', outDir = 'build-web/test'] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const phone = {width: 405, height: 720, deviceScaleFactor: 2, hasTouch: true, isMobile: true};
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
fs.mkdirSync(outDir, {recursive: true});

// A static server for the build folder, on the loopback address only.
const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream'};
const server = http.createServer((request, response) => {
  const name = path.basename(new URL(request.url, 'http://x').pathname) || 'index.html';
  const file = path.join(buildDir, name);
  if (!types[path.extname(name)] || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': types[path.extname(name)]});
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${what}`);
  if (ok) passed++;
  else failed++;
  return ok;
}
function finish(skipped = 0) {
  server.close();
  console.log(`browser: ${passed} passed, ${failed} failed${skipped ? `, ${skipped} skipped` : ''}`);
  process.exit(failed ? 1 : 0);
}

let browser;
try {
  browser = await puppeteer.launch({
    executablePath: chromium, headless: 'new',
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'kitbash-browser-')),
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio']});
} catch (error) {
  console.log(`SKIP the browser test: Chromium (${chromium}) could not start: ${error.message.split('\n')[0]}`);
  finish(1);
}

const page = await browser.newPage();
await page.setViewport(phone);
const log = [];
page.on('console', (message) => log.push({at: Date.now(), text: message.text()}));
page.on('pageerror', (error) => log.push({at: Date.now(), text: `page error: ${error.message}`}));
const cdp = await page.target().createCDPSession();

async function waitForLog(pattern, since, seconds) {
  for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
    const line = log.slice(since).find((entry) => pattern.test(entry.text));
    if (line) return line;
  }
  return null;
}

// What a player sees: the middle of the pixels of one colour on the canvas, as a point in page
// pixels, when they cover at least `share` of it; else null.
const green = 'r < 100 && g > 160 && b < 120';  // the buttons that go on
const gold = 'r > 220 && g > 170 && b < 90';    // a chosen card, the super attack ready
async function findColour(test, share = 0.02) {
  return page.evaluate((source, least) => {
    const canvas = document.getElementById('canvas');
    const probe = document.createElement('canvas');
    probe.width = canvas.width >> 2;
    probe.height = canvas.height >> 2;
    const context = probe.getContext('2d', {willReadFrequently: true});
    context.drawImage(canvas, 0, 0, probe.width, probe.height);
    const pixels = context.getImageData(0, 0, probe.width, probe.height).data;
    const match = new Function('r', 'g', 'b', `return ${source};`);
    let count = 0, sumX = 0, sumY = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      if (!match(pixels[i], pixels[i + 1], pixels[i + 2])) continue;
      const p = i / 4;
      count++;
      sumX += p % probe.width;
      sumY += Math.floor(p / probe.width);
    }
    const total = probe.width * probe.height;
    if (count < total * least) return null;
    const rect = canvas.getBoundingClientRect();
    return {x: rect.left + (sumX / count / probe.width) * rect.width,
            y: rect.top + (sumY / count / probe.height) * rect.height, share: count / total};
  }, test, share);
}

// A point at a share of the canvas's width and height, in page pixels.
async function onCanvas(u, v) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  return {x: rect.left + u * rect.width, y: rect.top + v * rect.height};
}

async function drag(from, to) {
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [from]});
  for (let i = 1; i <= 20; i++) {
    await sleep(20);
    const t = i / 20;
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove',
      touchPoints: [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}]});
  }
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

async function tap({x, y}) {
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
  await sleep(50);
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

const started = Date.now();
await page.goto(url);
const first = await waitForLog(/First frame drawn/, 0, 30);
check(first !== null, 'the page draws its first frame');
if (first) console.log(`  page load to first frame: ${first.at - started} ms`);
check((await waitForLog(/Scene "Level1" loaded/, 0, 30)) !== null, 'the first level scene loads');
const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
check(size[0] === phone.width * 2 && size[1] === phone.height * 2,
      `the canvas fills the phone screen at its pixel ratio (${size[0]}x${size[1]})`);

// The fight: the green button starts it, a tap on the gold card picks the super attack, taps
// in the middle strike (and on the gold super button when it shines) until a result screen
// shows a green button again.
await sleep(800);
await page.screenshot({path: path.join(outDir, 'level.png')});
// A new player is first asked to dress the hero: the tab the hand bounces on (the last one),
// then the first card of that tab dragged onto the hero.
if (!(await findColour(green))) {
  await tap(await onCanvas(0.86, 0.474));
  await sleep(800);
  await drag(await onCanvas(0.154, 0.56), await onCanvas(0.5, 0.3));
  await sleep(1500);
  await page.screenshot({path: path.join(outDir, 'dressed.png')});
}
const fightButton = await findColour(green);
let result = false;
if (check(fightButton !== null, 'a green button shows on the level screen')) {
  await tap(fightButton);
  await sleep(1000);
  const fightStart = Date.now();
  let shot = false;
  while (!result && Date.now() - fightStart < 90000) {
    const card = await findColour(gold, 0.01);
    await tap(card || {x: phone.width / 2, y: phone.height / 2});
    await sleep(120);
    if (!shot && !card && Date.now() - fightStart > 4000) {
      shot = true;
      await page.screenshot({path: path.join(outDir, 'fight.png')});
      // A fight: light sky above, the arena's sand below, neither filling the screen.
      const sky = (await findColour('b > 120 && b > r + 50', 0))?.share ?? 0;
      const sand = (await findColour('r > 200 && g > 180 && b > 120 && b < 220', 0))?.share ?? 0;
      check(sky > 0.1 && sand > 0.1 && sky + sand < 0.95,
            `the fight looks like one (sky ${sky.toFixed(2)}, sand ${sand.toFixed(2)})`);
    }
    result = (await findColour(green)) !== null;
  }
  if (check(result, 'tapping through the fight reaches a result screen'))
    console.log(`  fight to result: ${((Date.now() - fightStart) / 1000).toFixed(1)} s`);
}

// On to the next level through the result screens' buttons.
const beforeNext = log.length;
for (let i = 0; result && i < 20 && !log.slice(beforeNext).some((e) => /Scene "Level2" loaded/.test(e.text)); i++) {
  const button = await findColour(green);
  if (button) await tap(button);
  await sleep(700);
}
check((await waitForLog(/Scene "Level2" loaded/, beforeNext, 5)) !== null, 'the next level loads after the result');

// Saved progress: the page comes back on the level reached.
await sleep(1500);
const beforeReload = log.length;
await page.reload();
check((await waitForLog(/Scene "Level2" loaded/, beforeReload, 30)) !== null, 'the level reached survives a reload');
await sleep(1000);
await page.screenshot({path: path.join(outDir, 'after_reload.png')});

for (const entry of log) if (/Frame cost|error|Error|warning/.test(entry.text)) console.log(`  page: ${entry.text}`);
check(!log.some((entry) => entry.text.startsWith('page error')), 'the page raised no script error');
await browser.close();
finish();
