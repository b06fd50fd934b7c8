// The page around the program: draws its 80x25 screen on a canvas, hands it
// the keys, plays its speaker through Web Audio and keeps its HISTORY folder
// in IndexedDB. The program itself is qmxzorva.js and qmxzorva.wasm.
'use strict';

(function () {
  const COLUMNS = 80;
  const ROWS = 25;
  const HOME = '/home/zorva';  // the program's current directory; HISTORY/ lies below
  const DATA = '/data';
  // The PC's sixteen text colours.
  const PALETTE = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
                   '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
  const CURSOR_BLINK_MS = 267;  // the text blinks at half that pace

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const statusLine = document.getElementById('status');
  const muteSwitch = document.getElementById('mute');

  const glyphs = new Uint32Array(COLUMNS * ROWS).fill(32);
  const attributes = new Uint8Array(COLUMNS * ROWS).fill(7);
  let cursorAt = 0;
  let phase = 0;  // counts cursor blinks: the cursor shows on even phases, blinking text on phases 0 and 1 of 4
  let cellWidth = 9;
  let cellHeight = 16;

  // ---- Drawing -------------------------------------------------------------

  // Box-drawing characters as the weight of their arm up, right, down and
  // left: 1 a single line, 2 a double one.
  const BOX = {};
  [[0x2500, '0101'], [0x2502, '1010'], [0x250c, '0110'], [0x2510, '0011'], [0x2514, '1100'], [0x2518, '1001'],
   [0x251c, '1110'], [0x2524, '1011'], [0x252c, '0111'], [0x2534, '1101'], [0x253c, '1111'], [0x2550, '0202'],
   [0x2551, '2020'], [0x2552, '0210'], [0x2553, '0120'], [0x2554, '0220'], [0x2555, '0012'], [0x2556, '0021'],
   [0x2557, '0022'], [0x2558, '1200'], [0x2559, '2100'], [0x255a, '2200'], [0x255b, '1002'], [0x255c, '2001'],
   [0x255d, '2002'], [0x255e, '1210'], [0x255f, '2120'], [0x2560, '2220'], [0x2561, '1012'], [0x2562, '2021'],
   [0x2563, '2022'], [0x2564, '0212'], [0x2565, '0121'], [0x2566, '0222'], [0x2567, '1202'], [0x2568, '2101'],
   [0x2569, '2202'], [0x256a, '1212'], [0x256b, '2121'], [0x256c, '2222']]
    .forEach(([code, arms]) => { BOX[code] = Array.from(arms, Number); });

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

  function drawCell(at) {
    const x = (at % COLUMNS) * cellWidth;
    const y = Math.floor(at / COLUMNS) * cellHeight;
    const attribute = attributes[at];
    const glyph = glyphs[at];
    context.fillStyle = PALETTE[(attribute >> 4) & 7];
    context.fillRect(x, y, cellWidth, cellHeight);
    const hidden = (attribute & 0x80) && phase % 4 >= 2;
    context.fillStyle = PALETTE[attribute & 15];
    if (!hidden && glyph !== 32 && glyph !== 0) {
      if (BOX[glyph]) {
        drawBox(BOX[glyph], x, y, cellWidth, cellHeight);
      } else if (glyph === 0x2588) {
        context.fillRect(x, y, cellWidth, cellHeight);
      } else if (glyph === 0x2580 || glyph === 0x2584) {
        const half = Math.round(cellHeight / 2);
        context.fillRect(x, glyph === 0x2580 ? y : y + half, cellWidth, glyph === 0x2580 ? half : cellHeight - half);
      } else if (glyph === 0x258c || glyph === 0x2590) {
        const half = Math.round(cellWidth / 2);
        context.fillRect(glyph === 0x258c ? x : x + half, y, glyph === 0x258c ? half : cellWidth - half, cellHeight);
      } else if (glyph >= 0x2591 && glyph <= 0x2593) {
        context.globalAlpha = (glyph - 0x2590) / 4;
        context.fillRect(x, y, cellWidth, cellHeight);
        context.globalAlpha = 1;
      } else {
        context.fillText(String.fromCodePoint(glyph), x + cellWidth / 2, y + cellHeight / 2, cellWidth);
      }
    }
    if (at === cursorAt && phase % 2 === 0) {
      const t = Math.max(2, Math.round(cellHeight / 8));
      context.fillRect(x, y + cellHeight - t - 1, cellWidth, t);
    }
  }

  function drawAll() {
    for (let at = 0; at < COLUMNS * ROWS; ++at) drawCell(at);
  }

  // The largest screen that fits the window, with the text below it.
  function fit() {
    const footer = document.querySelector('footer').offsetHeight;
    const scale = Math.max(0.25, Math.min(window.innerWidth / 720, (window.innerHeight - footer - 8) / 400));
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = `${Math.floor(720 * scale)}px`;
    canvas.style.height = `${Math.floor(400 * scale)}px`;
    cellWidth = Math.max(1, Math.floor(9 * scale * ratio));
    cellHeight = Math.max(1, Math.floor(16 * scale * ratio));
    canvas.width = cellWidth * COLUMNS;
    canvas.height = cellHeight * ROWS;
    context.font = `${Math.round(cellHeight * 0.8)}px "DejaVu Sans Mono", "Liberation Mono", Consolas, monospace`;
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    drawAll();
  }

  // ---- Keys ----------------------------------------------------------------

  // What a terminal sends for the keys with no character; the program
  // decodes them as it does on a terminal.
  const SEQUENCES = {
    Enter: '\r', Backspace: '\x7f', Escape: '\x1b', Tab: '\t',
    ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
    Home: '\x1b[H', End: '\x1b[F', PageUp: '\x1b[5~', PageDown: '\x1b[6~', Insert: '\x1b[2~', Delete: '\x1b[3~',
    F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~', F6: '\x1b[17~', F7: '\x1b[18~',
    F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~',
  };

  function onKey(event) {
    // Enter and Space on a focused switch or link work it; every other key is the program's.
    if (event.target.closest && event.target.closest('footer') && (event.key === 'Enter' || event.key === ' ')) return;
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const sent = SEQUENCES[event.key] || (event.key.length === 1 ? event.key : null);
    if (sent === null) return;
    event.preventDefault();
    startAudio();
    page.input.push(sent);
  }

  function onPaste(event) {
    const text = event.clipboardData.getData('text');
    if (!text) return;
    event.preventDefault();
    page.input.push(text.replace(/\r?\n/g, '\r'));
  }

  // ---- Sound ---------------------------------------------------------------

  let audio = null;
  let audioStarted = false;

  // Browsers let a page sound only after a key press or a click.
  function startAudio() {
    if (audio) return;
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    audio = new AudioContext();
    const node = audio.createScriptProcessor(2048, 0, 1);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      if (!audioStarted && window.Module.calledRun) audioStarted = window.Module._zorvaStartAudio(audio.sampleRate);
      const at = audioStarted ? window.Module._zorvaFillAudio(out.length) : 0;
      if (at && !muteSwitch.checked) {
        out.set(window.Module.HEAPF32.subarray(at >> 2, (at >> 2) + out.length));
        if (out.some((sample) => sample !== 0)) ++page.soundBlocks;
      } else {
        out.fill(0);
      }
    };
    node.connect(audio.destination);
    audio.resume();
  }

  muteSwitch.checked = localStorage.getItem('zorva-mute') === 'yes';
  muteSwitch.addEventListener('change', () => {
    localStorage.setItem('zorva-mute', muteSwitch.checked ? 'yes' : 'no');
    muteSwitch.blur();
  });

  // ---- Files ---------------------------------------------------------------

  let syncing = null;
  let syncAgain = false;
  let persistSoon = null;

  // Writes the program's folder to IndexedDB; a request while one is under
  // way is done after it.
  function persist() {
    if (syncing) {
      syncAgain = true;
      return syncing;
    }
    syncing = new Promise((resolve) => {
      window.Module.FS.syncfs(false, (error) => {
        if (error) say(`The logs could not be saved in this browser (${error}).`);
        resolve();
      });
    }).then(() => {
      syncing = null;
      if (syncAgain) {
        syncAgain = false;
        return persist();
      }
      return undefined;
    });
    return syncing;
  }

  function historyFiles() {
    const FS = window.Module.FS;
    const folder = `${HOME}/HISTORY`;
    if (!FS.analyzePath(folder).exists) return [];
    return FS.readdir(folder).filter((name) => name !== '.' && name !== '..')
      .map((name) => ({ name: `HISTORY/${name}`, bytes: FS.readFile(`${folder}/${name}`) }));
  }

  const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });

  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A ZIP archive of stored (uncompressed) files: the logs byte for byte.
  function zip(files) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = new TextEncoder().encode(file.name);
      const crc = crc32(file.bytes);
      const header = (signature, extra) => {
        const h = new DataView(new ArrayBuffer(extra ? 46 : 30));
        let p = 0;
        const u32 = (v) => { h.setUint32(p, v, true); p += 4; };
        const u16 = (v) => { h.setUint16(p, v, true); p += 2; };
        u32(signature);
        if (extra) u16(20);
        u16(20); u16(0); u16(0); u16(0); u16(0x21);  // version, flags, stored, time, date (1 Jan 1980)
        u32(crc); u32(file.bytes.length); u32(file.bytes.length); u16(name.length); u16(0);
        if (extra) { u16(0); u16(0); u16(0); u32(0); u32(offset); }
        return new Uint8Array(h.buffer);
      };
      const local = header(0x04034b50, false);
      parts.push(local, name, file.bytes);
      directory.push(header(0x02014b50, true), name);
      offset += local.length + name.length + file.bytes.length;
    }
    const size = directory.reduce((sum, part) => sum + part.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, new Uint8Array(end.buffer)], { type: 'application/zip' });
  }

  function download(event) {
    event.preventDefault();
    event.currentTarget.blur();
    if (!window.Module || !window.Module.calledRun) return;
    const files = historyFiles();
    if (files.length === 0) {
      say('There are no logs yet.');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(zip(files));
    link.download = 'zorva-history.zip';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  async function clear(event) {
    event.preventDefault();
    event.currentTarget.blur();
    if (!window.Module || !window.Module.calledRun) return;
    if (!window.confirm('Delete every conversation log kept in this browser? This cannot be undone.')) return;
    const FS = window.Module.FS;
    const folder = `${HOME}/HISTORY`;
    for (const file of historyFiles()) FS.unlink(`${HOME}/${file.name}`);
    if (FS.analyzePath(folder).exists) FS.rmdir(folder);
    await persist();
    location.reload();
  }

  function say(text) {
    statusLine.textContent = text;
  }

  // ---- The program ---------------------------------------------------------

  // What the program calls (src/platform/web_*.cc), and what tests read.
  const page = {
    input: [],
    freeStorage: -1,
    ended: false,
    exitCode: null,
    soundBlocks: 0,  // blocks of sound played that were not silent
    draw(newGlyphs, newAttributes, column, row) {
      const at = (row - 1) * COLUMNS + column - 1;
      const oldCursor = cursorAt;
      cursorAt = at;
      for (let i = 0; i < COLUMNS * ROWS; ++i) {
        if (glyphs[i] !== newGlyphs[i] || attributes[i] !== newAttributes[i] || i === oldCursor || i === at) {
          glyphs[i] = newGlyphs[i];
          attributes[i] = newAttributes[i];
          drawCell(i);
        }
      }
    },
    // The program waits for a key: what it wrote since is saved, once for a
    // burst of keys.
    waitingForKey() {
      if (persistSoon) return;
      persistSoon = setTimeout(() => {
        persistSoon = null;
        persist();
      }, 250);
    },
    bell() {},
    ended(code, message) {
      page.ended = true;
      page.exitCode = code;
      say(message || 'Zorva has closed her office. Reload the page to start again.');
      persist();
    },
    // One screen row (1 to 25) as text, trailing blanks cut.
    rowText(row) {
      return String.fromCodePoint(...glyphs.subarray((row - 1) * COLUMNS, row * COLUMNS)).replace(/\s+$/, '');
    },
    screenText() {
      return Array.from({ length: ROWS }, (_, i) => page.rowText(i + 1)).join('\n');
    },
    cursor() {
      return { column: (cursorAt % COLUMNS) + 1, row: Math.floor(cursorAt / COLUMNS) + 1 };
    },
    // Settles once everything written so far is in IndexedDB.
    saved() {
      if (persistSoon) {
        clearTimeout(persistSoon);
        persistSoon = null;
        return persist();
      }
      return syncing || Promise.resolve();
    },
  };

  function commandLine() {
    const args = [];
    if (params.has('test')) {
      args.push('--test-seed', params.get('seed') || '1');
      if (params.get('date')) args.push('--test-date', params.get('date'));
    }
    args.push(`${DATA}/`);
    if (params.get('sound') === 'off') args.push('-n');
    return args;
  }

  // The shipped knowledge base, or another one on this site (?data=URL).
  async function dataFile() {
    let url = new URL(params.get('data') || 'ZORVA.DAT', location.href);
    if (url.origin !== location.origin) {
      say('A data file must come from this site; the shipped one is used.');
      url = new URL('ZORVA.DAT', location.href);
    }
    try {
      const response = await fetch(url, { cache: 'no-cache' });
      return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
    } catch (error) {
      return null;
    }
  }

  async function start() {
    window.addEventListener('resize', fit);
    fit();
    setInterval(() => {
      phase = (phase + 1) % 4;
      for (let at = 0; at < COLUMNS * ROWS; ++at) if (at === cursorAt || attributes[at] & 0x80) drawCell(at);
    }, CURSOR_BLINK_MS);
    document.addEventListener('keydown', onKey);
    document.addEventListener('paste', onPaste);
    document.addEventListener('pointerdown', startAudio);
    document.getElementById('download').addEventListener('click', download);
    document.getElementById('clear').addEventListener('click', clear);
    window.addEventListener('pagehide', () => window.Module && window.Module.calledRun && persist());
    if (navigator.storage && navigator.storage.estimate) {
      navigator.storage.estimate().then((e) => { page.freeStorage = e.quota - e.usage; }, () => {});
    }

    const data = dataFile();
    window.Module = {
      zorvaPage: page,
      noInitialRun: true,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      async onRuntimeInitialized() {
        const FS = window.Module.FS;
        FS.mkdirTree(HOME);
        FS.mount(FS.filesystems.IDBFS, {}, HOME);
        await new Promise((resolve) => FS.syncfs(true, (error) => {
          if (error) say(`The logs of earlier visits could not be read (${error}).`);
          resolve();
        }));
        FS.chdir(HOME);
        FS.mkdirTree(DATA);
        const bytes = await data;
        // Without it the program says itself that its data file is missing.
        if (bytes) FS.writeFile(`${DATA}/ZORVA.DAT`, bytes);
        window.Module.callMain(commandLine());
      },
    };
    const script = document.createElement('script');
    script.src = 'qmxzorva.js';
    document.body.appendChild(script);
  }

  window.zorvaPage = page;
  start();
}());
