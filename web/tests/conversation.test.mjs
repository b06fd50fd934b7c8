// A whole visit in a real browser: the splash, the name, a conversation,
// the quit menu, the logs kept across a reload, downloaded and cleared.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  TEST_MODE, downloadLogs, launchBrowser, newPage, screenText, serveSite, typeLine, waitForEnd, waitForPrompt,
  waitForScreen,
} from './site.mjs';

let site;
let browser;
before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.close();
});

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

// The colour of the middle of cells in a screenshot of the screen, read back
// in the page: [r, g, b] for each [column, row].
async function cellColours(page, png, cells) {
  return page.evaluate(async ({ data, cells: wanted }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const colours = wanted.map(([column, row, dy]) => {
      const x = Math.floor((column - 0.5) * image.width / 80);
      const y = Math.floor((row - 1 + (dy ?? 0.5)) * image.height / 25);
      return Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    });
    return { width: image.width, height: image.height, colours };
  }, { data: png.toString('base64'), cells });
}

test('a visit: splash, name, three lines with replies, the quit menu, then the next log after a reload', async () => {
  const page = await newPage(browser);
  await page.goto(site.url + TEST_MODE);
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
  const shot = await page.locator('#screen').screenshot();
  const { width, height, colours } = await cellColours(page, shot, [[40, 3], [40, 24], [40, 20], [2, 4, 0.55]]);
  assert.ok(Math.abs(width / height - (80 * 9) / (25 * 16)) < 0.01, `a ${width}x${height} screen`);
  assert.ok(width >= 720 && width <= 1000, `${width} pixels wide in a 1000 pixel window`);
  const lit = ([r, g, b]) => r + g + b > 300;
  assert.ok(lit(colours[0]) && lit(colours[1]), `the rules on rows 3 and 24: ${colours}`);
  assert.deepEqual(colours[2], [0, 0, 0], 'a blank row of the conversation');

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
  const png = await page.locator('#screen').screenshot();
  return page.evaluate(async ({ data, wanted }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const top = Math.floor((wanted - 1) * image.height / 25);
    const pixels = context.getImageData(0, top, Math.floor(image.width * 70 / 80), Math.floor(image.height / 25)).data;
    let lit = 0;
    let brightest = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) {
      const rgb = [pixels[i], pixels[i + 1], pixels[i + 2]];
      const sum = rgb[0] + rgb[1] + rgb[2];
      if (sum > 0) ++lit;
      if (sum > brightest[0] + brightest[1] + brightest[2]) brightest = rgb;
    }
    return { lit, brightest };
  }, { data: png.toString('base64'), wanted: row });
}

test('blinking text comes and goes in its colour while the rest stays', async () => {
  const page = await newPage(browser);
  await page.goto(site.url + TEST_MODE);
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
  const page = await newPage(browser);
  await page.goto(site.url + TEST_MODE);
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

test('a data file from another site is refused and the shipped one used', async () => {
  const page = await newPage(browser);
  await page.goto(`${site.url}${TEST_MODE}&data=${encodeURIComponent('http://example.org/ZORVA.DAT')}`);
  await waitForScreen(page, 'Ready to begin session.');
  assert.match(await page.textContent('#status'), /must come from this site/);
});

// Zorva types a long line for many seconds, more on a busy machine.
const REAL_TIME_MS = 60000;

test('in real time: the splash, the name, a spoken greeting, and the mute switch silences the next reply', async () => {
  const page = await newPage(browser);
  await page.goto(site.url);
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
});
