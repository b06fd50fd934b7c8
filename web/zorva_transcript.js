// The conversation as text, for a screen reader and for a reader who wants
// to scroll or copy it: lines taken from the program's own screen each time
// it asks for a key, when what it showed meanwhile is finished.
//
// A row that changed since the last look becomes a line, unless it only
// moved up with the window or only its figures changed (a counter in the
// header). The row of the cursor is a question being answered: its line is
// made the first time it is seen there and completed when the patient ends
// it with Enter or the cursor leaves it, so that each typed letter is not a
// line of its own. Rows a line runs over are joined into one.
export const ROWS = 25;
const COLUMNS = 80;

// Box-drawing, block and shade characters are the picture, not the text.
const PICTURE = /[\u2500-\u259f]/g;

function clean(text) {
  return text.replace(PICTURE, ' ').replace(/\s+/g, ' ').trim();
}

// A row whose text reaches the right edge goes on in the row below: Zorva
// breaks a long line near column 80 and goes on in column 2; the screen
// wraps the patient's line at any letter.
function runsOn(row) {
  return row.trimEnd().length >= COLUMNS - 2;
}

function join(upper, lower) {
  if (upper[COLUMNS - 1] === '-' && lower[0] === ' ') return upper.slice(0, COLUMNS - 1) + lower.trimStart();
  if (upper[COLUMNS - 1] !== ' ' && lower[0] !== ' ') return upper + lower;
  return `${upper.trimEnd()} ${lower.trimStart()}`;
}

const figures = (text) => text.replace(/[0-9]+/g, '#');

// add(text) shows a new line and gives a handle for it; change(handle,
// text) completes a line already shown.
export function createTranscript({ add, change }) {
  let shown = new Array(ROWS).fill('');  // each row's text as last accounted for
  let scrollsSeen = 0;
  // The line being answered: where it starts and ends on the screen, what
  // stood left of the cursor when it was first seen, and its handle.
  let pending = null;
  let lastAdded = null;  // the handle of the latest line, to complete it in place

  function addLine(text) {
    const cleaned = clean(text);
    if (cleaned === '') return null;
    lastAdded = add(cleaned);
    return lastAdded;
  }

  function pendingText(rows) {
    let text = rows[pending.first - 1];
    for (let row = pending.first + 1; row <= pending.last; ++row) text = join(text, rows[row - 1]);
    return text;
  }

  // Completes the line being answered with what the screen shows of it now.
  function complete(rows) {
    const text = clean(pendingText(rows));
    const asked = clean(pending.text);
    // Rows that now hold something else are looked at as any other row.
    if (text.startsWith(asked)) {
      if (text !== asked) {
        if (pending.handle !== null && pending.handle === lastAdded) change(pending.handle, text);
        else addLine(text);
      }
      for (let row = pending.first; row <= pending.last; ++row) shown[row - 1] = rows[row - 1];
    }
    pending = null;
  }

  // rows: the 25 rows of the screen, 80 characters each; cursor: its row
  // and column (1-based), or null when the program no longer asks; scrolls:
  // how often the screen's window has scrolled since the start.
  function look(rows, cursor, scrolls) {
    const moved = Math.min(ROWS, Math.max(0, scrolls - scrollsSeen));
    scrollsSeen = scrolls;
    if (moved > 0) {
      shown = shown.slice(moved).concat(new Array(moved).fill(''));
      if (pending) {
        pending.first -= moved;
        pending.last -= moved;
        if (pending.first < 1) pending = null;
      }
    }
    const cursorRow = cursor ? cursor.row : 0;
    // A typed line that reaches the right edge goes on in the next row.
    if (pending && cursorRow === pending.last + 1 && runsOn(rows[pending.last - 1])
        && pendingText(rows).startsWith(pending.before)) {
      pending.last = cursorRow;
    }
    if (pending && cursorRow >= pending.first && cursorRow <= pending.last) {
      if (pendingText(rows).startsWith(pending.before)) return;  // still being typed
    }
    if (pending) complete(rows);

    const fresh = [];
    for (let row = 1; row <= ROWS; ++row) {
      const text = rows[row - 1];
      const before = shown[row - 1];
      shown[row - 1] = text;
      if (row === cursorRow) continue;
      if (text === before || clean(text) === '' || figures(text) === figures(before)) continue;
      fresh.push(row);
    }
    for (let i = 0; i < fresh.length; ++i) {
      let text = rows[fresh[i] - 1];
      while (i + 1 < fresh.length && fresh[i + 1] === fresh[i] + 1 && runsOn(rows[fresh[i] - 1])) {
        text = join(text, rows[fresh[++i] - 1]);
      }
      addLine(text);
    }
    if (cursorRow) {
      const text = rows[cursorRow - 1];
      pending = { first: cursorRow, last: cursorRow, before: text.slice(0, cursor.column - 1), text, handle: addLine(text) };
    }
  }

  return {
    look,
    // The patient pressed Enter: the line being answered is complete.
    lineEnded(rows) {
      if (pending) complete(rows);
    },
  };
}
