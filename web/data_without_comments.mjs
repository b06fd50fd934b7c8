// Copies a data file without its comment lines (those that begin with "#")
// and with each CR LF line end made a lone LF, which the program's loader
// takes the same; every other byte, a closing Ctrl-Z included, is kept.
// node data_without_comments.mjs FROM TO
import fs from 'node:fs';

const [from, to] = process.argv.slice(2);
const bytes = fs.readFileSync(from);
const kept = [];
let start = 0;
while (start < bytes.length) {
  const newline = bytes.indexOf(0x0a, start);
  const end = newline < 0 ? bytes.length : newline + 1;
  if (bytes[start] !== 0x23) {
    const crlf = newline > start && bytes[newline - 1] === 0x0d;
    kept.push(crlf ? Buffer.concat([bytes.subarray(start, newline - 1), Buffer.from([0x0a])]) : bytes.subarray(start, end));
  }
  start = end;
}
fs.writeFileSync(to, Buffer.concat(kept));
