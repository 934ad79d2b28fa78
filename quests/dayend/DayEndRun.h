// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>

#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "quests/battle/BattleLog.h"
#include "quests/dayend/DayRecord.h"
#include "state/DataStorage.h"

// The day end without its screen: the day's factors, one member per step,
// the boss fight, then the close of the day. The screen drives it one step
// per frame; tests and benchmarks run it straight through.
//
// The whole day is one save group, from Start to Finish: the experience and
// level-ups the battles save land with the day, or, after a kill, not at all
// (the day is then played again from its start, and pays once).
class DayEndRun {
public:
    // The screen shows the battle logs; a run that never shows them (the sim)
    // leaves them unwritten: the day's results and saved values are the same.
    DayEndRun(DataStorage& data, Random& random, LogWriting logs = LogWriting::Written)
        : data_(data), random_(random), logs_(logs) {}
    // A day started and not finished (its screen closed on the way) is
    // finished here, so what it saved never lands without the day.
    ~DayEndRun();
    DayEndRun(const DayEndRun&) = delete;
    DayEndRun& operator=(const DayEndRun&) = delete;

    // A fresh record, the day's factors and the progress step; opens the
    // day's save group.
    void Start();
    // Member position `i`: a quest member fights and is recorded, a boss
    // member joins the party. False for an idle member (nothing to show).
    bool RunMember(std::size_t i);
    std::size_t MemberCount() const { return data_.Guild_Member_State.size(); }
    // The boss fight, when a party was sent and a boss is called.
    void FightBoss();
    // Pays the day and saves it: the day's group ends here.
    void Finish();
    // Everything at once.
    void RunAll();
    // What is left of a started day, at once (nothing when none is open).
    void Complete();

    DayRecord& Record() { return day_; }
    const DayRecord& Record() const { return day_; }
    double load_pro = 0;
    double load_proAdd = 0;

private:
    void RunQuest(std::int32_t memberNo, std::int32_t questNo);
    DataStorage& data_;
    Random& random_;
    LogWriting logs_;
    DayRecord day_;
    bool groupOpen_ = false;
    std::size_t nextMember_ = 0;
    bool bossFought_ = false;
};
