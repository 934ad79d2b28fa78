// SPDX-License-Identifier: MIT
#include "app/sim/QuestOdds.h"

#include <cmath>
#include <random>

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

// The member as the trials fight it: the experience it has gathered changes
// nothing in a fight, and one that never levels up mid-fight measures the
// member as it is. So a day's experience leaves the answer (and the cache) alone.
MemberData AsFought(MemberData m) {
    m.exp = kNoLevelUp;
    return m;
}

bool SameRecord(const MemberData& a, const MemberData& b) {
    return a.charaNo == b.charaNo && a.level == b.level && a.exp == b.exp && a.rank == b.rank && a.name == b.name &&
           a.job == b.job && a.skill1 == b.skill1 && a.skill2 == b.skill2 && a.skill3 == b.skill3 && a.sLv1 == b.sLv1 &&
           a.sLv2 == b.sLv2 && a.sLv3 == b.sLv3 && a.weapon == b.weapon && a.armor == b.armor && a.hp == b.hp && a.atk == b.atk &&
           a.def == b.def && a.spd == b.spd && a.tensei == b.tensei;
}

}  // namespace

TrialRandom::result_type TrialRandom::operator()() {
    std::uint64_t z = (state_ += 0x9E37'79B9'7F4A'7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

int TrialRandom::Int(int lo, int hi) {
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(*this);
}

float TrialRandom::Real(float lo, float hi) {
    if (hi <= lo) return lo;
    const float v = std::uniform_real_distribution<float>(lo, hi)(*this);
    return v > hi ? hi : v;
}

QuestOdds::QuestOdds(std::uint64_t seed) : seed_(seed) { scratch_.Load("English"); }

bool QuestOdds::WinsAtLeast(std::int32_t memberNo, const MemberData& member, int questNo, double atLeast) {
    const MemberData m = AsFought(member);
    Trials& t = cache_[{memberNo, questNo}];
    if (!t.known || !SameRecord(t.record, m)) {
        t = Trials{true, m, MemberToJson(m), 0, 0, TrialRandom(0)};
        t.random = TrialRandom(Hash(Hash(seed_ ^ 14'695'981'039'346'656'037ULL, t.text), std::to_string(questNo)));
    }
    const int needed = static_cast<int>(std::ceil(atLeast * kTrials - 1e-9));
    // Fight only while the answer is still open: wins so far fall short, but
    // the fights left could still make them up.
    while (t.wins < needed && t.wins + (kTrials - t.played) >= needed) {
        store_.SetString(MemberKey(memberNo), t.text);  // each trial starts from the same record
        if (RunQuestBattle(scratch_, t.random, memberNo, questNo, kPlainDay, LogWriting::Unwritten).success) ++t.wins;
        ++t.played;
        ++battles_;
    }
    return t.wins >= needed;
}

double QuestOdds::BossWinRate(const std::vector<std::pair<std::int32_t, MemberData>>& party, int bossNo) {
    if (party.empty()) return 0;
    std::string key = std::to_string(bossNo);
    std::vector<std::int32_t> ids;
    std::vector<std::string> texts;  // the records as the scratch save holds them
    for (const auto& [no, m] : party) {
        texts.push_back(MemberToJson(AsFought(m)));
        key += "|" + std::to_string(no) + ":" + texts.back();
        ids.push_back(no);
    }
    if (bossKey_ == key) return bossRate_;
    TrialRandom random(Hash(seed_ ^ 1'469'598'103'934'665'603ULL, key));
    constexpr int kBossTrials = 4;
    int wins = 0;
    for (int t = 0; t < kBossTrials; ++t) {
        for (std::size_t k = 0; k < ids.size(); ++k) store_.SetString(MemberKey(ids[k]), texts[k]);
        scratch_.QuestBoss = bossNo;
        if (RunBossBattle(scratch_, random, ids, LogWriting::Unwritten).BossResult == 1) ++wins;
        ++battles_;
    }
    bossKey_ = std::move(key);
    bossRate_ = static_cast<double>(wins) / kBossTrials;
    return bossRate_;
}
