// SPDX-License-Identifier: MIT
#include "shops/pawn/PawnRules.h"

#include <algorithm>

#include "kit/NumberText.h"
#include "state/MoneyRules.h"

namespace pawn {
namespace {

bool IsCollectible(const DataStorage& d, int itemNo) {
    // The lower bound also turns away TickItem's -1, so ItemList can be indexed after this check.
    return itemNo >= kFirstItem && itemNo < static_cast<int>(d.ItemList.size());
}

// The item number of a four-character tick, or -1 when it is not one.
int TickItem(const std::string& checkList, std::size_t at) {
    if (at + 4 > checkList.size() || checkList[at] != 'I') return -1;
    int n = 0;
    for (std::size_t i = at + 1; i < at + 4; ++i) {
        if (checkList[i] < '0' || checkList[i] > '9') return -1;
        n = n * 10 + (checkList[i] - '0');
    }
    return n;
}

}  // namespace

std::vector<SortItem> CreateItemList(const DataStorage& d, int sortNo, int sortFlg) {
    std::vector<SortItem> list;
    for (int no = kFirstItem; no < static_cast<int>(d.ItemList.size()); ++no)
        if (d.ItemList[no] >= 1) list.push_back({no, d.GetItemPrice(no), d.ItemList[no]});
    SortItems(list, sortNo, sortFlg);
    return list;
}

std::string TickCode(int itemNo) { return "I" + kit::ThreeDigits(itemNo); }

// A match can start only at an "I", so the digits of two neighbouring codes are not mistaken for a
// tick.
bool IsTicked(const std::string& checkList, int itemNo) { return checkList.find(TickCode(itemNo)) != std::string::npos; }

void ToggleTick(std::string& checkList, int itemNo) {
    const std::string t = TickCode(itemNo);
    if (!IsTicked(checkList, itemNo)) {
        checkList += t;
        return;
    }
    // Removes repeated copies too, or a doubled code would leave the item ticked: "I031I104I031"
    // becomes "I104" for item 31.
    for (std::size_t at; (at = checkList.find(t)) != std::string::npos;) checkList.erase(at, t.size());
}

Sale WorkOutSale(const DataStorage& d, const std::string& checkList) {
    Sale sale;
    for (std::size_t at = 0; at + 4 <= checkList.size(); at += 4) {
        const int no = TickItem(checkList, at);
        // Only collectibles are bought here, and a damaged list naming one
        // twice still sells it once.
        if (!IsCollectible(d, no) || d.ItemList[no] < 1) continue;
        if (std::find(sale.items.begin(), sale.items.end(), no) != sale.items.end()) continue;
        sale.items.push_back(no);
        sale.pieces += d.ItemList[no];
        // Widened to 64 bits before the multiplication, so that a high price times a large count
        // does not overflow.
        sale.total += static_cast<std::int64_t>(d.GetItemPrice(no)) * d.ItemList[no];
    }
    return sale;
}

bool PassesPurse(const DataStorage& d, const Sale& sale) { return !money_rules::AfterSale(d.money, sale.total); }

SaleResult Sell(DataStorage& d, const std::string& checkList) {
    const Sale sale = WorkOutSale(d, checkList);
    if (sale.total <= 0) return {};
    const std::optional<std::int32_t> after = money_rules::AfterSale(d.money, sale.total);
    if (!after) return {SaleOutcome::PurseFull, 0};
    SaveGroup group(d.Store());
    for (int no : sale.items) d.ItemList[no] = 0;
    d.Save("ItemList");
    d.money = *after;
    d.Save("money");
    return {SaleOutcome::Sold, sale.total};
}

}  // namespace pawn
