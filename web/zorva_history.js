// The program's HISTORY folder in the browser: kept in IndexedDB through
// the program's file system (IDBFS), downloaded as a ZIP archive of the
// files byte for byte, and cleared after a confirmation.

// FS is the program's file system; folder holds HISTORY/; say shows a line
// on the page.
export function createHistory(FS, folder, say) {
  const history = `${folder}/HISTORY`;
  let syncing = null;
  let syncAgain = false;
  let soon = null;

  // Writes the folder to IndexedDB; a request while one is under way is
  // done after it.
  function save() {
    if (syncing) {
      syncAgain = true;
      return syncing;
    }
    syncing = new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) say(`The logs could not be saved in this browser (${error}).`);
        resolve();
      });
    }).then(() => {
      syncing = null;
      if (!syncAgain) return undefined;
      syncAgain = false;
      return save();
    });
    return syncing;
  }

  function files() {
    if (!FS.analyzePath(history).exists) return [];
    return FS.readdir(history).filter((name) => name !== '.' && name !== '..')
      .map((name) => ({ name: `HISTORY/${name}`, bytes: FS.readFile(`${history}/${name}`) }));
  }

  return {
    // Reads what earlier visits kept; settles when it is there.
    load() {
      FS.mkdirTree(folder);
      FS.mount(FS.filesystems.IDBFS, {}, folder);
      return new Promise((resolve) => FS.syncfs(true, (error) => {
        if (error) say(`The logs of earlier visits could not be read (${error}).`);
        resolve();
      }));
    },
    save,
    // Saves a little later: once for a burst of keys.
    saveSoon() {
      if (soon) return;
      soon = setTimeout(() => {
        soon = null;
        save();
      }, 250);
    },
    // Settles once everything written so far is in IndexedDB.
    saved() {
      if (!soon) return syncing || Promise.resolve();
      clearTimeout(soon);
      soon = null;
      return save();
    },
    download() {
      const found = files();
      if (found.length === 0) {
        say('There are no logs yet.');
        return;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(zip(found));
      link.download = 'zorva-history.zip';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    // Gives whether the logs were deleted.
    async clear() {
      if (!window.confirm('Delete every conversation log kept in this browser? This cannot be undone.')) return false;
      for (const file of files()) FS.unlink(`${folder}/${file.name}`);
      if (FS.analyzePath(history).exists) FS.rmdir(history);
      await save();
      return true;
    },
  };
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

// A ZIP archive of stored (uncompressed) files.
export function zip(files) {
  const parts = [];
  const directory = [];
  let offset = 0;
  for (const file of files) {
    const name = new TextEncoder().encode(file.name);
    const crc = crc32(file.bytes);
    const header = (central) => {
      const h = new DataView(new ArrayBuffer(central ? 46 : 30));
      let p = 0;
      const u32 = (v) => { h.setUint32(p, v, true); p += 4; };
      const u16 = (v) => { h.setUint16(p, v, true); p += 2; };
      u32(central ? 0x02014b50 : 0x04034b50);
      if (central) u16(20);                           // made by
      u16(20); u16(0); u16(0); u16(0); u16(0x21);     // version, flags, stored, time, date (1 January 1980)
      u32(crc); u32(file.bytes.length); u32(file.bytes.length); u16(name.length); u16(0);
      if (central) { u16(0); u16(0); u16(0); u32(0); u32(offset); }
      return new Uint8Array(h.buffer);
    };
    const local = header(false);
    parts.push(local, name, file.bytes);
    directory.push(header(true), name);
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
