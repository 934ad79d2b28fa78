// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "members/bar/CharaData.h"
#include "platform/MemoryStores.h"
#include "platform/Random.h"

namespace {

CharaData Sample() {
    CharaData c;
    c.charaNo = 17;
    c.rank = 4;
    c.name = "Russel";
    c.job = 3;
    c.skill1 = 41;
    c.skill2 = 31;
    c.skill3 = 2;
    c.sLv1 = 2;
    c.sLv2 = 30;
    c.sLv3 = 15;
    c.hp = 25;
    c.atk = 12;
    c.def = 9;
    c.spd = 15;
    c.price = 100000;
    return c;
}

TEST(CharaData, StoredTextHasTheFifteenKeysInOrderWithoutSpaces) {
    EXPECT_EQ(CharaToJson(Sample()), R"({"charaNo":17,"rank":4,"name":"Russel","job":3,"skill1":41,"skill2":31,"skill3":2,)"
                                     R"("sLv1":2,"sLv2":30,"sLv3":15,"hp":25,"atk":12,"def":9,"spd":15,"price":100000})");
}

TEST(CharaData, SlotsRoundTripUnderTheirKeys) {
    MemorySaveStore store;
    // The slot number ends the key, so slot 2 lands under BarCharaData2 while slots 1 and 3 stay
    // empty.
    SaveChara(store, 2, Sample());
    ASSERT_TRUE(store.Has("BarCharaData2"));
    EXPECT_FALSE(store.Has("BarCharaData1"));
    const auto loaded = LoadChara(store, 2);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(CharaToJson(*loaded), CharaToJson(Sample()));
    EXPECT_FALSE(LoadChara(store, 3).has_value());
}

TEST(CharaData, ReaderKeepsMissingAndMistypedFieldsAndRefusesNonObjects) {
    // A number for name or a string for price leaves that field at its default instead of failing
    // the whole read.
    const auto c = CharaFromJson(R"({"charaNo":5,"name":7,"price":"lots","hp":30})");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->charaNo, 5);
    EXPECT_EQ(c->hp, 30);
    EXPECT_EQ(c->name, "");
    EXPECT_EQ(c->price, 0);
    EXPECT_EQ(c->job, 0);
    EXPECT_FALSE(CharaFromJson("not json").has_value());
    EXPECT_FALSE(CharaFromJson("[1,2]").has_value());

    MemorySaveStore store;
    store.SetString("BarCharaData1", "{broken");
    // Damaged text under an existing key loads like an empty slot, without a value.
    EXPECT_FALSE(LoadChara(store, 1).has_value());
}

TEST(CharaData, NewCandidateDrawsOnlyItsPortrait) {
    ScriptedRandom random;
    random.Ints({48});
    const CharaData c = NewCandidate(random);
    EXPECT_TRUE(random.Empty());
    EXPECT_EQ(CharaToJson(c), R"({"charaNo":48,"rank":0,"name":"","job":0,"skill1":0,"skill2":0,"skill3":0,)"
                              R"("sLv1":0,"sLv2":0,"sLv3":0,"hp":0,"atk":0,"def":0,"spd":0,"price":0})");
}

}  // namespace
