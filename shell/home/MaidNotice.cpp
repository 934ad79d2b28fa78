// SPDX-License-Identifier: MIT
#include "shell/home/MaidNotice.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr std::size_t kNoticeLength = 3;

// Needs at least three characters, which TakeNotice ensures. "S01" gives 0 * 10 + 1 = 1, while
// "Sx1" gives -1. The casts matter because isdigit is undefined for negative char values.
int NoticeNumber(const std::string& code) {
    if (!std::isdigit(static_cast<unsigned char>(code[1])) || !std::isdigit(static_cast<unsigned char>(code[2]))) return -1;
    return (code[1] - '0') * 10 + (code[2] - '0');
}

// The amount rises in steps: 7 gives 50, 8 gives 100, 12 gives 150, 16 gives 200, 20 gives 300 and
// 22 gives 500. From 24 on it is 50 again.
int BossAmount(int n) {
    if (n < 8) return 50;
    if (n <= 11) return 100;
    if (n <= 15) return 150;
    if (n <= 19) return 200;
    if (n <= 21) return 300;
    if (n <= 23) return 500;
    return 50;
}

constexpr FacilityNotice kForest{"Guild/move_05", "A forest of grace\nhas been added to the guild home.",
                                 "ギルドホームに恵みの森が\n追加されました。"};
constexpr FacilityNotice kMine{"Guild/move_07", "A moere mine\nhas been added to the guild home.",
                               "ギルドホームにモエレ鉱山が\n追加されました。"};
constexpr FacilityNotice kGuildShop{"Guild/move_08", "A guild shop\nhas been added to the guild home.",
                                    "ギルドホームにギルド商店が\n追加されました。"};
constexpr FacilityNotice kTraining{
    "Guild/guild_home_step", "A training room has been added to\nthe guild home. A new product was\nadded to the exchange shop.",
    "ギルドホームに訓練部屋が\n追加されました。\n交換屋に新しい商品が追加されました。"};
constexpr FacilityNotice kStatue{"Guild/guild_lucky1", "A mysterious statue\nhas been added to the guild home.",
                                 "ギルドホームに\n謎の像が追加されました。"};
constexpr FacilityNotice kSkills{
    "Guild/guild_home_step", "The special skill of S rank was\nreleased in the training awakening\nmenu of the training room.",
    "訓練部屋のスキル覚醒メニューにて\nＳランク限定スキルが解放されました。"};
// The three bonus notices share this text and differ only in their picture.
constexpr const char* kBonusEn = "A bonus quest has\nappeared in the quest guild.";
constexpr const char* kBonusJa = "クエストギルドに\nボーナスクエストが出ました。";
constexpr FacilityNotice kBonus50{"Quest/quest50", kBonusEn, kBonusJa};
constexpr FacilityNotice kBonus51{"Quest/quest51", kBonusEn, kBonusJa};
constexpr FacilityNotice kBonus52{"Quest/quest52", kBonusEn, kBonusJa};
}  // namespace

std::optional<Notice> TakeNotice(std::string& queue) {
    if (queue.size() < kNoticeLength) {
        queue.clear();
        return std::nullopt;
    }
    Notice n;
    n.code = queue.substr(0, kNoticeLength);
    n.letter = n.code[0];
    n.number = NoticeNumber(n.code);
    std::string rest;
    // Moves a whole notice at a time, so copies are matched only at notice boundaries and never
    // across two neighbours. "S01Q03S01" returns "S01" and leaves "Q03". The queue changes in
    // memory only; storing it is up to the caller.
    for (std::size_t i = 0; i + kNoticeLength <= queue.size(); i += kNoticeLength) {
        std::string part = queue.substr(i, kNoticeLength);
        if (part != n.code) rest += part;
    }
    queue = rest;
    return n;
}

BossReward BossRewardOf(int n, const DataStorage& data) {
    BossReward r;
    r.amount = BossAmount(n);
    r.item = (n == 1 || n % 2 == 0) ? 13 : 14;  // breath of life, else ore soul
    const std::int64_t food =
        static_cast<std::int64_t>(data.GetQuestFood(n)) * static_cast<std::int64_t>(data.Guild_Member_ID.size()) * 10;
    r.food = static_cast<int>(std::min<std::int64_t>(food, DataStorage::kFoodMax));
    return r;
}

void GrantBossReward(DataStorage& data, const BossReward& reward) {
    data.mana = ClampedAdd(data.mana, reward.amount, DataStorage::kManaMax);
    data.food = ClampedAdd(data.food, reward.food, DataStorage::kFoodMax);
    // If ItemList is too short for the item, only the item is skipped; mana and food are still
    // paid.
    if (reward.item < static_cast<int>(data.ItemList.size()))
        data.ItemList[reward.item] = ClampedAdd(data.ItemList[reward.item], reward.amount, DataStorage::kItemMax);
    data.SaveAll({"mana", "food", "ItemList"});
}

std::string BossNoticeTitle(int n, const DataStorage& data) {
    std::string title = data.Tr("Get the boss punishing reward.", "ボス討伐報酬をもらいました。");
    // The added texts begin with a line break because they follow the first sentence. Other quests
    // keep that sentence alone.
    switch (n) {
        case 3:
            title += data.Tr("\nA new product was added to the\ngeneral shop and exchange shop.",
                             "\n雑貨屋と交換屋に\n新しい商品が追加されました。");
            break;
        case 5:
        case 10:
        case 18:
            title += data.Tr("\nA new product was added to the\nbuilding shop.", "\n建築屋に新しい商品が追加されました。");
            break;
        case 14:
            title += data.Tr("\nA new shop was added. A new product\nwas added to the exchange shop.",
                             "\nショップに新しいお店が追加されました。\n交換屋に新しい商品が追加されました。");
            break;
        default: break;
    }
    return title;
}

// The notices are constants with static lifetime, so the returned pointer stays valid and the
// caller must not free it.
const FacilityNotice* FindFacilityNotice(int number) {
    switch (number) {
        case 1: return &kForest;
        case 2: return &kMine;
        case 3: return &kGuildShop;
        case 4: return &kTraining;
        case 5: return &kStatue;
        case 6: return &kSkills;
        case 50: return &kBonus50;
        case 51: return &kBonus51;
        case 52: return &kBonus52;
        default: return nullptr;
    }
}
