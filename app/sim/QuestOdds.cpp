#include "app/sim/QuestOdds.h"

#include "platform/Random.h"
#include "quests/battle/BossBattle.h"
#include "quests/battle/QuestBattle.h"
#include "quests/dayend/DayFactors.h"

namespace {
constexpr std::int32_t kNoLevelUp = 999'999'999;  // more experience to go than any fight pays
// FNV-1a: a stable hash, the same in every build.
std::uint64_t Hash(std::uint64_t h, const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1'099'511'628'211ULL;
    return h;
}
}  // namespace

QuestOdds::QuestOdds(std::uint64_t seed, int trials) : seed_(seed), trials_(trials) { scratch_.Load("English"); }

namespace {
// The member as the trials fight it: the experience it has gathered changes
// nothing in a fight, and one that never levels up mid-fight measures the
// member as it is. So a day's experience leaves the answer (and the cache) alone.
MemberData AsFought(MemberData m) {
    m.exp = kNoLevelUp;
    return m;
}
}  // namespace

double QuestOdds::WinRate(std::int32_t memberNo, const MemberData& member, int questNo) {
    const MemberData m = AsFought(member);
    const std::string record = MemberToJson(m);
    Entry& entry = cache_[{memberNo, questNo}];
    if (!entry.record.empty() && entry.record == record) return entry.rate;
    SeededRandom random(Hash(Hash(seed_ ^ 14'695'981'039'346'656'037ULL, record), std::to_string(questNo)));
    int wins = 0;
    for (int t = 0; t < trials_; ++t) {
        SaveMember(store_, memberNo, m);  // each trial starts from the same record
        if (RunQuestBattle(scratch_, random, memberNo, questNo, kPlainDay).success) ++wins;
        ++battles_;
    }
    entry.record = record;
    entry.rate = static_cast<double>(wins) / trials_;
    return entry.rate;
}

double QuestOdds::BossWinRate(const std::vector<std::pair<std::int32_t, MemberData>>& party, int bossNo) {
    if (party.empty()) return 0;
    std::string key = std::to_string(bossNo);
    std::vector<std::int32_t> ids;
    for (const auto& [no, m] : party) {
        key += "|" + std::to_string(no) + ":" + MemberToJson(AsFought(m));
        ids.push_back(no);
    }
    if (boss_.record == key) return boss_.rate;
    SeededRandom random(Hash(seed_ ^ 1'469'598'103'934'665'603ULL, key));
    constexpr int kBossTrials = 4;
    int wins = 0;
    for (int t = 0; t < kBossTrials; ++t) {
        for (const auto& [no, m] : party) SaveMember(store_, no, AsFought(m));
        scratch_.QuestBoss = bossNo;
        if (RunBossBattle(scratch_, random, ids).BossResult == 1) ++wins;
        ++battles_;
    }
    boss_.record = std::move(key);
    boss_.rate = static_cast<double>(wins) / kBossTrials;
    return boss_.rate;
}
