// SPDX-License-Identifier: MIT
#include "members/training/TrainingRules.h"

#include "members/SkillLevels.h"

namespace TrainingRules {
namespace {

constexpr int kRankS = 4;
constexpr std::int32_t kRankSkillsBoss = 18;  // beating this quest's boss opens rank-S skills

// Returns a pointer into m, valid only while that record lives; writing through it changes the
// record but saves nothing.
std::int32_t* SlotSkill(MemberData& m, int slot) {
    switch (slot) {
        case 1: return &m.skill1;
        case 2: return &m.skill2;
        case 3: return &m.skill3;
        default: return nullptr;
    }
}

// Accepts the same slots as SlotSkill, so a non-null skill pointer implies a non-null level
// pointer and ChangeSkill tests just one of them.
std::int32_t* SlotLevel(MemberData& m, int slot) {
    switch (slot) {
        case 1: return &m.sLv1;
        case 2: return &m.sLv2;
        case 3: return &m.sLv3;
        default: return nullptr;
    }
}

// Does not check the stock; both callers make sure that at least one is held.
void UsePotion(DataStorage& data, int itemNo) { data.ItemList[itemNo] -= 1; }

}  // namespace

// The experience still missing is the price in money. At the highest level it is 0, which BuyLevel
// refuses as less than 1.
std::int32_t LevelUpPrice(const MemberData& m) { return m.level >= kMaxMemberLevel ? 0 : m.exp; }

Outcome BuyLevel(DataStorage& data, std::int32_t memberNo, Random& random) {
    SaveStore& save = data.Store();
    std::optional<MemberData> m = LoadMember(save, memberNo);
    if (!m) return Outcome::Refused;
    const std::int32_t price = LevelUpPrice(*m);
    if (price < 1 || data.money < price) return Outcome::Refused;
    SaveGroup group(save);
    data.money -= price;  // money >= price >= 1: cannot wrap
    data.Save("money");
    LevelUpGrowth(*m, random);
    // Worked out after the growth, so the next price belongs to the level the member has now.
    m->exp = GetNextLevelEXP(m->level);
    SaveMember(save, memberNo, *m);
    return Outcome::Done;
}

// Draws until the skill is neither 0 nor one of the three given. The loop can end, since three
// exclusions cannot use up the range 1..19.
int GetSkill(Random& random, int rank, int sk1, int sk2, int sk3, int job, std::int32_t questBossMax) {
    const bool rankSOpen = rank == kRankS && questBossMax >= kRankSkillsBoss;
    int skill = 0;
    do {
        const int r = random.Int(0, 199);
        // Of 200 equally likely rolls, job 0 gives 10 (5%) to skills 41..45 and 40 (20%) to
        // 31..38. With rank S open the shares are 2.5% and 15%; otherwise 31..38 gets 10% and
        // 41..45 cannot come up.
        if (job == 0) skill = r <= 9 ? random.Int(41, 45) : r <= 49 ? random.Int(31, 38) : random.Int(1, 19);
        else if (rankSOpen) skill = r <= 4 ? random.Int(41, 45) : r <= 34 ? random.Int(31, 38) : random.Int(1, 19);
        else skill = r <= 19 ? random.Int(31, 38) : random.Int(1, 19);
    } while (skill == 0 || skill == sk1 || skill == sk2 || skill == sk3);
    return skill;
}

// With arousal the slot gets a new skill and a new level, even if it was empty; without it the
// skill stays and just its level is rolled again.
Outcome ChangeSkill(DataStorage& data, std::int32_t memberNo, int slot, bool arousal, Random& random) {
    const int potion = arousal ? kArousalPotion : kEffectPotion;
    if (Held(data, potion) < 1) return Outcome::Refused;
    SaveStore& save = data.Store();
    std::optional<MemberData> m = LoadMember(save, memberNo);
    if (!m) return Outcome::Refused;
    std::int32_t* skill = SlotSkill(*m, slot);
    std::int32_t* level = SlotLevel(*m, slot);
    if (!skill) return Outcome::Refused;
    if (arousal) {
        *skill = GetSkill(random, m->rank, m->skill1, m->skill2, m->skill3, m->job, data.QuestBossMax);
    } else if (*skill == 0) {
        return Outcome::Refused;  // nothing to change: the potion is kept
    }
    *level = GetSkillLevel(random, *skill);
    SaveGroup group(save);
    UsePotion(data, potion);
    SaveMember(save, memberNo, *m);
    data.Save("ItemList");
    return Outcome::Done;
}

Outcome TryRankUp(DataStorage& data, std::int32_t memberNo, Random& random) {
    SaveStore& save = data.Store();
    std::optional<MemberData> m = LoadMember(save, memberNo);
    if (!m || !CanTryRankUp(m->rank) || Held(data, kRankUpPotion) < 1) return Outcome::Refused;
    const bool success = random.Int(0, 99) < 70 - 20 * m->rank;
    SaveGroup group(save);
    if (success) {
        m->rank += 1;
        SaveMember(save, memberNo, *m);
    }
    UsePotion(data, kRankUpPotion);
    data.Save("ItemList");
    return success ? Outcome::Done : Outcome::Failed;
}

bool CanTryRankUp(int rank) { return rank >= 1 && rank <= 3; }

std::string RankUpRateText(int rank) {
    switch (rank) {
        case 1: return "50%";
        case 2: return "30%";
        case 3: return "10%";
        default: return "---";
    }
}

}  // namespace TrainingRules
