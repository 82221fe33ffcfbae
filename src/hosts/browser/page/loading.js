// The page while the game loads: the game's files fetched with their progress shown, and a
// file that does not come said in words, with what to do about it.
window.vrbolLoading = () => {
  const box = document.getElementById('loading');
  const text = document.getElementById('loading-text');
  const bar = document.getElementById('loading-bar');
  const reload = document.getElementById('reload');
  const files = new Map();  // name -> { loaded, total } in bytes
  let failed = false;

  const show = () => {
    if (failed) return;
    let loaded = 0, total = 0;
    for (const f of files.values()) { loaded += f.loaded; total += f.total || f.loaded; }
    bar.hidden = false;
    bar.max = Math.max(total, 1);
    bar.value = loaded;
    text.textContent = `Loading the game… ${Math.round(loaded / 1024)} of ${Math.round(total / 1024)} KB`;
  };

  const fail = (what) => {
    if (failed) return;
    failed = true;
    box.hidden = false;
    box.classList.add('failed');
    bar.hidden = true;
    text.textContent = `${what} Check the connection, then reload the page to try again.`;
    reload.hidden = false;
  };
  reload.addEventListener('click', () => location.reload());

  // The whole file, its bytes counted as they come.
  const fetchFile = async (name, what) => {
    let response;
    try {
      response = await fetch(name);
    } catch {
      throw new Error(`${what} (${name}) could not be fetched: the page has no connection to its server.`);
    }
    if (!response.ok) throw new Error(`${what} (${name}) did not load: the server answered ${response.status} ${response.statusText}.`);
    const entry = { loaded: 0, total: Number(response.headers.get('Content-Length')) || 0 };
    files.set(name, entry);
    show();
    const reader = response.body.getReader();
    const parts = [];
    for (let part; !(part = await reader.read()).done;) {
      parts.push(part.value);
      entry.loaded += part.value.length;
      show();
    }
    const bytes = new Uint8Array(entry.loaded);
    let at = 0;
    for (const p of parts) { bytes.set(p, at); at += p.length; }
    return bytes.buffer;
  };

  const done = () => { if (!failed) box.hidden = true; };
  text.textContent = 'Loading the game…';
  return { fetchFile, fail, done };
};
