// SPDX-License-Identifier: MIT
#pragma once
#include <functional>
#include <string>

// Told after every commit that reached a save file (a single save, the end of
// a group, a preference save, the log folded into the file), with the file's
// path. The browser version copies the file into the browser's own storage
// right then, before the game draws the frame that shows the action.
using SaveWriteListener = std::function<void(const std::string& path)>;

// Replaces the listener; an empty one tells nobody.
void ListenForSaveWrites(SaveWriteListener listener);
void TellSaveWritten(const std::string& path);
