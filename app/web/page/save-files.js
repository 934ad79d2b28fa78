// SPDX-License-Identifier: MIT
// The save carried in and out of the page by hand: the game hands its
// download to the browser itself; here the file picker for "Load a save".
// A file the game takes replaces the save, and the page starts again on it.
"use strict";
(function () {
  var ja = /^ja/.test(new URLSearchParams(location.search).get("lang") || navigator.language || "");
  var notice = document.getElementById("notice");
  var kept = "pigtail-notice";

  // What went wrong just before the page started again is still told.
  var told = sessionStorage.getItem(kept);
  if (told) {
    sessionStorage.removeItem(kept);
    notice.textContent = told;
    notice.style.display = "block";
  }

  function startAgain(loaded) {
    if (loaded === 2) sessionStorage.setItem(kept, notice.textContent);
    var loading = document.getElementById("loading");
    loading.querySelector(".title").textContent = ja ? "セーブを読み込んでいます…" : "Loading the save…";
    loading.style.display = "flex";
    var written = window.pigtail && window.pigtail.synced ? window.pigtail.synced() : Promise.resolve();
    written.then(function () { location.reload(); });
  }

  function take(file) {
    file.arrayBuffer().then(function (bytes) {
      var path = "/tmp/chosen-save";
      FS.writeFile(path, new Uint8Array(bytes));
      var loaded = Module.ccall("pigtail_load_save", "number", ["string", "string"], [path, file.name]);
      if (loaded !== 0) startAgain(loaded);
    });
  }

  Module.pigtailChooseSave = function () {
    var picker = document.createElement("input");
    picker.type = "file";
    picker.style.display = "none";
    picker.addEventListener("change", function () {
      var file = picker.files && picker.files[0];
      picker.remove();
      if (file) take(file);
    });
    picker.addEventListener("cancel", function () { picker.remove(); });
    document.body.appendChild(picker);
    picker.click();
  };
})();
