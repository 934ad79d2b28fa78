/*
 * Checks how the data folder is chosen from XDG_DATA_HOME and HOME, with both variables replaced
 * for the length of a test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/DataDir.h"

namespace {

// Sets an environment variable for the test's lifetime.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied, because setenv may invalidate the
    // pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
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
