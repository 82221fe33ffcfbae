// The page's side of the browser host, run inside the game's module before it starts.
// The host takes queued input (Module.vrbol.input) and the gamepads' readings, sleeps on a
// promise that either cuts short, paints, sounds the speaker, reads the player's directory
// from IndexedDB, and hands the game's texts and screenshots to the page.
Module.vrbol = (() => {
  // The host's event kinds (page.h), and the keys that bring no text by the names the
  // replay scripts give them (the host reads them so).
  const POINTER = 1, BUTTONS = 2, KEY = 3, CHARACTER = 4;
  const KEY_NAMES = new Map([
    ['Escape', 'ESC'], ['Enter', 'ENTER'], ['Backspace', 'BACKSPACE'], ['Tab', 'TAB'],
    ['ArrowUp', 'UP'], ['ArrowDown', 'DOWN'], ['ArrowLeft', 'LEFT'], ['ArrowRight', 'RIGHT'],
    ['Home', 'HOME'], ['End', 'END'], ['PageUp', 'PGUP'], ['PageDown', 'PGDN'], ['Insert', 'INS'], ['Delete', 'DEL'],
    ['F1', 'F1'], ['F2', 'F2'], ['F3', 'F3'], ['F4', 'F4'], ['F5', 'F5'],
    ['F6', 'F6'], ['F7', 'F7'], ['F8', 'F8'], ['F9', 'F9'], ['F10', 'F10'], ['F11', 'F11'], ['F12', 'F12'],
  ]);
  const SHIFT = 1, CTRL = 2, ALT = 4, REPEAT = 8;  // REPEAT: the keyboard's own, for a held key
  // Where saves go: XDG_DATA_HOME/vrbol is the player's directory, kept in IndexedDB.
  const DATA = '/data', SAVES = DATA + '/vrbol';

  const input = [];
  let wake = null;
  const queue = (kind, a, b) => {
    input.push([kind, a, b]);
    if (wake) wake();
  };

  const sleep = (milliseconds) => new Promise((resolve) => {
    if (input.length) return resolve();
    const timer = milliseconds < 0 ? null : setTimeout(() => { wake = null; resolve(); }, milliseconds);
    wake = () => { clearTimeout(timer); wake = null; resolve(); };
  });

  // The speaker: a square wave. The audio context is made at the first tone and suspended
  // after a while of silence: a running context keeps the browser awake many times a second.
  // Browsers start it only after a gesture of the player's; a tone asked for earlier sounds
  // from the first gesture on.
  const REST_AFTER_MS = 3000;
  let audio = null, oscillator = null, hz = 0, rest = null;
  const sound = () => {
    if (oscillator) { oscillator.stop(); oscillator = null; }
    clearTimeout(rest);
    if (hz <= 0) {
      if (audio) rest = setTimeout(() => audio.suspend(), REST_AFTER_MS);
      return;
    }
    audio = audio || new AudioContext();
    if (audio.state === 'suspended') audio.resume();
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    const gain = audio.createGain();
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
  };
  const tone = (frequency) => { hz = frequency; sound(); };
  const gesture = () => {
    if (audio && hz > 0 && audio.state === 'suspended') audio.resume();
  };

  let modifiers = 0;
  const modifiersOf = (e) => (e.shiftKey ? SHIFT : 0) | (e.ctrlKey ? CTRL : 0) | (e.altKey ? ALT : 0);
  const onKey = (e) => {
    gesture();
    const held = modifiersOf(e) | (e.repeat ? REPEAT : 0);
    const named = KEY_NAMES.get(e.key);
    // AltGr reads as Ctrl+Alt and brings text; Ctrl with a letter is a control key.
    const text = [...e.key].length === 1 ? e.key.codePointAt(0) : null;
    if (named) queue(KEY, named, held);
    else if (text !== null && (held & CTRL) && !(held & ALT) && /[a-z]/i.test(e.key))
      queue(CHARACTER, e.key.toLowerCase().codePointAt(0), CTRL);
    else if (text !== null) queue(CHARACTER, text, held & ~(CTRL | ALT));
    else return;
    e.preventDefault();
  };

  // The pointer and the buttons come from the page (pointer.js): x, y in the driver's
  // pixels, of which the game's code says how many there are; the buttons as the driver's
  // mask.
  const driverSize = () => [Module._vrbol_mouse_width(), Module._vrbol_mouse_height()];
  const move = (x, y) => queue(POINTER, x, y);
  const press = (mask) => queue(BUTTONS, mask, 0);
  // A reading of the gamepads (gamepad.js): the buttons as a mask, the stick's axes and
  // the milliseconds since the reading before, for the game's own mapping of a pad, which
  // says whether the reading is news for the game.
  let over = false;
  const pad = (mask, x, y, milliseconds) => {
    if (over) return;  // the program has exited: its exports are gone
    if (Module._vrbol_gamepad(mask, x, y, milliseconds) && wake) wake();
  };
  const listen = (canvas) => {
    canvas.tabIndex = 0;
    canvas.addEventListener('keydown', onKey);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    canvas.focus();
  };

  // Paints the rectangles `rects` (x, y, width, height, four each) of the host's picture of
  // width x height pixels, read in place from the module's memory.
  let context = null;
  const paint = (rgba, width, height, rects, count, text) => {
    Module.screenText = text;
    const canvas = Module.canvas;
    if (!canvas) return;
    if (canvas.width !== width || canvas.height !== height) [canvas.width, canvas.height] = [width, height];
    context = context || canvas.getContext('2d');
    const picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    for (let k = 0; k < count; ++k) {
      const [x, y, w, h] = HEAP32.subarray((rects >> 2) + 4 * k, (rects >> 2) + 4 * k + 4);
      context.putImageData(picture, 0, 0, x, y, w, h);
    }
    if (Module.onPicture) Module.onPicture(text);
  };

  // The player's directory is read from IndexedDB before the game starts.
  const mountSaves = () => {
    ENV.XDG_DATA_HOME = DATA;
    FS.mkdirTree(SAVES);
    if (typeof window === 'undefined') return;  // under node, the test's own directories
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) console.error('vrbol: the saves could not be read from the browser:', error);
      FS.mkdirTree(SAVES);
      Module.vrbolSaves.loaded();
      removeRunDependency('saves');
    });
    if (Module.canvas) listen(Module.canvas);
  };
  Module.preRun = [].concat(Module.preRun || [], mountSaves);

  // A finished save is stored by itself (saves_sync.js), never the whole folder.
  const store = (written, target) => Module.vrbolSaves.store(written, target);

  const ended = () => {
    over = true;
    if (Module.onEnded) Module.onEnded();
  };

  // The game's texts as they come (kind as in pc::TextKind: 0 a label, 5 a cue), for the
  // page's live region and speech.
  const said = (kind, mark, line) => { if (Module.onSaid) Module.onSaid(kind, mark, line); };

  // A screenshot: the host's picture of the VGA screen, encoded by the browser and handed
  // to the player as vrbol-001.png, vrbol-002.png, ... in the order they were taken.
  let screenshots = 0;
  const screenshot = (rgba, width, height) => {
    if (typeof document === 'undefined') return;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    canvas.getContext('2d').putImageData(
      new ImageData(new Uint8ClampedArray(HEAPU8.slice(rgba, rgba + width * height * 4).buffer), width, height), 0, 0);
    const name = `vrbol-${String(++screenshots).padStart(3, '0')}.png`;
    canvas.toBlob((png) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(png);
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }, 'image/png');
  };

  // The high-contrast colours went on or off (F9, or the page's button).
  const colours = (on) => { if (Module.onColours) Module.onColours(on); };
  const toggleColours = () => queue(KEY, 'F9', 0);

  return { input, sleep, paint, tone, store, ended, said, screenshot, colours, toggleColours, gesture, move, press, pad,
           driverSize, SAVES };
})();
