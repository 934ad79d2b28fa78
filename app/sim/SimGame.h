// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sim/CachedSaveStore.h"
#include "app/sim/QuestOdds.h"
#include "app/sim/SimDayRow.h"
#include "app/sim/SimPrefs.h"
#include "app/sim/Strategy.h"
#include "platform/Clock.h"
#include "platform/SqliteStores.h"
#include "state/DataStorage.h"
#include "state/RealTime.h"

// A run that cannot go on in its folder (another seed or strategy).
struct SimError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole game played by a strategy, one day at a time, through the same
// rules the screens call, on the real stores in `dataDir`. A day is one
// transaction of the save store: the visits, the day end and the preference
// writes not yet in the preference store land together or not at all, so a
// run killed at any moment resumes from the last whole day.
//
// Every day's clock and random numbers follow from the seed and the day's
// number alone: a resumed run plays exactly the days an unbroken one would.
class SimGame {
public:
    // Opens the stores (a new folder starts a new game) and mends the
    // preferences if the last run was killed after its day committed.
    // Throws SaveFileError, and SimError when the folder holds another run.
    SimGame(const std::string& dataDir, std::uint64_t seed, const std::string& strategyName, Strategy& strategy);

    // Days ended in this folder so far.
    std::int32_t DaysDone() const { return data_->Total_Day - 1; }
    // Plays the next day and returns its row.
    SimDayRow PlayDay();
    // The row of the last day ended, as it was committed with the day.
    std::optional<SimDayRow> LastStoredRow();
    // Writes the preference store up to the last day and folds the
    // committed days into the save file. The sim calls it every 100 days and
    // at the end: between, each day is one commit of the save store alone.
    void KeepSafe();
    // Sim folders only, never a player's save: each day's commit stops
    // waiting for the disk (SQLite's synchronous=NORMAL on its WAL). A day is
    // still one transaction and a killed run still resumes from its last
    // whole day; only a power cut or system crash may lose the days since
    // the last KeepSafe.
    void SyncAtKeepSafeOnly();

    DataStorage& Data() { return *data_; }
    // Trial fights behind the strategies' quest and boss choices so far.
    std::uint64_t TrialBattles() const { return odds_.BattlesFought(); }
    SqliteSaveStore& Save() { return *stores_.save; }
    // Called with the day's number at named points of it: "visits" (before the day end),
    // "dayend" (after it), "commit" (just before the commit), "committed".
    // Tests stop runs there.
    std::function<void(std::int32_t day, const char* stage)> onStage;

    // Each day starts 30 minutes after the one before: every timer of the
    // town (the box's 15 minutes, the bar's 30) comes round once a day.
    static std::int64_t DayStartTicks(std::int32_t day);
    static constexpr int kMinutesPerDay = 30;
    static constexpr const char* kGuildMasterName = "Sim";

private:
    std::vector<SimMember> LoadMembers();
    void Stage(std::int32_t day, const char* name) {
        if (onStage) onStage(day, name);
    }
    void Story();
    void Home(Random& random);
    void Builder();
    void Bar(Random& random);
    void Smith();
    void QuestBoard();
    void Forest(Random& random);
    void GeneralStore();
    void Training(Random& random);
    void FeedOrStandDown();
    // The visits of MineVisit.cpp, GuildShopVisit.cpp and ShopVisits.cpp.
    void Mine(Random& random);
    void GuildShop(Random& random);
    void Statue();
    void Pawn();
    void Exchange();
    SimDayRow RowAfter(std::int32_t day, const struct DayRecord& record, std::int64_t micros);
    void Wait(int minutes) { clock_.AdvanceSeconds(60.0 * minutes); }

    SqliteStores stores_;
    // Every read and write of the save goes through here (the real store behind).
    std::unique_ptr<CachedSaveStore> save_;
    std::unique_ptr<SimPrefs> prefs_;
    std::unique_ptr<DataStorage> data_;
    FakeClock clock_;
    std::unique_ptr<RealTime> time_;
    std::uint64_t seed_;
    Strategy& strategy_;
    QuestOdds odds_;
    struct ParsedMember {
        std::string text;
        MemberData record;
    };
    std::map<std::int32_t, ParsedMember> parsed_;
};
