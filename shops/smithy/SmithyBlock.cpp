// SPDX-License-Identifier: MIT
#include "shops/smithy/SmithyBlock.h"

#include "kit/CountSale.h"
#include "kit/StatusBar.h"
#include "shops/smithy/SmithyRules.h"
#include "state/ItemCatalogue.h"

namespace Smithy {
namespace {

Color Enough(bool enough) { return enough ? colors::White : colors::Red; }

BlockLine ItemLine(const DataStorage& data, int itemNo, int count) {
    const int held = count_sale::Held(data, itemNo);
    return {ItemCatalogue::Picture(itemNo),
            data.GetItemName(itemNo) + " × " + std::to_string(count) + " [" + std::to_string(held) + "]", Enough(held >= count)};
}

BlockLine MoneyLine(const DataStorage& data, int price) {
    return {"Icon/money", GroupThousands(price), Enough(data.money >= price)};
}

}  // namespace

BlockView DrawBlock(const DataStorage& data, int job, int equip, int level) {
    const std::string prefix = equip == kWeapon ? "ATK+" : "DEF+";
    BlockView v;
    if (level >= kMaxLevel) {
        v.levelText = "LvMax";
        v.effect = prefix + "30%";
        v.lines[0] = {"Icon/money", "----------", colors::White};
        return v;
    }
    const Requirement r = RequirementFor(job, equip, level);
    v.levelText = "Lv" + std::to_string(level + 1);
    // Red once the equipment has reached the smithy's level, the same test as CheckUpgrade's
    // SmithyLevel.
    v.levelColor = Enough(level < data.BlacksmithLevel);
    v.effect = BonusAfterUpgrade(prefix, level);
    if (r.oreNo > 0) v.lines[0] = ItemLine(data, r.oreNo, r.oreCnt);
    // Money moves up to the second line when no material is needed, so no gap shows.
    if (r.materialNo > 0) {
        v.lines[1] = ItemLine(data, r.materialNo, r.materialCnt);
        v.lines[2] = MoneyLine(data, r.price);
    } else {
        v.lines[1] = MoneyLine(data, r.price);
    }
    return v;
}

}  // namespace Smithy
