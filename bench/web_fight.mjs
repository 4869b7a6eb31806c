// The browser build as a phone player meets it, in headless Chromium on an emulated phone:
//   download   what the page and its files weigh: raw, gzip and brotli (the .gz and .br the build
//              made, or packed here for a build without them), and what a first visit was sent
//   start      time from navigation to the first frame: from a cold cache on loopback and on an
//              emulated fast 4G (9 Mbps, 150 ms), and from the service worker's cache
//   tasks      the longest main-thread task after the first frame under a 4x CPU slowdown
//              (DevTools' throttling, the page's long-task records), through three levels played
//              by touch; the benchmark's own looks at the canvas are left out. The records stop
//              at 50 ms: the longest frame callbacks tell what is left below
//   fight      frame time of a fight: every frame callback of the page timed from the outside
//              while a finger taps (the game's own work on the main thread), and the time between
//              frames (what the player sees, the browser's drawing included)
// Pin it for steady figures:
//   taskset -c 2,3 scripts/web-test --bench
//   node bench/web_fight.mjs BUILD_DIR [SECONDS] [download,start,tasks,fight]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {Player, green, phone, serve, sleep} from '../tests/web/player.mjs';

const [buildDir = 'build-web', secondsArg = '10', partsArg = 'download,start,tasks,fight'] = process.argv.slice(2);
const seconds = Number(secondsArg);
const parts = new Set(partsArg.split(','));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const settle = 3000;  // the fight's first frames compile shaders and load its meshes
const fast4g = {offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8};
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = values.reduce((sum, v) => sum + v, 0) / values.length;
  return `mean ${mean.toFixed(2)}, median ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, worst ${sorted.at(-1).toFixed(2)} ms`;
}

function reportDownload() {
  const sizes = {raw: 0, gz: 0, br: 0};
  for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const file = path.join(buildDir, name);
    const bytes = fs.readFileSync(file);
    const packed = (suffix, pack) => fs.existsSync(file + suffix) ? fs.statSync(file + suffix).size : pack(bytes).length;
    const gz = packed('.gz', (b) => zlib.gzipSync(b, {level: 9}));
    const br = packed('.br', (b) => zlib.brotliCompressSync(b));
    console.log(`web_load: ${name.padEnd(11)} ${kb(bytes.length).padStart(8)} raw ${kb(gz).padStart(7)} gzip ${kb(br).padStart(7)} brotli`);
    sizes.raw += bytes.length;
    sizes.gz += gz;
    sizes.br += br;
  }
  console.log(`web_load: download ${kb(sizes.raw)} raw, ${kb(sizes.gz)} gzip, ${kb(sizes.br)} brotli`);
}

// Milliseconds from the navigation to the game's first frame, on the page's own clock.
async function firstFrame(player, since) {
  const line = await player.waitForLog(/First frame drawn/, since, 60);
  if (!line) throw new Error('no first frame');
  const origin = await player.page.evaluate(() => performance.timeOrigin);
  return line.stamp - origin;
}

// A new browser (a cold cache) per start; the network conditions apply to everything it loads.
async function coldStart(server, conditions) {
  const player = await Player.open(chromium);
  try {
    await player.page.send('Network.enable');
    let sent = 0;
    player.page.on('Network.loadingFinished', ({encodedDataLength}) => { sent += encodedDataLength; });
    if (conditions) await player.page.send('Network.emulateNetworkConditions', conditions);
    await player.goto(server.url);
    const ms = await firstFrame(player, 0);
    return {ms, sent, player};
  } catch (error) {
    await player.close();
    throw error;
  }
}

async function reportStart(server) {
  for (const [what, conditions] of [['loopback', null], ['fast 4G', fast4g]]) {
    const runs = [];
    let sent = 0;
    for (let i = 0; i < 3; i++) {
      const start = await coldStart(server, conditions);
      runs.push(start.ms);
      sent = start.sent;
      await start.player.close();
    }
    console.log(`web_start: first frame from a cold cache on ${what}: median ${median(runs).toFixed(0)} ms ` +
                `(${runs.map((ms) => ms.toFixed(0)).join(', ')}), ${kb(sent)} sent`);
  }
  // Started again and again from the worker's cache, on the emulated 4G.
  const {player} = await coldStart(server, fast4g);
  try {
    const kept = await player.page.evaluate(async () => {
      if (!navigator.serviceWorker) return false;
      const registration = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 15000))]);
      return !!registration?.active;
    });
    if (!kept) {
      console.log('web_start: no service worker: every start downloads');
      return;
    }
    await sleep(3000);  // its cache filled
    const runs = [];
    for (let i = 0; i < 3; i++) {
      const since = player.log.length;
      await player.goto(server.url);
      runs.push(await firstFrame(player, since));
      await sleep(500);
    }
    const controlled = await player.page.evaluate(() => !!navigator.serviceWorker.controller);
    console.log(`web_start: first frame from the service worker's cache${controlled ? '' : ' (NOT controlled)'}: ` +
                `median ${median(runs).toFixed(0)} ms (${runs.map((ms) => ms.toFixed(0)).join(', ')})`);
  } finally {
    await player.close();
  }
}

// Records the page's long tasks from its start; runs before its own scripts.
function recordLongTasks() {
  window.longTasks = [];
  window.kitbashProbes = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push([entry.startTime, entry.duration]);
  }).observe({type: 'longtask', buffered: true});
}

async function reportTasks(server) {
  const player = await Player.open(chromium);
  const {page, log} = player;
  try {
    await page.send('Page.addScriptToEvaluateOnNewDocument', {source: `(${recordLongTasks})(); (${timeFrames})();`});
    await page.send('Emulation.setCPUThrottlingRate', {rate: 4});
    await player.goto(server.url);
    const first = await firstFrame(player, 0);
    // Three levels won, each ending with the next one's load; what went wrong ends the run early
    // and is reported with the tasks seen so far.
    const levels = [];
    for (let level = 1; level <= 3; level++) {
      if (!(await player.waitForLog(new RegExp(`Scene "Level${level}" loaded`), 0, 60))) {
        levels.push(`Level${level} never loaded`);
        break;
      }
      await sleep(1500);
      const fightButton = await player.dressIfAsked();
      const fought = fightButton ? await player.fight(fightButton, 120) : null;
      if (!fought) {
        levels.push(`the fight of level ${level} never ended`);
        break;
      }
      levels.push(`${(fought.ms / 1000).toFixed(0)} s (${fought.taps.super} super taps)`);
      if (!(await player.goOnTo(`Level${level + 1}`, log.length, 40))) {
        levels.push(`Level${level + 1} never loaded`);
        break;
      }
    }
    await sleep(2000);
    const {tasks, probes, frames} = await page.evaluate(() => ({tasks: window.longTasks, probes: window.kitbashProbes,
                                                                  frames: window.frameTimes}));
    const ours = (start, length) => probes.some(([from, to]) => from < start + length && to > start);
    const after = tasks.filter(([start, length]) => start >= first && !ours(start, length));
    const before = tasks.filter(([start]) => start < first);
    const longest = after.reduce((most, [, length]) => Math.max(most, length), 0);
    console.log(`web_tasks: 4x CPU slowdown, first frame at ${first.toFixed(0)} ms; before it ${before.length} long ` +
                `tasks, the longest ${before.reduce((m, [, l]) => Math.max(m, l), 0).toFixed(0)} ms`);
    console.log(`web_tasks: fights ${levels.join(', ')}`);
    const scenes = log.filter((entry) => /Scene ".*" loaded/.test(entry.text));
    const origin = await page.evaluate(() => performance.timeOrigin);
    const near = (start) => {
      const scene = scenes.filter((entry) => entry.stamp - origin <= start + 2000).at(-1);
      return scene ? `${scene.text.match(/Scene "(.*)"/)[1]} +${(start - (scene.stamp - origin)).toFixed(0)} ms` : '';
    };
    const listed = (spans) => spans.sort((a, b) => b[1] - a[1]).slice(0, 8)
        .map(([start, length]) => `${length.toFixed(0)} ms at ${(start / 1000).toFixed(1)} s (${near(start)})`).join('; ');
    console.log(`web_tasks: after the first frame ${after.length} tasks over 50 ms, the longest ${longest.toFixed(0)} ms` +
                (after.length ? `: ${listed(after)}` : ''));
    // The long-task records stop at 50 ms; the game's own frame callbacks tell what is left below.
    const callbacks = frames.starts.map((start, i) => [start, frames.costs[i]]).filter(([start]) => start > first);
    console.log(`web_tasks: the longest frame callbacks after the first frame: ${listed(callbacks)}`);
  } finally {
    await player.close();
  }
}

// Times each animation-frame callback; runs in the page before its own scripts.
function timeFrames() {
  const frames = {starts: [], costs: []};
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      frames.starts.push(start);
      frames.costs.push(performance.now() - start);
    }
  });
  window.frameTimes = frames;
}

async function reportFight(server) {
  const player = await Player.open(chromium);
  try {
    await player.page.send('Page.addScriptToEvaluateOnNewDocument', {source: `(${timeFrames})();`});
    await player.goto(server.url);
    if (!(await player.waitForLog(/Scene "Level1" loaded/, 0, 30))) throw new Error('the level never loaded');
    await sleep(800);
    const fightButton = await player.dressIfAsked();
    if (!fightButton) throw new Error('no FIGHT button');
    // Taps 4 times a second, as the bot does, and looks at nothing while it times: reading the
    // canvas back would stall the drawing it measures.
    await player.tap(fightButton);
    const count = () => player.page.evaluate(() => window.frameTimes.costs.length);
    const tapFor = async (ms) => {
      for (const end = Date.now() + ms; Date.now() < end; await sleep(200)) await player.tap({x: phone.width / 2, y: phone.height / 2});
    };
    await tapFor(settle);
    const from = await count();
    await tapFor(seconds * 1000);
    const to = await count();
    if (await player.findColour(green)) throw new Error('the fight ended before the timing did: ask for fewer seconds');
    const {starts, costs} = await player.page.evaluate((first, last) =>
      ({starts: window.frameTimes.starts.slice(first, last), costs: window.frameTimes.costs.slice(first, last)}), from, to);
    const gaps = starts.slice(1).map((start, i) => start - starts[i]);
    const span = (starts.at(-1) - starts[0]) / 1000;
    console.log(`web_fight: ${starts.length} frames in ${span.toFixed(1)} s of a fight (${(gaps.length / span).toFixed(1)} frames/s), ` +
                `${phone.width * phone.deviceScaleFactor}x${phone.height * phone.deviceScaleFactor} canvas`);
    console.log(`web_fight: frame callback ${stats(costs)}`);
    console.log(`web_fight: between frames ${stats(gaps)}`);
  } finally {
    await player.close();
  }
}

const server = await serve(buildDir);
try {
  if (parts.has('download')) reportDownload();
  if (parts.has('start')) await reportStart(server);
  if (parts.has('tasks')) await reportTasks(server);
  if (parts.has('fight')) await reportFight(server);
} finally {
  server.close();
}
