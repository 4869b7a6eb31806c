// Makes the site from the engine's build: the page (shell.html with the loader inline), the
// engine's script, code and data, the service worker, the manifest and the icons, and beside
// each file that shrinks its .gz and .br for servers that send them as they are. Offline:
// everything comes from this folder and the build.
//   node platform/web/pack.mjs BUILD_DIR OUT_DIR VERSION
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const [buildDir, outDir, version] = process.argv.slice(2);
if (!buildDir || !outDir || !version) {
  console.error('usage: node pack.mjs BUILD_DIR OUT_DIR VERSION');
  process.exit(2);
}
const here = path.dirname(fileURLToPath(import.meta.url));
const read = (file) => fs.readFileSync(path.join(here, file), 'utf8');
const hash = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex').slice(0, 12);

fs.rmSync(outDir, {recursive: true, force: true});
fs.mkdirSync(outDir, {recursive: true});
const written = [];  // every file of the site, by name
function write(name, content) {
  fs.writeFileSync(path.join(outDir, name), content);
  written.push(name);
}

// The engine's files keep their names; their addresses carry their content's hash, so a cache
// may keep them for good and a new build is never mixed with an old one.
const engine = {};
for (const [part, name] of Object.entries({js: 'index.js', wasm: 'index.wasm', data: 'index.data'})) {
  const bytes = fs.readFileSync(path.join(buildDir, name));
  write(name, bytes);
  engine[part] = {url: `${name}?v=${hash(bytes)}`, size: bytes.length};
}

// Drawn by the game itself: scripts/web-icons makes them.
const icons = fs.readdirSync(path.join(here, 'icons')).filter((name) => name.endsWith('.png')).sort();
for (const name of icons) write(name, fs.readFileSync(path.join(here, 'icons', name)));
const colour = '#101018';  // the page's own background, behind the loading screen
const manifest = {
  name: 'Kitbash Heroes',
  short_name: 'Kitbash',
  description: 'Build a hero from parts and win fights by tapping.',
  start_url: './',
  scope: './',
  id: './',
  display: 'fullscreen',
  display_override: ['fullscreen', 'standalone'],
  // No orientation: the layout fits a phone held either way, and upright is how it is held.
  background_color: colour,
  theme_color: colour,
  icons: [
    {src: 'icon-192.png', sizes: '192x192', type: 'image/png', purpose: 'any'},
    {src: 'icon-512.png', sizes: '512x512', type: 'image/png', purpose: 'any'},
    {src: 'icon-maskable-512.png', sizes: '512x512', type: 'image/png', purpose: 'maskable'},
  ],
};
for (const icon of manifest.icons)
  if (!icons.includes(icon.src)) throw new Error(`pack.mjs: platform/web/icons/${icon.src} is missing: run scripts/web-icons`);
write('manifest.webmanifest', JSON.stringify(manifest, null, 2) + '\n');

const shell = read('shell.html');
if (!shell.includes('{{{ SCRIPT }}}')) throw new Error('pack.mjs: shell.html has no {{{ SCRIPT }}}');
const loader = `<script>\nvar kitbashFiles = ${JSON.stringify(engine)};\n${read('page_load.js')}</script>`;
write('index.html', shell.replace('{{{ SCRIPT }}}', () => loader));

// The worker's cache is named after the game's version and everything it keeps.
const kept = ['index.html', 'manifest.webmanifest', ...icons, ...Object.values(engine).map((file) => file.url)];
const contents = crypto.createHash('sha256');
for (const name of written) contents.update(name).update(fs.readFileSync(path.join(outDir, name)));
const cache = `kitbash-${version}-${contents.digest('hex').slice(0, 12)}`;
write('sw.js', `const kCache = ${JSON.stringify(cache)};\nconst kFiles = ${JSON.stringify(kept)};\n` +
               read('service_worker.js'));

// PNGs are packed already.
const sizes = {raw: 0, gz: 0, br: 0};
for (const name of written) {
  const bytes = fs.readFileSync(path.join(outDir, name));
  let gz = bytes.length, br = bytes.length;
  if (!name.endsWith('.png')) {
    const gzipped = zlib.gzipSync(bytes, {level: 9});
    const brotli = zlib.brotliCompressSync(bytes, {params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}});
    fs.writeFileSync(path.join(outDir, name + '.gz'), gzipped);
    fs.writeFileSync(path.join(outDir, name + '.br'), brotli);
    gz = gzipped.length;
    br = brotli.length;
  }
  // What a first visit downloads: the page and what it loads.
  if (['index.html', 'index.js', 'index.wasm', 'index.data'].includes(name)) {
    sizes.raw += bytes.length;
    sizes.gz += gz;
    sizes.br += br;
  }
}
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
console.log(`pack.mjs: ${cache}: the page downloads ${kb(sizes.raw)} (${kb(sizes.gz)} gzip, ${kb(sizes.br)} brotli)`);
