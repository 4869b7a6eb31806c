// Plays the browser build in headless Chromium like a player on a phone: a first visit on a slow
// network shows the loading bar until the first frame; the page is an installable app (manifest,
// icons, service worker); the player dresses the hero, taps through a fight (hiding the page
// for a moment pauses it and its sound), goes on to the next level, reloads and expects that
// level back, then starts it again with the network off and fights. Online again, it wins the
// next fight with F1 and reloads on its win screens, reloads with stray keys in the storage,
// with the quota full and with a damaged save. A browser without WebGL 2 shows a plain message.
// A tall phone with a notch and a phone on its side each play the lesson and a fight.
// Prints "N passed, N failed".
//   node tests/web/browser_test.mjs BUILD_DIR OUT_DIR
import fs from 'node:fs';
import path from 'node:path';
import {Player, green, phones, serve, sleep} from './player.mjs';

const [buildDir = 'build-web', outDir = 'build-web/test'] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(outDir, {recursive: true});
const shot = (name) => path.join(outDir, name);
const slowNetwork = {offline: false, latency: 150, downloadThroughput: 2e6 / 8, uploadThroughput: 1e6 / 8};
const noThrottling = {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1};

let passed = 0;
let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${what}`);
  if (ok) passed++;
  else failed++;
  return ok;
}

// Runs before the page's own scripts: notes whether the loading bar is there and how it fills.
function watchLoading() {
  const seen = window.loadingSeen = {inPage: false, widths: []};
  document.addEventListener('DOMContentLoaded', () => {
    const bar = document.getElementById('loading-bar');
    seen.inPage = !!bar && !!document.getElementById('loading');
    if (bar) new MutationObserver(() => seen.widths.push(parseFloat(bar.style.width))).observe(bar, {attributes: true});
  });
}

// The fight looks like one: light sky above, the arena's sand below, neither filling the screen.
async function looksLikeAFight(player) {
  const sky = (await player.findColour('b > 120 && b > r + 50', 0))?.share ?? 0;
  const sand = (await player.findColour('r > 200 && g > 180 && b > 120 && b < 220', 0))?.share ?? 0;
  return {ok: sky > 0.1 && sand > 0.1 && sky + sand < 0.95, text: `sky ${sky.toFixed(2)}, sand ${sand.toFixed(2)}`};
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

// A first visit on a slow network.
await page.send('Page.addScriptToEvaluateOnNewDocument', {source: `(${watchLoading})();`});
await page.send('Network.enable');
await page.send('Network.emulateNetworkConditions', slowNetwork);
const started = Date.now();
await player.goto(server.url);
await sleep(600);
await page.screenshot(shot('loading.png'));
const first = await player.waitForLog(/First frame drawn/, 0, 30);
check(first !== null, 'the page draws its first frame');
if (first) console.log(`  page load to first frame on a slow network: ${first.at - started} ms`);
await page.send('Network.emulateNetworkConditions', noThrottling);
const loading = await page.evaluate(() => ({...window.loadingSeen, after: !!document.getElementById('loading')}));
check(loading.inPage && loading.widths.length > 2 && loading.widths.at(-1) === 100 && !loading.after,
      `the loading bar shows until the first frame, then goes (filled ${loading.widths.length} times, to ${loading.widths.at(-1)}%)`);
check((await player.waitForLog(/Scene "Level1" loaded/, 0, 30)) !== null, 'the first level scene loads');
const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
check(size[0] === 810 && size[1] === 1440, `the canvas fills the phone screen at its pixel ratio (${size[0]}x${size[1]})`);

// Installable: the manifest, its icons at their sizes, the page's own icons, the worker.
const app = await page.evaluate(async () => {
  const manifestUrl = new URL(document.querySelector('link[rel=manifest]').href);
  const manifest = await (await fetch(manifestUrl)).json();
  const size = (url) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
    image.onerror = () => resolve('none');
    image.src = url;
  });
  const icons = [];
  for (const icon of manifest.icons) icons.push({...icon, loaded: await size(new URL(icon.src, manifestUrl))});
  const registration = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 15000))]);
  return {
    manifest, icons,
    favicon: await size(document.querySelector('link[rel=icon]').href),
    touchIcon: await size(document.querySelector('link[rel=apple-touch-icon]').href),
    theme: document.querySelector('meta[name=theme-color]')?.content,
    worker: registration?.active?.state ?? 'none',
  };
});
check(app.manifest.name === 'Kitbash Heroes' && ['standalone', 'fullscreen'].includes(app.manifest.display) &&
      app.icons.length >= 3 && app.icons.every((icon) => icon.loaded === icon.sizes) &&
      app.icons.some((icon) => icon.purpose === 'maskable') && app.theme === app.manifest.theme_color,
      `the manifest and its icons load (${app.icons.map((icon) => `${icon.src} ${icon.loaded}`).join(', ')})`);
check(app.favicon === '48x48' && app.touchIcon === '180x180', `the page's icons load (${app.favicon}, ${app.touchIcon})`);
check(app.worker === 'activated', `the service worker registers (${app.worker})`);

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
const soundState = () => page.evaluate(() => window.Module.kitbashSound?.context.state ?? 'no sound');

let result = false;
if (check(fightButton !== null, 'a green button shows on the level screen')) {
  let looked = false;
  let hidden = false;
  const fought = await player.fight(fightButton, 180, async (elapsed) => {
    if (!looked && elapsed >= 4000) {
      looked = true;
      await page.screenshot(shot('fight.png'));
      const fight = await looksLikeAFight(player);
      check(fight.ok, `the fight looks like one (${fight.text})`);
    }
    // A look at another app mid-fight: the fight waits and the sound stops until the player is back.
    if (!hidden && elapsed >= 6000) {
      hidden = true;
      const before = {time: await player.gameSeconds(), sound: await soundState()};
      await player.setHidden(true);
      await sleep(1500);
      const away = {time: await player.gameSeconds(), sound: await soundState()};
      await player.setHidden(false);
      await sleep(1000);
      const back = {time: await player.gameSeconds(), sound: await soundState()};
      check(before.sound === 'running' && away.time - before.time < 0.1 && away.sound === 'suspended',
            `a hidden page stops the fight's time and its sound (${(away.time - before.time).toFixed(2)} s in 1.5 s, ${away.sound})`);
      check(back.time - away.time > 0.5 && back.sound === 'running',
            `shown again, both go on (${(back.time - away.time).toFixed(2)} s in 1 s, ${back.sound})`);
    }
  });
  result = check(fought !== null, 'tapping through the fight reaches a result screen');
  if (result) console.log(`  fight to result: ${(fought.ms / 1000).toFixed(1)} s, ${fought.taps.all} taps (${fought.taps.super} on gold)`);
  const peak = await page.evaluate(() => window.soundPeak);
  const state = await soundState();
  check(state === 'running' && peak > 0.01, `the fight is heard once the page was touched (${state}, peak ${peak.toFixed(2)})`);
}

check(result && (await player.goOnTo('Level2')), 'the next level loads after the result');

// Saved progress: the page comes back on the level reached.
await sleep(1500);
const beforeReload = log.length;
await player.reload();
check((await player.waitForLog(/Scene "Level2" loaded/, beforeReload, 30)) !== null, 'the level reached survives a reload');
await sleep(1000);
await page.screenshot(shot('after_reload.png'));

// No network at all: the worker's copy starts the game, and it plays.
const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
const asked = server.requests.length;
await page.send('Network.emulateNetworkConditions', {...noThrottling, offline: true});
const beforeOffline = log.length;
await player.reload();
const offlineLevel = await player.waitForLog(/Scene "Level2" loaded/, beforeOffline, 30);
await sleep(1000);
const offlineFight = offlineLevel ? await player.dressIfAsked() : null;
let offlineLook = {ok: false, text: 'no FIGHT button'};
if (offlineFight) {
  await player.tap(offlineFight);
  const from = await player.gameSeconds();
  for (let i = 0; i < 12; i++) {
    await player.tap(await player.onCanvas(0.5, 0.5));
    await sleep(250);
  }
  await page.screenshot(shot('offline_fight.png'));
  // This level's sky is another colour: the arena's sand, and the fight's clock running.
  const sand = (await player.findColour('r > 200 && g > 180 && b > 120 && b < 220', 0))?.share ?? 0;
  const seconds = (await player.gameSeconds()) - from;
  offlineLook = {ok: sand > 0.1 && seconds > 2, text: `sand ${sand.toFixed(2)}, ${seconds.toFixed(1)} s of it`};
}
// The browser itself still asks for the worker's script, to see whether there is a new one.
const reached = server.requests.slice(asked).filter((url) => !url.startsWith('/sw.js'));
check(controlled && offlineLevel !== null && offlineLook.ok && reached.length === 0,
      `with the network off the game starts from the worker's copy and fights (${offlineLook.text}, ` +
      `${reached.length ? reached.join(' ') : 'nothing'} asked of the server)`);
await page.send('Network.emulateNetworkConditions', noThrottling);

// Online again, from the level's lobby.
const beforeOnline = log.length;
await player.reload();
check((await player.waitForLog(/Scene "Level2" loaded/, beforeOnline, 30)) !== null, 'online again, the level comes back');
await sleep(1000);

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
// The notice's banner: its two ends, and its middle above the text.
const noticeShown = async () => {
  let red = 0;
  for (const [u, v] of [[0.06, 0.262], [0.94, 0.262], [0.5, 0.247]]) {
    const [r, g, b] = await player.pixel(u, v);
    if (r > 100 && g < 60 && b < 60) red++;
  }
  return red >= 2;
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

// The other shapes of phone, each a new player's first level: the lesson and a fight, played
// by what the screen shows; a notch the interface keeps clear of.
for (const shape of phones.slice(1)) {
  const other = await Player.open(chromium, [], shape);
  const named = (name) => shot(`${shape.width}x${shape.height}_${name}`);
  console.log(`${shape.name}, ${shape.width}x${shape.height}:`);
  await other.goto(server.url);
  check((await other.waitForLog(/Scene "Level1" loaded/, 0, 30)) !== null, 'the first level scene loads');
  const canvas = await other.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check(canvas[0] === shape.width * 2 && canvas[1] === shape.height * 2,
        `the canvas fills the screen at its pixel ratio (${canvas[0]}x${canvas[1]})`);
  await sleep(800);
  await other.page.screenshot(named('level.png'));
  if (other.safeArea) {
    // White text stands in the top bar right under the notch, and none under the notch itself.
    const white = 'r > 240 && g > 240 && b > 240';
    const notch = other.safeArea.top;
    const under = await other.findBand(white, 0.01, {left: 0, right: shape.width, top: 0, bottom: notch});
    const below = await other.findBand(white, 0.01, {left: 0, right: shape.width, top: notch, bottom: notch + 80});
    check(under === null && below !== null, `the interface keeps clear of a ${notch} px notch`);
  }
  const fightHere = await other.dressIfAsked(named('dressed.png'));
  if (check(fightHere !== null, 'the lesson is played and the green FIGHT button shows')) {
    let looked = false;
    const fought = await other.fight(fightHere, 180, async (elapsed) => {
      if (looked || elapsed < 4000) return;
      looked = true;
      await other.page.screenshot(named('fight.png'));
      const fight = await looksLikeAFight(other);
      check(fight.ok, `the fight looks like one (${fight.text})`);
    });
    check(fought !== null, 'tapping through the fight reaches a result screen');
    if (fought) console.log(`  fight to result: ${(fought.ms / 1000).toFixed(1)} s, ${fought.taps.all} taps (${fought.taps.super} on gold)`);
    await other.page.screenshot(named('result.png'));
  }
  check(!other.log.some((entry) => entry.text.startsWith('page error')), 'the page raised no script error');
  await other.close();
}

// A browser that cannot draw the game says so.
const plain = await Player.open(chromium, ['--disable-webgl2']);
await plain.goto(server.url);
let message = '';
for (let i = 0; i < 40 && !message; i++, await sleep(100))
  message = await plain.page.evaluate(() => document.getElementById('problem')?.hidden === false ? document.body.innerText : '');
await plain.page.screenshot(shot('no_webgl.png'));
check(/WebGL 2/.test(message) && /Try/.test(message),
      `without WebGL 2 the page says so (${message.split('\n').filter(Boolean)[0] ?? 'nothing'})`);
check(!(await plain.page.evaluate(() => !!document.getElementById('loading'))), 'and no loading bar stays');
await plain.close();

server.close();
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
