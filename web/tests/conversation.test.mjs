// A whole visit in a real browser: the splash, the name, a conversation,
// the quit menu, the logs kept across a reload, downloaded and cleared.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import {
  SITE, TEST_MODE, downloadLogs, newPage, screenText, screenshotPixels, serveSite, siteAndBrowser, typeLine,
  waitForEnd, waitForPrompt, waitForScreen,
} from './site.mjs';

const shared = siteAndBrowser();

const LINES = ['I feel sad today', 'my mother hates me', 'I dream of the sea'];

// Zorva's answer to a line: the rows after the patient's line up to the next
// prompt, joined where the screen wrapped them.
function replyTo(screen, line) {
  const rows = screen.split('\n');
  const at = rows.indexOf(` > ${line}`);
  assert.ok(at >= 0, `no line "${line}" on the screen:\n${screen}`);
  const reply = [];
  for (const row of rows.slice(at + 1)) {
    if (row.startsWith(' >') || row.startsWith('─') || row === '') break;
    reply.push(row.trim());
  }
  return reply.join(' ');
}

// The colour of the middle of a cell (columns and rows from 1) in a
// screenshot; dy moves down within the cell, from 0 to 1.
function cellColour(shot, column, row, dy = 0.5) {
  return shot.pixel(Math.floor((column - 0.5) * shot.width / 80), Math.floor((row - 1 + dy) * shot.height / 25));
}

test('a visit: splash, name, three lines with replies, the quit menu, then the next log after a reload', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url + TEST_MODE);
  await waitForScreen(page, 'Ready to begin session. Press Q to quit or any other key to continue...');
  assert.match(await screenText(page), /QMX-ZORVA version 3\.86/);

  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  await typeLine(page, 'Dan');
  await waitForPrompt(page);
  const greeting = (await screenText(page)).split('\n')[0];
  assert.match(greeting, /^ [A-Z][A-Z ,.!']+/);

  for (const line of LINES) {
    await typeLine(page, line);
    await waitForPrompt(page);
    const reply = replyTo(await screenText(page), line);
    assert.match(reply, /^[A-Z][A-Z0-9 ,.!?'-]{5,}$/, `reply to "${line}": ${reply}`);
  }

  // A loose look at the picture: the 80x25 grid, the rules, blank rows, text.
  const shot = await screenshotPixels(page);
  const { width, height } = shot;
  assert.ok(Math.abs(width / height - (80 * 9) / (25 * 16)) < 0.01, `a ${width}x${height} screen`);
  assert.ok(width >= 720 && width <= 1000, `${width} pixels wide in a 1000 pixel window`);
  const lit = ([r, g, b]) => r + g + b > 300;
  assert.ok(lit(cellColour(shot, 40, 3)) && lit(cellColour(shot, 40, 24)), 'the rules on rows 3 and 24');
  assert.deepEqual(cellColour(shot, 40, 20), [0, 0, 0], 'a blank row of the conversation');

  await typeLine(page, 'that is all for today');
  await waitForScreen(page, 'Quit / Continue / New patient');
  await page.keyboard.press('q');
  await waitForScreen(page, 'Press any key to terminate Zorva...');
  await page.keyboard.press('Space');
  await waitForEnd(page);
  assert.equal(await page.evaluate(() => window.zorvaPage.exitCode), 0);

  // The history outlives the page: the next visit writes log number 2.
  await page.reload();
  await waitForScreen(page, 'Ready to begin session.');
  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  await typeLine(page, 'Eve');
  await waitForPrompt(page);
  await typeLine(page, 'qxq');
  await waitForEnd(page);

  const logs = await downloadLogs(page);
  assert.deepEqual(Object.keys(logs).sort(), ['HISTORY/LOG00001.LOG', 'HISTORY/LOG00002.LOG', 'HISTORY/ZORVHST.DAT']);
  const first = logs['HISTORY/LOG00001.LOG'].toString('latin1');
  assert.match(first, /^QMX-Zorva V3\.86 log file #1\.\r\n/);
  for (const line of LINES) assert.ok(first.includes(`\r\nDan  : ${line}\r\n`), `the log holds "${line}"`);
  assert.doesNotMatch(first.replace(/\r\n/g, ''), /[\r\n]/, 'every line ends in CR LF');
  assert.match(logs['HISTORY/LOG00002.LOG'].toString('latin1'), /^QMX-Zorva V3\.86 log file #2\.\r\n/);

  // Clearing asks first, then the history starts again from nothing.
  page.once('dialog', (dialog) => dialog.accept());
  await Promise.all([page.waitForEvent('load'), page.click('#clear')]);
  await waitForScreen(page, 'Ready to begin session.');
  await page.click('#download');
  assert.equal(await page.textContent('#status'), 'There are no logs yet.');
  assert.deepEqual(page.errors, []);
});

// The lit pixels of columns 1 to 70 of a screen row in a screenshot, and the
// brightest colour among them.
async function rowInk(page, row) {
  const shot = await screenshotPixels(page);
  let lit = 0;
  let brightest = [0, 0, 0];
  const sum = ([r, g, b]) => r + g + b;
  for (let y = Math.floor((row - 1) * shot.height / 25); y < Math.floor(row * shot.height / 25); ++y) {
    for (let x = 0; x < Math.floor(shot.width * 70 / 80); ++x) {
      const rgb = shot.pixel(x, y);
      if (sum(rgb) > 0) ++lit;
      if (sum(rgb) > sum(brightest)) brightest = rgb;
    }
  }
  return { lit, brightest };
}

test('blinking text comes and goes in its colour while the rest stays', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url + TEST_MODE);
  // Row 24 blinks in light cyan up to column 71 (its last column shows a
  // figure that does not blink); phases 1 and 3 show the blinking text and
  // hide it, both without the cursor.
  await waitForScreen(page, 'Ready to begin session.');
  await page.evaluate(() => window.zorvaPage.holdBlink(1));
  const shown = await rowInk(page, 24);
  assert.ok(shown.lit > 500, `${shown.lit} lit pixels`);
  assert.deepEqual(shown.brightest, [0x55, 0xff, 0xff]);
  await page.evaluate(() => window.zorvaPage.holdBlink(3));
  assert.equal((await rowInk(page, 24)).lit, 0);
  assert.deepEqual((await rowInk(page, 1)).brightest, [0xff, 0xff, 0xff], '"Running" in white stays');
});

test('keys with no character reach the line editor as a PC keyboard gives them; a touch keyboard types too', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url + TEST_MODE);
  await waitForScreen(page, 'Ready to begin session.');
  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  await typeLine(page, 'Dan');
  await waitForPrompt(page);
  // The editor takes the scan code after the zero as a typed character:
  // Up (72) is an H, F1 (59) a semicolon, Left (75) a K; Backspace erases
  // one, and the editor drops Escape.
  // A tap on the screen brings up a touch screen's keyboard, whose letters
  // come as text input rather than key presses.
  await page.click('#screen');
  await page.keyboard.insertText('I am');
  await page.keyboard.press('Escape');
  for (const key of ['ArrowUp', 'F1', 'ArrowLeft', 'Backspace']) await page.keyboard.press(key);
  await page.keyboard.press('Enter');
  await waitForScreen(page, /> I amH;\n/);
  // A paste longer than a line: the editor takes what fits, and the page
  // hands it over in pieces without losing the rest of the keys.
  await waitForPrompt(page);
  await page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, `I feel ${'very '.repeat(120)}sad\n`);
  await waitForScreen(page, /> I feel very very very/);
  await waitForPrompt(page);
  assert.deepEqual(page.errors, []);
});

test('a second tab waits until the first one, which keeps the history, is closed', async () => {
  const first = await newPage(shared.browser);
  await first.goto(shared.site.url + TEST_MODE);
  await waitForScreen(first, 'Ready to begin session.');
  const second = await first.context().newPage();
  await second.goto(shared.site.url + TEST_MODE);
  await second.waitForFunction(() => document.getElementById('status').textContent.includes('another tab'));
  assert.equal((await screenText(second)).trim(), '', 'nothing runs in the second tab');
  await first.close();
  await waitForScreen(second, 'Ready to begin session.');
  assert.equal(await second.textContent('#status'), '');
});

test('an author\'s data file from the same site answers instead of the shipped one', async () => {
  const shipped = fs.readFileSync(path.join(SITE, 'ZORVA.DAT'));
  const own = Buffer.concat([Buffer.from('K PURPLE ELEPHANT\r\nR WHAT A WELL-READ ELEPHANT.\r\n'), shipped]);
  const authors = await serveSite({ 'drafts/MINE.DAT': own });
  try {
    const page = await newPage(shared.browser);
    await page.goto(`${authors.url}${TEST_MODE}&data=drafts/MINE.DAT`);
    await waitForScreen(page, 'Ready to begin session.');
    await page.keyboard.press('Space');
    await waitForScreen(page, 'YOUR NAME, PLEASE:');
    await typeLine(page, 'Dan');
    await waitForPrompt(page);
    await typeLine(page, 'I saw a purple elephant');
    await waitForPrompt(page);
    assert.equal(replyTo(await screenText(page), 'I saw a purple elephant'), 'WHAT A WELL-READ ELEPHANT.');
  } finally {
    authors.close();
  }
});

test('a data file from another site is refused and the shipped one used', async () => {
  const page = await newPage(shared.browser);
  await page.goto(`${shared.site.url}${TEST_MODE}&data=${encodeURIComponent('http://example.org/ZORVA.DAT')}`);
  await waitForScreen(page, 'Ready to begin session.');
  assert.match(await page.textContent('#status'), /must come from this site/);
});

test('a data file this site does not have ends the program with the run-time error that names it', async () => {
  const page = await newPage(shared.browser);
  await page.goto(`${shared.site.url}${TEST_MODE}&data=drafts/NONE.DAT`);
  await page.waitForFunction(() => window.zorvaPage.finished, null, { timeout: 15000 });
  assert.equal(await page.evaluate(() => window.zorvaPage.exitCode), 2);
  const status = await page.textContent('#status');
  assert.equal(status, 'Runtime error 002 at ZORVA.DAT in /data.');
});

test('a data file that a redirect of this site fetches from another site is refused and named', async () => {
  const elsewhere = await serveSite();  // another port: another origin, which lets any origin read it
  const redirecting = await serveSite({ go: { redirect: `${elsewhere.url}ZORVA.DAT` } });
  try {
    const page = await newPage(shared.browser);
    await page.goto(`${redirecting.url}${TEST_MODE}&data=go`);
    await waitForScreen(page, 'Ready to begin session.');
    const status = await page.textContent('#status');
    assert.match(status, /must come from this site/);
    assert.ok(status.includes(`${redirecting.url}go`) && status.includes(`${elsewhere.url}ZORVA.DAT`), status);
  } finally {
    redirecting.close();
    elsewhere.close();
  }
});

// Zorva types a long line for many seconds, more on a busy machine.
const REAL_TIME_MS = 60000;

test('in real time: the splash, the name, a spoken greeting, and the mute switch silences the next reply', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url);
  // From September 2000 on, one start in three first says the version is old.
  await waitForScreen(page, /Loading QMX-ZORVA|getting old/);
  if ((await screenText(page)).includes('getting old')) {
    await page.keyboard.press('Space');
    await waitForScreen(page, 'Loading QMX-ZORVA');
  }
  await waitForScreen(page, 'Ready to begin session.', REAL_TIME_MS);
  await page.keyboard.press('Space');
  await waitForScreen(page, /^ [A-Z][A-Z ,'.]*:$/m);
  await typeLine(page, 'Dan');
  await waitForPrompt(page, REAL_TIME_MS);
  assert.ok(await page.evaluate(() => window.zorvaPage.soundBlocks) > 0, 'Zorva typed her greeting with clicks');

  await page.click('#mute');
  const clicks = await page.evaluate(() => window.zorvaPage.soundBlocks);
  await typeLine(page, 'I feel sad today');
  await waitForScreen(page, /> I feel sad today\n [A-Z]/, REAL_TIME_MS);
  await waitForPrompt(page, REAL_TIME_MS);
  assert.equal(await page.evaluate(() => window.zorvaPage.soundBlocks), clicks, 'nothing heard while muted');
  assert.equal(await page.evaluate(() => localStorage.getItem('zorva-mute')), 'yes');
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings.filter((text) => /deprecat/i.test(text)), [], 'no deprecated interface');
});
