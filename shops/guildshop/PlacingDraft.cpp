#include "shops/guildshop/PlacingDraft.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::int32_t kMax = GuildShop::kShelfMax;

// Whole number with an optional sign; saturates far beyond any count.
bool ParseWhole(std::string_view text, std::int64_t& out) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        n = std::min<std::int64_t>(n * 10 + (c - '0'), INT32_MAX);
    }
    out = negative ? -n : n;
    return true;
}

}  // namespace

PlacingDraft PlacingDraft::Open(const ShopShelves& shelves, int shelf, std::int32_t itemNo, std::int32_t held) {
    PlacingDraft d;
    d.SelectItemNo = itemNo;
    if (shelves.Has(shelf) && shelves.ShopItemList[shelf] == itemNo) {
        const std::int32_t p = std::max(shelves.ShopItemCnt[shelf], 0);
        const std::int32_t total = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{held} + p, kMax));
        d.SelectItemCnt = p > 0 ? p : 1;
        d.SelectItemMax = total - d.SelectItemCnt;
    } else {
        d.SelectItemCnt = 1;
        d.SelectItemMax = held - 1;
    }
    return d;
}

bool PlacingDraft::Minus() {
    if (SelectItemCnt <= 1 || SelectItemMax > kMax - 1) return false;
    --SelectItemCnt;
    ++SelectItemMax;
    return true;
}

bool PlacingDraft::Plus() {
    if (SelectItemCnt > kMax - 1 || SelectItemMax <= 0) return false;
    ++SelectItemCnt;
    --SelectItemMax;
    return true;
}

bool PlacingDraft::PlusMax() {
    if (SelectItemMax <= 0 || SelectItemCnt > kMax - 1) return false;
    const std::int64_t total = std::int64_t{SelectItemCnt} + SelectItemMax;
    SelectItemCnt = static_cast<std::int32_t>(std::min<std::int64_t>(total, kMax));
    SelectItemMax = static_cast<std::int32_t>(total - SelectItemCnt);
    return true;
}

bool PlacingDraft::Input(std::string_view text) {
    std::int64_t n = 0;
    if (!ParseWhole(text, n)) return false;
    const std::int64_t total = std::int64_t{SelectItemCnt} + SelectItemMax;
    // A shelf holds at most 99,999 however much the stock holds.
    const std::int64_t cnt = std::min<std::int64_t>(std::clamp<std::int64_t>(n, 1, std::max<std::int64_t>(total, 1)), kMax);
    SelectItemCnt = static_cast<std::int32_t>(cnt);
    SelectItemMax = static_cast<std::int32_t>(total - cnt);
    return true;
}

namespace GuildShop {

bool Place(DataStorage& data, ShopShelves& shelves, int shelf, const PlacingDraft& draft) {
    const std::int32_t itemNo = draft.SelectItemNo;
    if (!shelves.Has(shelf) || itemNo <= 0 || itemNo >= static_cast<std::int32_t>(data.ItemList.size())) return false;
    if (draft.SelectItemCnt < 1 || draft.SelectItemMax < 0) return false;
    const std::int32_t old = shelves.ShopItemList[shelf];
    const std::int64_t oldPieces = std::max(shelves.ShopItemCnt[shelf], 0);
    const std::int64_t available = data.ItemList[itemNo] + (old == itemNo ? oldPieces : 0);
    const std::int64_t drafted = std::int64_t{draft.SelectItemCnt} + draft.SelectItemMax;
    if (drafted > available) return false;  // would place pieces the guild does not have
    if (old != itemNo && old > 0 && old < static_cast<std::int32_t>(data.ItemList.size()))
        data.ItemList[old] = ClampedAdd(data.ItemList[old], oldPieces, INT32_MAX);
    data.ItemList[itemNo] = static_cast<std::int32_t>(available - draft.SelectItemCnt);
    shelves.ShopItemList[shelf] = itemNo;
    shelves.ShopItemCnt[shelf] = draft.SelectItemCnt;
    SaveShelves(data, shelves, {"ItemList"});
    return true;
}

}  // namespace GuildShop
