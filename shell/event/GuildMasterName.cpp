#include "shell/event/GuildMasterName.h"

#include "platform/Utf8Text.h"
#include "state/MemberData.h"

NameProblem CheckGuildMasterName(std::string_view name) {
    if (name.empty()) return NameProblem::Empty;
    if (utf8::Utf16Units(name) > kMaxNameUnits) return NameProblem::TooLong;
    return NameProblem::None;
}

std::string NameProblemText(NameProblem problem, bool japanese) {
    switch (problem) {
        case NameProblem::Empty: return japanese ? "名前が入力されていません。" : "The name is not entered.";
        case NameProblem::TooLong: return japanese ? "名前が長すぎます。" : "The name is too long.";
        case NameProblem::None: break;
    }
    return "";
}

bool WriteGuildMasterRecord(SaveStore& save, const std::string& name) {
    MemberData m = LoadMemberOrDefault(save, 0);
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
