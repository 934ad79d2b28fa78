/*
 * Opens the SQLite stores and moves their ownership into the game's services.
 */
#include "app/GameStores.h"

#include "platform/SqliteStores.h"

void OpenGameStores(const std::string& dataDir, Game::Services& services) {
    SqliteStores stores = OpenSqliteStores(dataDir);
    services.save = std::move(stores.save);
    services.prefs = std::move(stores.prefs);
}
