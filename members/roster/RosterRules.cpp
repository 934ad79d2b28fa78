// SPDX-License-Identifier: MIT
#include "members/roster/RosterRules.h"

#include <algorithm>
#include <utility>

namespace RosterRules {
namespace {

// Counts the positions present in both lists. With five IDs and four states the result is 4, so a
// move never indexes past the shorter list.
int RosterSize(const DataStorage& data) {
    return static_cast<int>(std::min(data.Guild_Member_ID.size(), data.Guild_Member_State.size()));
}

struct Farewell {
    const char* en;
    const char* jaEven;
    const char* jaOdd;  // nullptr: the same as jaEven
};

// By the roll 0..12.
constexpr Farewell kFarewells[] = {
    {"Thank you for everything.", "いままでありがとうございました。", nullptr},
    {"Huh? Farewell?\nIs that a joke?", "え？お別れ？\nドッキリじゃないの？", nullptr},
    {"Let's meet again somewhere!", "またどこかで会いましょう！", "またどこかで会おう！"},
    {"Goodbye.", "さようなら。", nullptr},
    {"Let's meet again if we have the chance.", "そうですか。残念です。\nまた機会があれば仲間に誘ってください。",
     "そうか、残念だ。\nまた機会があれば仲間に誘ってくれよ。"},
    {"Did I lack the power?\nI will do more training.", "私では力不足でしたか？\nもっと鍛えなおしてきます。",
     "俺では力不足だったか？\nいい機会だ。修行の旅にでるかな。"},
    {".....................", "・・・・・・・・・・・・・", nullptr},
    {"I do not have a place to live from today.", "明日から宿無しですか...。\nえ？今から？！", nullptr},
    {"You'd regret it if you did that.", "本当にいいの？\n後悔しても知らないよ！", "本当にいいのか？\n後悔しても知らないぞ！"},
    {"(´；ω；｀)ﾉｼ", "(´；ω；｀)ﾉｼ", nullptr},
    {"The guild here was comfortable.\nIt's a shame.", "このギルド居心地良かったのに残念だなぁ・・・。", nullptr},
    {"I do not need words of parting.", "別れの言葉はいりません。\nさようなら。", "別れの言葉はいらない。\nじゃあな。"},
    {"I'll be back.", "何度でもよみがえるわ！", "何度でもよみがえるさ！"},
};

}  // namespace

std::optional<int> MoveMember(DataStorage& data, int p, bool up) {
    const int q = up ? p - 1 : p + 1;
    const int size = RosterSize(data);
    // Checks both ends of the swap: moving position 0 up gives q = -1, and moving the last one
    // down gives q = size.
    if (p < 0 || p >= size || q < 0 || q >= size) return std::nullopt;
    // The state is swapped along with the ID, because the shared index is what ties a state to its
    // member.
    std::swap(data.Guild_Member_ID[p], data.Guild_Member_ID[q]);
    std::swap(data.Guild_Member_State[p], data.Guild_Member_State[q]);
    data.SaveAll({"Guild_Member_ID", "Guild_Member_State"});
    return q;
}

// The first two and last two places snap to the ends, and those between are spread evenly. With
// six members, place 2 gives 1 - 1/3 and place 3 gives 1 - 2/3. The divisor is at least 1, as
// three or fewer members return early.
std::optional<float> ScrollAfterMove(int q, int members) {
    if (members <= 3) return std::nullopt;
    if (q <= 1) return 1.0f;
    if (q >= members - 2) return 0.0f;
    return 1.0f - static_cast<float>(q - 1) / static_cast<float>(members - 3);
}

std::optional<MemberData> DismissMember(DataStorage& data, int pos) {
    if (pos < 0 || pos >= static_cast<int>(data.Guild_Member_ID.size())) return std::nullopt;
    const std::int32_t memberNo = data.Guild_Member_ID[pos];
    if (memberNo == 0) return std::nullopt;  // the guild master never leaves
    SaveStore& save = data.Store();
    // Read before the deletion, since the farewell still needs the name and portrait.
    const MemberData record = LoadMemberOrDefault(save, memberNo);
    SaveGroup group(save);
    DeleteMember(save, memberNo);
    data.Guild_Member_ID.erase(data.Guild_Member_ID.begin() + pos);
    // The state list may be shorter than the ID list, in which case there is no entry to remove.
    if (pos < static_cast<int>(data.Guild_Member_State.size()))
        data.Guild_Member_State.erase(data.Guild_Member_State.begin() + pos);
    data.Save("Guild_Member_ID");
    data.Save("Guild_Member_State");
    return record;
}

std::string GetEndText(Random& random, int sex, bool japanese) {
    // The range matches the thirteen entries of the table; a line added there needs a higher upper
    // bound here to be drawn.
    const Farewell& f = kFarewells[random.Int(0, 12)];
    if (!japanese) return f.en;
    // The odd wording is used for an odd number when the entry has one, and otherwise the even
    // wording serves both.
    return (sex % 2 != 0 && f.jaOdd) ? f.jaOdd : f.jaEven;
}

std::string RoomText(const DataStorage& data, bool afterDismissal) {
    const std::string members = std::to_string(data.Guild_Member_ID.size());
    const std::string level = std::to_string(data.DormitoryLevel);
    const std::string capacity = std::to_string(data.Max_Member);
    if (data.IsJapanese())
        return (afterDismissal ? "宿舎レベル" : "宿舎Lv") + level + "\n部屋状況（" + members + "/" + capacity + "）";
    return "Dormitory Lv" + level + "\nRoom status(" + members + "/" + capacity + ")";
}

}  // namespace RosterRules
