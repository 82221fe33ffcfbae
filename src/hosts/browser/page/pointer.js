// The game's mouse from Pointer Events: one path for a mouse, a pen and a finger.
//
// A mouse or a pen is the mouse: the pointer where it is, its buttons as they are. A finger
// has no hover and no second button, so its gestures stand for them:
//   tap                     the pointer arrives where the finger lands, then a left click
//   long press (still)      a right click
//   two-finger tap          a right click
//   drag                    the pointer follows the finger without a click, a little above
//                           it so that the finger does not hide it ("direct", the default);
//                           in "touchpad" mode a drag moves the pointer by as much as the
//                           finger moves and a tap clicks where the pointer is.
// Only pointer events are read: the mouse events a browser makes up after a touch never
// reach the game, so no tap counts twice.
window.vrbolPointer = (canvas, sink) => {
  const HOLD_MS = 500;      // a press this long, without moving, is a long press
  const STILL_PX = 10;      // a finger that moves less than this (CSS pixels) stays a tap
  const ABOVE_PX = 40;      // how far above a dragging finger the pointer goes
  const WIDTH = 640, HEIGHT = 200;  // the driver's pixels
  const LEFT = 1, RIGHT = 2, ALL = 7;  // the driver's button bits, which are the DOM's too

  let x = WIDTH / 2, y = HEIGHT / 2, buttons = 0;
  let mode = 'direct';
  const fingers = new Map();  // pointerId -> { x, y } where it went down, in CSS pixels
  let gesture = null;         // the touch under way: { count, moved, done, timer, last }

  const place = (nx, ny) => {
    nx = Math.max(0, Math.min(WIDTH - 1, Math.floor(nx)));
    ny = Math.max(0, Math.min(HEIGHT - 1, Math.floor(ny)));
    if (nx === x && ny === y) return;
    x = nx;
    y = ny;
    sink.move(x, y);
  };
  const scale = () => {
    const box = canvas.getBoundingClientRect();
    return { box, sx: WIDTH / box.width, sy: HEIGHT / box.height };
  };
  const placeAt = (clientX, clientY) => {
    const { box, sx, sy } = scale();
    place((clientX - box.left) * sx, (clientY - box.top) * sy);
  };
  const press = (now) => {
    now &= ALL;
    if (now !== buttons) sink.press(buttons = now);
  };
  const click = (bit) => { press(buttons | bit); press(buttons & ~bit); };

  const endGesture = () => {
    if (gesture) clearTimeout(gesture.timer);
    gesture = null;
  };

  const fingerDown = (e) => {
    fingers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (fingers.size === 1) {
      gesture = { count: 1, moved: false, done: false, last: { x: e.clientX, y: e.clientY } };
      gesture.timer = setTimeout(() => {
        if (!gesture || gesture.moved || gesture.count > 1) return;
        gesture.done = true;
        if (navigator.vibrate) navigator.vibrate(15);
        click(RIGHT);
      }, HOLD_MS);
      if (mode === 'direct') placeAt(e.clientX, e.clientY);
    } else if (gesture) {
      gesture.count = Math.max(gesture.count, fingers.size);
      clearTimeout(gesture.timer);
    }
  };

  const fingerMove = (e) => {
    const start = fingers.get(e.pointerId);
    if (!start || !gesture || gesture.done) return;
    if (!gesture.moved && Math.hypot(e.clientX - start.x, e.clientY - start.y) < STILL_PX) return;
    gesture.moved = true;  // a pinch or a swipe of two fingers is no tap either
    clearTimeout(gesture.timer);
    if (gesture.count > 1) return;
    if (mode === 'direct') {
      placeAt(e.clientX, e.clientY - ABOVE_PX);
    } else {
      const { sx, sy } = scale();
      place(x + (e.clientX - gesture.last.x) * sx, y + (e.clientY - gesture.last.y) * sy);
    }
    gesture.last = { x: e.clientX, y: e.clientY };
  };

  const fingerUp = (e, cancelled) => {
    if (!fingers.delete(e.pointerId) || fingers.size > 0) return;
    const ended = gesture;
    endGesture();
    if (!ended || cancelled || ended.moved || ended.done) return;
    click(ended.count > 1 ? RIGHT : LEFT);
  };

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    if (sink.gesture) sink.gesture();
    if (e.pointerType === 'touch') return fingerDown(e);
    placeAt(e.clientX, e.clientY);
    press(e.buttons);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerType === 'touch') return fingerMove(e);
    placeAt(e.clientX, e.clientY);
    // A second button pressed while one is held comes as a move, not as a down.
    if (e.buttons !== buttons) press(e.buttons);
  });
  canvas.addEventListener('pointerup', (e) => {
    if (e.pointerType === 'touch') return fingerUp(e, false);
    placeAt(e.clientX, e.clientY);
    press(e.buttons);
  });
  canvas.addEventListener('pointercancel', (e) => {
    if (e.pointerType === 'touch') return fingerUp(e, true);
    press(0);
  });

  return {
    click,
    right: () => click(RIGHT),
    get mode() { return mode; },
    set mode(m) { mode = m === 'touchpad' ? 'touchpad' : 'direct'; },
  };
};
