// SPDX-License-Identifier: MIT
#include "state/QuestCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "state/DataStorage.h"

namespace QuestCatalogue {
namespace {

struct QuestRow {
    int no;
    std::string_view en;
    std::string_view ja;
    int reward;        // gold per clear
    int clearsNeeded;  // clears that fill the progress and call the boss
};

// Regular quests 1..23, then the bonus quests (no reward, no progress).
constexpr QuestRow kQuests[] = {
    {1, "Town road", "町の街道", 50, 20},
    {2, "Sheep farm", "ヒツジ牧場", 80, 30},
    {3, "Old mine", "古い鉱山", 130, 50},
    {4, "Goblin forest", "ゴブリンの森", 200, 90},
    {5, "Poison marshes", "毒の沼地", 300, 150},
    {6, "Salou wetland", "サロべ湿地", 420, 250},
    {7, "Wind tower", "風の塔", 570, 400},
    {8, "Mushroom forest", "きのこの森", 750, 600},
    {9, "Ghost ship", "幽霊船", 960, 800},
    {10, "Ocean cave", "海の洞窟", 1200, 1000},
    {11, "Giant's Island", "巨人の島", 1500, 1200},
    {12, "Burning desert", "灼熱砂漠", 1800, 1400},
    {13, "Ancient city", "古代都市", 2100, 1600},
    {14, "Holy mountain", "聖なる山", 2450, 1800},
    {15, "Royal tomb", "王家の墓", 2800, 2000},
    {16, "Old castle", "古城", 3200, 2200},
    {17, "Dragon's nest", "竜の巣", 3750, 2400},
    {18, "Devil's castle", "魔王城", 4330, 2700},
    {19, "Underground labyrinth", "地下迷宮", 5000, 3000},
    {20, "Prison", "地下監獄", 5800, 3300},
    {21, "Tower of babel", "バベルの塔", 6720, 3600},
    {22, "Shadow world", "影世界", 8100, 3900},
    {23, "God's country", "神の国", 9999, 5000},
    {50, "Manastone slime", "魔石スライム", 0, 0},
    {51, "Metallic golem", "金属ゴーレム", 0, 0},
    {52, "Demon's nest", "魔物の巣", 0, 0},
};

// Searches by number because the table jumps from 23 to 50, so a row's position cannot be computed
// from its number.
const QuestRow* Row(int questNo) {
    for (const QuestRow& row : kQuests)
        if (row.no == questNo) return &row;
    return nullptr;
}

// Also guards the unchecked dereference of Row in Reward and ClearsNeeded: each number from 1 to
// kRegularQuestCount must keep its row in the table.
bool IsRegular(int questNo) { return questNo >= 1 && questNo <= kRegularQuestCount; }

}  // namespace

std::string_view Name(int questNo, bool japanese) {
    const QuestRow* row = Row(questNo);
    return row ? (japanese ? row->ja : row->en) : std::string_view{};
}

int Reward(int questNo) { return IsRegular(questNo) ? Row(questNo)->reward : 0; }

int ClearsNeeded(int questNo) { return IsRegular(questNo) ? Row(questNo)->clearsNeeded : 0; }

std::string Picture(int questNo) {
    // Tested first so that 100 and above never reach the numbered path. Other numbers get a path
    // without a check that the quest exists.
    if (questNo >= kBossQuest) return "Icon/btn_boss";
    char buf[24];
    std::snprintf(buf, sizeof buf, "Quest/quest%02d", questNo);
    return buf;
}

float ClearRate(int questNo, std::int64_t clears) {
    const int needed = ClearsNeeded(questNo);
    // A needed count of 0 marks a quest without progress; leaving here also keeps the division
    // below from dividing by zero.
    if (needed <= 0 || clears <= 0) return 0.0f;
    if (clears >= needed) return 1.0f;
    return static_cast<float>(static_cast<double>(clears) / needed);
}

int ProgressPermille(int questNo, std::int64_t clears) {
    const int needed = ClearsNeeded(questNo);
    if (needed <= 0 || clears <= 0) return 0;
    if (clears >= needed) return 1000;
    // Flooring keeps 1000 for a full count: 4999 of 5000 clears gives 999, shown as "99.9". The
    // product cannot overflow, since clears is below the needed count here.
    return static_cast<int>(clears * 1000 / needed);
}

std::string ProgressText(int permille) {
    permille = std::clamp(permille, 0, 1000);
    std::string text = std::to_string(permille / 10);
    // 188 becomes "18.8", while 340 has no tenths and becomes "34".
    if (permille % 10 != 0) text += "." + std::to_string(permille % 10);
    return text;
}

}  // namespace QuestCatalogue

namespace {

std::int64_t ClearsOf(const std::vector<std::int32_t>& clearList, int questNo) {
    // Quest n is stored at index n - 1. The test for numbers below 1 comes first, so the cast
    // never sees a negative; a list too short for the quest counts as no clears.
    if (questNo < 1 || static_cast<std::size_t>(questNo) > clearList.size()) return 0;
    return clearList[questNo - 1];
}

}  // namespace

std::string DataStorage::GetQuestName(int questNo) const { return std::string(QuestCatalogue::Name(questNo, IsJapanese())); }

int DataStorage::GetQuestReward(int questNo) const { return QuestCatalogue::Reward(questNo); }

std::string DataStorage::GetQuestPicture(int questNo) const { return QuestCatalogue::Picture(questNo); }

int DataStorage::GetQuestJoin(int questNo) const {
    return static_cast<int>(std::count(Guild_Member_State.begin(), Guild_Member_State.end(), questNo));
}

float DataStorage::GetQuestClearRate(int questNo) const {
    return QuestCatalogue::ClearRate(questNo, ClearsOf(QuestClearList, questNo));
}

std::string DataStorage::GetQuestProgressText(int questNo) const {
    return QuestCatalogue::ProgressText(QuestCatalogue::ProgressPermille(questNo, ClearsOf(QuestClearList, questNo)));
}

int DataStorage::GetQuestFood(int questNo) const {
    // The boss's cost depends on QuestBoss, not on the number passed in: boss 10 costs 200. Bosses
    // 21 to 23 cost more than 20 per number would give, 450 instead of 420 for the first.
    if (questNo >= 100) {
        switch (QuestBoss) {
            case 21: return 450;
            case 22: return 500;
            case 23: return 600;
            // 64-bit and clamped: a damaged QuestBossID must not wrap into a food refund.
            default: return static_cast<int>(std::clamp<std::int64_t>(20LL * QuestBoss, 0, INT32_MAX));
        }
    }
    // Regular quests cost 5 per number, so quest 20 costs 100, with higher fixed prices for the
    // last three. The bonus quests need their own case, or quest 50 would cost 250.
    switch (questNo) {
        case 21: return 110;
        case 22: return 120;
        case 23: return 150;
        case 50:
        case 51:
        case 52: return 100;
        // No state is negative; a negative number must never give food back.
        default: return questNo > 0 ? 5 * questNo : 0;
    }
}
