// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"
#include "platform/Clock.h"
#include "tests/platform/ScratchDir.h"

namespace {

// Slot 0 of argv is the program name, so one is inserted before the options. `args` is taken by
// value, which keeps the insertion out of the caller's table. The const_cast only fits the char**
// parameter: the elements point at string literals, so the parser must not write through them.
bool Parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
    args.insert(args.begin(), "pigtail");
    return ParseCommandLine(static_cast<int>(args.size()), const_cast<char**>(args.data()), out, error);
}

TEST(CommandLine, TakesEveryDocumentedOption) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse(
        {"--headless", "--data-dir", "/tmp/x", "--lang", "ja", "--seed", "42", "--now", "2026-03-04T05:06:07", "--script", "-"},
        cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.dataDir, "/tmp/x");
    EXPECT_EQ(cl.language, "Japanese");
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_EQ(cl.nowTicks, ticks::FromCivil(2026, 3, 4, 5, 6, 7));
    EXPECT_EQ(cl.script, "-");
    EXPECT_EQ(cl.renderer, "auto") << "the game picks how to draw unless told";
    CommandLine software;
    ASSERT_TRUE(Parse({"--renderer", "software"}, software, error)) << error;
    EXPECT_EQ(software.renderer, "software");
    CommandLine en;
    ASSERT_TRUE(Parse({"--lang", "en"}, en, error));
    EXPECT_EQ(en.language, "English");
}

TEST(CommandLine, TakesAValueAfterAnEqualsSign) {
    CommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({"--lang=ja", "--seed=7", "--data-dir=/tmp/a=b", "--script=-"}, cl, error)) << error;
    EXPECT_EQ(cl.language, "Japanese");
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.dataDir, "/tmp/a=b");
    EXPECT_EQ(cl.script, "-");
}

TEST(CommandLine, RefusesWrongValues) {
    const std::vector<std::vector<const char*>> cases = {
        {"--bogus"},
        {"--lang", "fr"},
        {"--lang=fr"},
        {"--lang="},
        {"--data-dir="},
        {"--headless=yes"},
        {"--version=2"},
        {"--script"},
        {"--data-dir", ""},
        {"--seed", "-5"},
        {"--seed", " 5"},
        {"--seed", "99999999999999999999999"},
        {"--seed", "12abc"},
        {"--now", "2026-13-01T00:00:00"},
        {"--now", "2026-01-01T-1:00:00"},
        {"--now", "2026-1-01T01:00:00"},
        {"--now", "2026-01-01T01:00:00Z"},
        {"--renderer", "vulkan"},
        {"--renderer"},
    };
    for (const auto& args : cases) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(Parse(args, cl, error)) << args.back();
        EXPECT_FALSE(error.empty()) << args.back();
    }
}

TEST(CommandLine, OpensOnlyAScriptThatCanBeRead) {
    ScratchDir dir;
    const std::string file = dir.File("run.txt");
    std::ofstream(file) << "scene\n";
    struct Case {
        std::string script;
        bool headless;
        bool opens;
    } cases[] = {{file, true, true},
                 {dir.File("missing.txt"), true, false},
                 {dir.File(""), true, false},
                 {"-", false, true},
                 {"", true, true},
                 {"", false, false}};
    for (const Case& c : cases) {
        CommandLine cl;
        cl.script = c.script;
        cl.headless = c.headless;
        std::ifstream in;
        EXPECT_EQ(OpenScript(cl, in) != nullptr, c.opens) << "'" << c.script << "'";
    }
}

}  // namespace

namespace {

TEST(CommandLine, SaveActionsTakeTheirFileAndGoAlone) {
    struct Case {
        std::vector<const char*> args;
        SaveAction action;
        const char* file;
    } cases[] = {
        {{"--export", "carry.pigtail"}, SaveAction::Export, "carry.pigtail"},
        {{"--data-dir", "/tmp/g", "--import", "/media/usb/guild.pigtail"}, SaveAction::Import, "/media/usb/guild.pigtail"},
        {{"--restore", "backups/2026-12-24"}, SaveAction::Restore, "backups/2026-12-24"},
    };
    for (const Case& c : cases) {
        CommandLine cl;
        std::string error;
        ASSERT_TRUE(Parse(c.args, cl, error)) << error;
        EXPECT_EQ(cl.action, c.action);
        EXPECT_EQ(cl.actionFile, c.file);
    }
    const std::vector<std::vector<const char*>> refused = {
        {"--export"},
        {"--import", ""},
        {"--export", "a", "--import", "b"},
        {"--import", "a", "--headless"},
        {"--restore", "b", "--script", "-"},
    };
    for (const auto& args : refused) {
        CommandLine cl;
        std::string error;
        EXPECT_FALSE(Parse(args, cl, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
    CommandLine v;
    std::string error;
    ASSERT_TRUE(Parse({"--version"}, v, error));
    EXPECT_TRUE(v.version);
}

TEST(CommandLine, HelpHasOneLineForEveryOption) {
    const std::string help = kOptionHelp;
    const char* const options[] = {"--headless", "--data-dir", "--lang",    "--seed",    "--now",  "--script",  "--offscreen",
                                   "--export",   "--import",   "--restore", "--version", "--help", "--renderer"};
    std::size_t lines = 0;
    for (char c : help) lines += c == '\n';
    EXPECT_EQ(lines, std::size(options));
    for (const char* option : options) {
        const std::size_t at = help.find(std::string("\n  ") + option);
        EXPECT_TRUE(at != std::string::npos || help.rfind(std::string("  ") + option, 0) == 0) << option;
        CommandLine cl;
        std::string error;
        // Every option the help names is one the parser knows.
        std::vector<const char*> args = {option};
        if (std::string(option) != "--headless" && std::string(option) != "--offscreen" && std::string(option) != "--version" &&
            std::string(option) != "--help")
            args.push_back(std::string(option) == "--lang"       ? "ja"
                           : std::string(option) == "--seed"     ? "1"
                           : std::string(option) == "--now"      ? "2026-01-01T00:00:00"
                           : std::string(option) == "--renderer" ? "gl"
                                                                 : "x");
        EXPECT_TRUE(Parse(args, cl, error)) << option << ": " << error;
    }
}

}  // namespace
