// SPDX-License-Identifier: MIT
#include "quests/BossCall.h"

bool CallDueBoss(DataStorage& d) {
    if (d.QuestBoss != 0) return false;
    if (d.GetQuestClearRate(d.QuestListMax) < 1.0f) return false;
    if (d.QuestBossMax >= d.QuestListMax) return false;
    d.QuestBoss = d.QuestListMax;
    d.Save("QuestBossID");
    return true;
}
