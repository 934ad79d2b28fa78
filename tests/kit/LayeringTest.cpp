// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

// Every arrow between top-level folders points down:
//   platform <- state <- kit <- screens (quests members shops production shell) <- app
// and a screen folder never includes another screen folder.
namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayer = {
    {"platform", 0}, {"state", 1},      {"kit", 2},   {"quests", 3}, {"members", 3},
    {"shops", 3},    {"production", 3}, {"shell", 3}, {"app", 4},
};
constexpr int kScreens = 3;

// A path without a slash comes back whole, because find then returns npos; such a name is not in
// kLayer and is skipped.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// "file: includes X" for every include that breaks the rule, below `root`.
std::vector<std::string> LayerViolations(const fs::path& root) {
    std::vector<std::string> out;
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    for (const auto& [folder, layer] : kLayer) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string target = m[1];
                auto it = kLayer.find(TopFolder(target));
                if (it == kLayer.end()) continue;  // a system or third-party header
                const bool upward = it->second > layer;
                const bool sideways = layer == kScreens && it->second == kScreens && it->first != folder;
                if (upward || sideways) out.push_back(fs::relative(entry.path(), root).string() + ": includes " + target);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct PlantedTree : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's trees.
    fs::path root = fs::temp_directory_path() / ("layer_check_" + std::to_string(::getpid()));
    void Write(const std::string& file, const std::string& text) {
        // Opening an output file does not create its folders.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST(Layering, TheProductFollowsTheLayers) {
    const std::vector<std::string> violations = LayerViolations(PIGTAIL_SOURCE_DIR);
    std::string list;
    for (const std::string& v : violations) list += v + "\n";
    EXPECT_TRUE(violations.empty()) << list;
}

// Starts with allowed includes only, then adds one sideways and two upward ones; the allowed
// state/MemberData.h next to them must stay out of the result.
TEST_F(PlantedTree, SidewaysAndUpwardIncludesAreCaught) {
    Write("quests/QuestBoard.cpp", "#include \"kit/StandardScreen.h\"\n#include \"quests/battle/Log.h\"\n#include <vector>\n");
    Write("kit/Row.cpp", "#include \"platform/Widget.h\"\n");
    EXPECT_TRUE(LayerViolations(root).empty());

    Write("members/Roster.cpp", "#include \"state/MemberData.h\"\n  #  include \"shell/home/ItemStorePanel.h\"\n");
    Write("kit/Card.h", "#include \"quests/QuestController.h\"\n");
    Write("state/Data.h", "#include \"kit/Palette.h\"\n");
    EXPECT_EQ(LayerViolations(root), (std::vector<std::string>{
                                         "kit/Card.h: includes quests/QuestController.h",
                                         "members/Roster.cpp: includes shell/home/ItemStorePanel.h",
                                         "state/Data.h: includes kit/Palette.h",
                                     }));
}

}  // namespace
