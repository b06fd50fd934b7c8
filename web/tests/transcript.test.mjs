// The transcript's reading of the screen, without a browser: which rows
// become lines, when a typed line is complete, and how rows are joined.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { ROWS, createTranscript } from '../zorva_transcript.js';

// A screen of 25 rows of 80 characters from { row: text }.
function screen(rows) {
  return Array.from({ length: ROWS }, (_, i) => (rows[i + 1] || '').padEnd(80).slice(0, 80));
}

// Lines as a reader has them at the end: each look is [rows, cursor, scrolls]
// or 'enter' for the patient's Enter.
function read(looks) {
  const lines = [];
  const transcript = createTranscript({
    add: (text) => lines.push(text) - 1,
    change: (at, text) => { lines[at] = text; },
  });
  let last = screen({});
  for (const look of looks) {
    if (look === 'enter') {
      transcript.lineEnded(last);
      continue;
    }
    const [rows, cursor, scrolls = 0] = look;
    last = screen(rows);
    transcript.look(last, cursor, scrolls);
  }
  return lines;
}

const at = (row, column) => ({ row, column });
const LONG = `${'WORD '.repeat(15)}ENDS`;  // 79 characters with the leading blank
const REPLY = ` ${LONG.trim()} MORE`;

test('rows become lines as the program asks for keys', () => {
  const cases = [
    {
      name: 'a typed line is one line, completed in place of its prompt',
      looks: [[{ 4: ' >' }, at(4, 4)], [{ 4: ' > I f' }, at(4, 7)], [{ 4: ' > I feel sad' }, at(4, 14)], 'enter',
        [{ 4: ' > I feel sad', 5: ' WHY SAD?', 6: ' >' }, at(6, 4)]],
      lines: ['> I feel sad', 'WHY SAD?', '>'],
    },
    {
      name: 'a name typed after a question, the screen cleared right after Enter',
      looks: [[{ 12: 'YOUR NAME, PLEASE: ' }, at(12, 20)], [{ 12: 'YOUR NAME, PLEASE: Dan' }, at(12, 23)], 'enter',
        [{ 1: ' HELLO DAN.', 2: ' >' }, at(2, 4)]],
      lines: ['YOUR NAME, PLEASE: Dan', 'HELLO DAN.', '>'],
    },
    {
      name: 'rows that scrolled up with the window are not new',
      looks: [[{ 20: ' > one', 21: ' FIRST.', 22: ' >' }, at(22, 4)],
        [{ 19: ' > one', 20: ' FIRST.', 21: ' > two', 22: ' SECOND.', 23: ' >' }, at(23, 4), 1]],
      lines: ['> one', 'FIRST.', '> two', 'SECOND.', '>'],
    },
    {
      name: 'a header whose figures change is read once; frames and rules are picture',
      looks: [[{ 1: 'Quotes: 1. Heap: 400000.', 3: '\u2500'.repeat(80), 5: ' >' }, at(5, 4)],
        [{ 1: 'Quotes: 2. Heap: 399000.', 3: '\u2500'.repeat(80), 5: ' > hi', 6: ' HI.', 7: ' >' }, at(7, 4)]],
      lines: ['Quotes: 1. Heap: 400000.', '> hi', 'HI.', '>'],
    },
    {
      name: 'a reply broken at the right edge is one line, its hyphen gone',
      looks: [[{ 5: ` ${'WORD '.repeat(15)}MOR-`, 6: ' E TEXT.', 7: ' >' }, at(7, 4)]],
      lines: [`${'WORD '.repeat(15)}MORE TEXT.`, '>'],
    },
    {
      name: 'a reply that goes on in column 2 of the next row joins with a space',
      looks: [[{ 5: REPLY.slice(0, 80), 6: ` ${REPLY.slice(80)}`, 7: ' >' }, at(7, 4)]],
      lines: [REPLY.trim(), '>'],
    },
    {
      name: 'a menu on the cursor row is read once and gone when it is erased',
      looks: [[{ 25: 'Quit / Continue / New patient' }, at(25, 1)], [{ 25: 'Quit / Continue / New patient' }, at(25, 1)],
        [{ 20: ' GOODBYE.' }, null]],
      lines: ['Quit / Continue / New patient', 'GOODBYE.'],
    },
    {
      name: 'a typed line that runs past the right edge stays one line',
      looks: [[{ 22: ' >' }, at(22, 4)], [{ 22: ` > ${'a'.repeat(77)}` }, at(23, 1)],
        [{ 22: ` > ${'a'.repeat(77)}`, 23: 'bc' }, at(23, 3)], 'enter',
        [{ 20: ` > ${'a'.repeat(77)}`, 21: 'bc', 22: ' YES.', 23: ' >' }, at(23, 4), 2]],
      lines: [`> ${'a'.repeat(77)}bc`, 'YES.', '>'],
    },
  ];
  for (const { name, looks, lines } of cases) assert.deepEqual(read(looks), lines, name);
});
