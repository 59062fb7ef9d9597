// The page around the game's canvas: the loading bar, sound and device motion once the player first
// touches, and the one notice when the browser will not keep the saves.
(function () {
  var params = new URLSearchParams(location.search);
  var testScripts = params.has('test-scripts');
  var spanish = (navigator.language || '').toLowerCase().indexOf('es') === 0;
  var canvas = document.getElementById('canvas');
  var fill = document.querySelector('#loading .fill');

  function showNotice(text) {
    var notice = document.getElementById('notice');
    notice.textContent = text;
    notice.style.display = 'block';
    setTimeout(function () { notice.style.display = 'none'; }, 8000);
  }

  // Sound may only start from a player's gesture, and so may motion on browsers that ask first.
  function firstGesture() {
    ['touchend', 'pointerup', 'keydown'].forEach(function (type) { removeEventListener(type, firstGesture, true); });
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    if (typeof DeviceMotionEvent !== 'undefined' && DeviceMotionEvent.requestPermission)
      DeviceMotionEvent.requestPermission().catch(function () {});
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) { addEventListener(type, firstGesture, true); });

  // The game wants gravity in units of g with y up the screen, as a phone held upright reads (0, -1, 0);
  // browsers report the push against gravity in m/s², the other way round.
  // Most browsers send motion events without asking; those that ask (iOS) start once the player allows it.
  addEventListener('devicemotion', function (e) {
    var a = e.accelerationIncludingGravity;
    if (!a || a.x === null || !Module.calledRun) return;
    Module._noggle_device_motion(-a.x / 9.81, -a.y / 9.81, -a.z / 9.81);
  });

  window.noggleOutput = [];
  window.Module = {
    canvas: canvas,
    arguments: testScripts ? ['--test-scripts'] : [],
    // Test scripts write one event a line; the browser test reads them from here.
    print: function (text) { if (testScripts) window.noggleOutput.push(text); else console.log(text); },
    printErr: function (text) { if (testScripts) window.noggleOutput.push(text); else console.error(text); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) fill.style.width = (100 * m[1] / m[2]) + '%';
    },
    // The game draws its first frame on the browser's first frame after main has started.
    postRun: [function () {
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          document.getElementById('loading').style.display = 'none';
          window.noggleFirstFrame = performance.now();
        });
      });
    }],
    onStorageRefused: function () {
      window.noggleSavesInMemory = true;
      showNotice(spanish ? 'Este navegador no deja guardar: el progreso dura hasta que cierres la pestaña.'
                         : 'This browser does not let the game save: progress lasts until the tab is closed.');
    }
  };
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });
})();
