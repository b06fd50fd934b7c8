// The page around the program: hands it the keys, shows its screen, plays
// its speaker through Web Audio and keeps its HISTORY folder in the browser.
// The program itself is qmxzorva.js and qmxzorva.wasm.
import { ROWS, createScreen } from './zorva_screen.js';
import { createHistory } from './zorva_history.js';

const HOME = '/home/zorva';  // the program's current directory; HISTORY/ lies below
const DATA = '/data';

const params = new URLSearchParams(location.search);
const footer = document.querySelector('footer');
const statusLine = document.getElementById('status');
const muteSwitch = document.getElementById('mute');
const screen = createScreen(document.getElementById('screen'));
let history = null;  // once the program's file system is there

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
  // The program waits for a key: what it wrote meanwhile is saved.
  waitingForKey: () => history.saveSoon(),
  ended(code, message) {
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

function onKey(event) {
  // Enter and Space on a focused switch or link work it; every other key is the program's.
  if (event.target.closest && event.target.closest('footer') && (event.key === 'Enter' || event.key === ' ')) return;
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
const keyboard = document.getElementById('keyboard');
keyboard.addEventListener('input', (event) => {
  if (event.data) typeText(event.data);
  keyboard.value = '';
});

function onPaste(event) {
  const text = event.clipboardData.getData('text');
  if (!text) return;
  event.preventDefault();
  typeText(text.replace(/\r?\n/g, '\r'));
}

// ---- Sound -----------------------------------------------------------------

let audio = null;
let audioStarted = false;

// Browsers let a page sound only after a key press or a click. The program's
// speaker fills each block of samples (src/platform/web_speaker.cc).
function startAudio() {
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (audio || !AudioContext) return;
  audio = new AudioContext();
  const node = audio.createScriptProcessor(2048, 0, 1);
  node.onaudioprocess = (event) => {
    const out = event.outputBuffer.getChannelData(0);
    const Module = window.Module;
    if (!audioStarted && Module.calledRun) audioStarted = Module._zorvaStartAudio(audio.sampleRate) === 1;
    const at = audioStarted ? Module._zorvaFillAudio(out.length) : 0;
    if (at && !muteSwitch.checked) {
      out.set(Module.HEAPF32.subarray(at >> 2, (at >> 2) + out.length));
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

function onLink(id, action) {
  document.getElementById(id).addEventListener('click', (event) => {
    event.preventDefault();
    event.currentTarget.blur();
    if (history) action();
  });
}

const fit = () => screen.fit(footer.offsetHeight);
window.addEventListener('resize', fit);
fit();
document.addEventListener('keydown', onKey);
document.addEventListener('paste', onPaste);
document.addEventListener('pointerdown', startAudio);
document.getElementById('screen').addEventListener('pointerup', () => keyboard.focus());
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
  },
};
holdHistory().then(() => {
  const program = document.createElement('script');
  program.src = 'qmxzorva.js';
  document.body.appendChild(program);
});
