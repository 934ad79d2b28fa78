// SPDX-License-Identifier: MIT
#include "platform/DataDir.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <vector>

#include "platform/SaveFileError.h"

namespace {

// An environment value is used only when it is an absolute path, as the XDG
// rules ask; a relative one would depend on where the game was started.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/') return "";
    return value;
}

std::string HomeDir() {
    std::string home = AbsoluteEnv("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

}  // namespace

std::string DefaultDataDir() {
    std::string base = AbsoluteEnv("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = HomeDir();
        if (home.empty()) throw SaveFileError("~/.local/share/pigtail", SaveFileProblem::CannotCreate, "no home folder");
        base = home + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/pigtail";
}

std::string PicturesDir() {
    const std::string home = HomeDir();
    if (home.empty()) return "";
    std::string config = AbsoluteEnv("XDG_CONFIG_HOME");
    if (config.empty()) config = home + "/.config";
    // Lines like XDG_PICTURES_DIR="$HOME/Bilder"; only "$HOME/..." and
    // absolute paths are valid there.
    std::ifstream dirs(config + "/user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(dirs, line);) {
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (!value.empty() && value[0] == '/' && value != home && value != home + "/") return value;
    }
    return home + "/Pictures";
}
