// Copies a data file without its comment lines (those that begin with "#");
// every other byte, line ends and a closing Ctrl-Z included, is kept.
// node data_without_comments.mjs FROM TO
import fs from 'node:fs';

const [from, to] = process.argv.slice(2);
const bytes = fs.readFileSync(from);
const kept = [];
let start = 0;
while (start < bytes.length) {
  const newline = bytes.indexOf(0x0a, start);
  const end = newline < 0 ? bytes.length : newline + 1;
  if (bytes[start] !== 0x23) kept.push(bytes.subarray(start, end));
  start = end;
}
fs.writeFileSync(to, Buffer.concat(kept));
