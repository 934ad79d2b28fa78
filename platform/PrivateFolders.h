// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <system_error>

// Creates `folder` and every missing folder above it readable by the player
// alone (mode 0700): a save, its backups and its exports are nobody else's.
// Folders that exist already keep their mode. False with `ec` on failure.
bool CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& ec);
