// The page's loader, put inline into the page by pack.mjs (which sets kitbashFiles before it):
// fetches the game's script, code and data at once, moves the loading bar with the bytes that
// arrive, hands the files to the engine's script, takes the loading screen away at the first
// frame, and shows a plain message instead of a dark screen when the game cannot run here.
(function () {
  "use strict";
  var files = kitbashFiles;  // {js, wasm, data}: each {url, size} (the size unpacked)
  var loading = document.getElementById("loading");
  var bar = document.getElementById("loading-bar");
  var stopped = false;
  var aborter = window.AbortController ? new AbortController() : null;

  var total = files.js.size + files.wasm.size + files.data.size;
  var received = 0;
  function progress(bytes) {
    received += bytes;
    var share = Math.min(1, received / total);
    bar.style.width = (share * 100).toFixed(1) + "%";
    loading.setAttribute("aria-valuenow", Math.round(share * 100));
  }

  // What happened and what to try, in place of the loading screen (or over the game).
  function fail(what, hint, detail) {
    if (stopped) return;
    stopped = true;
    if (aborter) aborter.abort();
    if (detail) console.error("kitbash: " + what + " (" + detail + ")");
    document.getElementById("problem-what").textContent = what;
    document.getElementById("problem-hint").textContent = hint;
    document.getElementById("problem").hidden = false;
    if (loading.parentNode) loading.parentNode.removeChild(loading);
    document.title = "Kitbash Heroes";
  }
  var kNoGraphics = "This browser cannot draw the game: it has no WebGL 2.";
  var kGraphicsHint = "Try an up-to-date Chrome, Safari or Firefox, with hardware acceleration switched on.";
  var kNoCode = "This browser cannot run the game's code (WebAssembly).";
  var kCodeHint = "Try an up-to-date Chrome, Safari or Firefox.";
  var kNoDownload = "The game could not be downloaded.";
  var kDownloadHint = "Check the connection, then reload the page.";
  var kStopped = "The game stopped with an error.";
  var kStoppedHint = "Reload the page to start it again.";

  // A file as it arrives, its bytes counted on the way; rejects with what went wrong.
  function fetchCounted(file, type) {
    return fetch(file.url, {credentials: "same-origin", signal: aborter ? aborter.signal : undefined})
        .then(function (response) {
          if (!response.ok) throw new Error(file.url + ": " + response.status + " " + response.statusText);
          if (!response.body || !window.TransformStream) {
            return response.arrayBuffer().then(function (bytes) {
              progress(bytes.byteLength);
              return new Response(bytes, {headers: {"Content-Type": type}});
            });
          }
          var counter = new TransformStream({
            transform: function (chunk, out) {
              progress(chunk.byteLength);
              out.enqueue(chunk);
            }
          });
          return new Response(response.body.pipeThrough(counter), {headers: {"Content-Type": type}});
        });
  }
  function downloadFailed(error) {
    if (error && error.name === "AbortError") return;
    fail(kNoDownload, kDownloadHint, String(error && error.message || error));
  }

  if (typeof WebAssembly !== "object") return fail(kNoCode, kCodeHint);
  // All three at once: the code compiles while it arrives.
  var script = fetchCounted(files.js, "text/javascript").then(function (r) { return r.text(); });
  var data = fetchCounted(files.data, "application/octet-stream").then(function (r) { return r.arrayBuffer(); });
  var code = fetchCounted(files.wasm, "application/wasm");
  script.catch(downloadFailed);
  data.catch(downloadFailed);
  code.catch(downloadFailed);

  // Without WebGL 2 nothing else is worth fetching.
  var probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) return fail(kNoGraphics, kGraphicsHint);
  var lose = probe.getExtension("WEBGL_lose_context");
  if (lose) lose.loseContext();

  Module.getPreloadedPackage = function () {
    var bytes = Module.kitbashData;
    Module.kitbashData = null;
    return bytes;
  };
  Module.instantiateWasm = function (imports, receive) {
    var compiled = WebAssembly.instantiateStreaming
        ? code.then(function (response) { return WebAssembly.instantiateStreaming(response, imports); })
        : code.then(function (response) { return response.arrayBuffer(); })
              .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); });
    compiled.then(function (result) { receive(result.instance, result.module); }, function (error) {
      // A failed download already said so.
      code.then(function () { fail(kNoCode, kCodeHint, String(error)); }, function () {});
    });
    return {};
  };
  Module.onAbort = function (what) { fail(kStopped, kStoppedHint, String(what)); };
  // Called by the game: it cannot run (what it says is shown), or its first frame is drawn.
  Module.kitbashProblem = function (what, hint) { fail(what, hint); };
  Module.kitbashFirstFrame = function () {
    if (loading.parentNode) loading.parentNode.removeChild(loading);
    performance.mark("kitbash-first-frame");
    // Cached for the next start, and for starts with no network; registered only now so its
    // downloads never slow the first one.
    if ("serviceWorker" in navigator && window.isSecureContext) {
      navigator.serviceWorker.register("sw.js").catch(function (error) {
        console.warn("kitbash: the game is not kept for offline play: " + error);
      });
    }
  };
  // A script error before the game draws would leave the loading bar standing.
  window.addEventListener("error", function (event) {
    if (loading.parentNode) fail(kStopped, kStoppedHint, event.message);
  });

  // The engine's script runs once its data is here; its code may still be arriving.
  Promise.all([script, data]).then(function (parts) {
    if (stopped) return;
    Module.kitbashData = parts[1];
    var element = document.createElement("script");
    element.src = URL.createObjectURL(new Blob([parts[0]], {type: "text/javascript"}));
    document.body.appendChild(element);
  }, function () {});
})();
