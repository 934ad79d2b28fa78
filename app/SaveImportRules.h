// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/SaveArchive.h"

// What the game itself asks of a save it is given (an export or a backup),
// beyond sound rows: every key it knows holds the type it reads, and every
// member record is a JSON object. "" when the save passes, else why not
// (English and Japanese).
std::string CheckGameSave(const SaveContents& contents);
