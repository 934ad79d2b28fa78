// SPDX-License-Identifier: MIT
#include "shops/build/BuildTexts.h"

#include "shops/build/BuildRules.h"

namespace build_texts {
namespace {

using namespace build_rules;

std::string Limits(const DataStorage& d, const char* en, const char* arrowJa, const char* endJa, const char* prefixJa) {
    const std::string now = std::to_string(GetDormitoryMax(d.DormitoryLevel));
    const std::string next = std::to_string(GetDormitoryMax(d.DormitoryLevel + 1));
    if (d.IsJapanese()) return prefixJa + now + arrowJa + next + endJa;
    return en + now + "→" + next;
}

// The level the purchase leads to, not the present one: a smithy at level 1 is offered as Lv2.
std::string NextLevel(int level) { return std::to_string(level + 1); }

}  // namespace

std::string RowName(const DataStorage& d, int row) {
    switch (row) {
        case kDormitory: return d.Tr("Guild dormitory Lv", "ギルド宿舎の増築 Lv") + NextLevel(d.DormitoryLevel);
        case kSmithy: return d.Tr("Blacksmith Lv", "鍛冶屋の増築 Lv") + NextLevel(d.BlacksmithLevel);
        case kTrainingRoom: return d.Tr("Training room", "訓練部屋の建設");
        case kGuildStore: return d.Tr("Guild store", "ギルド商店の建設");
        case kStatue: return d.Tr("Mysterious statue", "謎の像の建設");
        default: return "";
    }
}

std::string RowInfo(const DataStorage& d, int row) {
    switch (row) {
        case kDormitory: return Limits(d, "Extension of guild dormitory. Max ", "名→", "名", "ギルド宿舎を増築します。最大");
        case kSmithy:
            return d.Tr("Extension of blacksmith. Weapons\nand armor can be further strengthened.",
                        "鍛冶屋を増築します。\n強化できる武器・防具のレベルがアップします。");
        case kTrainingRoom:
            return d.Tr("Construction of a training room. It is a room\nthat improves the ability of guild members.",
                        "ギルドメンバーの能力を向上させる施設です。");
        case kGuildStore:
            return d.Tr("Construction of a guild store.\nCollect items can be sold at high price.",
                        "収集品を高値で販売する事ができます。");
        case kStatue: return d.Tr("There may be good things.....", "なにか良い事があるかも・・・。");
        default: return "";
    }
}

// Needs no DataStorage, as the icon does not change with level or language. The list rows use it
// as well as the confirmation.
std::string ConfirmIcon(int row) {
    switch (row) {
        // Both level rows share one icon.
        case kDormitory:
        case kSmithy: return "Icon/shop_build";
        case kTrainingRoom: return "Guild/guild_home_step";
        case kGuildStore: return "Guild/move_08";
        case kStatue: return "Guild/guild_lucky1";
        default: return "";
    }
}

std::string ConfirmTitle(const DataStorage& d, int row) {
    if (row == kDormitory) return d.Tr("- Guild dormitory Lv", "- ギルド宿舎の増築 Lv") + NextLevel(d.DormitoryLevel) + " -";
    return RowName(d, row);
}

std::string ConfirmInfo(const DataStorage& d, int row) {
    switch (row) {
        case kDormitory: return Limits(d, "Extension of guild dormitory.\nMax ", "名→", "名", "ギルド宿舎を増築します。\n最大");
        case kSmithy:
            return d.Tr("Extension of blacksmith.\nWeapons and armor can be\nfurther strengthened.",
                        "鍛冶屋を増築します。\n強化できる武器・防具のレベルが\nアップします。");
        case kTrainingRoom:
            return d.Tr("Construction of a training room.\nIt is a room that improves\nthe ability of guild members.",
                        "ギルドメンバーの能力を\n向上させる施設です。");
        case kGuildStore:
            return d.Tr("Construction of a guild store.\nCollect items can be sold at\nhigh price.",
                        "収集品を高値で販売する事が\nできます。");
        case kStatue: return d.Tr("There may be good things.....", "なにか良い事があるかも・・・。");
        default: return "";
    }
}

}  // namespace build_texts
