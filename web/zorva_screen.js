// The program's 80x25 text screen on a canvas: CP437 glyphs (given as their
// Unicode characters), the sixteen colours on eight backgrounds, blinking
// text and the blinking underline cursor, scaled to fit the window.
export const COLUMNS = 80;
export const ROWS = 25;

// The PC's sixteen text colours.
const PALETTE = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
                 '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
const CURSOR_BLINK_MS = 267;  // blinking text at half that pace
const CELL_WIDTH = 9;         // the cell of the VGA text mode: 720x400 in all
const CELL_HEIGHT = 16;

// Box-drawing characters as the weight of their arm up, right, down and
// left: 1 a single line, 2 a double one. They are drawn, not taken from a
// font, so that frames join without gaps.
const BOX = {};
[[0x2500, '0101'], [0x2502, '1010'], [0x250c, '0110'], [0x2510, '0011'], [0x2514, '1100'], [0x2518, '1001'],
 [0x251c, '1110'], [0x2524, '1011'], [0x252c, '0111'], [0x2534, '1101'], [0x253c, '1111'], [0x2550, '0202'],
 [0x2551, '2020'], [0x2552, '0210'], [0x2553, '0120'], [0x2554, '0220'], [0x2555, '0012'], [0x2556, '0021'],
 [0x2557, '0022'], [0x2558, '1200'], [0x2559, '2100'], [0x255a, '2200'], [0x255b, '1002'], [0x255c, '2001'],
 [0x255d, '2002'], [0x255e, '1210'], [0x255f, '2120'], [0x2560, '2220'], [0x2561, '1012'], [0x2562, '2021'],
 [0x2563, '2022'], [0x2564, '0212'], [0x2565, '0121'], [0x2566, '0222'], [0x2567, '1202'], [0x2568, '2101'],
 [0x2569, '2202'], [0x256a, '1212'], [0x256b, '2121'], [0x256c, '2222']]
  .forEach(([code, arms]) => { BOX[code] = Array.from(arms, Number); });

export function createScreen(canvas) {
  const context = canvas.getContext('2d');
  const glyphs = new Uint32Array(COLUMNS * ROWS).fill(32);
  const attributes = new Uint8Array(COLUMNS * ROWS).fill(7);
  let cursorAt = 0;
  let phase = 0;  // the cursor shows in even phases, blinking text in phases 0 and 1 of 4
  let cellWidth = CELL_WIDTH;
  let cellHeight = CELL_HEIGHT;

  function drawBox(arms, x, y, w, h) {
    const t = Math.max(1, Math.round(h / 14));
    const cx = x + Math.floor((w - t) / 2);
    const cy = y + Math.floor((h - t) / 2);
    const g = Math.max(t + 1, Math.round(w / 5));  // how far a double line's strokes lie from the middle
    const [up, right, down, left] = arms;
    // In a corner the strokes of double arms meet their partners: the outer
    // ones further out than the inner ones. Elsewhere they meet in the middle.
    const corner = (up > 0) + (down > 0) === 1 && (left > 0) + (right > 0) === 1;
    const turn = (up ? -1 : 1) * (left ? -1 : 1);
    const strokes = (weight, draw) => (weight === 2 ? [-g, g] : [0]).forEach((o) => draw(o, corner ? o * turn : 0));
    if (right) strokes(right, (o, s) => context.fillRect(cx + s, cy + o, x + w - cx - s, t));
    if (left) strokes(left, (o, s) => context.fillRect(x, cy + o, cx + s + t - x, t));
    if (down) strokes(down, (o, s) => context.fillRect(cx + o, cy + s, t, y + h - cy - s));
    if (up) strokes(up, (o, s) => context.fillRect(cx + o, y, t, cy + s + t - y));
  }

  function drawGlyph(glyph, x, y) {
    if (BOX[glyph]) {
      drawBox(BOX[glyph], x, y, cellWidth, cellHeight);
    } else if (glyph === 0x2588) {  // the full block and its halves
      context.fillRect(x, y, cellWidth, cellHeight);
    } else if (glyph === 0x2580 || glyph === 0x2584) {
      const half = Math.round(cellHeight / 2);
      context.fillRect(x, glyph === 0x2580 ? y : y + half, cellWidth, glyph === 0x2580 ? half : cellHeight - half);
    } else if (glyph === 0x258c || glyph === 0x2590) {
      const half = Math.round(cellWidth / 2);
      context.fillRect(glyph === 0x258c ? x : x + half, y, glyph === 0x258c ? half : cellWidth - half, cellHeight);
    } else if (glyph >= 0x2591 && glyph <= 0x2593) {  // the three shades
      context.globalAlpha = (glyph - 0x2590) / 4;
      context.fillRect(x, y, cellWidth, cellHeight);
      context.globalAlpha = 1;
    } else {
      context.fillText(String.fromCodePoint(glyph), x + cellWidth / 2, y + cellHeight / 2, cellWidth);
    }
  }

  function drawCell(at) {
    const x = (at % COLUMNS) * cellWidth;
    const y = Math.floor(at / COLUMNS) * cellHeight;
    const attribute = attributes[at];
    context.fillStyle = PALETTE[(attribute >> 4) & 7];
    context.fillRect(x, y, cellWidth, cellHeight);
    context.fillStyle = PALETTE[attribute & 15];
    const hidden = (attribute & 0x80) && phase >= 2;
    if (!hidden && glyphs[at] !== 32 && glyphs[at] !== 0) drawGlyph(glyphs[at], x, y);
    if (at === cursorAt && phase % 2 === 0) {
      const t = Math.max(2, Math.round(cellHeight / 8));
      context.fillRect(x, y + cellHeight - t - 1, cellWidth, t);
    }
  }

  function drawAll() {
    for (let at = 0; at < COLUMNS * ROWS; ++at) drawCell(at);
  }

  // The largest screen, in its own proportions, that fits roomWidth by
  // roomHeight CSS pixels; its width is never more than the room's.
  function fit(roomWidth, roomHeight) {
    const width = COLUMNS * CELL_WIDTH;
    const height = ROWS * CELL_HEIGHT;
    const scale = Math.max(0.1, Math.min(roomWidth / width, roomHeight / height));
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = `${Math.floor(width * scale)}px`;
    canvas.style.height = `${Math.floor(height * scale)}px`;
    cellWidth = Math.max(1, Math.floor(CELL_WIDTH * scale * ratio));
    cellHeight = Math.max(1, Math.floor(CELL_HEIGHT * scale * ratio));
    canvas.width = cellWidth * COLUMNS;
    canvas.height = cellHeight * ROWS;
    context.font = `${Math.round(cellHeight * 0.8)}px "DejaVu Sans Mono", "Liberation Mono", Consolas, monospace`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    drawAll();
  }

  const blinking = setInterval(() => {
    phase = (phase + 1) % 4;
    for (let at = 0; at < COLUMNS * ROWS; ++at) if (at === cursorAt || attributes[at] & 0x80) drawCell(at);
  }, CURSOR_BLINK_MS);

  return {
    fit,
    // The cells as the program hands them over, the cursor 1-based: only
    // what changed is drawn again.
    draw(newGlyphs, newAttributes, column, row) {
      const oldCursor = cursorAt;
      cursorAt = (row - 1) * COLUMNS + column - 1;
      for (let at = 0; at < COLUMNS * ROWS; ++at) {
        if (glyphs[at] !== newGlyphs[at] || attributes[at] !== newAttributes[at] || at === oldCursor || at === cursorAt) {
          glyphs[at] = newGlyphs[at];
          attributes[at] = newAttributes[at];
          drawCell(at);
        }
      }
    },
    // The bell: the screen flashes.
    bell() {
      canvas.classList.add('bell');
      setTimeout(() => canvas.classList.remove('bell'), 120);
    },
    // One row (1 to 25) as text, trailing blanks cut.
    rowText(row) {
      return String.fromCodePoint(...glyphs.subarray((row - 1) * COLUMNS, row * COLUMNS)).replace(/\s+$/, '');
    },
    cursor() {
      return { column: (cursorAt % COLUMNS) + 1, row: Math.floor(cursorAt / COLUMNS) + 1 };
    },
    // Stops blinking where phase n (0 to 3) shows it, for a steady picture.
    holdBlink(n) {
      clearInterval(blinking);
      phase = n;
      drawAll();
    },
  };
}
