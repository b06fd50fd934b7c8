// Writes the list of functions that asyncify leaves as they are: the fixed
// patterns of the library parts in asyncify_remove.txt, then every function
// that the named members of the core library define. Those members are the
// parts of the program below the console (texts, remarks, calendar, the
// knowledge base's search) whose only calls out go to the random source,
// the clock and the files, none of which waits for the page; web/
// CMakeLists.txt names them. A name that another member defines too stays
// off the list.
// node asyncify_list.mjs NM LIBRARY FIXED OUT MEMBER...
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';

const [nm, library, fixed, out, ...members] = process.argv.slice(2);
const listed = new Set(members);
const symbols = execFileSync(nm, ['-A', '-C', '--defined-only', library], { encoding: 'utf8', maxBuffer: 1 << 28 });
const mine = new Set();
const others = new Set();
for (const line of symbols.split('\n')) {
  // libzorva_core.a:key_search.cc.o: -------- T zorva::findKey(...)
  const match = /^[^:]*:([^:]+\.o): \S+ ([TtWw]) (.*)$/.exec(line);
  if (!match) continue;
  (listed.has(match[1]) ? mine : others).add(match[3]);
}
// Asyncify reads "*" as a wildcard and splits the list at commas outside
// brackets: a name that an operator's "<" unbalances, or whose pointer
// stars would match a function of another member too, stays off the list
// (it is only instrumented, which is always safe).
const wildcard = (name) => new RegExp(`^${name.split('*').map((part) => part.replace(/[.+?^${}()|[\]\\]/g, '\\$&')).join('.*')}$`);
const names = [...mine].filter((name) => {
  if (/operator|'|decltype|`/.test(name) || others.has(name)) return false;
  if (!name.includes('*')) return true;
  const pattern = wildcard(name);
  return ![...others].some((other) => pattern.test(other));
}).sort();
fs.writeFileSync(out, `${fs.readFileSync(fixed, 'utf8').trimEnd()}\n${names.join('\n')}\n`);
