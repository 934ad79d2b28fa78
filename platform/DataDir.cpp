#include "platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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
