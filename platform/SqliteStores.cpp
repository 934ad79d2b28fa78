#include "platform/SqliteStores.h"

#include "platform/DataDir.h"

SqliteStores OpenSqliteStores(const std::string& dir) {
    const std::string folder = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    SqliteStores stores;
    stores.save = std::make_unique<SqliteSaveStore>(folder + kSaveFileName);
    stores.prefs = std::make_unique<SqlitePrefStore>(folder + kPrefFileName);
    return stores;
}
