// SPDX-License-Identifier: MIT
#include "app/ScriptSaveHooks.h"

#include <filesystem>
#include <sstream>

#include "app/SaveCommands.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

namespace {

bool PlainName(const std::string& name, std::string& error) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return error = "'" + name + "' is not a plain file name", false;
    return true;
}

}  // namespace

ScriptDriver::Hooks SaveHooks(Game& game, const std::string& dataDir, std::string& restartDir) {
    ScriptDriver::Hooks hooks;
    hooks.exportSave = [&game, dataDir](const std::string& name, std::string& error) {
        if (!PlainName(name, error)) return false;
        auto* save = dynamic_cast<SqliteSaveStore*>(game.Svc().save.get());
        auto* prefs = dynamic_cast<SqlitePrefStore*>(game.Svc().prefs.get());
        if (!save || !prefs) return error = "the save is not on disk", false;
        try {
            ExportPlaying(*save, *prefs, dataDir + "/" + name);
        } catch (const SaveFileError& e) {
            return error = e.what(), false;
        }
        return true;
    };
    hooks.importSave = [dataDir, &restartDir](const std::string& name, std::string& error) {
        if (!PlainName(name, error)) return false;
        const std::string target = dataDir + "/" + name + ".save";
        std::error_code ec;
        if (std::filesystem::exists(target, ec)) return error = target + " is there already", false;
        std::ostringstream out, err;
        if (RunSaveAction(SaveAction::Import, dataDir + "/" + name, target, out, err) != 0) return error = err.str(), false;
        restartDir = target;
        return true;
    };
    return hooks;
}
