#include "app/GameStores.h"

#include <cstdlib>

#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

void OpenGameStores(const std::string& dataDir, Game::Services& services) {
    services.save = std::make_unique<SqliteSaveStore>(dataDir + "/save.sqlite3");
    services.prefs = std::make_unique<SqlitePrefStore>(dataDir + "/preferences.sqlite3");
}

std::string GameDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/pigtail";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pigtail";
}
