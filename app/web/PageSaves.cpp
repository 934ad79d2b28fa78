// SPDX-License-Identifier: MIT
#include "app/web/PageSaves.h"

#include <emscripten.h>

#include <filesystem>
#include <sstream>

#include "app/SaveCommands.h"
#include "app/SaveImportRules.h"
#include "platform/SaveBackups.h"
#include "platform/SqlitePrefStore.h"
#include "platform/SqliteSaveStore.h"

namespace {

// The file, read whole from the page's memory, becomes a Blob the browser
// saves under `name` (an <a download> clicked).
EM_JS(void, HandToBrowser, (const char* path, const char* name), {
    var bytes = FS.readFile(UTF8ToString(path));
    var url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    var a = document.createElement("a");
    a.href = url;
    a.download = UTF8ToString(name);
    a.style.display = "none";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
});

EM_JS(void, OpenFilePicker, (), {
    if (Module.pigtailChooseSave) Module.pigtailChooseSave();
});

}  // namespace

void PageDevice::ChooseSaveToLoad() { OpenFilePicker(); }

namespace page_saves {

void OfferDownload(Game& game, PageDevice& device) {
    auto* save = dynamic_cast<SqliteSaveStore*>(game.Svc().save.get());
    auto* prefs = dynamic_cast<SqlitePrefStore*>(game.Svc().prefs.get());
    if (!save || !prefs) return;
    const std::string name = "pigtails-guild-" + save_backups::DateOf(SystemClock().NowTicks()) + ".pigtail";
    const std::string file = "/tmp/" + name;
    std::error_code ec;
    std::filesystem::remove(file, ec);
    try {
        ExportPlaying(*save, *prefs, file);
    } catch (const SaveFileError& e) {
        device.Refuse({std::string("The save could not be downloaded.\n") + e.what(),
                       std::string("セーブをダウンロードできませんでした。\n") + e.what()});
        return;
    }
    HandToBrowser(file.c_str(), name.c_str());
    std::filesystem::remove(file, ec);
}

Loaded LoadChosen(const std::string& path, const std::string& name, const std::string& dataDir, PageDevice& device,
                  const std::function<void()>& stopGame, bool japanese, std::string& failure) {
    std::string error;
    const std::optional<SaveContents> contents = ReadImport(path, error);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (!contents) {
        device.Refuse(LoadRefusal(error, path, name));
        return Loaded::Refused;
    }
    stopGame();
    try {
        std::ostringstream told;
        ReplaceSave(*contents, dataDir, name, told);
    } catch (const SaveFileError& e) {
        failure = (japanese ? "セーブを置き換えられませんでした。\n" : "The save could not be replaced.\n") +
                  std::string(e.what());
        return Loaded::Failed;
    }
    return Loaded::Replaced;
}

}  // namespace page_saves
