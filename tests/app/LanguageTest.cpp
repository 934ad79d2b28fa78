// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "app/DesktopDevice.h"
#include "platform/Device.h"

namespace {

TEST(Language, JapaneseOnlyForAJaLocale) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"ja_JP.UTF-8", "Japanese"}, {"ja", "Japanese"}, {"en_US.UTF-8", "English"}, {"C", "English"}, {"", "English"},
                 {"fr_FR", "English"}};
    for (auto& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

// Restores the locale variables a test changes.
struct LocaleEnv {
    const char* vars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt records a variable that was not set at all, so the destructor unsets it again
    // instead of leaving an empty one behind.
    std::optional<std::string> saved[3];
    LocaleEnv() {
        for (int i = 0; i < 3; ++i)
            if (const char* v = getenv(vars[i])) saved[i] = v;
    }
    ~LocaleEnv() {
        for (int i = 0; i < 3; ++i) saved[i] ? setenv(vars[i], saved[i]->c_str(), 1) : unsetenv(vars[i]);
    }
    void Set(const char* all, const char* messages, const char* lang) {
        const char* values[3] = {all, messages, lang};
        for (int i = 0; i < 3; ++i) values[i] ? setenv(vars[i], values[i], 1) : unsetenv(vars[i]);
    }
};

TEST(Language, TheFirstSetLocaleVariableDecides) {
    LocaleEnv env;
    env.Set(nullptr, nullptr, "ja_JP.UTF-8");
    EXPECT_EQ(LanguageFromEnvironment(), "Japanese");
    env.Set("en_GB.UTF-8", nullptr, "ja_JP.UTF-8");
    EXPECT_EQ(LanguageFromEnvironment(), "English");
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides, and it does so ahead of LANG.
    env.Set("", "ja_JP.UTF-8", "en_US.UTF-8");
    EXPECT_EQ(LanguageFromEnvironment(), "Japanese");
    env.Set(nullptr, nullptr, nullptr);
    EXPECT_EQ(LanguageFromEnvironment(), "English");
}

}  // namespace
