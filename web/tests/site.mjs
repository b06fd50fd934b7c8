// What the browser tests share: the site served from localhost, Debian's
// Chromium (or the one ZORVA_CHROMIUM names) driven headless, reading the
// program's screen from the page, and the logs the page downloads.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const SITE = process.env.ZORVA_SITE || path.join(ROOT, 'build/web/site');
// The test mode: a fixed seed and date, virtual time.
export const TEST_MODE = '?test&seed=7&date=2000-06-05%2009:00';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.dat': 'application/octet-stream', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// A static server for the site folder on a free port of 127.0.0.1; extra
// files ({ 'path/NAME': Buffer }) are served beside it, and redirects
// ({ 'path': { redirect: URL } }). Any origin may read what it serves.
// serve(folder) serves another folder from then on; close() ends every
// connection, as a network that is gone.
export async function serveSite(extra = {}, folder = SITE) {
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    response.setHeader('Access-Control-Allow-Origin', '*');
    const more = extra[wanted.slice(1)];
    if (more && more.redirect) {
      response.writeHead(302, { Location: more.redirect }).end();
      return;
    }
    if (more) {
      response.writeHead(200, { 'Content-Type': 'application/octet-stream' }).end(more);
      return;
    }
    const file = path.join(folder, path.normalize(wanted === '/' ? '/index.html' : wanted));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end('not found');
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serve: (other) => { folder = other; },
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

function findChromium() {
  if (process.env.ZORVA_CHROMIUM) return process.env.ZORVA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium on PATH: install it (Debian: chromium) or name it in ZORVA_CHROMIUM');
}

// Headless, with nothing of its own going out to the network; Playwright
// gives it a fresh profile.
export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// The site served and a browser, for all the tests of a file: site and
// browser are there once its first test runs.
export function siteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    shared.site?.close();
  });
  return shared;
}

// Screenshots for anyone to look at.
export const SHOTS = path.join(ROOT, 'build/web/shots');

export async function newPage(browser, options = {}) {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1000, height: 700 }, ...options });
  const page = await context.newPage();
  // Script errors of the page, and the browser's warnings, for a test to find none.
  page.errors = [];
  page.warnings = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'warning' || message.type() === 'error') page.warnings.push(message.text());
  });
  return page;
}

export async function screenText(page) {
  return page.evaluate(() => (window.zorvaPage ? window.zorvaPage.screenText() : ''));
}

// Waits until the screen shows text (a string, or a RegExp).
export async function waitForScreen(page, text, timeout = 15000) {
  const pattern = text instanceof RegExp ? text : new RegExp(text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  try {
    await page.waitForFunction(([source, flags]) => window.zorvaPage
      && new RegExp(source, flags).test(window.zorvaPage.screenText()),
    [pattern.source, pattern.flags], { timeout, polling: 'raf' });
  } catch (error) {
    throw new Error(`the screen never showed ${text}:\n${await screenText(page)}`);
  }
}

// The transcript's lines, as a screen reader has them.
export async function transcriptText(page) {
  return page.locator('[role=log] p').allTextContents();
}

// Waits until a line of the transcript matches pattern (a RegExp).
export async function waitForTranscript(page, pattern, timeout = 15000) {
  try {
    await page.waitForFunction(([source, flags]) => Array.from(document.querySelectorAll('[role=log] p'))
      .some((line) => new RegExp(source, flags).test(line.textContent)), [pattern.source, pattern.flags], { timeout });
  } catch (error) {
    throw new Error(`the transcript never showed ${pattern}:\n${(await transcriptText(page)).join('\n')}`);
  }
}

// Waits until Zorva asks for the patient's next line: the cursor after " > ".
export async function waitForPrompt(page, timeout = 15000) {
  try {
    await page.waitForFunction(() => {
      const { column, row } = window.zorvaPage.cursor();
      return column === 4 && window.zorvaPage.rowText(row) === ' >';
    }, null, { timeout, polling: 'raf' });
  } catch (error) {
    throw new Error(`no prompt for a line:\n${await screenText(page)}`);
  }
}

// A screenshot of the screen as pixels, decoded by the browser itself:
// pixel(x, y) gives [r, g, b].
export async function screenshotPixels(page) {
  const png = await page.locator('#screen').screenshot();
  const { width, height, rgba } = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const bytes = context.getImageData(0, 0, image.width, image.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: image.width, height: image.height, rgba: btoa(text) };
  }, png.toString('base64'));
  const bytes = Buffer.from(rgba, 'base64');
  return {
    width,
    height,
    pixel: (x, y) => Array.from(bytes.subarray((y * width + x) * 4, (y * width + x) * 4 + 3)),
  };
}

export async function typeLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

// Waits for the program's end and for its files to be saved.
export async function waitForEnd(page) {
  await page.waitForFunction(() => window.zorvaPage.finished, null, { timeout: 15000 });
  await page.evaluate(() => window.zorvaPage.saved());
}

// The logs behind the page's download link: { 'HISTORY/LOG00001.LOG': Buffer, ... }.
export async function downloadLogs(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
  return unzip(fs.readFileSync(await download.path()));
}

// The files of a ZIP archive of stored entries, as the page writes them.
export function unzip(archive) {
  const files = {};
  let at = 0;
  while (archive.readUInt32LE(at) === 0x04034b50) {
    if (archive.readUInt16LE(at + 8) !== 0) throw new Error('a compressed entry');
    const size = archive.readUInt32LE(at + 18);
    const nameLength = archive.readUInt16LE(at + 26);
    const extraLength = archive.readUInt16LE(at + 28);
    const name = archive.toString('latin1', at + 30, at + 30 + nameLength);
    const start = at + 30 + nameLength + extraLength;
    files[name] = archive.subarray(start, start + size);
    at = start + size;
  }
  return files;
}
