// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/PrivateFolders.h"
#include "platform/SqliteStores.h"
#include "tests/platform/ScratchDir.h"

namespace {

unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000;
}

TEST(PrivateFolders, NewFoldersAreThePlayersAloneOldOnesKeepTheirMode) {
    ScratchDir dir;
    ::chmod(dir.Path().c_str(), 0755);
    std::error_code ec;
    ASSERT_TRUE(CreatePrivateFolders(dir.File("a/b/c"), ec)) << ec.message();
    for (const char* folder : {"a", "a/b", "a/b/c"}) EXPECT_EQ(Mode(dir.File(folder)), 0700u) << folder;
    EXPECT_EQ(Mode(dir.Path()), 0755u);
    ASSERT_TRUE(CreatePrivateFolders(dir.File("a/b/c"), ec)) << "an existing folder is fine";

    WriteBytes(dir.File("file"), "x");
    EXPECT_FALSE(CreatePrivateFolders(dir.File("file"), ec));
    EXPECT_TRUE(ec);
    EXPECT_FALSE(CreatePrivateFolders(dir.File("file/below"), ec));
}

TEST(PrivateFolders, ANewSaveFolderIsCreatedPrivate) {
    ScratchDir dir;
    const std::string folder = dir.File("home/.local/share/pigtail");
    {
        SqliteStores stores = OpenSqliteStores(folder);
        ASSERT_TRUE(stores.save);
    }
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(dir.File("home/.local")), 0700u);
}

}  // namespace
