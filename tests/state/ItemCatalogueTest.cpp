// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/MemoryStores.h"
#include "state/DataStorage.h"
#include "state/ItemCatalogue.h"

namespace {

// An item number with the name expected in each language; two empty strings mark a number that has
// no name.
struct NameCase {
    int no;
    const char* en;
    const char* ja;
};

TEST(ItemCatalogue, NamesInBothLanguages) {
    const NameCase cases[] = {
        {1, "Healing herb", "薬草"},
        {5, "Elixir", "エリクサー"},
        {6, "", ""},
        {9, "", ""},
        {10, "Skill arousal potion", "スキル覚醒の薬"},
        {23, "Ore seed (L)", "鉱石の種（大）"},
        {28, "Manastone seed", "魔石の種"},
        {29, "", ""},
        {30, "Apple", "リンゴ"},
        {79, "Golden egg", "金の卵"},
        {108, "Feather of the fallen angel", "堕天使の羽"},
        {115, "God's pants", "神のパンツ"},
        {116, "", ""},
        {0, "", ""},
        {-1, "", ""},
        {199, "", ""},
        {200, "Food", "食料"},
        {201, "Manastone", "魔石"},
        {202, "", ""},
    };
    MemorySaveStore store;
    DataStorage data(store);
    for (const NameCase& c : cases) {
        data.language = "English";
        EXPECT_EQ(data.GetItemName(c.no), c.en) << c.no;
        data.language = "Japanese";
        EXPECT_EQ(data.GetItemName(c.no), c.ja) << c.no;
    }
}

TEST(ItemCatalogue, Prices) {
    const std::pair<int, int> cases[] = {{0, 0},      {1, 5},      {5, 777},    {6, 0},   {10, 5},    {21, 1500},
                                         {27, 2000},  {28, 5},     {29, 0},     {30, 2},  {79, 1000}, {91, 777},
                                         {103, 2888}, {114, 1333}, {115, 9999}, {116, 0}, {200, 0},   {201, 0}};
    for (auto [no, price] : cases) EXPECT_EQ(ItemCatalogue::Price(no), price) << no;
}

TEST(ItemCatalogue, TextsWithSmithingLines) {
    using ItemCatalogue::Text;
    EXPECT_EQ(Text(1, false), "HP will recover 100 when HP becomes less than 30%.\nYou can use up to 3 in quest.");
    EXPECT_EQ(Text(5, true), "HPが30%未満になるとHPが全回復します。\n回復薬はクエスト中３つまで使用できます。");
    EXPECT_EQ(Text(12, true), "[訓練部屋]で利用するアイテムです。\nキャラランクを低確率でアップします。");
    EXPECT_EQ(Text(13, false), "The item required for the extension of the forest of grace.");
    EXPECT_EQ(Text(15, false), "The item required for the reincarnation.\nYou can use it from Lv 90 at a reincarnation shop.");
    EXPECT_EQ(Text(16, true), "武器や防具の強化に必要なアイテムです。");
    EXPECT_EQ(Text(21, false), "It is an item necessary to strengthen weapon and armor.");
    EXPECT_EQ(Text(22, false), "Seeds to plant in the mine.\nVarious metals can be obtained.");
    EXPECT_EQ(Text(28, true), "[モエレ鉱山]に植える魔石の種です。\n成長すると魔石を入手できます。");
    EXPECT_EQ(Text(25, true), "[モエレ鉱山]に植える良質な鉱石の種です。\n成長すると様々な金属を入手できます。");
    // The pawn shop items share a first sentence, and a second line follows only for smithing
    // material: 30 has none, 31 adds the weapon line and 33 the armor line.
    EXPECT_EQ(Text(30, false), "You can sell in a pawn shop.");
    EXPECT_EQ(Text(31, false), "You can sell in a pawn shop.\nIt is an item necessary for strengthening weapon.");
    EXPECT_EQ(Text(107, true), "質屋で売却する事ができます。\n武器の強化に必要なアイテムです。");
    EXPECT_EQ(Text(33, false), "You can sell in a pawn shop.\nIt is an item necessary for strengthening armor.");
    EXPECT_EQ(Text(104, true), "質屋で売却する事ができます。\n防具の強化に必要なアイテムです。");
    EXPECT_EQ(Text(115, false), "You can sell in a pawn shop.");
    // 200 and 201 have names but no description, so they belong here with the unused numbers.
    for (int no : {0, 6, 9, 29, 116, 200, 201}) EXPECT_EQ(Text(no, false), "") << no;
}

TEST(ItemCatalogue, SmithMaterialsCountAndKind) {
    int weapon = 0, armor = 0;
    // The scan runs well past both ends of 30 to 115, so a material outside that range is caught
    // as well as a wrong total.
    for (int no = 0; no < 300; ++no) {
        const auto kind = ItemCatalogue::Material(no);
        if (kind == ItemCatalogue::SmithMaterial::Weapon) ++weapon;
        if (kind == ItemCatalogue::SmithMaterial::Armor) ++armor;
        if (kind != ItemCatalogue::SmithMaterial::None) {
            EXPECT_TRUE(no >= 30 && no <= 115) << no;
        }
    }
    EXPECT_EQ(weapon, 31);
    EXPECT_EQ(armor, 19);
    // 34 lies inside the range yet is no material, so the range alone does not decide the kind.
    EXPECT_EQ(ItemCatalogue::Material(34), ItemCatalogue::SmithMaterial::None);
}

TEST(ItemCatalogue, Pictures) {
    // The number is padded to three digits, so 5 becomes 005.
    EXPECT_EQ(ItemCatalogue::Picture(5), "Item/005");
    EXPECT_EQ(ItemCatalogue::Picture(13), "Item/013");
    EXPECT_EQ(ItemCatalogue::Picture(115), "Item/115");
}

}  // namespace
