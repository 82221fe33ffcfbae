// The page around the game: starting it, fullscreen, and the saves taken out and put back.
(() => {
  const canvas = document.getElementById('game');
  const status = document.getElementById('status');
  const saves = document.getElementById('saves');
  const started = performance.now();
  const say = (text) => { status.textContent = text; };
  let module = null;

  const saveNames = () => {
    const { FS } = module;
    return FS.readdir(module.vrbol.SAVES).filter((n) => /^vrbol\d+\.sav$/i.test(n)).sort();
  };
  const listSaves = () => {
    if (!module) return;
    const names = saveNames();
    saves.replaceChildren(...names.map((n) => new Option(n, n)));
  };

  // The game's files are fetched here, so that the page can show their progress and say
  // which one did not come; the module is given them instead of fetching them itself.
  const loading = vrbolLoading();
  window.addEventListener('error', (e) => { if (!module) loading.fail(`The game stopped while starting: ${e.message}.`); });
  const start = async () => {
    if (typeof createVrbol !== 'function') throw new Error('The game\'s script (vrbol.js) did not load.');
    const [wasmBinary, pictures] = await Promise.all([
      loading.fetchFile('vrbol.wasm', 'The game\'s program'),
      loading.fetchFile('vrbol.data', 'The game\'s pictures'),
    ]);
    return createVrbol({
      canvas,
      arguments: [],
      wasmBinary,
      getPreloadedPackage: () => pictures,
      onAbort: (why) => loading.fail(`The game stopped while starting: ${why}.`),
      // The first picture is the first paint with something on it, not the blank screen
      // the game clears before it.
      onPicture(text) {
        if (window.vrbolFirstPicture === undefined && /[^\s]/.test(text)) {
          window.vrbolFirstPicture = performance.now() - started;
          console.log(`vrbol: first picture after ${Math.round(window.vrbolFirstPicture)} ms`);
          loading.done();
        }
      },
      onEnded() {
        say('The game has ended; reload the page to play again.');
        keepAwake(false);
      },
      onSavesChanged() { listSaves(); },
    });
  };
  start().then((m) => {
    module = window.vrbol = m;
    const pointer = vrbolPointer(canvas, m.vrbol);
    vrbolTouchControls(canvas, pointer);
    listSaves();
    keepAwake(true);
  }, (error) => loading.fail(error.message));

  // The screen stays on while the game runs; the browser lets go of the lock whenever the
  // page is hidden, so it is taken again when the page comes back.
  let awake = null, wanted = false;
  const keepAwake = async (on) => {
    wanted = on;
    if (!on) { if (awake) awake.release(); awake = null; return; }
    if (!navigator.wakeLock || document.visibilityState !== 'visible') return;
    try { awake = await navigator.wakeLock.request('screen'); } catch { awake = null; }
  };
  document.addEventListener('visibilitychange', () => { if (wanted) keepAwake(true); });

  // Offline from the second visit on, and saves the browser does not clear on its own.
  if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch((error) => console.error('vrbol: no offline copy:', error));
  const storage = document.getElementById('storage');
  if (navigator.storage && navigator.storage.persist)
    navigator.storage.persist().then((kept) => {
      storage.textContent = kept ? 'The browser keeps the saves for good.'
                                 : 'The browser may clear the saves when it runs short of space.';
    });

  saves.addEventListener('focus', listSaves);
  document.getElementById('fullscreen').addEventListener('click', () => {
    document.getElementById('screen').requestFullscreen();
    canvas.focus();
  });

  // A save file leaves the page as the bytes the game wrote.
  document.getElementById('download').addEventListener('click', () => {
    listSaves();
    const name = saves.value;
    if (!name) return say('There is no save yet.');
    const bytes = module.FS.readFile(`${module.vrbol.SAVES}/${name}`);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    link.click();
    URL.revokeObjectURL(link.href);
    canvas.focus();
  });

  // And comes back: checked by the game's own reader before anything is stored, then put
  // in its position. A file under a save's own name (vrbolN.sav) goes back there at once;
  // one the browser renamed on download ("vrbol1 (1).sav") or the player renamed is offered
  // for a position, its number first.
  const file = document.getElementById('upload-file');
  const dialog = document.getElementById('upload-position');
  const slot = document.getElementById('upload-slot');
  const replaces = document.getElementById('upload-replaces');
  const refusal = (bytes) => {
    if (bytes.length === 0) return 'the file is empty';
    module.HEAPU8.set(bytes, module._vrbol_upload_buffer());
    return module._vrbol_is_save(bytes.length) ? null : 'it is not a save of this game, or the save is damaged';
  };
  const choosePosition = (shown, suggested) => new Promise((resolve) => {
    const positions = module._vrbol_save_positions();
    slot.replaceChildren(...Array.from({ length: positions }, (_, i) => new Option(String(i + 1), String(i + 1))));
    slot.value = String(suggested >= 1 && suggested <= positions ? suggested : 1);
    const describe = () => {
      const there = saveNames().some((n) => n.toLowerCase() === `vrbol${slot.value}.sav`);
      replaces.textContent = there ? `It replaces the save in position ${slot.value}.` : '';
    };
    slot.onchange = describe;
    describe();
    document.getElementById('upload-question').textContent = `Put ${shown} in which position?`;
    dialog.onclose = () => resolve(dialog.returnValue === 'store' ? Number(slot.value) : null);
    dialog.returnValue = '';
    dialog.showModal();
  });
  document.getElementById('upload').addEventListener('click', () => file.click());
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen || !module) return;
    let bytes = null;
    const why = chosen.size > module._vrbol_longest_save() ? `at ${chosen.size} bytes it is larger than any save`
                                                           : refusal(bytes = new Uint8Array(await chosen.arrayBuffer()));
    if (why) return say(`${chosen.name} was not stored: ${why}.`);
    const exact = /^vrbol(\d+)\.sav$/i.exec(chosen.name);
    const numbered = /^vrbol(\d+)\D/i.exec(chosen.name);
    const position = exact && Number(exact[1]) >= 1 && Number(exact[1]) <= module._vrbol_save_positions()
      ? Number(exact[1]) : await choosePosition(chosen.name, numbered ? Number(numbered[1]) : 1);
    if (position === null) return say(`${chosen.name} was not stored.`);
    const name = `vrbol${position}.sav`;
    const stored = await module.vrbolSaves.put(`${module.vrbol.SAVES}/${name}`, bytes);
    say(stored ? `${name} is in the game's saves.` : `${name} could not be stored.`);
    listSaves();
    canvas.focus();
  });
})();
