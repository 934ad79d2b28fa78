// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/Device.h"
#include "platform/SaveArchive.h"

// What the game itself asks of a save it is given (an export or a backup),
// beyond sound rows: every key it knows holds the type it reads, and every
// member record is a JSON object. "" when the save passes, else why not
// (English and Japanese).
std::string CheckGameSave(const SaveContents& contents);

// What a player who chose `name` (a file the game read at `path`) is told
// when the file is refused with `error` (as CheckGameSave and the export
// reader say it: an English line, then a Japanese one): that it was not
// loaded and nothing changed, then why, naming the file as they chose it.
SaveLoadRefusal LoadRefusal(const std::string& error, const std::string& path, const std::string& name);
