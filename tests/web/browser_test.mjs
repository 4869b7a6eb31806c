// Plays the browser build in headless Chromium like a player on a phone: waits for the level,
// dresses the hero, taps through a fight until the result screen shows, goes on to the next
// level, reloads the page and expects that level back. Prints "N passed, N failed".
//   node tests/web/browser_test.mjs BUILD_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import {Player, green, phone, serve, sleep} from './player.mjs';

const [buildDir = 'build-web', outDir = 'build-web/test'] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(outDir, {recursive: true});
const shot = (name) => path.join(outDir, name);

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${what}`);
  if (ok) passed++;
  else failed++;
  return ok;
}

const server = await serve(buildDir);
let player;
try {
  player = await Player.open(chromium);
} catch (error) {
  console.log(`SKIP the browser test: Chromium (${chromium}) could not start: ${error.message.split('\n')[0]}`);
  server.close();
  console.log('browser: 0 passed, 0 failed, 1 skipped');
  process.exit(0);
}
const {page, log} = player;

const started = Date.now();
await player.goto(server.url);
const first = await player.waitForLog(/First frame drawn/, 0, 30);
check(first !== null, 'the page draws its first frame');
if (first) console.log(`  page load to first frame: ${first.at - started} ms`);
check((await player.waitForLog(/Scene "Level1" loaded/, 0, 30)) !== null, 'the first level scene loads');
const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
check(size[0] === phone.width * 2 && size[1] === phone.height * 2,
      `the canvas fills the phone screen at its pixel ratio (${size[0]}x${size[1]})`);

await sleep(800);
await page.screenshot(shot('level.png'));
const fightButton = await player.dressIfAsked(shot('dressed.png'));

// What the page's sound puts out, listened to beside the speakers from here on.
await page.evaluate(() => {
  const sound = window.Module.kitbashSound;
  window.soundPeak = -1;
  if (!sound) return;
  const analyser = sound.context.createAnalyser();
  sound.node.connect(analyser);
  const samples = new Float32Array(analyser.fftSize);
  setInterval(() => {
    analyser.getFloatTimeDomainData(samples);
    for (const sample of samples) window.soundPeak = Math.max(window.soundPeak, Math.abs(sample));
  }, 20);
});

let result = false;
if (check(fightButton !== null, 'a green button shows on the level screen')) {
  let looked = false;
  const fought = await player.fight(fightButton, 180, async (elapsed) => {
    if (looked || elapsed < 4000) return;
    looked = true;
    await page.screenshot(shot('fight.png'));
    // A fight: light sky above, the arena's sand below, neither filling the screen.
    const sky = (await player.findColour('b > 120 && b > r + 50', 0))?.share ?? 0;
    const sand = (await player.findColour('r > 200 && g > 180 && b > 120 && b < 220', 0))?.share ?? 0;
    check(sky > 0.1 && sand > 0.1 && sky + sand < 0.95,
          `the fight looks like one (sky ${sky.toFixed(2)}, sand ${sand.toFixed(2)})`);
  });
  result = check(fought !== null, 'tapping through the fight reaches a result screen');
  if (result) console.log(`  fight to result: ${(fought.ms / 1000).toFixed(1)} s, ${fought.taps.all} taps (${fought.taps.super} on gold)`);
  const sound = await page.evaluate(() => ({state: window.Module.kitbashSound?.context.state, peak: window.soundPeak}));
  check(sound.state === 'running' && sound.peak > 0.01,
        `the fight is heard once the page was touched (${sound.state ?? 'no sound'}, peak ${sound.peak.toFixed(2)})`);
}

// On to the next level through the result screens' buttons.
check(result && (await player.goOnTo('Level2')), 'the next level loads after the result');

// Saved progress: the page comes back on the level reached.
await sleep(1500);
const beforeReload = log.length;
await player.reload();
check((await player.waitForLog(/Scene "Level2" loaded/, beforeReload, 30)) !== null, 'the level reached survives a reload');
await sleep(1000);
await page.screenshot(shot('after_reload.png'));

for (const entry of log) if (/Frame cost|error|Error|warning/.test(entry.text)) console.log(`  page: ${entry.text}`);
check(!log.some((entry) => entry.text.startsWith('page error')), 'the page raised no script error');
await player.close();
server.close();
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
