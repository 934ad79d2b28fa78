// SPDX-License-Identifier: MIT
#include "quests/dayend/QuestRecording.h"

#include <algorithm>

#include "quests/battle/BattleMember.h"

namespace {

std::string HpText(const QuestBattleResult& r) {
    const std::string plain = std::to_string(r.hp) + " / " + std::to_string(r.maxHp);
    if (!r.success || r.hp <= 0) return "<color=red>" + plain + "</color>";
    // Strictly under a fifth: 19 of 100 is orange, 20 of 100 stays plain.
    if (r.maxHp > 0 && static_cast<double>(r.hp) / r.maxHp < 0.2) return "<color=orange>" + plain + "</color>";
    return plain;
}

}  // namespace

void RecordQuest(DataStorage& data, DayRecord& day, const QuestBattleResult& r) {
    const int q = r.questNo;
    const bool regular = q >= 1 && q < 50;
    if (r.BonusFlg) day.BonusFlg = true;

    std::int64_t gold = 0;
    std::string itemText;
    if (r.success) {
        DayDrops kept;
        kept.Merge(r.drops);
        kept.SortByItem();
        itemText = kept.Text(data);
        // Nothing picked up reads as a failed quest's drops do.
        if (itemText.empty()) itemText = data.Tr("None", "なし");
        day.drops.Merge(kept);
        gold = data.GetQuestReward(q);
        gold += gold * SkillLevels(r.member)[kGoldSkill] / 100;
        if (day.LuckyFlg[0] > 0 && regular) gold *= day.LuckyFlg[0];
        gold = std::min<std::int64_t>(gold, DataStorage::kMoneyMax);
        day.TotalGold += gold;
        if (regular && static_cast<std::size_t>(q - 1) < data.QuestClearList.size()) {
            std::int32_t& clears = data.QuestClearList[q - 1];
            clears = ClampedAdd(clears, day.LuckyFlg[3], kClearCountMax, INT32_MIN);
        }
        day.success += 1;
    } else {
        itemText = data.Tr("None", "なし");
        day.failure += 1;
    }

    day.SelQuestNo.push_back(q);
    day.SelMember.push_back({r.memberNo, r.member.charaNo, r.member.level, r.member.tensei, r.member.name, r.levelUp});
    day.SelResult.push_back(r.success ? 1 : 0);
    day.SelHP.push_back(HpText(r));
    day.SelMonster.push_back(r.kills);
    day.SelGold.push_back(static_cast<std::int32_t>(gold));
    day.SelExp.push_back(static_cast<std::int32_t>(std::clamp<std::int64_t>(r.exp, 0, INT32_MAX)));
    day.SelItemText.push_back(std::move(itemText));
    day.SelLogText.push_back(r.log);
}
