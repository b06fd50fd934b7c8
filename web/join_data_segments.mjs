// Rewrites a WebAssembly program so that its data segments lie closer
// together: two active segments of the first memory that a gap of at most
// GAP zero bytes parts become one, the gap written as zeros. The memory
// starts out zero, so it holds the same bytes as before; the segments' own
// headers, which compress badly, are mostly gone. A program with any other
// kind of segment is left as it is. node join_data_segments.mjs FILE [GAP]
import fs from 'node:fs';

const [file, gapText = '64'] = process.argv.slice(2);
const gap = Number(gapText);
const bytes = fs.readFileSync(file);

function readUnsigned(buffer, at) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = buffer[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
    if (byte < 0x80) return [value, at];
  }
}
function readSigned(buffer, at) {
  let value = 0;
  let shift = 0;
  let byte;
  do {
    byte = buffer[at++];
    value += (byte & 0x7f) * 2 ** shift;
    shift += 7;
  } while (byte >= 0x80);
  if (byte & 0x40) value -= 2 ** shift;
  return [value, at];
}
function unsigned(value) {
  const out = [];
  do {
    let byte = value % 128;
    value = Math.floor(value / 128);
    if (value > 0) byte |= 0x80;
    out.push(byte);
  } while (value > 0);
  return Buffer.from(out);
}
function signed(value) {
  const out = [];
  for (;;) {
    const byte = ((value % 128) + 128) % 128;
    value = Math.floor(value / 128);
    if ((value === 0 && !(byte & 0x40)) || (value === -1 && byte & 0x40)) {
      out.push(byte);
      return Buffer.from(out);
    }
    out.push(byte | 0x80);
  }
}

// The segments of a data section, or null for one this does not join.
function segmentsOf(body) {
  let [count, at] = readUnsigned(body, 0);
  const segments = [];
  while (count-- > 0) {
    if (body[at] !== 0 || body[at + 1] !== 0x41) return null;  // active, memory 0, i32.const
    let offset;
    [offset, at] = readSigned(body, at + 2);
    if (body[at++] !== 0x0b) return null;
    let size;
    [size, at] = readUnsigned(body, at);
    segments.push({ offset, data: body.subarray(at, at + size) });
    at += size;
  }
  if (at !== body.length) return null;
  segments.sort((a, b) => a.offset - b.offset);
  for (let i = 1; i < segments.length; ++i) {
    if (segments[i].offset < segments[i - 1].offset + segments[i - 1].data.length) return null;  // overlap
  }
  return segments;
}

function joined(segments) {
  const runs = [];
  for (const segment of segments) {
    const last = runs[runs.length - 1];
    if (last && segment.offset - last.end <= gap) {
      last.parts.push(Buffer.alloc(segment.offset - last.end), segment.data);
      last.end = segment.offset + segment.data.length;
    } else {
      runs.push({ offset: segment.offset, end: segment.offset + segment.data.length, parts: [segment.data] });
    }
  }
  const out = [unsigned(runs.length)];
  for (const run of runs) {
    const data = Buffer.concat(run.parts);
    out.push(Buffer.from([0, 0x41]), signed(run.offset), Buffer.from([0x0b]), unsigned(data.length), data);
  }
  return { count: runs.length, body: Buffer.concat(out) };
}

const sections = [];
let at = 8;
let data = null;
while (at < bytes.length) {
  const id = bytes[at];
  const [size, start] = readUnsigned(bytes, at + 1);
  sections.push({ id, body: bytes.subarray(start, start + size) });
  if (id === 11) data = sections[sections.length - 1];
  at = start + size;
}
const segments = data && segmentsOf(data.body);
if (segments) {
  const { count, body } = joined(segments);
  data.body = body;
  for (const section of sections) if (section.id === 12) section.body = unsigned(count);  // the data count
  const out = [bytes.subarray(0, 8)];
  for (const section of sections) out.push(Buffer.from([section.id]), unsigned(section.body.length), section.body);
  fs.writeFileSync(file, Buffer.concat(out));
}
