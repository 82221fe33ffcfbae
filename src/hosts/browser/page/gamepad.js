// The gamepads, read through the browser's Gamepad API once a display frame while one is
// connected and the page is shown. With none, no frame is asked for at all: the page then
// sleeps on its input alone. What a pad's buttons and stick do is the game's own, the same
// as in the window; the page only hands over what the pads hold.
//
// A browser reveals a pad only once a button on it is pressed while the page is open, and
// says so with gamepadconnected. Chromium keeps polling its devices, many times a second,
// for as long as a page listens for a pad, pad or no pad, so the page listens only once the
// player turns the pads on (the Gamepad button, or ?gamepad in the address); the choice is
// kept.
window.vrbolGamepads = (sink, button) => {
  // The buttons of the "standard" mapping, in the game's order of them: bit k of the mask is
  // the game's button k (A, B, Back, Start, the left and right shoulders, the d-pad's up,
  // down, left and right, X, Y, the left and right sticks pressed in). The left stick is
  // axes 0 and 1. A pad the browser maps otherwise (mapping "" for one it does not know) is
  // read by the same indices, where most pads put the same buttons.
  const BUTTONS = [0, 1, 8, 9, 4, 5, 12, 13, 14, 15, 2, 3, 10, 11];
  const connected = new Set();  // the connected pads' indices
  let frame = null, last = null, ended = false;

  // Every pad plays: a button is held if any pad holds it, and the stick that leans most
  // leads.
  const read = () => {
    let mask = 0, x = 0, y = 0;
    for (const pad of navigator.getGamepads()) {
      if (!pad || !pad.connected) continue;
      BUTTONS.forEach((index, bit) => { if (pad.buttons[index] && pad.buttons[index].pressed) mask |= 1 << bit; });
      const [px = 0, py = 0] = pad.axes;
      if (Math.hypot(px, py) > Math.hypot(x, y)) [x, y] = [px, py];
    }
    return [mask, x, y];
  };
  const look = (now) => {
    frame = requestAnimationFrame(look);
    const [mask, x, y] = read();
    sink.pad(mask, x, y, last === null ? 0 : now - last);
    last = now;
  };

  const wanted = () => connected.size > 0 && document.visibilityState === 'visible' && !ended;
  const follow = () => {
    if (wanted() === (frame !== null)) return;
    if (frame === null) {
      frame = requestAnimationFrame(look);
      return;
    }
    cancelAnimationFrame(frame);
    frame = last = null;
    sink.pad(0, 0, 0, 0);  // nothing stays held while no pad is read
  };

  const connect = (e) => { connected.add(e.gamepad.index); follow(); };
  const disconnect = (e) => { connected.delete(e.gamepad.index); follow(); };
  let listening = false;
  const listen = (on) => {
    on = on && !!navigator.getGamepads;
    button.setAttribute('aria-pressed', String(on));
    if (on === listening) return;
    listening = on;
    if (on) {
      window.addEventListener('gamepadconnected', connect);
      window.addEventListener('gamepaddisconnected', disconnect);
      // Pads the browser revealed before (on an earlier visit, or before a reload) are
      // connected already.
      for (const pad of navigator.getGamepads()) if (pad && pad.connected) connected.add(pad.index);
    } else {
      window.removeEventListener('gamepadconnected', connect);
      window.removeEventListener('gamepaddisconnected', disconnect);
      connected.clear();
    }
    follow();
  };
  document.addEventListener('visibilitychange', follow);
  if (!navigator.getGamepads) {
    button.disabled = true;
    button.title = 'The browser shows gamepads only to a page served over HTTPS or from this computer';
  }
  button.addEventListener('click', () => {
    listen(!listening);
    try { localStorage.setItem('vrbol.gamepad', listening ? 'on' : 'off'); } catch { /* a page without storage */ }
  });
  let kept = null;
  try { kept = localStorage.getItem('vrbol.gamepad'); } catch { /* a page without storage */ }
  listen(new URLSearchParams(location.search).has('gamepad') || kept === 'on');

  // The game has ended: no pad is read any more.
  return { end() { ended = true; follow(); } };
};
