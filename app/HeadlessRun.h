// SPDX-License-Identifier: MIT
#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/Clock.h"

// The save and the preferences of one data folder, with the day backups in
// place; the services' clock must be set, the backups are dated by it.
void OpenStores(Game::Services& services, const std::string& folder);
// The seed asked for on the command line, else a fresh one.
std::unique_ptr<Random> NewRandom(const CommandLine& cl);

// Plays a driver script headless on the stores opened in `services` (of
// `folder`), on the fake clock `clock` they hold; an `import` starts the game
// again on the imported save. The driver's status: 0 every line passed, 1 a
// line failed, 3 a save could not be used or written.
int RunHeadless(Game::Services services, FakeClock* clock, const CommandLine& cl, std::string folder, std::istream& script,
                std::ostream& out, std::ostream& err);
