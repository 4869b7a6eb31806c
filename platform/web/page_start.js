// Runs before the game starts: puts back the files an earlier visit kept in local storage
// (the game copies each one there as it writes it). A key it cannot write back (a folder that
// is not there, a name that is a folder) is skipped with a line in the console: the game
// starts whatever else the storage holds.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/data");
  var prefix = "kitbash:";
  for (var i = 0; i < localStorage.length; i++) {
    var key = localStorage.key(i);
    var path = key.substring(prefix.length);
    if (key.indexOf(prefix) !== 0 || path.indexOf("/data/") !== 0 || path.indexOf("..") >= 0) continue;
    try {
      FS.writeFile(path, localStorage.getItem(key));
    } catch (error) {
      console.warn("kitbash: skipped the stored key " + key + ", which cannot be put back: " + error);
    }
  }
});
