// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "platform/DataDir.h"
#include "tests/platform/ScratchDir.h"

namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDir, FollowsXdgDataHomeWhenAbsolute) {
    // The trailing slash must not be doubled in the result.
    ScopedEnv xdg("XDG_DATA_HOME", "/srv/games/data/");
    ScopedEnv home("HOME", "/home/pig");
    EXPECT_EQ(DefaultDataDir(), "/srv/games/data/pigtail");
}

TEST(DataDir, FallsBackToHomeWhenXdgIsMissingOrRelative) {
    ScopedEnv home("HOME", "/home/pig");
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DefaultDataDir(), "/home/pig/.local/share/pigtail");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        EXPECT_EQ(DefaultDataDir(), "/home/pig/.local/share/pigtail");
    }
}

}  // namespace

namespace {

TEST(DataDir, PicturesGoWhereTheUserDirsSay) {
    ScratchDir dir;
    ScopedEnv home("HOME", dir.Path().c_str());
    ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(PicturesDir(), dir.Path() + "/Pictures") << "no user-dirs.dirs";
    std::filesystem::create_directories(dir.File(".config"));
    struct Case {
        const char* line;
        std::string expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", dir.Path() + "/Bilder"},
        {"XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", dir.Path() + "/Pictures"},  // the home itself means "none"
        {"XDG_PICTURES_DIR=\"relative\"", dir.Path() + "/Pictures"},
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"", dir.Path() + "/Pictures"},
    };
    for (const Case& c : cases) {
        WriteBytes(dir.File(".config/user-dirs.dirs"), std::string("XDG_MUSIC_DIR=\"$HOME/Music\"\n") + c.line + "\n");
        EXPECT_EQ(PicturesDir(), c.expected) << c.line;
    }
}

}  // namespace
