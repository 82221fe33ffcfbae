// The buttons a phone needs beside the game: a right click, its own keyboard for a save's
// name, the help key, and the touchpad mode. Keys go to the game as the canvas's own key
// events, so the game reads them exactly as it reads a keyboard's.
window.vrbolTouchControls = (canvas, pointer) => {
  const key = (name) => canvas.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));

  document.getElementById('right-button').addEventListener('click', () => { pointer.right(); canvas.focus(); });
  document.getElementById('help').addEventListener('click', () => { key('F1'); canvas.focus(); });

  const touchpad = document.getElementById('touchpad');
  const setMode = (mode) => {
    pointer.mode = mode;
    touchpad.setAttribute('aria-pressed', String(pointer.mode === 'touchpad'));
    try { localStorage.setItem('vrbol-pointer-mode', pointer.mode); } catch { /* private mode */ }
  };
  try { setMode(localStorage.getItem('vrbol-pointer-mode') || 'direct'); } catch { setMode('direct'); }
  touchpad.addEventListener('click', () => setMode(pointer.mode === 'touchpad' ? 'direct' : 'touchpad'));

  // The phone's keyboard shows only for a text field with the focus: a field of its own,
  // kept empty, whose typing goes on to the game letter by letter. Named keys (Enter,
  // Backspace, the arrows) come as key events; letters, Czech ones included, come as text,
  // which is all a phone's keyboard reliably sends.
  const typing = document.getElementById('typing');
  const NAMED = /^(Enter|Escape|Backspace|Tab|Arrow|Home$|End$|Page|Insert$|Delete$|F\d)/;
  document.getElementById('keyboard').addEventListener('click', () => typing.focus());
  typing.addEventListener('keydown', (e) => {
    if (!NAMED.test(e.key)) return;
    e.preventDefault();
    key(e.key);
    // A name ends with Enter (or is dropped with Escape): the phone's keyboard goes away.
    if (e.key === 'Enter' || e.key === 'Escape') canvas.focus();
  });
  const pass = () => {
    for (const c of typing.value) key(c);
    typing.value = '';
  };
  typing.addEventListener('input', (e) => { if (!e.isComposing) pass(); });
  typing.addEventListener('compositionend', pass);
  typing.addEventListener('beforeinput', (e) => {
    if (e.inputType !== 'deleteContentBackward' || typing.value) return;
    e.preventDefault();
    key('Backspace');
  });
};
