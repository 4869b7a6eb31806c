// The browser build served on the loopback address and played on an emulated phone the way a
// person plays it: looking at the canvas's colours, tapping and dragging with a finger.
import {serve} from '../../platform/web/serve.mjs';
import {launch} from './devtools.mjs';

export {serve};

// The screens played on: a 9:16 phone, a tall one with a notch and a home indicator (their
// insets in CSS pixels), and a phone turned on its side.
export const phones = [
  {name: 'phone', width: 405, height: 720, deviceScaleFactor: 2},
  {name: 'tall phone', width: 412, height: 915, deviceScaleFactor: 2, safeArea: {top: 40, bottom: 30}},
  {name: 'phone on its side', width: 915, height: 412, deviceScaleFactor: 2},
];
export const phone = phones[0];
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Colours a player tells the screens by.
export const green = 'r < 100 && g > 160 && b < 120';  // the buttons that go on
export const gold = 'r > 220 && g > 170 && b < 90';    // a chosen card, the super attack ready
export const orange = 'r > 200 && g > 120 && g < 180 && b < 80';  // the dressing tab shown
// The dressing tabs: the one shown orange, the others slate.
export const tabColours = `(${orange}) || (r > 60 && r < 95 && g > 70 && g < 105 && b > 105 && b < 140)`;
export const card = 'b > 240 && r > 215 && r < 245 && g > 225 && g < 250';  // an open part card

export class Player {
  // Chromium with one tab emulating the phone; throws when Chromium cannot start.
  static async open(chromium, flags = [], shape = phone) {
    const browser = await launch(chromium, flags);
    const page = await browser.newPage();
    const player = new Player(browser, page, shape);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    page.on('Runtime.consoleAPICalled', ({args, timestamp}) => player.log.push(
      {at: Date.now(), stamp: timestamp, text: args.map((a) => a.value ?? a.description ?? '').join(' ')}));
    page.on('Runtime.exceptionThrown', ({exceptionDetails}) => player.log.push({at: Date.now(),
      text: `page error: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`}));
    const {name, safeArea, ...metrics} = shape;
    const upright = shape.height >= shape.width;
    await page.send('Emulation.setDeviceMetricsOverride', {...metrics, mobile: true,
      screenOrientation: upright ? {type: 'portraitPrimary', angle: 0} : {type: 'landscapePrimary', angle: 90}});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
    // A Chromium without the override plays the phone without its notch.
    if (safeArea) player.safeArea = await page.send('Emulation.setSafeAreaInsetsOverride', {insets: safeArea}).then(() => safeArea, () => null);
    return player;
  }

  constructor(browser, page, shape) {
    this.browser = browser;
    this.page = page;
    this.phone = shape;
    this.safeArea = null;  // the insets the page was given
    this.log = [];  // console lines and script errors, with their arrival time (and the page's, `stamp`)
  }

  close() { return this.browser.close(); }

  // The page hidden as when the player goes to another app (its window minimised), and back.
  async setHidden(hidden) {
    const {targetId} = await this.page.send('Target.getTargetInfo').then(({targetInfo}) => targetInfo);
    const {windowId} = await this.browser.send('Browser.getWindowForTarget', {targetId});
    await this.browser.send('Browser.setWindowBounds', {windowId, bounds: {windowState: hidden ? 'minimized' : 'normal'}});
  }

  // Seconds of game time, from the game's own clock.
  gameSeconds() { return this.page.evaluate(() => window.Module._kitbash_game_seconds()); }

  // Navigates and waits for the page's load event.
  async goto(url) {
    const loaded = this.page.once('Page.loadEventFired');
    await this.page.send('Page.navigate', {url});
    await loaded;
  }

  async reload() {
    const loaded = this.page.once('Page.loadEventFired');
    await this.page.send('Page.reload');
    await loaded;
  }

  // The first log line from index `since` on that matches, within `seconds`; else null.
  async waitForLog(pattern, since, seconds) {
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
      const line = this.log.slice(since).find((entry) => pattern.test(entry.text));
      if (line) return line;
    }
    return null;
  }

  // The middle of the pixels of one colour on the canvas (or on its part below `top`, a share of
  // its height), as a point in page pixels, when they cover at least `share` of it; else null.
  findColour(test, share = 0.02, top = 0) {
    return this.page.evaluate(async (source, least, from) => {
      // The drawing is kept only until the browser shows it: read it in the next frame, after
      // the game's own frame callback (asked for earlier) has drawn it.
      await new Promise((resolve) => requestAnimationFrame(resolve));
      const start = performance.now();
      const canvas = document.getElementById('canvas');
      const probe = document.createElement('canvas');
      const skipped = Math.round(canvas.height * from);
      probe.width = canvas.width >> 2;
      probe.height = (canvas.height - skipped) >> 2;
      const context = probe.getContext('2d', {willReadFrequently: true});
      context.drawImage(canvas, 0, skipped, canvas.width, canvas.height - skipped, 0, 0, probe.width, probe.height);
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
      window.kitbashProbes?.push([start, performance.now()]);  // the benchmark leaves its own work out
      if (count < total * least) return null;
      const rect = canvas.getBoundingClientRect();
      return {x: rect.left + (sumX / count / probe.width) * rect.width,
              y: rect.top + (from + (1 - from) * sumY / count / probe.height) * rect.height, share: count / total};
    }, test, share, top);
  }

  // The box round a band of one colour that runs across at least `rowShare` of the canvas's
  // width, gaps of up to `gapShare` of it and all (the row of tabs, not a coin or the hero's
  // headband beside it), in page pixels; else null. `within` (page pixels) limits the search.
  findBand(test, rowShare = 0.25, within = null, gapShare = 0.02) {
    return this.page.evaluate(async (source, least, area, gapOf) => {
      await new Promise((resolve) => requestAnimationFrame(resolve));  // as findColour
      const start = performance.now();
      const canvas = document.getElementById('canvas');
      const probe = document.createElement('canvas');
      probe.width = canvas.width >> 2;
      probe.height = canvas.height >> 2;
      const context = probe.getContext('2d', {willReadFrequently: true});
      context.drawImage(canvas, 0, 0, canvas.width, canvas.height, 0, 0, probe.width, probe.height);
      const pixels = context.getImageData(0, 0, probe.width, probe.height).data;
      const match = new Function('r', 'g', 'b', `return ${source};`);
      const rect = canvas.getBoundingClientRect();
      const sx = rect.width / probe.width, sy = rect.height / probe.height;
      const from = {x: 0, y: 0}, to = {x: probe.width, y: probe.height};
      if (area) {
        from.x = Math.max(0, Math.floor((area.left - rect.left) / sx));
        from.y = Math.max(0, Math.floor((area.top - rect.top) / sy));
        to.x = Math.min(probe.width, Math.ceil((area.right - rect.left) / sx));
        to.y = Math.min(probe.height, Math.ceil((area.bottom - rect.top) / sy));
      }
      let left = probe.width, top = probe.height, right = 0, bottom = 0;
      const gap = Math.max(2, Math.round(probe.width * gapOf));
      for (let y = from.y; y < to.y; y++) {
        // The longest run of the colour in this row, across gaps of a few pixels.
        let first = -1, last = -1, runFirst = -1, runLast = -1;
        for (let x = from.x; x < to.x; x++) {
          const i = (y * probe.width + x) * 4;
          if (!match(pixels[i], pixels[i + 1], pixels[i + 2])) continue;
          if (runFirst < 0 || x - runLast > gap) runFirst = x;
          runLast = x;
          if (runLast - runFirst > last - first) [first, last] = [runFirst, runLast];
        }
        if (first < 0 || last - first + 1 < probe.width * least) continue;
        left = Math.min(left, first);
        right = Math.max(right, last + 1);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y + 1);
      }
      window.kitbashProbes?.push([start, performance.now()]);
      if (right <= left) return null;
      return {left: rect.left + left * sx, right: rect.left + right * sx, top: rect.top + top * sy,
              bottom: rect.top + bottom * sy};
    }, test, rowShare, within, gapShare);
  }

  // The middle of the widest button of one colour: the box round its rows that run across
  // `rowShare` of the canvas. The middle of every pixel of the colour (findColour, the fallback)
  // is pulled off it by the colour's small marks elsewhere (the cards' ticks and hearts) and by
  // what covers its middle (the lesson's hand), up to the edge of a button that pulses.
  async findButton(test, rowShare = 0.25) {
    const box = await this.findBand(test, rowShare);
    if (!box) return this.findColour(test);
    return {x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2};
  }

  // The colour [r, g, b] of the canvas at a share of its width and height.
  pixel(u, v) {
    return this.page.evaluate(async (x, y) => {
      await new Promise((resolve) => requestAnimationFrame(resolve));  // as findColour
      const canvas = document.getElementById('canvas');
      const probe = document.createElement('canvas');
      probe.width = probe.height = 1;
      const context = probe.getContext('2d', {willReadFrequently: true});
      context.drawImage(canvas, Math.round(x * canvas.width), Math.round(y * canvas.height), 1, 1, 0, 0, 1, 1);
      return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
    }, u, v);
  }

  // A point at a share of the canvas's width and height, in page pixels.
  async onCanvas(u, v) {
    const rect = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    return {x: rect.left + u * rect.width, y: rect.top + v * rect.height};
  }

  touch(type, touchPoints) {
    return this.page.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async tap({x, y}) {
    await this.touch('touchStart', [{x, y}]);
    await sleep(30);
    await this.touch('touchEnd', []);
  }

  // Presses and lets go of a key the game takes (F1 decides a running fight).
  async key(name, code) {
    await this.page.send('Input.dispatchKeyEvent', {type: 'keyDown', key: name, code: name, windowsVirtualKeyCode: code});
    await sleep(30);
    await this.page.send('Input.dispatchKeyEvent', {type: 'keyUp', key: name, code: name, windowsVirtualKeyCode: code});
  }

  // The stored settings as the page keeps them in local storage ({} when there are none).
  async stored() {
    const text = await this.page.evaluate(() => localStorage.getItem('kitbash:/data/settings.json'));
    return text ? JSON.parse(text) : {};
  }

  async drag(from, to) {
    await this.touch('touchStart', [from]);
    for (let i = 1; i <= 20; i++) {
      await sleep(20);
      const t = i / 20;
      await this.touch('touchMove', [{x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t}]);
    }
    await this.touch('touchEnd', []);
  }

  // Taps the result screens' green buttons until the scene `name` has loaded (looking at the
  // log from index `since` on); true when it did within `seconds`.
  async goOnTo(name, since = this.log.length, seconds = 20) {
    const loaded = () => this.log.slice(since).some((entry) => entry.text.includes(`Scene "${name}" loaded`));
    for (const end = Date.now() + seconds * 1000; Date.now() < end && !loaded();) {
      const button = await this.findColour(green);
      if (button) await this.tap(button);
      await sleep(700);
    }
    return loaded();
  }

  // A new player is first asked to dress the hero: the tab the hand bounces on (the last of
  // the tabs), then the first card of that tab dragged onto the hero, who stands over the
  // tabs on an upright screen and beside them on one turned on its side. Returns the middle of
  // the green FIGHT button.
  async dressIfAsked(screenshotFile) {
    if (!(await this.findColour(green))) {
      // The tabs not shown are drawn smaller: wider gaps between them.
      const tabs = await this.findBand(tabColours, 0.25, null, 0.045);
      if (!tabs) return null;
      const middle = {x: (tabs.left + tabs.right) / 2, y: (tabs.top + tabs.bottom) / 2};
      await this.tap({x: tabs.right - (tabs.right - tabs.left) / 8, y: middle.y});
      await sleep(800);
      // The first card is the leftmost of the light ones under the tabs, as wide as a tab.
      const cards = await this.findBand(card, 0.04, {...tabs, top: tabs.bottom, bottom: this.phone.height});
      if (!cards) return null;
      const first = {x: cards.left + (tabs.right - tabs.left) / 8, y: (cards.top + cards.bottom) / 2};
      const beside = tabs.left > this.phone.width * 0.35;
      const hero = beside ? {x: tabs.left / 2, y: this.phone.height / 2} : {x: middle.x, y: tabs.top / 2};
      await this.drag(first, hero);
      await sleep(1500);
      if (screenshotFile) await this.page.screenshot(screenshotFile);
    }
    return this.findButton(green);
  }

  // Presses FIGHT, then taps in the middle (and on the gold super button when it shines) until
  // a result screen shows a green button again or `seconds` pass. `whileFighting(elapsedMs)`
  // runs between taps. Returns the fight's length in ms and the taps made, or null when no
  // result came.
  async fight(fightButton, seconds, whileFighting = async () => {}) {
    await this.tap(fightButton);
    await sleep(1000);
    const start = Date.now();
    const taps = {all: 0, super: 0};
    while (Date.now() - start < seconds * 1000) {
      // The super button, bottom right, turns a full gold ring when it is ready.
      const ready = await this.findColour(gold, 0.012, 0.6);
      if (ready) {
        await this.tap(ready);
        taps.all++;
        taps.super++;
      } else {
        // A few quick taps between looks: reading the canvas back is slow on a software GPU.
        for (let i = 0; i < 3; i++) {
          await this.tap({x: this.phone.width / 2, y: this.phone.height / 2});
          taps.all++;
        }
        await whileFighting(Date.now() - start);
      }
      if (await this.findColour(green)) return {ms: Date.now() - start, taps};
    }
    return null;
  }
}
