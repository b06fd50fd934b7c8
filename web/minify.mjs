// Writes a smaller copy of a script of the site: names inside it shortened,
// white space and comments dropped (terser); what it shares with the page
// and the program keeps its name. node minify.mjs FROM TO [module|script|loader]
// A loader is the program's own script (em++'s): a classic script whose
// top-level names are shortened too, all but Module, the one name the page
// and the loader share (the page reaches the rest through it).
import fs from 'node:fs';
import { createRequire } from 'node:module';

// Debian's node-terser: found through NODE_PATH (/usr/share/nodejs), as the
// build runs it.
const require = createRequire(import.meta.url);
const { minify } = require('terser');

const [from, to, kind = 'module'] = process.argv.slice(2);
const loader = kind === 'loader';
const result = await minify(fs.readFileSync(from, 'utf8'), {
  module: kind === 'module',
  toplevel: loader,
  compress: { passes: 2 },
  mangle: loader ? { toplevel: true, reserved: ['Module'] } : true,
});
fs.writeFileSync(to, result.code);
