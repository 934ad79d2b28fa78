// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "app/CommandLine.h"

// A refusal to start (a second running copy, a home that cannot be written,
// no font, a damaged save) goes to the error output; a player who started
// the game from a desktop menu sees none of that, so it goes into a message
// box too.
namespace refusal_notice {

// True when the game was started to play in a window and neither its input
// nor its error output is a terminal (a desktop menu, a file manager).
bool WantsMessageBox(const CommandLine& cl, bool stdinIsTerminal, bool stderrIsTerminal);

// The game's refusals carry each sentence in English and then in Japanese,
// line by line; this keeps the lines of one language ("Japanese" or any
// other for English). A text of one line is the same in both.
std::string InLanguage(const std::string& bilingual, const std::string& language);

// The message box's title in that language.
std::string Title(const std::string& language);

}  // namespace refusal_notice
