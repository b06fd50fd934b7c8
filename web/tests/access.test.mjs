// The page for everyone: a conversation through the transcript alone, the
// keyboard path to every control, phones and tablets, and an accessibility
// audit of the splash, a conversation and the quit menu.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { before, test } from 'node:test';

import { AxeBuilder } from '@axe-core/playwright';

import {
  SHOTS, TEST_MODE, newPage, screenText, siteAndBrowser, transcriptText, typeLine, waitForPrompt, waitForScreen,
  waitForTranscript,
} from './site.mjs';

const shared = siteAndBrowser();
before(() => fs.mkdirSync(SHOTS, { recursive: true }));

// Zorva's reply to a line as the transcript has it: the line after it.
function replyIn(lines, line) {
  const at = lines.lastIndexOf(`> ${line}`);
  assert.ok(at >= 0, `no line "> ${line}" in the transcript:\n${lines.join('\n')}`);
  return lines.slice(at + 1).find((next) => !/^Zorva V|^Patient:/.test(next));
}

// The same reply as the screen shows it, rows joined.
function replyOnScreen(screen, line) {
  const rows = screen.split('\n');
  const reply = [];
  for (const row of rows.slice(rows.indexOf(` > ${line}`) + 1)) {
    if (row.startsWith(' >') || row === '') break;
    reply.push(row.trim());
  }
  return reply.join(' ');
}

async function audit(page, what) {
  const { violations } = await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']).analyze();
  assert.deepEqual(violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`), [],
    `accessibility violations on ${what}`);
}

test('a conversation read through the transcript alone, with no violation at levels A and AA', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url + TEST_MODE);
  await waitForTranscript(page, /^Ready to begin session\. Press Q to quit/);
  await audit(page, 'the splash');
  await page.keyboard.press('Space');
  await waitForTranscript(page, /^YOUR NAME, PLEASE:/);
  await typeLine(page, 'Dan');
  await waitForTranscript(page, /^YOUR NAME, PLEASE: Dan$/);
  await waitForTranscript(page, /^>$/);
  for (const line of ['I feel sad today', 'my mother hates me']) {
    await typeLine(page, line);
    await waitForTranscript(page, new RegExp(`^> ${line}$`));
    await waitForPrompt(page);
    const reply = replyIn(await transcriptText(page), line);
    assert.match(reply, /^[A-Z][A-Z0-9 ,.!?'-]{5,}$/, `the reply to "${line}"`);
    assert.equal(reply, replyOnScreen(await screenText(page), line), 'the transcript reads as the screen');
  }
  // The Text view shows the transcript and is remembered.
  await page.click('#text-view');
  const box = await page.locator('#transcript').boundingBox();
  assert.ok(box && box.height > 50, 'the transcript is seen');
  await audit(page, 'a conversation in the Text view');
  await page.screenshot({ path: path.join(SHOTS, 'desktop-text-view.png'), fullPage: true });
  await page.reload();
  await waitForTranscript(page, /^Ready to begin session/);
  assert.equal(await page.isChecked('#text-view'), true);
  await page.click('#text-view');

  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  await typeLine(page, 'Eve');
  await waitForPrompt(page);
  await typeLine(page, 'that is all for today');
  await waitForTranscript(page, /^Quit \/ Continue \/ New patient$/);
  await audit(page, 'the quit menu');
  await page.screenshot({ path: path.join(SHOTS, 'desktop-1000x700.png') });
  assert.deepEqual(page.errors, []);
});

// What has the focus, and whether it shows a ring.
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  const style = getComputedStyle(element);
  const ring = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
  return { id: element.id, ring: ring || (element.id === 'screen' && style.boxShadow !== 'none') };
});

test('the keyboard alone reaches every control and comes back to the screen', async () => {
  const page = await newPage(shared.browser);
  await page.goto(shared.site.url + TEST_MODE);
  await waitForScreen(page, 'Ready to begin session.');
  assert.deepEqual(await focused(page), { id: 'screen', ring: true }, 'the screen has the focus on load');
  await page.keyboard.press('Space');
  await waitForScreen(page, 'YOUR NAME, PLEASE:');
  // Tab is the program's while the screen has focus (its editor ignores it).
  await page.keyboard.press('Tab');
  assert.equal((await focused(page)).id, 'screen');
  await typeLine(page, 'Dan');
  await waitForPrompt(page);

  // Escape twice leaves the screen; Tab then walks the controls.
  await page.keyboard.press('Escape');
  assert.equal((await focused(page)).id, 'screen', 'one Escape is the program\'s');
  await page.keyboard.press('Escape');
  const walk = [];
  for (let i = 0; i < 4; ++i) {
    if (i > 0) await page.keyboard.press('Tab');
    walk.push(await focused(page));
  }
  assert.deepEqual(walk, ['text-view', 'mute', 'download', 'clear'].map((id) => ({ id, ring: true })));

  // Shift+Tab goes back to the screen; Ctrl+] leaves it again.
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Shift+Tab');
  assert.equal((await focused(page)).id, 'screen');
  await page.keyboard.press('Control+BracketRight');
  assert.equal((await focused(page)).id, 'text-view');

  // The controls work from the keyboard and keep the focus.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  assert.equal(await page.isChecked('#mute'), true);
  assert.equal((await focused(page)).id, 'mute');
  await page.keyboard.press('Tab');
  await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.equal((await focused(page)).id, 'download');
  // Keys typed on a control do not reach the program.
  await page.keyboard.type('xyz');
  assert.doesNotMatch(await screenText(page), /xyz/);
  assert.deepEqual(page.errors, []);
});

const SIZES = [
  { name: 'phone-390x844', width: 390, height: 844, mobile: true },
  { name: 'phone-360x640', width: 360, height: 640, mobile: true },
  { name: 'phone-844x390', width: 844, height: 390, mobile: true },
  { name: 'tablet-768x1024', width: 768, height: 1024, mobile: true },
  { name: 'tablet-1024x768', width: 1024, height: 768, mobile: true },
  { name: 'desktop-1280x800', width: 1280, height: 800, mobile: false },
];

test('on phones and tablets the whole screen shows at the top, in its proportions, the footer below', async () => {
  for (const size of SIZES) {
    const page = await newPage(shared.browser, {
      viewport: { width: size.width, height: size.height }, isMobile: size.mobile, hasTouch: size.mobile,
      deviceScaleFactor: size.mobile ? 2 : 1,
    });
    await page.goto(shared.site.url + TEST_MODE);
    await waitForScreen(page, 'Ready to begin session.');
    const screen = await page.locator('#screen').boundingBox();
    const footer = await page.locator('footer').boundingBox();
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    const where = `${size.name}: screen ${JSON.stringify(screen)}, footer ${JSON.stringify(footer)}`;
    assert.ok(screen.x >= 0 && screen.x + screen.width <= size.width + 0.5, `no column cut off, ${where}`);
    assert.ok(Math.abs(screen.width / screen.height - 720 / 400) < 0.02, `the screen's proportions, ${where}`);
    assert.ok(screen.y <= 1, `the screen at the top, ${where}`);
    assert.ok(screen.width >= Math.min(size.width, 720) * 0.7, `the screen as wide as there is room, ${where}`);
    assert.ok(footer.y >= screen.y + screen.height - 0.5 && footer.x >= 0 && footer.x + footer.width <= size.width + 0.5,
      `the footer below it, ${where}`);
    assert.equal(overflow, 0, `nothing wider than the page, ${where}`);
    await page.screenshot({ path: path.join(SHOTS, `${size.name}.png`), fullPage: true });
    // A tap brings up the touch keyboard's field, which types.
    if (size.mobile) {
      await page.tap('#screen');
      await page.keyboard.insertText('q');
      await page.waitForFunction(() => window.zorvaPage.finished);
    }
    await page.context().close();
  }
});
