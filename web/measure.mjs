// Figures of the site for the README: its size, compressed and as a server
// that compresses text with gzip sends it (the data file, which is text,
// compressed, the other files as they are), and the time from the start of
// loading the page to the program's first screen in headless Chromium
// (median of several fresh loads).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { SITE, launchBrowser, newPage, serveSite } from './tests/site.mjs';

const LOADS = 7;

let raw = 0;
let gzip = 0;
let brotli = 0;
let served = 0;
for (const name of fs.readdirSync(SITE)) {
  const bytes = fs.readFileSync(path.join(SITE, name));
  const gzipped = zlib.gzipSync(bytes, { level: 6 }).length;  // a server's usual level
  raw += bytes.length;
  gzip += zlib.gzipSync(bytes, { level: 9 }).length;
  brotli += zlib.brotliCompressSync(bytes).length;
  served += name === 'ZORVA.DAT' ? gzipped : bytes.length;
}
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
console.log(`site: ${kib(raw)}, gzip -9 ${kib(gzip)}, brotli ${kib(brotli)}; `
  + `${kib(served)} with only the data file gzipped by the server`);

const site = await serveSite();
const browser = await launchBrowser();
const times = [];
for (let i = 0; i < LOADS; ++i) {
  const page = await newPage(browser);
  await page.goto(site.url, { waitUntil: 'commit' });
  // The splash, or the notice that the version is old, which one start in
  // three shows before it.
  await page.waitForFunction(() => window.zorvaPage && /Loading QMX-ZORVA|getting old/.test(window.zorvaPage.screenText()),
    null, { polling: 'raf', timeout: 30000 });
  times.push(await page.evaluate(() => performance.now()));
  await page.context().close();
}
await browser.close();
site.close();
times.sort((a, b) => a - b);
console.log(`page load to first screen: median ${times[LOADS >> 1].toFixed(0)} ms (${times.map((t) => t.toFixed(0)).join(', ')})`);
