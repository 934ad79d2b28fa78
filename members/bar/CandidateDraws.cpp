// SPDX-License-Identifier: MIT
#include "members/bar/CandidateDraws.h"

#include "members/SkillLevels.h"
#include "members/bar/CharaNames.h"
#include "state/MemberData.h"

namespace {

constexpr int kRankC = 1, kRankB = 2, kRankA = 3, kRankS = 4;

}  // namespace

// Each bound is the last portrait of its job, so the tests must stay in rising order; 16 gives 2
// and 17 gives 3.
std::int32_t JobOfPortrait(std::int32_t charaNo) {
    if (charaNo <= 8) return 1;
    if (charaNo <= 16) return 2;
    if (charaNo <= 24) return 3;
    if (charaNo <= 32) return 4;
    if (charaNo <= 40) return 5;
    return 6;
}

// A skill already held throws away both the group and the id, and the loop rolls again. Zeros
// passed for unused slots never match, as the ids drawn start at 1. At most three of the nineteen
// common ids can be excluded, so a free one remains.
int GetSkill(Random& random, int rank, int sk1, int sk2, int sk3) {
    if (rank == kRankC && random.Int(0, 99) < 50) return 0;
    int skill = 0;
    do {
        const int group = random.Int(0, 99);
        if (rank < kRankS) skill = group <= 9 ? random.Int(31, 38) : random.Int(1, 19);
        else if (group <= 9) skill = random.Int(41, 45);
        else if (group <= 39) skill = random.Int(31, 38);
        else skill = random.Int(1, 19);
    } while (skill == sk1 || skill == sk2 || skill == sk3);
    return skill;
}

// Prices do not rise or fall steadily with the roll: for rank B, 0..19 gives 1000, 20..49 gives
// 500 and 50..99 gives 800.
std::int32_t GetMemberPrice(Random& random, int rank) {
    const int a = random.Int(0, 99);
    switch (rank) {
        case kRankC: return a < 20 ? 500 : a <= 49 ? 200 : 300;
        case kRankB: return a < 20 ? 1000 : a <= 49 ? 500 : 800;
        case kRankA: return a < 20 ? 2000 : a <= 49 ? 800 : 1000;
        case kRankS: return a < 5 ? 100000 : a < 35 ? 10000 : a <= 64 ? 30000 : 5000;
        default: return 0;
    }
}

std::string GetCharaName(Random& random, std::int32_t charaNo, bool japanese) {
    // The row is drawn without regard to language, so the same draws pick the same row in both.
    const int row = random.Int(1, kCharaNameRows);
    return std::string(CharaNameRow(row, /*female=*/charaNo % 2 == 0, japanese));
}

void NewMemberSet(CharaData& c, Random& random, bool japanese) {
    c.name = GetCharaName(random, c.charaNo, japanese);
    // JobOfPortrait never returns 0, so from here on the candidate no longer counts as
    // ungenerated.
    c.job = JobOfPortrait(c.charaNo);
    // The branches below leave unused skills alone, so old values are cleared first.
    c.skill1 = c.skill2 = c.skill3 = 0;

    // Of the 1000 values, 10 give S, 140 (10..149) give A, 260 (150..409) give B and 590 give C.
    const int r = random.Int(0, 999);
    if (r < 10) {
        c.rank = kRankS;
        c.skill1 = GetSkill(random, kRankS, 0, 0, 0);
        c.skill2 = GetSkill(random, kRankS, c.skill1, 0, 0);
        c.skill3 = GetSkill(random, kRankS, c.skill1, c.skill2, 0);
    } else if (r < 150) {
        c.rank = kRankA;
        c.skill1 = GetSkill(random, kRankA, 0, 0, 0);
        c.skill2 = GetSkill(random, kRankA, c.skill1, 0, 0);
        if (random.Int(0, 99) >= 15) c.skill3 = GetSkill(random, kRankA, c.skill1, c.skill2, 0);
    } else if (r < 410) {
        c.rank = kRankB;
        c.skill1 = GetSkill(random, kRankB, 0, 0, 0);
        if (random.Int(0, 99) >= 15) c.skill2 = GetSkill(random, kRankB, c.skill1, 0, 0);
    } else {
        c.rank = kRankC;
        // Together with GetSkill's own even chance, 0.85 * 0.5 = 42.5 % of rank C candidates get a
        // skill.
        if (random.Int(0, 99) >= 15) c.skill1 = GetSkill(random, kRankC, 0, 0, 0);
    }

    c.sLv1 = GetSkillLevel(random, c.skill1);
    c.sLv2 = GetSkillLevel(random, c.skill2);
    c.sLv3 = GetSkillLevel(random, c.skill3);
    c.price = GetMemberPrice(random, c.rank);

    // A temporary member carries the job in and brings the four stats back.
    MemberData stats;
    stats.job = c.job;
    DrawStartingStats(stats, random);
    c.hp = stats.hp;
    c.atk = stats.atk;
    c.def = stats.def;
    c.spd = stats.spd;
}
