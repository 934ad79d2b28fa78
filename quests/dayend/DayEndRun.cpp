// SPDX-License-Identifier: MIT
#include "quests/dayend/DayEndRun.h"

#include <exception>

#include "quests/battle/BossBattle.h"
#include "quests/battle/QuestBattle.h"
#include "quests/dayend/DayTotals.h"
#include "quests/dayend/QuestRecording.h"

namespace {
bool IsQuest(std::int32_t state) { return (state >= 1 && state <= 23) || (state >= 50 && state <= 52); }
}  // namespace

DayEndRun::~DayEndRun() {
    if (!groupOpen_) return;
    if (std::uncaught_exceptions() > 0) {
        // Left by a failure: ending the group now rolls the day back.
        groupOpen_ = false;
        try {
            data_.Store().EndGroup();
        } catch (...) {
        }
        return;
    }
    try {
        Complete();
    } catch (...) {
        // A save failed on the way out: the open group is dropped with the store.
    }
}

void DayEndRun::Start() {
    if (!groupOpen_) {
        data_.Store().BeginGroup();
        groupOpen_ = true;
    }
    nextMember_ = 0;
    bossFought_ = false;
    day_ = DayRecord{};
    load_pro = 0;
    const std::size_t n = MemberCount();
    load_proAdd = n > 0 ? 1.0 / static_cast<double>(n) : 1.0;
    day_.LuckyFlg = PrepareDayFactors(data_);
}

bool DayEndRun::RunMember(std::size_t i) {
    load_pro += load_proAdd;
    nextMember_ = i + 1;
    const std::int32_t state = data_.Guild_Member_State[i];
    if (state == 0 || i >= data_.Guild_Member_ID.size()) return false;
    const std::int32_t memberNo = data_.Guild_Member_ID[i];
    if (state > 99) {
        day_.BossMemberIDList.push_back(memberNo);
        return true;
    }
    // A state between the quests (a damaged save) sends nobody anywhere.
    if (!IsQuest(state)) return false;
    RunQuest(memberNo, state);
    return true;
}

void DayEndRun::RunQuest(std::int32_t memberNo, std::int32_t questNo) {
    day_.food_cost += data_.GetQuestFood(questNo);
    const QuestBattleResult result = RunQuestBattle(data_, random_, memberNo, questNo, day_.LuckyFlg, logs_);
    RecordQuest(data_, day_, result);
}

void DayEndRun::FightBoss() {
    bossFought_ = true;
    if (day_.BossMemberIDList.empty() || data_.QuestBoss < 1) return;
    BossBattleResult boss = RunBossBattle(data_, random_, day_.BossMemberIDList, logs_);
    day_.BossQuestNo = boss.BossQuestNo;
    day_.BossHP = boss.BossHP;
    day_.BossMaxHP = boss.BossMaxHP;
    day_.BossEXP = boss.BossEXP;
    day_.BossLevelup = boss.BossLevelup;
    day_.BossLogText = std::move(boss.BossLogText);
    day_.BossResult = boss.BossResult;
    day_.drops.Merge(boss.drops);
}

void DayEndRun::Finish() {
    CloseDay(data_, day_, random_);
    if (groupOpen_) {
        groupOpen_ = false;
        data_.Store().EndGroup();
    }
    // The day is committed: fold it into the save file and back it up.
    data_.Store().KeepSafe();
}

void DayEndRun::Complete() {
    if (!groupOpen_) return;
    for (std::size_t i = nextMember_; i < MemberCount(); ++i) RunMember(i);
    if (!bossFought_) FightBoss();
    Finish();
}

void DayEndRun::RunAll() {
    Start();
    for (std::size_t i = 0; i < MemberCount(); ++i) RunMember(i);
    FightBoss();
    Finish();
}
