#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/MemoryStores.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// How often a member clears a quest, found by fighting it a few times in a
// scratch game in memory: the real save is never touched. The answer depends
// only on the member's record, the quest and the run's seed (the trials use
// no healing items), so it is the same whether it comes from the cache or
// not, and a resumed run decides as the unbroken one did.
class QuestOdds {
public:
    explicit QuestOdds(std::uint64_t seed, int trials = 8);
    double WinRate(std::int32_t memberNo, const MemberData& m, int questNo);
    // The chance that `party` (member numbers with their records, at most
    // five) beats the boss of quest `bossNo`.
    double BossWinRate(const std::vector<std::pair<std::int32_t, MemberData>>& party, int bossNo);
    std::uint64_t BattlesFought() const { return battles_; }

private:
    struct Entry {
        std::string record;
        double rate = 0;
    };
    std::uint64_t seed_;
    int trials_;
    std::uint64_t battles_ = 0;
    // One entry per member and quest: the cache stays as small as the guild.
    std::map<std::pair<std::int32_t, int>, Entry> cache_;
    Entry boss_;  // the last party asked about
    MemorySaveStore store_;
    DataStorage scratch_{store_};
};
