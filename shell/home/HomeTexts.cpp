// SPDX-License-Identifier: MIT
#include "shell/home/HomeTexts.h"

#include "state/MemberData.h"

namespace {
struct HelpLine {
    const char* en;
    const char* ja;
};
// Each entry but the last ends in its own line break, because HomeHelpText joins them with nothing
// in between.
constexpr HelpLine kHelp[] = {
    {"The guild home screen can use various facilities.\n", "ギルドホーム画面では様々な施設を利用する事ができます。\n"},
    {"[Explanation of each name]\n", "[項目の説明]\n"},
    {"Money : It is possession money.\n", "所持金：現在の所持金です。\n"},
    {"Food : It is possession food.\n", "食料：現在の所持食料です。\n"},
    {"Manastone : It is a possession manastone.\n", "魔石：現在の所持魔石です。\n"},
    {"Waiting members : Number of people not receiving quest / It is the number of guild people.\n",
     "待機メンバー：クエストを受けていない人数 / ギルド人数です。\n"},
    {"Consumed food per day : It is the number of foods necessary for executing the quest.\n",
     "1日の消費食料：クエスト実行に必要な食料の数です。\n"},
    {"End of the day : Run the quest.\n", "一日の終わり：クエストを実行します。\n"},
    {"Home : Quest execution and various facilities can be used.\n", "ホーム：クエストの実行や様々な施設が利用できます。\n"},
    {"Quest : You can receive quests.\n", "クエスト：クエストを受ける事ができます。\n"},
    {"BAR : You can add guild members.\n", "酒場：ギルドメンバーを増やす事ができます。\n"},
    {"Shop : Various shops can be used.\n", "ショップ：雑貨屋や鍛冶屋など様々なお店が利用できます。\n"},
    {"System : You can quit the game.", "システム：ゲームを終了する事ができます。"},
};
}  // namespace

std::string HomeHelpText(const DataStorage& data) {
    std::string text;
    for (const HelpLine& line : kHelp) text += data.Tr(line.en, line.ja);
    return text;
}

std::int64_t GuildLevel(SaveStore& save, const DataStorage& data) {
    std::int64_t level = 0;
    for (std::int32_t memberNo : data.Guild_Member_ID) {
        // A member without a record adds nothing. Level 20 with tensei 2 gives 20 + 198 = 218.
        if (auto m = LoadMember(save, memberNo)) level += static_cast<std::int64_t>(m->level) + 99LL * m->tensei;
    }
    return level;
}

// Tested from the highest threshold down: 7 still gives rank1, 8 gives rank2, 13 rank3 and 18
// rank4.
std::string GuildRankPicture(int questBossMax) {
    if (questBossMax > 17) return "Icon/rank4";
    if (questBossMax > 12) return "Icon/rank3";
    if (questBossMax > 7) return "Icon/rank2";
    return "Icon/rank1";
}
