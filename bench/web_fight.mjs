// Frame time of a fight in the browser build: plays up to the first fight in headless Chromium
// on an emulated phone, lets it settle, then times every frame callback of the page from the
// outside while a finger taps (the game's own work on the main thread) and the time between frames (what the
// player sees, the browser's drawing included). Pin it for steady figures:
//   taskset -c 2,3 scripts/web-test --bench
//   node bench/web_fight.mjs BUILD_DIR [SECONDS]
import {Player, green, phone, serve, sleep} from '../tests/web/player.mjs';

const [buildDir = 'build-web', secondsArg = '10'] = process.argv.slice(2);
const seconds = Number(secondsArg);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const settle = 3000;  // the fight's first frames compile shaders and load its meshes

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

function stats(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = values.reduce((sum, v) => sum + v, 0) / values.length;
  return `mean ${mean.toFixed(2)}, median ${at(0.5).toFixed(2)}, p95 ${at(0.95).toFixed(2)}, worst ${sorted.at(-1).toFixed(2)} ms`;
}

const server = await serve(buildDir);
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
  server.close();
}
