// What the browser tests share: the site served from localhost, Debian's
// Chromium (or the one ZORVA_CHROMIUM names) driven headless, and reading
// the program's screen from the page.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const SITE = process.env.ZORVA_SITE || path.join(ROOT, 'build/web/site');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.dat': 'application/octet-stream',
};

// A static server for the site folder on a free port of 127.0.0.1.
export async function serveSite(folder = SITE) {
  const server = http.createServer((request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(folder, path.normalize(wanted === '/' ? '/index.html' : wanted));
    if (!file.startsWith(folder + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end('not found');
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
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

export async function screenText(page) {
  return page.evaluate(() => (window.zorvaPage ? window.zorvaPage.screenText() : ''));
}

// Waits until the screen shows text (a string or a RegExp source).
export async function waitForScreen(page, text, timeout = 10000) {
  const pattern = text instanceof RegExp ? text.source : text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  try {
    await page.waitForFunction((p) => window.zorvaPage && new RegExp(p).test(window.zorvaPage.screenText()),
      pattern, { timeout, polling: 'raf' });
  } catch (error) {
    throw new Error(`the screen never showed ${text}:\n${await screenText(page)}`);
  }
}

export async function typeLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}
