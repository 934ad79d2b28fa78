// SPDX-License-Identifier: MIT
#include "members/bar/BarTexts.h"

#include "platform/RichText.h"

namespace BarTexts {

// HireCandidate appends to Guild_Member_ID, so a call made after it already counts the new member.
std::string ListTitle(const DataStorage& data, bool afterHire) {
    const int members = static_cast<int>(data.Guild_Member_ID.size());
    if (data.IsJapanese())
        return "ギルドに勧誘する（空き部屋:" + std::to_string(data.Max_Member - members) + (afterHire ? "）" : ")");
    return "Invite to guild(" + std::to_string(members) + "/" + std::to_string(data.Max_Member) + ")";
}

std::string Hired(const DataStorage& data, const std::string& name) {
    const std::string shown = EscapeRichText(name);  // typed or stored names show as written
    return data.IsJapanese() ? shown + "が\n仲間になりました。" : shown + "\nbecame a fellow.";
}

std::string DormitoryFull(const DataStorage& data) {
    return data.Tr("The dormitory is full.\nNo room for a new member.", "ギルドメンバーが\nいっぱいです。");
}

std::string Renewed(const DataStorage& data) {
    return data.Tr("The members in the BAR\nare updated.", "酒場にいるメンバーが\n更新されました。");
}

// Only the message depends on `paid`; the title and button labels are the same for a free renewal.
RenewalConfirm Renewal(const DataStorage& data, bool paid) {
    RenewalConfirm c;
    c.title = data.Tr("- Bar list updated -", "- 酒場リスト更新 -");
    c.message = paid ? data.Tr("Would you like to consume\nmanastones and update the list?",
                               "魔石を消費して\n酒場に新しい人を募集しますか？")
                     : data.Tr("Do you want to update\nthe member list of the bar?", "酒場に新しい人を募集しますか？");
    c.yes = data.Tr("Update", "更新する");
    c.no = data.Tr("No", "しない");
    return c;
}

std::string HelpTitle(const DataStorage& data) { return data.Tr("- Help -", "- ヘルプ -"); }

std::string Help(const DataStorage& data) {
    if (data.IsJapanese())
        return "酒場画面ではギルドメンバーを仲間にする事ができます。\n"
               "リスト更新ボタンを押すとメンバーリストが更新されます。\n"
               "一定時間待つか魔石を消費する事でリスト更新ボタンが再度押せるようになります。\n"
               "メンバーには低い方からC・B・A・Sのランクがあり、ランクが高いメンバーは低いメンバーよりレベルアップ時のステータス"
               "上昇率が高いです。";
    return "On the BAR screen you can add guild members.\n"
           "Press the List Update button to update the member list.\n"
           "You can press the update list button by waiting for a fixed time or consuming manastones.\n"
           "Members have a rank of C · B · A · S.\nS is the highest rank.\n"
           "Members with higher rankings have higher status rise rates when levelup than low members.";
}

std::string SkillLabel(const DataStorage& data, int slot) {
    // The Japanese labels use full-width digits, which to_string would not give, hence the table.
    static const char* const kJa[] = {"スキル１：", "スキル２：", "スキル３："};
    // A slot outside 1..3 gives an empty label in Japanese, as the table has no entry for it,
    // while English prints any number.
    if (data.IsJapanese()) return slot >= 1 && slot <= 3 ? kJa[slot - 1] : "";
    return "Skill[" + std::to_string(slot) + "] : ";
}

}  // namespace BarTexts
