// The game's saves live in the browser: the save folder is backed by IndexedDB, read once before the
// game starts and written back after every change, so a reload or a closed tab loses nothing. A
// browser that refuses the storage (private windows, a full quota) leaves the saves in memory for
// this visit, and the page says so once.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var root = '/save';
  var refused = false;
  var syncing = false, again = false;

  function refuse(why) {
    if (refused) return;
    refused = true;
    console.warn('saves kept in memory only: ' + why);
    if (Module.onStorageRefused) Module.onStorageRefused(String(why));
  }
  function writeBack() {
    if (refused) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) refuse(err);
      else if (again) { again = false; writeBack(); }
    });
  }
  var queued = false;
  function changed(path) {
    if (refused || queued || typeof path !== 'string' || path.indexOf(root + '/') !== 0) return;
    queued = true;
    setTimeout(function () { queued = false; writeBack(); }, 0);
  }
  // Every way a file under the save folder changes passes through one of these.
  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      changed(pathOf.apply(null, arguments));
      return result;
    };
  }
  var streamPath = function (stream) { return stream && stream.path; };
  var firstPath = function (path) { return typeof path === 'string' ? path : streamPath(path); };
  watch('write', streamPath);
  watch('close', streamPath);
  watch('ftruncate', function (fd) { var s = FS.getStream(fd); return s && s.path; });
  watch('truncate', firstPath);
  watch('rename', function (from, to) { return to; });
  watch('unlink', firstPath);
  watch('rmdir', firstPath);
  watch('mkdir', firstPath);

  FS.mkdir(root);
  var storage;
  try {
    storage = typeof indexedDB !== 'undefined' && indexedDB;
  } catch (e) {
    storage = null;  // some private windows throw on the mere look
  }
  if (!storage) { refuse('this browser gives the page no IndexedDB'); return; }
  FS.mount(IDBFS, {}, root);
  // True while a change has not yet reached the browser's storage.
  Module.noggleSaving = function () { return queued || syncing; };
  addRunDependency('saved progress');
  FS.syncfs(true, function (err) {
    if (err) refuse(err);
    removeRunDependency('saved progress');
  });
});
