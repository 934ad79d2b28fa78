// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/MemoryStores.h"
#include "platform/Random.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

// A small random source for trial fights: eight bytes of state, so every
// member and quest can keep its own sequence between questions.
class TrialRandom final : public Random {
public:
    using result_type = std::uint64_t;
    explicit TrialRandom(std::uint64_t seed = 0) : state_(seed) {}
    int Int(int lo, int hi) override;
    float Real(float lo, float hi) override;
    // SplitMix64, as a standard random bit generator.
    result_type operator()();
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

private:
    std::uint64_t state_;
};

// How often a member clears a quest, found by fighting it in a scratch game
// in memory: the real save is never touched. The answer depends only on the
// member's record, the quest and the run's seed (the trials use no healing
// items), so it is the same whether it comes from the cache or not, and a
// resumed run decides as the unbroken one did.
class QuestOdds {
public:
    static constexpr int kTrials = 8;

    explicit QuestOdds(std::uint64_t seed);
    // Whether the member wins at least `atLeast` (0..1) of kTrials fights of
    // `questNo`. The fights stop as soon as the answer is certain; the ones
    // fought are kept for the next question.
    bool WinsAtLeast(std::int32_t memberNo, const MemberData& m, int questNo, double atLeast);
    // The chance that `party` (member numbers with their records, at most
    // five) beats the boss of quest `bossNo`.
    double BossWinRate(const std::vector<std::pair<std::int32_t, MemberData>>& party, int bossNo);
    std::uint64_t BattlesFought() const { return battles_; }

private:
    struct Trials {
        bool known = false;
        MemberData record;  // as fought
        std::string text;   // the record as the scratch save holds it
        int played = 0;
        int wins = 0;
        TrialRandom random;
    };
    std::uint64_t seed_;
    std::uint64_t battles_ = 0;
    // One entry per member and quest: the cache stays as small as the guild.
    std::map<std::pair<std::int32_t, int>, Trials> cache_;
    std::string bossKey_;  // the last party asked about, and its chance
    double bossRate_ = 0;
    MemorySaveStore store_;
    DataStorage scratch_{store_};
};
