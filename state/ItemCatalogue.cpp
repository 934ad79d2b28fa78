// SPDX-License-Identifier: MIT
#include "state/ItemCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "state/DataStorage.h"

namespace ItemCatalogue {
namespace {

// The number repeats the row's position in the array; lookups go by index, and the number lets
// TableIsIndexed prove at compile time that the two agree. The texts are views of string literals,
// so they stay valid for the whole run.
struct ItemRow {
    int no;
    int price;  // gold; the pawn shop pays it, the guild shop asks twice it
    std::string_view en;
    std::string_view ja;
};

// Tables below: one row per line, columns lined up by hand.
// clang-format off
// Index = item number; entry 0 is not an item. No, value, English, Japanese.
constexpr std::array<ItemRow, kItemCount> kItems{{
    {  0,    0, "", ""},
    {  1,    5, "Healing herb", "薬草"},
    {  2,   25, "Healing potion", "回復剤"},
    {  3,   80, "Super healing potion", "高級回復剤"},
    {  4,  250, "Angel's potion", "天使の秘薬"},
    {  5,  777, "Elixir", "エリクサー"},
    {  6,    0, "", ""},
    {  7,    0, "", ""},
    {  8,    0, "", ""},
    {  9,    0, "", ""},
    { 10,    5, "Skill arousal potion", "スキル覚醒の薬"},
    { 11,    5, "Skill effect potion", "スキル効果の薬"},
    { 12,    5, "Rank up potion", "ランクアップの薬"},
    { 13,    5, "Breath of life", "生命の息吹"},
    { 14,    5, "Ore soul", "鉱石の魂"},
    { 15,    5, "Reincarnation stone", "転生の石"},
    { 16,    5, "Iron", "鉄"},
    { 17,   15, "Copper", "銅"},
    { 18,   25, "Silver", "銀"},
    { 19,  150, "Gold", "金"},
    { 20,  500, "Mithril", "ミスリル"},
    { 21, 1500, "Orichalcum", "オリハルコン"},
    { 22,   50, "Ore seed", "鉱石の種"},
    { 23,  100, "Ore seed (L)", "鉱石の種（大）"},
    { 24,  380, "High quality ore seed", "良質鉱石の種"},
    { 25,  760, "High quality ore seed (L)", "良質鉱石の種（大）"},
    { 26, 1000, "Rare ore seed", "希少鉱石の種"},
    { 27, 2000, "Rare ore seed (L)", "希少鉱石の種（大）"},
    { 28,    5, "Manastone seed", "魔石の種"},
    { 29,    0, "", ""},
    { 30,    2, "Apple", "リンゴ"},
    { 31,    3, "Green gummi", "緑グミ"},
    { 32,    5, "Numbness grass", "しびれ草"},
    { 33,    8, "Fur", "毛皮"},
    { 34,    3, "Bread", "パン"},
    { 35,    6, "Rope", "ロープ"},
    { 36,    9, "Earth stone", "土の石"},
    { 37,    5, "Green fruit", "緑の実"},
    { 38,    6, "Red pepper", "赤い実"},
    { 39,    8, "Cheese", "チーズ"},
    { 40,    6, "Poison grass", "毒草"},
    { 41,    8, "Purple gummi", "紫グミ"},
    { 42,   13, "Venom bottle", "猛毒薬"},
    { 43,    9, "Hard scale", "硬いうろこ"},
    { 44,   12, "Magical grass", "魔法草"},
    { 45,   14, "Enchanted flower", "魅惑の花"},
    { 46,    8, "Bird feather", "鳥の羽"},
    { 47,   14, "Magical powder", "魔法の粉"},
    { 48,   15, "Wind stone", "風の石"},
    { 49,   21, "Wind clothes", "風の衣"},
    { 50,   10, "Edible mushroom", "食用きのこ"},
    { 51,   12, "Poison mushroom", "毒きのこ"},
    { 52,   14, "Slimy mushroom", "ぬるぬるきのこ"},
    { 53,   25, "Orc helmet", "オークの兜"},
    { 54,   12, "Bone", "骨"},
    { 55,   15, "Skull", "ドクロ"},
    { 56,   20, "Rosary", "ロザリオ"},
    { 57,   40, "Old coin", "古い金貨"},
    { 58,   16, "Beautiful shell", "綺麗な貝殻"},
    { 59,   22, "Blue gummi", "青グミ"},
    { 60,   23, "Fish scale", "魚のうろこ"},
    { 61,   26, "Water stone", "水の石"},
    { 62,   16, "Old cloth", "ボロい布"},
    { 63,   24, "Strong horn", "立派な角"},
    { 64,   30, "Maul", "木槌"},
    { 65,   52, "Symbol of power", "力の象徴"},
    { 66,   20, "Red gummi", "赤グミ"},
    { 67,   30, "Scale mail", "うろこの服"},
    { 68,   33, "Fire stone", "火の石"},
    { 69,   65, "Burning flame", "燃え盛る炎"},
    { 70,   31, "Broken gear", "壊れた歯車"},
    { 71,   36, "Old monograph", "古い研究書"},
    { 72,   41, "Big ribbon", "大きなリボン"},
    { 73,   82, "Wisdom stone plate", "英知の石板"},
    { 74,   38, "Flame feather", "炎の羽"},
    { 75,   40, "Devil's nail", "魔獣の爪"},
    { 76,   42, "Demon's fang", "魔獣の牙"},
    { 77,   44, "Demon's tail", "魔獣の尻尾"},
    { 78,   10, "Egg", "卵"},
    { 79, 1000, "Golden egg", "金の卵"},
    { 80,   51, "Heart of dead", "亡者の心臓"},
    { 81,   56, "Heart of sand", "砂の心臓"},
    { 82,   68, "Ring of death", "死の指輪"},
    { 83,   90, "Deathly hallows", "死の秘宝"},
    { 84,   63, "Beautiful thread", "綺麗な糸"},
    { 85,   68, "Black gummi", "黒グミ"},
    { 86,   80, "Curse doll", "呪いの人形"},
    { 87,  124, "Dark potion", "闇の薬"},
    { 88,   80, "Dragon scale", "竜のうろこ"},
    { 89,   98, "Dragon fang", "竜の牙"},
    { 90,  136, "Dragon steak", "竜のステーキ"},
    { 91,  777, "Happy shoes", "幸せの靴"},
    { 92,   81, "Soldier's helmet", "兵士の兜"},
    { 93,  121, "Broken trumpet", "壊れたラッパ"},
    { 94,  163, "Old pendant", "古いペンダント"},
    { 95,  330, "King's cloak", "王のマント"},
    { 96,   86, "Torch", "たいまつ"},
    { 97,  145, "Torn map", "破れた地図"},
    { 98,  206, "Plush doll", "ぬいぐるみ"},
    { 99,  560, "Dark cloak", "闇のマント"},
    {100,  100, "Key of handcuffs", "手錠の鍵"},
    {101,  200, "Key of dungeon", "地下牢の鍵"},
    {102,  300, "Key of skeleton", "骸骨の鍵"},
    {103, 2888, "Treasure key", "宝の鍵"},
    {104,  333, "Devil's blood", "悪魔の血"},
    {105,  444, "Devil's wing", "悪魔の翼"},
    {106,  666, "Devil's horn", "悪魔の角"},
    {107, 4444, "Magical book", "魔導書"},
    {108,  555, "Feather of the fallen angel", "堕天使の羽"},
    {109,  678, "Glasses", "メガネ"},
    {110,  888, "Longevity sake", "長寿の酒"},
    {111, 5555, "Philosopher's stone", "賢者の石"},
    {112,  777, "Angel's wings", "天使の翼"},
    {113, 1111, "Angel's tears", "天使の涙"},
    {114, 1333, "God's jewel", "神の宝玉"},
    {115, 9999, "God's pants", "神のパンツ"},
}};

// Numbers 200 and 201 would need over eighty filler rows in kItems, so these rows stand alone and
// Row picks them by number. Their price of 0 is not read from here, since Price stops at the end
// of kItems.
constexpr ItemRow kFoodRow{kFood, 0, "Food", "食料"};
constexpr ItemRow kManastoneRow{kManastone, 0, "Manastone", "魔石"};

// Both ends of a range are included. Numbers that no range covers, such as 6 to 9, 29 and 200, get
// an empty sentence.
struct TextRow {
    int first, last;
    std::string_view en;
    std::string_view ja;
};

// Item information texts by number range.
constexpr TextRow kTexts[] = {
    {  1,   1, "HP will recover 100 when HP becomes less than 30%.\nYou can use up to 3 in quest.",
               "HPが30%未満になるとHPが100回復します。\n回復薬はクエスト中３つまで使用できます。"},
    {  2,   2, "HP will recover 300 when HP becomes less than 30%.\nYou can use up to 3 in quest.",
               "HPが30%未満になるとHPが300回復します。\n回復薬はクエスト中３つまで使用できます。"},
    {  3,   3, "HP will recover 600 when HP becomes less than 30%.\nYou can use up to 3 in quest.",
               "HPが30%未満になるとHPが600回復します。\n回復薬はクエスト中３つまで使用できます。"},
    {  4,   4, "HP will recover 1200 when HP becomes less than 30%.\nYou can use up to 3 in quest.",
               "HPが30%未満になるとHPが1200回復します。\n回復薬はクエスト中３つまで使用できます。"},
    {  5,   5, "When HP becomes less than 30%, HP is fully recovered.\nYou can use up to 3 in quest.",
               "HPが30%未満になるとHPが全回復します。\n回復薬はクエスト中３つまで使用できます。"},
    { 10,  10, "It is an item to use in training room.\nRandomly learn new skills.",
               "[訓練部屋]で利用するアイテムです。\n新たなスキルをランダムで覚えます。"},
    { 11,  11, "It is an item to use in training room.\nChange the skill effect randomly.",
               "[訓練部屋]で利用するアイテムです。\nスキル効果をランダムで変更します。"},
    { 12,  12, "It is an item to use in training room.\nRaise the rank with low probability.",
               "[訓練部屋]で利用するアイテムです。\nキャラランクを低確率でアップします。"},
    { 13,  13, "The item required for the extension of the forest of grace.",
               "[恵みの森]の拡張に必要なアイテムです。"},
    { 14,  14, "The item required for the expansion of the mine.",
               "[モエレ鉱山]の拡張に必要なアイテムです。"},
    { 15,  15, "The item required for the reincarnation.\nYou can use it from Lv 90 at a reincarnation shop.",
               "キャラの転生に必要なアイテムです。\n[転生屋]でLv90から使用する事ができます。"},
    { 16,  21, "It is an item necessary to strengthen weapon and armor.",
               "武器や防具の強化に必要なアイテムです。"},
    { 22,  23, "Seeds to plant in the mine.\nVarious metals can be obtained.",
               "[モエレ鉱山]に植える鉱石の種です。\n成長すると様々な金属を入手できます。"},
    { 24,  25, "Good seeds to plant in the mine.\nVarious metals can be obtained.",
               "[モエレ鉱山]に植える良質な鉱石の種です。\n成長すると様々な金属を入手できます。"},
    { 26,  27, "Rare seeds to plant in the mine.\nVarious metals can be obtained.",
               "[モエレ鉱山]に植える希少な鉱石の種です。\n成長すると様々な金属を入手できます。"},
    { 28,  28, "Manastone seeds to plant in the mine.\nYou can get a magic stone.",
               "[モエレ鉱山]に植える魔石の種です。\n成長すると魔石を入手できます。"},
    { 30, 115, "You can sell in a pawn shop.",
               "質屋で売却する事ができます。"},
};

// Collectibles the smithy asks for; each adds one line to its text.
constexpr int kWeaponMaterials[] = {31, 32, 36, 37, 40, 41, 42, 45, 46, 48, 51, 54, 59, 61, 63, 65,
                                    66, 68, 69, 73, 74, 75, 76, 83, 84, 85, 87, 89, 93, 106, 107};
// Shares no number with kWeaponMaterials. Material tests the weapon list first, so a number put in
// both would count as weapon material only.
constexpr int kArmorMaterials[] = {33, 35, 38, 43, 44, 49, 53, 56, 60, 67, 70, 72, 86, 88, 91, 94, 95, 99, 104};
// clang-format on

constexpr std::string_view kWeaponLineEn = "\nIt is an item necessary for strengthening weapon.";
constexpr std::string_view kWeaponLineJa = "\n武器の強化に必要なアイテムです。";
constexpr std::string_view kArmorLineEn = "\nIt is an item necessary for strengthening armor.";
constexpr std::string_view kArmorLineJa = "\n防具の強化に必要なアイテムです。";

// Guards direct indexing by item number. A row left out in the middle shifts the later ones and is
// caught at the first mismatch; one left out at the end makes the array fill its last entry with
// zeros, so entry 115 would carry number 0 and fail too.
constexpr bool TableIsIndexed() {
    for (int i = 0; i < kItemCount; ++i)
        if (kItems[i].no != i) return false;
    return true;
}
static_assert(TableIsIndexed(), "item rows must be in item-number order");

// Finds the row for a number, or nullptr if there is none. The gaps inside the table (0, 6 to 9,
// 29) do have rows, with empty names, so a non-null result does not prove that the item exists.
const ItemRow* Row(int itemNo) {
    // Both bounds are tested before indexing, so a negative number falls through to nullptr
    // instead of reading ahead of the array.
    if (itemNo >= 0 && itemNo < kItemCount) return &kItems[itemNo];
    if (itemNo == kFood) return &kFoodRow;
    if (itemNo == kManastone) return &kManastoneRow;
    return nullptr;
}

bool Contains(const auto& list, int value) { return std::find(std::begin(list), std::end(list), value) != std::end(list); }

}  // namespace

// An unknown number and a gap in the table both end as an empty view, the first through the null
// row and the second through the row's empty text.
std::string_view Name(int itemNo, bool japanese) {
    const ItemRow* row = Row(itemNo);
    if (!row) return {};
    return japanese ? row->ja : row->en;
}

// Reads kItems directly instead of going through Row, so food and manastones are worth 0 like any
// number outside 1 to 115. Gold, number 19, gives 150.
int Price(int itemNo) {
    if (itemNo < 1 || itemNo >= kItemCount) return 0;
    return kItems[itemNo].price;
}

// Only the collectibles in the two lists count. The metals 16 to 21 give None, as their range
// sentence already names both weapon and armor.
SmithMaterial Material(int itemNo) {
    if (Contains(kWeaponMaterials, itemNo)) return SmithMaterial::Weapon;
    if (Contains(kArmorMaterials, itemNo)) return SmithMaterial::Armor;
    return SmithMaterial::None;
}

// Fur, number 33, falls in the range 30 to 115 and gets the pawn shop sentence; it is also in
// kArmorMaterials, so the armor line follows on a second line. Food matches neither source and
// gives an empty string.
std::string Text(int itemNo, bool japanese) {
    std::string text;
    for (const TextRow& row : kTexts) {
        if (itemNo >= row.first && itemNo <= row.last) {
            text = japanese ? row.ja : row.en;
            // The ranges do not overlap, so the first match is the only one.
            break;
        }
    }
    // Runs whether or not a range matched. Each number in the material lists lies within 30 to
    // 115, so the added line has a sentence before it.
    switch (Material(itemNo)) {
        case SmithMaterial::Weapon: text += japanese ? kWeaponLineJa : kWeaponLineEn; break;
        case SmithMaterial::Armor: text += japanese ? kArmorLineJa : kArmorLineEn; break;
        case SmithMaterial::None: break;
    }
    return text;
}

// Formats the number without consulting the table, so a path comes back even for a number that has
// no item. Zeros pad it to three digits: 13 gives "Item/013" and 200 gives "Item/200".
std::string Picture(int itemNo) {
    // Large enough for any int: five characters of prefix, at most eleven for the number with its
    // sign, and the terminator.
    char buf[24];
    std::snprintf(buf, sizeof buf, "Item/%03d", itemNo);
    return buf;
}

}  // namespace ItemCatalogue

// The language is read on each call, so a change shows at the next lookup; text already handed out
// keeps the old language. Any language other than "Japanese", the empty default included, gives
// English.
std::string DataStorage::GetItemName(int itemNo) const { return std::string(ItemCatalogue::Name(itemNo, IsJapanese())); }
int DataStorage::GetItemPrice(int itemNo) const { return ItemCatalogue::Price(itemNo); }
std::string DataStorage::GetItemText(int itemNo) const { return ItemCatalogue::Text(itemNo, IsJapanese()); }
std::string DataStorage::GetItemPicture(int itemNo) const { return ItemCatalogue::Picture(itemNo); }
