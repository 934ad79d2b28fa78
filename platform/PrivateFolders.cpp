// SPDX-License-Identifier: MIT
#include "platform/PrivateFolders.h"

#include <sys/stat.h>

#include <cerrno>

bool CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec) {
    ec.clear();
    std::filesystem::path walked;
    for (const std::filesystem::path& part : folder.lexically_normal()) {
        walked /= part;
        if (part.empty() || part == "/" || part == "." || part == "..") continue;
        if (::mkdir(walked.c_str(), 0700) == 0 || errno == EEXIST) continue;
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}
