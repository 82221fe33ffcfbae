// The page around the game: starting it, fullscreen, the saves taken out and put back, and
// the game's texts for a player who listens: a live region for screen readers and the
// browser's own voice.
(() => {
  const canvas = document.getElementById('game');
  const status = document.getElementById('status');
  const saves = document.getElementById('saves');
  const started = performance.now();
  const say = (text) => { status.textContent = text; };
  let module = null, pads = null;

  // The game's last texts, as its transcript writes them, in a region screen readers
  // announce. A label takes the place of a label just before it: the pointer has moved on.
  const said = document.getElementById('said');
  const KEPT = 20, LABEL = 0;
  let labelLast = false;
  const showSaid = (kind, mark, line) => {
    const entry = document.createElement('p');
    entry.textContent = mark + line;
    if (kind === LABEL && labelLast && said.lastElementChild) said.lastElementChild.remove();
    said.append(entry);
    while (said.childElementCount > KEPT) said.firstElementChild.remove();
    labelLast = kind === LABEL;
  };

  // Speech: the same texts in the browser's voice, Czech where it has one. Off until the
  // player turns it on (the Speech button, or ?speak in the address); the choice is kept.
  // A label cuts short the label before it, as a screen reader's does; every other line
  // is spoken whole, in order.
  const speech = (() => {
    const synth = window.speechSynthesis;
    const button = document.getElementById('speech');
    const waiting = [];
    let speaking = null, on = false;
    const czech = () => {
      const voices = synth.getVoices();
      return voices.find((v) => /^cs\b/i.test(v.lang)) ||
             voices.find((v) => v.lang.startsWith(document.documentElement.lang)) || null;
    };
    const next = () => {
      if (speaking || !waiting.length) return;
      const line = speaking = waiting.shift();
      const utterance = new SpeechSynthesisUtterance(line.text);
      const voice = czech();
      if (voice) utterance.voice = voice;
      utterance.lang = voice ? voice.lang : 'cs-CZ';
      utterance.onend = utterance.onerror = () => {
        if (speaking !== line) return;
        speaking = null;
        next();
      };
      synth.speak(utterance);
    };
    const say = (text, label) => {
      if (!on) return;
      if (label && waiting.length && waiting[waiting.length - 1].label) waiting.pop();
      waiting.push({ text, label });
      if (label && speaking && speaking.label && waiting.length === 1) {
        speaking = null;
        synth.cancel();
      }
      next();
    };
    const turn = (wanted) => {
      on = wanted && !!synth;
      button.setAttribute('aria-pressed', String(on));
      if (!on && synth) {
        waiting.length = 0;
        speaking = null;
        synth.cancel();
      }
      try { localStorage.setItem('vrbol.speech', on ? 'on' : 'off'); } catch (e) { /* a page without storage */ }
    };
    if (!synth) {
      button.disabled = true;
      button.title = 'This browser cannot speak';
    }
    button.addEventListener('click', () => turn(!on));
    let kept = null;
    try { kept = localStorage.getItem('vrbol.speech'); } catch (e) { /* a page without storage */ }
    turn(new URLSearchParams(location.search).has('speak') || kept === 'on');
    return { say };
  })();

  // The high-contrast colours: the button and F9 in the game turn them on and off, the
  // choice is kept, and ?high-contrast in the address starts with them.
  const contrast = document.getElementById('contrast');
  const storedContrast = () => { try { return localStorage.getItem('vrbol.contrast') === 'on'; } catch (e) { return false; } };
  const startContrast = new URLSearchParams(location.search).has('high-contrast') || storedContrast();
  const showContrast = (on) => {
    contrast.setAttribute('aria-pressed', String(on));
    try { localStorage.setItem('vrbol.contrast', on ? 'on' : 'off'); } catch (e) { /* a page without storage */ }
  };
  showContrast(startContrast);
  contrast.addEventListener('click', () => { if (module) module.vrbol.toggleColours(); });

  // The canvas takes every key for the game, Tab too; Esc twice within a second leaves it
  // for the page's buttons (the first Esc still reaches the game), so the keyboard is
  // never trapped there. Tab back, or a click, returns to the game.
  const ESCAPES_WITHIN_MS = 1000;
  let escaped = -Infinity;
  canvas.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || e.repeat) return;
    const now = performance.now();
    if (now - escaped > ESCAPES_WITHIN_MS) {
      escaped = now;
      return;
    }
    escaped = -Infinity;
    e.stopImmediatePropagation();
    e.preventDefault();
    document.getElementById('speech').focus();
  }, true);

  const saveNames = () => {
    const { FS } = module;
    return FS.readdir(module.vrbol.SAVES).filter((n) => /^vrbol\d+\.sav$/i.test(n)).sort();
  };
  const listSaves = () => {
    if (!module) return;
    const names = saveNames();
    saves.replaceChildren(...names.map((n) => new Option(n, n)));
  };

  // The language: the one the player chose here before, else the browser's first choice
  // (English for en*, Czech for anything else). A switch changes it at once and is kept.
  const language = document.getElementById('language');
  const kept = (() => { try { return localStorage.getItem('vrbol-language'); } catch { return null; } })();
  const browserFirst = navigator.languages?.[0] ?? navigator.language ?? '';
  language.value = kept === 'cs' || kept === 'en' ? kept : (/^en/i.test(browserFirst) ? 'en' : 'cs');
  document.documentElement.lang = language.value;
  language.addEventListener('change', () => {
    try { localStorage.setItem('vrbol-language', language.value); } catch { /* kept for this visit only */ }
    document.documentElement.lang = language.value;
    if (module) module.ccall('vrbol_set_language', 'number', ['string'], [language.value]);
    canvas.focus();
  });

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
      arguments: ['--lang', language.value, ...(startContrast ? ['--high-contrast'] : [])],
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
        if (pads) pads.end();
      },
      onSavesChanged() { listSaves(); },
      onSaid(kind, mark, line) {
        showSaid(kind, mark, line);
        speech.say(line, kind === LABEL);
      },
      onColours: showContrast,
    });
  };
  start().then((m) => {
    module = window.vrbol = m;
    const pointer = vrbolPointer(canvas, m.vrbol);
    vrbolTouchControls(canvas, pointer);
    const padButton = document.getElementById('gamepad');
    pads = vrbolGamepads(m.vrbol, padButton);
    padButton.addEventListener('click', () => canvas.focus());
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
