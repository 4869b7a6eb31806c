// A small client of Chromium's DevTools protocol over --remote-debugging-pipe: the browser
// reads commands on its fd 3 and answers on fd 4, one JSON message per NUL-terminated record.
// Nothing to install beyond Node and Chromium.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const kFlags = [
  '--headless=new', '--remote-debugging-pipe', '--no-sandbox', '--no-first-run',
  '--no-default-browser-check', '--disable-extensions', '--disable-sync', '--disable-component-update',
  '--disable-background-networking', '--disable-default-apps', '--disable-breakpad', '--mute-audio',
  // A page driven by scripts must keep its frame rate and timers when no one looks at it.
  '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding', '--disable-hang-monitor',
  // WebGL 2 on the CPU: a CI machine has no GPU.
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
];

class Browser {
  constructor(child, userDataDir) {
    this.child = child;
    this.userDataDir = userDataDir;
    this.nextId = 1;
    this.waiting = new Map();  // command id -> {resolve, reject, method}
    this.listeners = [];       // {sessionId, method, handler}
    this.exited = false;
    // A browser that never started or has quit breaks the pipe: its exit rejects what waits.
    for (const pipe of [child.stdio[3], child.stdio[4]]) pipe.on('error', () => {});
    let buffer = '';
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      for (let end = buffer.indexOf('\0'); end >= 0; end = buffer.indexOf('\0')) {
        this.receive(JSON.parse(buffer.slice(0, end)));
        buffer = buffer.slice(end + 1);
      }
    });
    child.on('exit', () => {
      this.exited = true;
      for (const {reject, method} of this.waiting.values()) reject(new Error(`Chromium quit during ${method}`));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners)
      if (listener.method === message.method && listener.sessionId === message.sessionId) listener.handler(message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.exited) return Promise.reject(new Error(`Chromium is not running (${method})`));
    const id = this.nextId++;
    this.child.stdio[3].write(JSON.stringify({id, method, params, sessionId}) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject, method}));
  }

  // Calls `handler(params)` on each such event; returns what stops it.
  on(method, handler, sessionId = undefined) {
    const listener = {sessionId, method, handler};
    this.listeners.push(listener);
    return () => { this.listeners = this.listeners.filter((l) => l !== listener); };
  }

  // A new tab, attached so its commands and events go through this pipe.
  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    return new Page(this, sessionId);
  }

  async close() {
    if (!this.exited) {
      const quit = new Promise((resolve) => this.child.once('exit', resolve));
      this.send('Browser.close').catch(() => {});
      await Promise.race([quit, new Promise((resolve) => setTimeout(resolve, 5000))]);
      if (!this.exited) this.child.kill('SIGKILL');
    }
    fs.rmSync(this.userDataDir, {recursive: true, force: true});
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  on(method, handler) {
    return this.browser.on(method, handler, this.sessionId);
  }

  // The next such event's params.
  once(method) {
    return new Promise((resolve) => {
      const stop = this.on(method, (params) => {
        stop();
        resolve(params);
      });
    });
  }

  // Runs `fn(...args)` in the page and returns its (awaited) result by value.
  async evaluate(fn, ...args) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {
      expression: `(${fn})(...${JSON.stringify(args)})`, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  async screenshot(file) {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }
}

// Starts headless Chromium; rejects with the reason when it cannot start or does not answer.
export async function launch(executable, extraFlags = []) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kitbash-browser-'));
  const child = spawn(executable, [...kFlags, ...extraFlags, `--user-data-dir=${userDataDir}`, 'about:blank'],
                      {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-2000); });
  const browser = new Browser(child, userDataDir);
  let timer;
  const failed = new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`it quit with code ${code}: ${stderr.trim().split('\n').pop() ?? ''}`)));
    timer = setTimeout(() => reject(new Error('no answer in 30 s')), 30000);
  });
  failed.catch(() => {});  // after the start, an exit is the pending commands' business
  try {
    await Promise.race([browser.send('Browser.getVersion'), failed]);
  } catch (error) {
    child.kill('SIGKILL');
    fs.rmSync(userDataDir, {recursive: true, force: true});
    throw error;
  } finally {
    clearTimeout(timer);
  }
  return browser;
}
