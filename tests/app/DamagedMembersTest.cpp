// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "members/bar/CharaData.h"
#include "state/MemberData.h"
#include "tests/support/TestGame.h"

namespace {

const std::int32_t kDamaged[] = {INT32_MAX, INT32_MIN, -1};

// The screens that read member records, each with the taps that open its
// panels for the damaged member (a tap on a hidden node is simply skipped).
struct Visit {
    const char* scene;
    std::vector<const char*> taps;
    int frames;
};
const Visit kVisits[] = {
    {"MemberForm", {"CharaNode01"}, 20},
    {"QuestForm", {}, 20},
    {"TrainingForm",
     {"KunrenNode1", "CharaNode01", "LevelUpPanel/Window/BtnYES", "BtnBack", "KunrenNode2", "CharaNode01", "BtnBack",
      "KunrenNode3", "CharaNode01", "BtnBack", "KunrenNode4", "CharaNode01"},
     20},
    {"BarForm", {"CharaNode1", "CharaNode2"}, 20},
    {"ShopKajiForm", {"CharaNode01", "BtnWeapon", "BtnArmor"}, 60},
    {"ShopRebornForm", {"CharaNode01", "ConfPanel/Window/BtnYes"}, 60},
    {"DayEndForm", {}, 900},
};

struct Field {
    const char* key;
    std::int32_t MemberData::*member;    // null for a candidate-only field
    std::int32_t CharaData::*candidate;  // null for a member-only field
};

// A veteran thief on the first quest, close to a rebirth, with a stat skill
// and a drop skill, so every screen counts with every field.
MemberData Veteran() {
    MemberData m;
    m.charaNo = 5;
    m.level = 95;
    m.exp = 3;
    m.rank = 4;
    m.name = "Rook";
    m.job = 3;
    m.skill1 = 2, m.sLv1 = 25;
    m.skill2 = 32, m.sLv2 = 90;
    m.skill3 = 44, m.sLv3 = 2;
    m.weapon = 9, m.armor = 9;
    m.hp = 2000, m.atk = 900, m.def = 700, m.spd = 800;
    m.tensei = 3;
    return m;
}

CharaData Candidate() {
    CharaData c;
    c.charaNo = 7;
    c.rank = 3;
    c.name = "Wren";
    c.job = 2;
    c.skill1 = 1, c.sLv1 = 40;
    c.skill2 = 9, c.sLv2 = 100;
    c.hp = 30, c.atk = 15, c.def = 12, c.spd = 9;
    c.price = 2000;
    return c;
}

class DamagedMembers : public ::testing::TestWithParam<Field> {};

// A member or bar candidate whose stored record was damaged (or edited by
// hand) to the extremes of int32 is listed, trained, upgraded, reborn, hired
// and sent to a day end: the sanitizer build stops the test on any
// wrap-around, and every screen must still show its place.
TEST_P(DamagedMembers, EveryMemberScreenAndTheDayEndRunWithTheExtremesOfInt32) {
    const Field f = GetParam();
    for (std::int32_t value : kDamaged) {
        SCOPED_TRACE(std::string(f.key) + " = " + std::to_string(value));
        TestGame t;
        t.Save().SetString("eventName", "");
        t.Save().SetInt("TrainingRoom", 1);
        t.Save().SetInt("BlacksmithLevel", 10);
        t.Save().SetInt("QuestListMax", 20);
        t.Save().SetInt("money", 1'999'999'999);
        t.Save().SetIntList("Guild_Member_ID", {0, 1});
        t.Save().SetIntList("Guild_Member_State", {0, 1});
        SaveMember(t.Save(), 0, MakeGuildMaster("Hana"));
        MemberData m = Veteran();
        if (f.member) m.*(f.member) = value;
        SaveMember(t.Save(), 1, m);
        for (int slot = 1; slot <= kBarSlots; ++slot) {
            CharaData c = Candidate();
            if (f.candidate) c.*(f.candidate) = value;
            SaveChara(t.Save(), slot, c);
        }
        for (const Visit& v : kVisits) {
            SCOPED_TRACE(v.scene);
            t.Open(v.scene);
            t.Frames(5);
            for (const char* tap : v.taps) {
                t.Try(std::string("tap ") + tap);
                t.Frames(5);
            }
            t.Frames(v.frames);
            t.Do("dump");
            EXPECT_EQ(t.game.Scenes().CurrentName(), v.scene);
        }
        EXPECT_EQ(t.Save().GetInt("Total_Day", 0), 2);  // the day end ran to its end
    }
}

const Field kFields[] = {
    {"charaNo", &MemberData::charaNo, &CharaData::charaNo},
    {"level", &MemberData::level, nullptr},
    {"exp", &MemberData::exp, nullptr},
    {"rank", &MemberData::rank, &CharaData::rank},
    {"job", &MemberData::job, &CharaData::job},
    {"skill1", &MemberData::skill1, &CharaData::skill1},
    {"skill2", &MemberData::skill2, &CharaData::skill2},
    {"skill3", &MemberData::skill3, &CharaData::skill3},
    {"sLv1", &MemberData::sLv1, &CharaData::sLv1},
    {"sLv2", &MemberData::sLv2, &CharaData::sLv2},
    {"sLv3", &MemberData::sLv3, &CharaData::sLv3},
    {"weapon", &MemberData::weapon, nullptr},
    {"armor", &MemberData::armor, nullptr},
    {"hp", &MemberData::hp, &CharaData::hp},
    {"atk", &MemberData::atk, &CharaData::atk},
    {"def", &MemberData::def, &CharaData::def},
    {"spd", &MemberData::spd, &CharaData::spd},
    {"tensei", &MemberData::tensei, nullptr},
    {"price", nullptr, &CharaData::price},
};

INSTANTIATE_TEST_SUITE_P(Fields, DamagedMembers, ::testing::ValuesIn(kFields),
                         [](const ::testing::TestParamInfo<Field>& info) { return std::string(info.param.key); });

// What a damaged record reads as: the nearest sound value, a skill or job
// or rank outside the known ones as none, a level below 1 still unlisted (0).
TEST(DamagedMemberRecord, ReadsAsTheNearestSoundRecord) {
    MemberData m = Veteran();
    m.level = INT32_MAX, m.exp = -1, m.weapon = INT32_MIN, m.armor = 11, m.sLv1 = INT32_MAX;
    m.skill2 = 46, m.hp = INT32_MAX, m.tensei = INT32_MIN;
    const MemberData read = MemberFromJson(MemberToJson(m));
    EXPECT_EQ(read.level, 99);
    EXPECT_EQ(read.exp, 0);
    EXPECT_EQ(read.weapon, 1);
    EXPECT_EQ(read.armor, 10);
    EXPECT_EQ(read.sLv1, 100);
    EXPECT_EQ(read.skill2, 0);
    EXPECT_EQ(read.hp, 9'999'999);
    EXPECT_EQ(read.tensei, 0);
    m.level = -5;
    EXPECT_EQ(MemberFromJson(MemberToJson(m)).level, 0);
    // A sound record reads exactly as stored.
    EXPECT_EQ(MemberToJson(MemberFromJson(MemberToJson(Veteran()))), MemberToJson(Veteran()));

    CharaData c = Candidate();
    c.price = INT32_MIN, c.rank = 5, c.charaNo = 49;
    const CharaData candidate = *CharaFromJson(CharaToJson(c));
    EXPECT_EQ(candidate.price, 0);
    EXPECT_EQ(candidate.rank, 0);
    EXPECT_EQ(candidate.charaNo, 0);
    EXPECT_EQ(CharaToJson(*CharaFromJson(CharaToJson(Candidate()))), CharaToJson(Candidate()));
}

}  // namespace
