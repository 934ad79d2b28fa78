// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/RefusalNotice.h"

namespace {

std::string Read(const std::string& relative) {
    std::ifstream in(std::string(PIGTAIL_SOURCE_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Find(const std::string& text, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : "";
}

// The desktop menu, the software centre and the refusal boxes name the game
// as its title screen's logo does, in both languages.
TEST(DesktopEntry, NamesTheGameAsTheTitleScreenDoes) {
    const std::string art = Read("assets/art/compose.mjs");
    const std::string titleEn = Find(art, "titleLogo\\('MainTitle/main_title_en', \"([^\"]+)\"");
    const std::string titleJa = Find(art, "titleLogo\\('MainTitle/main_title_jp', '([^']+)'");
    ASSERT_FALSE(titleEn.empty());
    ASSERT_FALSE(titleJa.empty());

    const std::string desktop = Read("packaging/io.github.pigtailguild.PigTailGuild.desktop");
    EXPECT_EQ(Find(desktop, "\nName=([^\n]+)"), titleEn);
    EXPECT_EQ(Find(desktop, "\nName\\[ja\\]=([^\n]+)"), titleJa);
    for (const char* key : {"GenericName", "Keywords", "Comment"}) {
        EXPECT_FALSE(Find(desktop, std::string("\n") + key + "=([^\n]+)").empty()) << key;
        EXPECT_FALSE(Find(desktop, std::string("\n") + key + "\\[ja\\]=([^\n]+)").empty()) << key;
    }

    const std::string metainfo = Read("packaging/io.github.pigtailguild.PigTailGuild.metainfo.xml");
    EXPECT_EQ(Find(metainfo, "<name>([^<]+)</name>"), titleEn);
    EXPECT_EQ(Find(metainfo, "<name xml:lang=\"ja\">([^<]+)</name>"), titleJa);
    EXPECT_EQ(Find(metainfo, "<id>([^<]+)</id>") + ".desktop",
              Find(metainfo, "<launchable type=\"desktop-id\">([^<]+)</launchable>"));

    EXPECT_EQ(refusal_notice::Title("English"), titleEn);
    EXPECT_EQ(refusal_notice::Title("Japanese"), titleJa);
}

}  // namespace
