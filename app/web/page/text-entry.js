// SPDX-License-Identifier: MIT
// A phone opens its keyboard only for a real text field: while the game
// shows an input field, a real <input> lies over it. A tap on it reaches the
// game as a tap on the field; what is typed (a composition once it ends)
// reaches the field as the game's own text input; Enter confirms the field
// and leaving the <input> ends the entry, as on a desktop.
"use strict";
(function () {
  var canvas = document.getElementById("canvas");
  var input = document.createElement("input");
  input.id = "entry";
  input.type = "text";
  input.autocomplete = "off";
  input.spellcheck = false;
  input.setAttribute("autocapitalize", "off");
  input.setAttribute("enterkeyhint", "done");
  document.body.appendChild(input);

  var state = { shown: false }, composing = false;

  // The game's 640 x 1136 canvas inside the page's canvas element.
  function frame() {
    var c = canvas.getBoundingClientRect();
    var scale = Math.min(c.width / 640, c.height / 1136);
    return { c: c, scale: scale, left: c.left + (c.width - 640 * scale) / 2, top: c.top + (c.height - 1136 * scale) / 2 };
  }

  function place() {
    if (!state.shown) {
      if (document.activeElement === input) input.blur();
      input.style.display = "none";
      return;
    }
    var f = frame();
    input.style.left = f.left + state.x * f.scale + "px";
    input.style.top = f.top + (1136 - state.y - state.h) * f.scale + "px";
    input.style.width = state.w * f.scale + "px";
    input.style.height = state.h * f.scale + "px";
    input.style.fontSize = state.font * f.scale + "px";
    input.style.display = "block";
    // Unseen over the game's own field until the entry is on.
    input.style.opacity = state.editing || document.activeElement === input ? "1" : "0";
    input.inputMode = state.digits ? "numeric" : "text";
    input.placeholder = state.placeholder;
    if (!composing && input.value !== state.text) input.value = state.text;
  }

  function send() { Module.ccall("pigtail_entry_typed", null, ["string"], [input.value]); }

  Module.pigtailTextEntry = function (next) {
    var began = next.editing && !state.editing;
    state = next;
    // Typed before the game took the tap: it goes on now.
    if (began && document.activeElement === input && !composing && input.value !== state.text) send();
    else place();
  };
  window.addEventListener("resize", place);

  input.addEventListener("focus", function () {
    input.style.opacity = "1";
    if (state.editing || !state.shown) return;
    var f = frame();
    var x = f.left + (state.x + state.w / 2) * f.scale, y = f.top + (1136 - state.y - state.h / 2) * f.scale;
    Module._pigtail_entry_tap((x - f.c.left) / f.c.width, (y - f.c.top) / f.c.height);
  });
  input.addEventListener("blur", function () {
    if (state.shown) input.style.opacity = state.editing ? "1" : "0";
    Module._pigtail_entry_left();
  });
  input.addEventListener("compositionstart", function () { composing = true; });
  input.addEventListener("compositionend", function () { composing = false; send(); });
  input.addEventListener("input", function (e) { if (!composing && !e.isComposing) send(); });
  // The keys are the <input>'s: the game's own keyboard handling must not see them twice.
  ["keypress", "keyup"].forEach(function (t) { input.addEventListener(t, function (e) { e.stopPropagation(); }); });
  input.addEventListener("keydown", function (e) {
    e.stopPropagation();
    if (composing || e.isComposing) return;
    if (e.key === "Enter") {
      e.preventDefault();
      Module._pigtail_entry_enter();
      input.blur();
    } else if (e.key === "Escape") {
      input.blur();
    }
  });
})();
