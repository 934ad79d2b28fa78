// SPDX-License-Identifier: MIT
#include "shell/event/GuildMasterName.h"

#include "state/MemberData.h"

bool WriteGuildMasterRecord(SaveStore& save, const std::string& name) {
    MemberData m = LoadMemberOrDefault(save, 0);
    // Tests for exactly 1, so a level of 0 is refused as well.
    if (m.level != 1 || m.tensei != 0) return false;
    // A fresh guild master; the equipment levels are kept as they were.
    MemberData fresh = MakeGuildMaster(name);
    fresh.charaNo = 0;
    fresh.level = 1;
    fresh.exp = 8;
    fresh.rank = 0;
    fresh.job = 0;
    fresh.skill1 = fresh.skill2 = fresh.skill3 = 0;
    fresh.sLv1 = fresh.sLv2 = fresh.sLv3 = 0;
    fresh.hp = 28;
    fresh.atk = 14;
    fresh.def = 9;
    fresh.spd = 9;
    fresh.tensei = 0;
    fresh.weapon = m.weapon;
    fresh.armor = m.armor;
    SaveMember(save, 0, fresh);
    return true;
}
