// The site kept in the browser: a second visit without a network, and a new
// build that replaces the old one.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { SITE, TEST_MODE, launchBrowser, newPage, serveSite, typeLine, waitForScreen } from './site.mjs';

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
});

// The page is served by the site's service worker, every file cached.
async function waitForKeeper(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 });
}

const caches = (page) => page.evaluate(() => caches.keys());

test('after a first visit the page reaches the name prompt with the network gone', async () => {
  const site = await serveSite();
  const page = await newPage(browser);
  await page.goto(site.url + TEST_MODE);
  await waitForScreen(page, 'Ready to begin session.');
  await waitForKeeper(page);
  site.close();
  await page.reload();
  await waitForScreen(page, 'Ready to begin session.');
  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  await typeLine(page, 'Dan');
  await waitForScreen(page, /^ >$/m);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('a new build is fetched while the old one runs and replaces it on the next load', async () => {
  // Build B: another page and another build name.
  const newer = fs.mkdtempSync(path.join(os.tmpdir(), 'zorva-site-'));
  for (const name of fs.readdirSync(SITE)) fs.copyFileSync(path.join(SITE, name), path.join(newer, name));
  const edit = (name, from, to) => {
    const file = path.join(newer, name);
    const text = fs.readFileSync(file, 'utf8');
    assert.ok(text.includes(from), `${name} holds ${from}`);
    fs.writeFileSync(file, text.replace(from, to));
  };
  edit('index.html', '<title>QMX-Zorva</title>', '<title>QMX-Zorva, build B</title>');
  edit('zorva_sw.js', /const BUILD ?= ?['"][0-9a-f]+['"]/.exec(fs.readFileSync(path.join(SITE, 'zorva_sw.js'), 'utf8'))[0],
    "const BUILD = 'build-b'");

  const site = await serveSite();
  try {
    const page = await newPage(browser);
    await page.goto(site.url + TEST_MODE);
    await waitForKeeper(page);
    const [older] = await caches(page);
    assert.match(older, /^qmx-zorva-[0-9a-f]{16}$/);

    site.serve(newer);
    await page.reload();
    await waitForScreen(page, 'Ready to begin session.');
    assert.equal(await page.title(), 'QMX-Zorva', 'the running build stays whole');
    await page.waitForFunction(() => document.getElementById('status').textContent.includes('new version'),
      null, { timeout: 15000 });

    await page.reload();
    await page.waitForFunction(() => document.title.includes('build B'), null, { timeout: 15000 });
    await waitForScreen(page, 'Ready to begin session.');
    assert.deepEqual(await caches(page), ['qmx-zorva-build-b'], 'the old build is gone');
    assert.deepEqual(page.errors, []);
  } finally {
    site.close();
    fs.rmSync(newer, { recursive: true, force: true });
  }
});
