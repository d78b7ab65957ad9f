// The page's side of the game: its options from the address, the device's
// kind, saves kept in the browser's IndexedDB, and the page being hidden or
// left. Runs inside the module, before the game's main.
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  // "?--room=Tutorial1&--seed=3" gives --room Tutorial1 --seed 3.
  function addressOptions(search) {
    var out = [];
    search.replace(/^\?/, '').split('&').forEach(function (part) {
      if (!part) return;
      var text = decodeURIComponent(part.replace(/\+/g, ' '));
      var eq = text.indexOf('=');
      if (eq < 0) out.push(text);
      else out.push(text.slice(0, eq), text.slice(eq + 1));
    });
    return out;
  }

  // A touch screen plays like a phone or tablet: its system's controls and
  // layout, at the display's real size in pixels.
  function deviceOptions(given) {
    var out = [];
    var touch = (navigator.maxTouchPoints || 0) > 0 || 'ontouchstart' in window;
    if (given.indexOf('--os') < 0 && touch) {
      var apple = /iPhone|iPad|iPod/.test(navigator.userAgent) ||
                  (/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1);
      out.push('--os', apple ? 'ios' : 'android');
    }
    if (given.indexOf('--display') < 0) {
      var ratio = window.devicePixelRatio || 1;
      out.push('--display', Math.round(window.innerWidth * ratio) + 'x' +
                            Math.round(window.innerHeight * ratio));
    }
    return out;
  }

  if (typeof window !== 'undefined' && !Module.arguments) {
    var given = addressOptions(window.location.search);
    Module.arguments = given.concat(deviceOptions(given));
  }

  // The drawing's resolution: the display's own, lowered a step at a time
  // while the device cannot keep up with it (a weak phone, a browser that
  // draws in software, where a canvas of a phone's full size costs more to
  // fill than a frame lasts). The layout and the controls keep the display's
  // real size: only the canvas has fewer pixels, which the browser scales up.
  // SDL reads the ratio again on a resize.
  if (typeof window !== 'undefined') {
    var drawRatio = window.devicePixelRatio || 1;
    Object.defineProperty(window, 'devicePixelRatio',
                          { configurable: true, get: function () { return drawRatio; } });
    Module.hoplandDrawRatio = function () { return drawRatio; };
    // One step down (the check takes it too, on any machine); SDL then
    // makes the canvas's pixels anew and the game draws into them.
    Module.hoplandLowerDrawRatio = function () {
      if (drawRatio <= 1) return false;
      drawRatio = Math.max(1, drawRatio / 1.5);
      window.dispatchEvent(new Event('resize'));
      return true;
    };
    var slowest = 40;  // pictures a second
    Module.hoplandWatchFrames = function () {
      var shown = 0, last = -1, since = 0, landed = 0;
      var tick = function (now) {
        var frames = Module._hopland_page_frames();
        if (frames !== last) ++shown;
        last = frames;
        var arrived = (Module.hoplandArrived || []).length;
        if (!since || document.hidden || arrived !== landed) {
          // a package landing or a hidden page is no measure of the drawing
          since = now;
          shown = 0;
          landed = arrived;
        } else if (now - since >= 2000) {
          if (shown * 1000 / (now - since) < slowest) Module.hoplandLowerDrawRatio();
          since = now;
          shown = 0;
        }
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    };
  }

  // SDL keeps its preference folder under /libsdl: that folder lives in
  // IndexedDB, read back before the game starts.
  var saveRoot = '/libsdl';
  var syncing = false, again = false;
  Module.hoplandKeepSaves = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('hopland: the save could not be kept by the browser: ' + err);
      else Module.hoplandSavesKept = (Module.hoplandSavesKept || 0) + 1;
      if (again) { again = false; Module.hoplandKeepSaves(); }
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(saveRoot);
    FS.mount(IDBFS, {}, saveRoot);
    addRunDependency('hopland-saves');
    FS.syncfs(true, function (err) {
      if (err) console.error('hopland: the saved game could not be read back: ' + err);
      removeRunDependency('hopland-saves');
    });
  });

  if (typeof document !== 'undefined') {
    var hidden = function () { if (Module._hopland_page_hidden) Module._hopland_page_hidden(); };
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') hidden();
      else if (Module._hopland_page_shown) Module._hopland_page_shown();
    });
    window.addEventListener('pagehide', hidden);
  }
})();
