// The program's speaker through an AudioWorklet. The program makes its
// samples on the page's thread (src/platform/web_speaker.cc); the worklet
// plays them in the audio thread and asks for the next block while it still
// holds two, so that what it holds stays well below the speaker's latency.
export const BLOCK = 1024;

// Runs in the audio thread. It comes with this module, not as a file of its
// own, so that the page never fetches anything of its own after loading.
const PLAYER = `
class ZorvaSpeaker extends AudioWorkletProcessor {
  constructor() {
    super();
    this.blocks = [];
    this.at = 0;        // the next sample of blocks[0]
    this.held = 0;      // samples held, the ones asked for included
    this.port.onmessage = (event) => {
      if (event.data === 'silence') {
        this.held -= this.blocks.reduce((sum, block) => sum + block.length, 0) - this.at;
        this.blocks = [];
        this.at = 0;
      } else {
        this.blocks.push(event.data);
      }
    };
  }

  process(inputs, outputs) {
    const out = outputs[0][0];
    let i = 0;
    while (i < out.length && this.blocks.length > 0) {
      const block = this.blocks[0];
      const n = Math.min(out.length - i, block.length - this.at);
      out.set(block.subarray(this.at, this.at + n), i);
      i += n;
      this.at += n;
      if (this.at === block.length) {
        this.blocks.shift();
        this.at = 0;
      }
    }
    out.fill(0, i);
    this.held = Math.max(0, this.held - out.length);
    while (this.held < 2 * ${BLOCK}) {
      this.held += ${BLOCK};
      this.port.postMessage('more');
    }
    return true;
  }
}
registerProcessor('zorva-speaker', ZorvaSpeaker);
`;

// Plays what fill(block) puts into a Float32Array of BLOCK samples at the
// context's rate; gives the function that silences what is already held.
export async function playThroughWorklet(context, fill) {
  const url = URL.createObjectURL(new Blob([PLAYER], { type: 'text/javascript' }));
  try {
    await context.audioWorklet.addModule(url);
  } finally {
    URL.revokeObjectURL(url);
  }
  const node = new AudioWorkletNode(context, 'zorva-speaker', { numberOfInputs: 0, outputChannelCount: [1] });
  node.port.onmessage = () => {
    const block = new Float32Array(BLOCK);
    fill(block);
    node.port.postMessage(block, [block.buffer]);
  };
  node.connect(context.destination);
  return () => node.port.postMessage('silence');
}
