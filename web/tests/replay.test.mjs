// The web edition is the same program: with the same seed, date and lines
// its log equals, line for line, what the author's tool replays.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  ROOT, TEST_MODE, downloadLogs, launchBrowser, newPage, serveSite, typeLine, waitForEnd, waitForPrompt, waitForScreen,
} from './site.mjs';

// The author's tool of the native build (make test builds build/ci).
function authorTool() {
  const candidates = [process.env.ZORVA_KB, path.join(ROOT, 'build/ci/qmxzorva-kb'),
    path.join(ROOT, 'build/release/qmxzorva-kb')].filter(Boolean);
  const found = candidates.find((file) => fs.existsSync(file));
  assert.ok(found, `no qmxzorva-kb in ${candidates.join(', ')}: build it first (make test)`);
  return found;
}

const LINES = [
  'I feel sad today', 'my mother hates me', 'I dream of the sea', 'you are a machine',
  'sorry, I did not mean that', 'because nobody listens to me', 'my father was always angry',
];

test('the replies in the page equal those of qmxzorva-kb replay with the same seed and date', async () => {
  const expected = execFileSync(authorTool(),
    ['replay', path.join(ROOT, 'data'), '--seed', '7', '--date', '2000-06-05 09:00', '--name', 'Dan'],
    { input: `${LINES.join('\n')}\n`, encoding: 'latin1' }).split('\n');

  const site = await serveSite();
  const browser = await launchBrowser();
  try {
    const page = await newPage(browser);
    // The author's tool plays without sound, so the page does too.
    await page.goto(`${site.url}${TEST_MODE}&sound=off`);
    await waitForScreen(page, 'Ready to begin session.');
    await page.keyboard.press('Space');
    await waitForScreen(page, 'YOUR NAME, PLEASE:');
    await typeLine(page, 'Dan');
    for (const line of [...LINES, 'qxq']) {
      await waitForPrompt(page);
      await typeLine(page, line);
    }
    await waitForEnd(page);
    const log = (await downloadLogs(page))['HISTORY/LOG00001.LOG'].toString('latin1').split('\r\n');
    // The patient typed the exit word in the page, so its log holds it; the
    // author's tool ends the replay with it on its own and does not print it.
    assert.equal(log.at(-2), 'Dan  : qxq');
    assert.deepEqual(log.toSpliced(-2, 1), expected);
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    site.close();
  }
});
