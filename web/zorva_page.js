// The page around the program: hands it the keys, shows its screen and
// writes it out as text, plays its speaker through Web Audio and keeps its
// HISTORY folder in the browser. The program itself is qmxzorva.js and
// qmxzorva.wasm; zorva_sw.js keeps the site for visits without a network.
import { playThroughWorklet } from './zorva_audio.js';
import { ROWS, createScreen } from './zorva_screen.js';
import { createHistory } from './zorva_history.js';
import { keepForOffline, newBuildFirst } from './zorva_offline.js';
import { createTranscript } from './zorva_transcript.js';

const HOME = '/home/zorva';  // the program's current directory; HISTORY/ lies below
const DATA = '/data';

const params = new URLSearchParams(location.search);
const footer = document.querySelector('footer');
const statusLine = document.getElementById('status');
const muteSwitch = document.getElementById('mute');
const textViewSwitch = document.getElementById('text-view');
const canvas = document.getElementById('screen');
const screen = createScreen(canvas);
let history = null;  // once the program's file system is there

// ---- The transcript ----------------------------------------------------------

const transcriptBox = document.getElementById('transcript');
const screenRows = () => Array.from({ length: ROWS }, (_, i) => screen.rowText(i + 1).padEnd(80));
const transcript = createTranscript({
  add(text) {
    const line = document.createElement('p');
    line.textContent = text;
    transcriptBox.appendChild(line);
    transcriptBox.scrollTop = transcriptBox.scrollHeight;  // the latest line in sight in the Text view
    return line;
  },
  change(line, text) {
    line.textContent = text;
  },
});

function showTextView(on) {
  document.body.classList.toggle('text-view', on);
  // A scrolling region a keyboard can reach while it is seen.
  if (on) transcriptBox.tabIndex = 0;
  else transcriptBox.removeAttribute('tabindex');
}
textViewSwitch.checked = localStorage.getItem('zorva-text-view') === 'yes';
showTextView(textViewSwitch.checked);
textViewSwitch.addEventListener('change', () => {
  localStorage.setItem('zorva-text-view', textViewSwitch.checked ? 'yes' : 'no');
  showTextView(textViewSwitch.checked);
});

function say(text) {
  statusLine.textContent = text;
}

// What the program calls (src/platform/web_*.cc), and what tests read.
const page = {
  input: [],        // what was typed, one piece a key press or a paste
  freeStorage: -1,  // bytes the browser still grants the site; -1 unknown
  finished: false,  // the program has ended
  exitCode: null,
  soundBlocks: 0,   // blocks of sound played that were not silent
  draw: screen.draw,
  bell: screen.bell,
  rowText: screen.rowText,
  cursor: screen.cursor,
  holdBlink: screen.holdBlink,
  screenText: () => Array.from({ length: ROWS }, (_, i) => screen.rowText(i + 1)).join('\n'),
  transcriptText: () => Array.from(transcriptBox.children, (line) => line.textContent),
  // The program waits for a key: what it wrote meanwhile is saved.
  waitingForKey: () => history.saveSoon(),
  asksForKey: (scrolls) => transcript.look(screenRows(), screen.cursor(), scrolls),
  lineEnded: () => transcript.lineEnded(screenRows()),
  ended(code, message, scrolls) {
    transcript.look(screenRows(), null, scrolls);
    page.finished = true;
    page.exitCode = code;
    say(message || 'Zorva has closed her office. Reload the page to start again.');
    history.save();
  },
  saved: () => (history ? history.saved() : Promise.resolve()),
};

// ---- Keys ------------------------------------------------------------------

// What a terminal sends for the keys with no character; the program decodes
// them as it does on a terminal.
const SEQUENCES = {
  Enter: '\r', Backspace: '\x7f', Escape: '\x1b', Tab: '\t',
  ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
  Home: '\x1b[H', End: '\x1b[F', PageUp: '\x1b[5~', PageDown: '\x1b[6~', Insert: '\x1b[2~', Delete: '\x1b[3~',
  F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~', F6: '\x1b[17~', F7: '\x1b[18~',
  F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~',
};

const keyboard = document.getElementById('keyboard');
const controls = () => Array.from(document.querySelectorAll('footer input, footer a'));
const LEAVE_MS = 1000;  // Escape twice within this leaves the screen
let escapedAt = -Infinity;

// The keys go to the program while its screen has focus (or the text field
// of a touch keyboard, or nothing at all): then Tab is the program's too.
function forProgram(target) {
  return [canvas, keyboard, document.body, document.documentElement, document].includes(target);
}

function leaveScreen() {
  escapedAt = -Infinity;
  controls()[0].focus();
}

function onKey(event) {
  if (!forProgram(event.target)) return;
  if (event.key === 'Tab' && event.target !== canvas && event.target !== keyboard) return;
  if (event.ctrlKey && (event.key === ']' || event.code === 'BracketRight')) {
    event.preventDefault();
    leaveScreen();
    return;
  }
  if (event.key === 'Escape') {
    if (event.timeStamp - escapedAt < LEAVE_MS) {
      event.preventDefault();
      leaveScreen();
      return;
    }
    escapedAt = event.timeStamp;
  } else {
    escapedAt = -Infinity;
  }
  // Shortcuts stay the browser's; AltGr (Ctrl and Alt on some systems) types.
  const altGraph = event.getModifierState && event.getModifierState('AltGraph');
  if (!altGraph && (event.ctrlKey || event.metaKey || event.altKey)) return;
  const sent = SEQUENCES[event.key] || (event.key.length === 1 ? event.key : null);
  if (sent === null) return;
  event.preventDefault();
  startAudio();
  page.input.push(sent);
}

// Text that comes at once (a paste, a touch keyboard's word), in pieces
// small enough for the program to take whole.
function typeText(text) {
  const characters = Array.from(text);
  for (let i = 0; i < characters.length; i += 64) page.input.push(characters.slice(i, i + 64).join(''));
}

// A touch screen's keyboard comes up for a text field: tapping the screen
// focuses one out of sight. Its letters often come as input, not as keys.
keyboard.addEventListener('input', (event) => {
  if (event.data) typeText(event.data);
  keyboard.value = '';
});

function onPaste(event) {
  if (!forProgram(event.target)) return;
  const text = event.clipboardData.getData('text');
  if (!text) return;
  event.preventDefault();
  typeText(text.replace(/\r?\n/g, '\r'));
}

// ---- Sound -----------------------------------------------------------------

let audio = null;
let audioStarted = false;
let silence = () => {};

// Fills a block with what the program's speaker plays next; silence before
// the program runs or while muted.
function fillSound(block) {
  const Module = window.Module;
  if (!audioStarted && Module.calledRun) audioStarted = Module._zorvaStartAudio(audio.sampleRate) === 1;
  const at = audioStarted ? Module._zorvaFillAudio(block.length) : 0;
  if (!at || muteSwitch.checked) return;
  block.set(Module.HEAPF32.subarray(at >> 2, (at >> 2) + block.length));
  if (block.some((sample) => sample !== 0)) ++page.soundBlocks;
}

// Browsers let a page sound only after a key press or a click.
function startAudio() {
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (audio || !AudioContext) return;
  audio = new AudioContext();
  if (!audio.audioWorklet) return;  // a browser too old for it stays silent
  playThroughWorklet(audio, fillSound).then((silenceHeld) => { silence = silenceHeld; },
    (error) => console.warn(`no sound: ${error}`));
  audio.resume();
}

muteSwitch.checked = localStorage.getItem('zorva-mute') === 'yes';
muteSwitch.addEventListener('change', () => {
  localStorage.setItem('zorva-mute', muteSwitch.checked ? 'yes' : 'no');
  if (muteSwitch.checked) silence();
});

// ---- The program -----------------------------------------------------------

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

const SHIPPED = 'ZORVA.DAT';

// The bytes of a data file of this site, or null. A file that comes from
// elsewhere, also at the end of a redirect, is refused and named.
async function fetchOwn(url) {
  try {
    const response = await fetch(url, { cache: 'no-cache', credentials: 'same-origin' });
    if (new URL(response.url || url).origin !== location.origin) {
      return { refused: `A data file must come from this site: ${url} is sent from ${response.url}; the shipped one is used.` };
    }
    return { bytes: response.ok ? new Uint8Array(await response.arrayBuffer()) : null };
  } catch (error) {
    return { bytes: null };
  }
}

// The shipped knowledge base, or another one on this site (?data=URL).
async function dataFile() {
  const url = new URL(params.get('data') || SHIPPED, location.href);
  if (url.origin !== location.origin) {
    say(`A data file must come from this site: ${url} is not; the shipped one is used.`);
  } else {
    const { bytes, refused } = await fetchOwn(url);
    if (!refused) return bytes;
    say(refused);
  }
  return (await fetchOwn(new URL(SHIPPED, location.href))).bytes;
}

// A click with a pointer gives the keys back to the screen; a control
// worked from the keyboard keeps the focus.
function backToScreen(event) {
  if (event.detail > 0) canvas.focus({ preventScroll: true });
}

function onLink(id, action) {
  document.getElementById(id).addEventListener('click', (event) => {
    event.preventDefault();
    backToScreen(event);
    if (history) action();
  });
}

// The screen as large as the visual viewport allows (the part of the page
// above a touch screen's keyboard), with room below for the footer unless
// that would cost it more than a fifth of its size (a phone on its side);
// while the touch keyboard types, the screen follows the visual viewport.
function fit() {
  const view = window.visualViewport;
  const width = Math.min(document.documentElement.clientWidth, view ? view.width : Infinity);
  const height = view ? view.height : window.innerHeight;
  const room = height - footer.offsetHeight - 8;
  const scale = (h) => Math.min(width / 720, h / 400);
  screen.fit(width, scale(room) >= 0.8 * scale(height) ? room : height);
  const follow = view && document.activeElement === keyboard;
  display.style.transform = follow ? `translateY(${Math.max(0, view.pageTop)}px)` : '';
}
const display = document.getElementById('display');
window.addEventListener('resize', fit);
if (window.visualViewport) {
  window.visualViewport.addEventListener('resize', fit);
  window.visualViewport.addEventListener('scroll', fit);
}
keyboard.addEventListener('focus', fit);
keyboard.addEventListener('blur', fit);
fit();
document.addEventListener('keydown', onKey);
document.addEventListener('paste', onPaste);
document.addEventListener('pointerdown', startAudio);
canvas.addEventListener('pointerup', () => keyboard.focus({ preventScroll: true }));
muteSwitch.addEventListener('click', backToScreen);
textViewSwitch.addEventListener('click', backToScreen);
// The focus ring of the screen, also while the touch keyboard's field types.
for (const element of [canvas, keyboard]) {
  element.addEventListener('focus', () => display.classList.add('focused'));
  element.addEventListener('blur', () => display.classList.remove('focused'));
}
onLink('download', () => history.download());
onLink('clear', async () => { if (await history.clear()) location.reload(); });
window.addEventListener('pagehide', () => history && history.save());
if (navigator.storage && navigator.storage.estimate) {
  navigator.storage.estimate().then((e) => { page.freeStorage = e.quota - e.usage; }, () => {});
}

// One page at a time keeps the history: a second one would write back its
// own copy of HISTORY/ over the first one's logs. It waits for the first to
// close.
function holdHistory() {
  if (!navigator.locks) return Promise.resolve();
  const hold = (options) => new Promise((resolve) => {
    navigator.locks.request('qmx-zorva-history', options, (lock) => {
      resolve(lock !== null);
      return lock ? new Promise(() => {}) : undefined;  // kept while the page is open
    });
  });
  return hold({ ifAvailable: true }).then((held) => {
    if (held) return undefined;
    say('QMX-Zorva is open in another tab or window of this browser; it starts here once that one is closed.');
    return hold({}).then(() => say(''));
  });
}

const data = dataFile();
window.zorvaPage = page;
window.Module = {
  zorvaPage: page,
  noInitialRun: true,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  async onRuntimeInitialized() {
    const { FS } = window.Module;
    const kept = createHistory(FS, HOME, say);
    await kept.load();
    history = kept;
    FS.chdir(HOME);
    FS.mkdirTree(DATA);
    const bytes = await data;
    // Without it the program says itself that its data file is missing.
    if (bytes) FS.writeFile(`${DATA}/ZORVA.DAT`, bytes);
    window.Module.callMain(commandLine());
    keepForOffline(say);
  },
};
canvas.focus({ preventScroll: true });
holdHistory().then(newBuildFirst).then((reloading) => {
  if (reloading) return;
  const program = document.createElement('script');
  program.src = 'qmxzorva.js';
  document.body.appendChild(program);
});
