// The page around the game (run by zorvanti.js before the program starts): the canvas, the options
// from the page's address, the progress folder on IndexedDB, and what only a tap may do in a browser
// (full screen, landscape, sound, the orientation sensor).
(function () {
  var query = new URLSearchParams(window.location.search);
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  Module.arguments = [];
  if (query.has('verbose')) Module.arguments.push('--verbose');
  if (query.get('scene')) Module.arguments.push('--scene', query.get('scene'));
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.error(text); };
  Module.setStatus = function (text) {
    if (status) status.textContent = text;
    if (status && !text) status.style.display = 'none';
  };
  // What the test (and a curious player) can read: when the first frame came, how a script ended,
  // whether the progress is on IndexedDB.
  Module.zv = { firstFrameMs: -1, scriptExit: null, persisting: 0, persisted: 0 };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // The progress file's folder is kept in IndexedDB; it is read back before the game starts.
    FS.mkdir('/zorvanti');
    FS.mount(IDBFS, {}, '/zorvanti');
    addRunDependency('zorvanti-progress');
    FS.syncfs(true, function (err) {
      if (err) console.error('store: the browser storage cannot be read (' + err + '); progress lives in memory');
      removeRunDependency('zorvanti-progress');
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    // A scripted session: ?script=ADDRESS (same site) is fetched and played at start.
    var script = query.get('script');
    if (script) {
      addRunDependency('zorvanti-script');
      fetch(script).then(function (r) {
        if (!r.ok) throw new Error('HTTP status ' + r.status);
        return r.text();
      }).then(function (text) {
        FS.mkdir('/page');
        FS.writeFile('/page/script.zs', text);
        Module.arguments.push('--script', '/page/script.zs');
      }).catch(function (e) {
        console.error('script ' + script + ': ' + e);
      }).finally(function () { removeRunDependency('zorvanti-script'); });
    }
  });

  // After each frame that changed a key: one copy at a time, the next one queued behind it.
  var again = false;
  Module.zvPersist = function () {
    if (Module.zv.persisting) { again = true; return; }
    Module.zv.persisting = 1;
    FS.syncfs(false, function (err) {
      Module.zv.persisting = 0;
      if (err) console.error('store: the progress could not be copied to the browser storage: ' + err);
      else Module.zv.persisted++;
      if (again) { again = false; Module.zvPersist(); }
    });
  };
  Module.zvScriptDone = function (code) { Module.zv.scriptExit = code; };
  // Each frame's own work and the time since the frame before, ms (the last few thousand).
  var lastFrameAt = 0;
  Module.zv.frames = [];
  Module.zv.intervals = [];
  Module.zvFrameDone = function (workMs) {
    var now = performance.now();  // ms since the page's navigation began
    if (Module.zv.firstFrameMs < 0) {
      Module.zv.firstFrameMs = now;
      Module.setStatus('');
    }
    if (Module.zv.frames.length < 5000) {
      Module.zv.frames.push(workMs);
      if (lastFrameAt) Module.zv.intervals.push(now - lastFrameAt);
    }
    lastFrameAt = now;
  };
  Module.zvStopped = function () { Module.setStatus('The game has stopped.'); if (status) status.style.display = ''; };

  // Only a tap may go full screen, turn the screen to landscape, start sound or ask for the sensor.
  var firstTap = true;
  Module.zvTiltWanted = false;
  var askedForSensor = false;
  function onTap() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (firstTap) {
      firstTap = false;
      var root = document.documentElement;
      if (root.requestFullscreen && !document.fullscreenElement) {
        root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () {});
      }
    }
    if (Module.zvTiltWanted && !askedForSensor) {
      askedForSensor = true;
      if (window.DeviceOrientationEvent && DeviceOrientationEvent.requestPermission)
        DeviceOrientationEvent.requestPermission().catch(function () {});
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, onTap, { capture: true, passive: true });
  });
  // Gravity's reaction in the device's axes from its orientation (beta about x, gamma about y), as an
  // accelerometer would report it.
  window.addEventListener('deviceorientation', function (e) {
    if (e.beta === null || e.gamma === null || !Module.calledRun) return;
    var g = 9.80665, b = e.beta * Math.PI / 180, c = e.gamma * Math.PI / 180;
    Module._zv_tilt(-g * Math.cos(b) * Math.sin(c), g * Math.sin(b), g * Math.cos(b) * Math.cos(c));
  });
  // No page scroll, zoom or menu from drags and long presses on the game.
  ['touchmove', 'gesturestart', 'contextmenu'].forEach(function (name) {
    document.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  // Last copy as the tab goes away.
  window.addEventListener('pagehide', function () { if (Module.calledRun) Module.zvPersist(); });
})();
