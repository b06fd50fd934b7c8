// Writes a smaller copy of the page's style sheet or of its manifest. Of the
// style sheet, comments and the white space about braces, semicolons, commas
// and after colons are dropped, every other run of white space made one
// space; the manifest, JSON, is written again without its white space.
// node minify_text.mjs FROM TO
import fs from 'node:fs';

const [from, to] = process.argv.slice(2);
const text = fs.readFileSync(from, 'utf8');
fs.writeFileSync(to, from.endsWith('.css')
  ? text.replace(/\/\*[\s\S]*?\*\//g, '')
    .replace(/\s+/g, ' ')
    .replace(/\s*([{};,])\s*/g, '$1')
    .replace(/:\s+/g, ':')
    .replace(/;}/g, '}')
    .trim()
  : JSON.stringify(JSON.parse(text)));
