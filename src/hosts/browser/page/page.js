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

  createVrbol({
    canvas,
    arguments: [],
    // The first picture is the first paint with something on it, not the blank screen
    // the game clears before it.
    onPicture(text) {
      if (window.vrbolFirstPicture === undefined && /[^\s]/.test(text)) {
        window.vrbolFirstPicture = performance.now() - started;
        console.log(`vrbol: first picture after ${Math.round(window.vrbolFirstPicture)} ms`);
      }
    },
    onEnded() { say('The game has ended; reload the page to play again.'); },
  }).then((m) => {
    module = window.vrbol = m;
    listSaves();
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

  // And comes back under its own name (vrbolN.sav), stored at once.
  const file = document.getElementById('upload-file');
  document.getElementById('upload').addEventListener('click', () => file.click());
  file.addEventListener('change', async () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen) return;
    const match = /^vrbol(\d+)\.sav$/i.exec(chosen.name);
    if (!match) return say(`${chosen.name}: a save's name is vrbolN.sav`);
    const name = `vrbol${Number(match[1])}.sav`;
    module.FS.writeFile(`${module.vrbol.SAVES}/${name}`, new Uint8Array(await chosen.arrayBuffer()));
    say((await module.vrbol.store()) ? `${name} is in the game's saves.` : `${name} could not be stored.`);
    listSaves();
    canvas.focus();
  });
})();
