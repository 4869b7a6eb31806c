// Plays the browser build in headless Chromium like a player on a phone: waits for the level,
// dresses the hero, taps through a fight until the result screen shows, goes on to the next
// level, reloads the page and expects that level back; wins the next fight with F1 and reloads
// on its win screens, then reloads with stray keys in the storage. Prints "N passed, N failed".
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
const beforeNext = log.length;
for (let i = 0; result && i < 20 && !log.slice(beforeNext).some((e) => /Scene "Level2" loaded/.test(e.text)); i++) {
  const button = await player.findColour(green);
  if (button) await player.tap(button);
  await sleep(700);
}
check((await player.waitForLog(/Scene "Level2" loaded/, beforeNext, 5)) !== null, 'the next level loads after the result');

// Saved progress: the page comes back on the level reached.
await sleep(1500);
const beforeReload = log.length;
await player.reload();
check((await player.waitForLog(/Scene "Level2" loaded/, beforeReload, 30)) !== null, 'the level reached survives a reload');
await sleep(1000);
await page.screenshot(shot('after_reload.png'));

// A reload on the win screens: the next level opens with the whole win, its coins paid once.
const before = await player.stored();
const secondFight = await player.findColour(green);
if (check(secondFight !== null, 'the next level shows its FIGHT button')) {
  await player.tap(secondFight);
  let leaderboard = null;
  // F1 wins the fight once it runs; the leaderboard's CONTINUE button then shows.
  for (let i = 0; i < 40 && !leaderboard; i++) {
    await player.key('F1', 112);
    await sleep(500);
    leaderboard = await player.findColour(green);
  }
  if (check(leaderboard !== null, 'F1 wins the fight and the leaderboard shows its button')) {
    await player.tap(leaderboard);
    await sleep(700);
    await page.screenshot(shot('new_item.png'));
    const won = await player.stored();
    const money = (before.money ?? 0) + 99;
    const experience = (before['pm._openElementsExperience'] ?? 0) + 1;
    check(won.level === before.level + 1 && won.money === money && won['pm._openElementsExperience'] === experience,
          `the win is stored as its screens show (level ${won.level}, money ${won.money}, experience ` +
          `${won['pm._openElementsExperience']})`);
    const beforeWinReload = log.length;
    await player.reload();
    check((await player.waitForLog(/Scene "Level3" loaded/, beforeWinReload, 30)) !== null,
          'a reload on the win screens opens the next level');
    await sleep(1500);
    const after = await player.stored();
    check(after.money === money && after['pm._openElementsExperience'] === experience,
          `the reward is there once after the reload (money ${after.money})`);
  }
}

// Keys the page cannot put back (a folder that is not there, a folder's own name) are skipped
// with a line in the console; the game starts with the rest.
await page.evaluate(() => {
  localStorage.setItem('kitbash:/data/nodir/x.json', '{}');
  localStorage.setItem('kitbash:/data/', 'x');
});
const beforeStray = log.length;
await player.reload();
check((await player.waitForLog(/Scene "Level3" loaded/, beforeStray, 30)) !== null, 'stray stored keys do not stop the game');
check(log.slice(beforeStray).filter((e) => /skipped the stored key kitbash:\/data\//.test(e.text)).length === 2,
      'each stray key is named in the console');
await page.evaluate(() => {
  localStorage.removeItem('kitbash:/data/nodir/x.json');
  localStorage.removeItem('kitbash:/data/');
});

// A full storage quota: the player is told progress cannot be kept, and the next save after
// room came back keeps it.
await sleep(1000);
const noticeShown = async () => {
  const [r, g, b] = await player.pixel(0.5, 0.247);  // the notice's banner, above its text
  return r > 100 && g < 60 && b < 60;
};
check(!(await noticeShown()), 'no save notice while saving works');
// The settings' own room goes too: a copy of the same length would still fit in it.
await page.evaluate(() => {
  localStorage.removeItem('kitbash:/data/settings.json');
  for (const size of [1 << 20, 1 << 14, 1 << 8, 1]) {
    const filler = 'x'.repeat(size);
    try {
      for (let i = 0; ; i++) localStorage.setItem(`filler-${size}-${i}`, filler);
    } catch (full) {}
  }
});
const third = await player.findColour(green);
let saved = null;
if (third) {
  await player.tap(third);
  for (let i = 0; i < 40 && !(await player.findColour(green)); i++) {
    await player.key('F1', 112);
    await sleep(500);
  }
  await sleep(300);
  await page.screenshot(shot('quota_full.png'));
  check(await noticeShown(), 'a win that cannot be kept shows the save notice');
  await page.evaluate(() => {
    for (const key of Object.keys(localStorage)) if (key.startsWith('filler-')) localStorage.removeItem(key);
  });
  // On through the win screens: leaving them saves again.
  const beforeFourth = log.length;
  for (let i = 0; i < 20 && !log.slice(beforeFourth).some((e) => /Scene "Level4" loaded/.test(e.text)); i++) {
    const button = await player.findColour(green);
    if (button) await player.tap(button);
    await sleep(700);
  }
  await sleep(500);
  saved = await player.stored();
}
check(saved !== null && saved.level === 3 && !(await noticeShown()),
      `the save after room came back keeps the level and the notice goes (level ${saved?.level})`);

// A damaged save is moved aside with a warning, and the copy it names lasts across visits.
// Written as the next page starts: the game saves as this one goes, over anything put in now.
const damaged = '{"level": 3, "money": 2';
const {identifier} = await page.send('Page.addScriptToEvaluateOnNewDocument', {source:
  `localStorage.setItem('kitbash:/data/settings.json', ${JSON.stringify(damaged)});`});
const beforeDamaged = log.length;
await player.reload();
await page.send('Page.removeScriptToEvaluateOnNewDocument', {identifier});
check((await player.waitForLog(/Scene "Level1" loaded/, beforeDamaged, 30)) !== null, 'a damaged save starts from level 1');
const warned = log.slice(beforeDamaged).find((e) => /moved aside to \/data\/settings\.json\.corrupt-/.test(e.text));
await player.reload();
await player.waitForLog(/Scene "Level1" loaded/, beforeDamaged + 1, 30);
const copies = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('kitbash:/data/settings.json.corrupt-'))
  .map((k) => [k, localStorage.getItem(k)]));
check(warned !== undefined && copies.length === 1 && copies[0][1] === damaged &&
        warned.text.includes(copies[0][0].substring('kitbash:'.length)),
      `the damaged copy the warning names is kept in the page's storage (${copies.map((c) => c[0]).join(', ')})`);

for (const entry of log) if (/Frame cost|error|Error|warning/.test(entry.text)) console.log(`  page: ${entry.text}`);
check(!log.some((entry) => entry.text.startsWith('page error')), 'the page raised no script error');
await player.close();
server.close();
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
