// The player's saves in IndexedDB, shared by every tab of the page.
// The folder is read from IndexedDB once, at the start (module.js). After that a save
// stores only its own file, in one transaction, and never deletes an entry: a tab knows
// nothing of what other tabs stored since it was opened, so writing its whole folder back
// would take their saves away. Each stored file is announced on a BroadcastChannel, and
// the other tabs read it into their folders, so their Load lists show it.
// The entries are those of the folder's IDBFS mount, so saves stored before read as ever.
Module.vrbolSaves = (() => {
  const MOUNT = '/data';
  const channel = typeof BroadcastChannel === 'undefined' ? null : new BroadcastChannel('vrbol-saves');
  let ready = false;

  const folderOf = (path) => path.slice(0, path.lastIndexOf('/'));
  const database = () => new Promise((resolve, reject) =>
    IDBFS.getDB(MOUNT, (error, db) => (error ? reject(error) : resolve(db))));
  const finished = (transaction) => new Promise((resolve, reject) => {
    transaction.oncomplete = resolve;
    transaction.onerror = transaction.onabort = () => reject(transaction.error || new Error('aborted'));
  });

  // Stores the file at `written` as the entry of `target`, with the entries of the folders
  // above it that reading the folder back needs; 1 once IndexedDB has it, otherwise 0.
  const store = async (written, target) => {
    if (typeof window === 'undefined') return 1;  // under node the folder is a real one
    try {
      const db = await database();
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      const entries = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const done = finished(transaction);
      try {
        for (let folder = folderOf(target); folder.startsWith(MOUNT + '/'); folder = folderOf(folder)) {
          const { mtime, mode } = FS.stat(folder);
          entries.put({ timestamp: mtime, mode }, folder);
        }
        const { mtime, mode } = FS.stat(written);
        entries.put({ timestamp: mtime, mode, contents: FS.readFile(written) }, target);
      } catch (error) {
        transaction.abort();
        done.catch(() => {});
        throw error;
      }
      await done;
      if (channel) channel.postMessage(target);
      return 1;
    } catch (error) {
      console.error('vrbol: the save could not be stored in the browser:', error);
      return 0;
    }
  };

  // Another tab stored `path`: its bytes replace this tab's copy. They land under a hidden
  // name first, so a file the game has open keeps the bytes it was reading.
  const bringIn = async (path) => {
    try {
      const db = await database();
      const read = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME).get(path);
      const entry = await new Promise((resolve, reject) => {
        read.onsuccess = () => resolve(read.result);
        read.onerror = () => reject(read.error);
      });
      if (!entry || !entry.contents) return;
      const folder = folderOf(path);
      const landing = `${folder}/.${path.slice(folder.length + 1)}.from-another-tab`;
      FS.mkdirTree(folder);
      FS.writeFile(landing, entry.contents);
      FS.utime(landing, entry.timestamp, entry.timestamp);
      FS.rename(landing, path);
      if (Module.onSavesChanged) Module.onSavesChanged();
    } catch (error) {
      console.error(`vrbol: ${path}, saved in another tab, could not be read:`, error);
    }
  };
  if (channel) {
    channel.onmessage = (e) => {
      if (ready && typeof e.data === 'string' && e.data.startsWith(MOUNT + '/')) bringIn(e.data);
    };
  }

  // Puts bytes from outside the game (an uploaded save) at `target`: the folder changes
  // only once they are stored.
  const put = async (target, bytes) => {
    const folder = folderOf(target);
    const landing = `${folder}/.${target.slice(folder.length + 1)}.upload`;
    FS.writeFile(landing, bytes);
    const stored = await store(landing, target);
    if (stored) FS.rename(landing, target);
    else FS.unlink(landing);
    return stored;
  };

  // The folder has been read from IndexedDB: from now on other tabs' saves are brought in.
  const loaded = () => { ready = true; };

  return { store, put, loaded };
})();
