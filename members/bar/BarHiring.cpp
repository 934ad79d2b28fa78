// SPDX-License-Identifier: MIT
#include "members/bar/BarHiring.h"

#include <algorithm>
#include <limits>

#include "members/bar/CandidateDraws.h"

BarSlots OpenSlots(SaveStore& save, Random& random, bool japanese) {
    BarSlots slots;
    for (int n = 1; n <= kBarSlots; ++n) {
        CharaData& c = slots[n - 1];
        const std::optional<CharaData> stored = LoadChara(save, n);
        c = stored ? *stored : NewCandidate(random);
        // A hired slot has charaNo 0 but keeps its old job, so it stays empty here instead of
        // being drawn again.
        if (c.charaNo > 0 && c.job == 0) {
            NewMemberSet(c, random, japanese);
            SaveChara(save, n, c);
        }
    }
    return slots;
}

// An empty roster gives 0, since the search starts at -1; ids 0, 4, 2 give 5. Once the largest
// int32 is taken, the gap search runs: 0, 1, 2147483647 give 2.
std::int32_t NextMemberNumber(const std::vector<std::int32_t>& ids) {
    std::int64_t largest = -1;
    for (std::int32_t id : ids) largest = std::max<std::int64_t>(largest, id);
    if (largest < std::numeric_limits<std::int32_t>::max()) return static_cast<std::int32_t>(largest + 1);
    // Only a damaged roster gets here: take the smallest free number instead of wrapping.
    std::int32_t n = 0;
    while (std::find(ids.begin(), ids.end(), n) != ids.end()) ++n;
    return n;
}

MemberData HiredRecord(const CharaData& c) {
    MemberData m;
    m.charaNo = c.charaNo;
    m.name = c.name;
    m.rank = c.rank;
    m.job = c.job;
    m.skill1 = c.skill1;
    m.skill2 = c.skill2;
    m.skill3 = c.skill3;
    m.sLv1 = c.sLv1;
    m.sLv2 = c.sLv2;
    m.sLv3 = c.sLv3;
    m.hp = c.hp;
    m.atk = c.atk;
    m.def = c.def;
    m.spd = c.spd;
    return m;
}

Hire HireCandidate(DataStorage& data, BarSlots& slots, int slot) {
    Hire hire;
    if (slot < 1 || slot > kBarSlots || slots[slot - 1].charaNo <= 0) return hire;
    CharaData& c = slots[slot - 1];
    hire.price = std::max<std::int32_t>(0, c.price);  // a damaged negative price pays nothing out
    if (data.money < hire.price) {
        hire.result = HireResult::NotEnoughMoney;
        return hire;
    }
    if (static_cast<std::int64_t>(data.Guild_Member_ID.size()) >= data.Max_Member) {
        hire.result = HireResult::DormitoryFull;
        return hire;
    }
    SaveStore& save = data.Store();
    SaveGroup group(save);
    hire.memberNo = NextMemberNumber(data.Guild_Member_ID);
    // The two lists always have one entry per member; a save that lost
    // entries of the states counts those members as waiting.
    data.Guild_Member_State.resize(data.Guild_Member_ID.size(), 0);
    // The state list was padded before this push. Padding after it would already cover the new
    // member, and the next push would add one entry too many.
    data.Guild_Member_ID.push_back(hire.memberNo);
    data.Guild_Member_State.push_back(0);
    data.Save("Guild_Member_ID");
    data.Save("Guild_Member_State");
    // The record is copied while c still holds its portrait number, which is cleared below.
    SaveMember(save, hire.memberNo, HiredRecord(c));
    data.money -= hire.price;  // money >= price >= 0: cannot wrap
    data.Save("money");
    c.charaNo = 0;
    SaveChara(save, slot, c);
    hire.result = HireResult::Hired;
    return hire;
}

bool RenewCandidates(DataStorage& data, BarSlots& slots, Random& random, int costMana, BarCountdown& countdown) {
    if (data.mana < costMana) return false;
    SaveStore& save = data.Store();
    SaveGroup group(save);
    if (costMana > 0) {
        data.mana -= costMana;
        data.Save("mana");
    }
    for (int n = 1; n <= kBarSlots; ++n) {
        CharaData c = NewCandidate(random);
        NewMemberSet(c, random, data.IsJapanese());
        slots[n - 1] = c;
        SaveChara(save, n, c);
    }
    countdown.Restart();
    return true;
}
