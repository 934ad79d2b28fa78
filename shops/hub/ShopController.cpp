// SPDX-License-Identifier: MIT
#include "shops/hub/ShopController.h"

#include <memory>
#include <string_view>
#include <vector>

#include "kit/ListScroll.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "shops/hub/ShopSound.h"
#include "state/GameNumbers.h"

namespace {

// What the hub's row says of a shop beside its place name.
struct ShopRow {
    const char* icon;
    const char* enInfo;
    const char* jaInfo;
};
ShopRow RowOf(std::string_view scene) {
    if (scene == scenes::kShopBuild)
        return {"Icon/shop_build", "Extension of dormitory,\nconstruction of various facilities.",
                "宿舎の増築や各種施設の建築ができます。"};
    if (scene == scenes::kShopGeneral) return {"Item/002", "Purchase healing potion etc.", "回復剤等を購入できます。"};
    if (scene == scenes::kShopKaji) return {"Icon/weapon3", "Strengthen weapon and armor.", "武器と防具を強化できます。"};
    if (scene == scenes::kShopPawn) return {"Item/057", "Collect items can be sold.", "収集品を買い取ってもらう事ができます。"};
    if (scene == scenes::kShopExchange)
        return {"Icon/mana", "Exchange manastones to special items.", "魔石を特別なアイテムに交換できます。"};
    return {"Item/015", "To you who seek further strength ......", "さらなる強さを求めるあなたに.....。"};
}

// The hub's shops, in the scene table's order.
std::vector<const scenes::Scene*> Shops() {
    std::vector<const scenes::Scene*> shops;
    for (const scenes::Scene& s : scenes::All())
        if (s.shop) shops.push_back(&s);
    return shops;
}

}  // namespace

ShopController::ShopController(Context& ctx) : PlaceScreen(ctx, scenes::kShop, "Back/shop") {}

void ShopController::BuildContent() {
    const DataStorage& d = Data();
    Widget& list = kit::AddListScroll(Content(), "ShopList", 10);
    RowTemplate row;
    row.height = 118;
    row.name = [](int r) { return "ShopNode" + std::to_string(r); };
    row.onTap = [this](int r) { BtnShopNode(r); };
    const std::vector<const scenes::Scene*> shops = Shops();
    Widget* lastRow = nullptr;
    row.fill = [&d, &shops, &lastRow](Widget& node, int r) {
        const scenes::Scene& shop = *shops[r - 1];
        const ShopRow info = RowOf(shop.name);
        node.AddImage("Icon", info.icon).Anchors(0, 0.5f, 0, 0.5f).Offsets(12, -46, 104, 46);
        node.AddText("Name", d.Tr(shop.en, shop.ja), 30)
            .Anchors(0, 1, 1, 1)
            .Offsets(120, -50, -12, -8)
            .Align(TextAlign::Left)
            .WithColor(colors::DarkText)
            .bold = true;
        node.AddText("Info", d.Tr(info.enInfo, info.jaInfo), 22)
            .Anchors(0, 0, 1, 1)
            .Offsets(120, 6, -12, -52)
            .Align(TextAlign::Left)
            .WithColor(colors::DarkText);
        lastRow = &node;
    };
    std::vector<int> rows;
    for (int r = 1; r <= static_cast<int>(shops.size()); ++r) rows.push_back(r);
    kit::FillRows(list, rows, row);
    // The reincarnation shop is the table's last shop.
    rebirthMask_ = &lastRow->AddPanel("Mask").Fill();
    rebirthMask_->color = Color::Rgb255(20, 20, 20, 170);
}

void ShopController::OnOpened() {
    Ctx().scenes.Keep(ShopSound::kName, std::make_unique<ShopSound>(Ctx().audio, Data().sound_volume));
    rebirthMask_->shown = !game::RebirthShopOpen(Data().QuestListMax);
}

void ShopController::BtnShopNode(int row) {
    const std::vector<const scenes::Scene*> shops = Shops();
    if (row < 1 || row > static_cast<int>(shops.size())) return;
    const std::string_view scene = shops[row - 1]->name;
    // The reincarnation shop keeps its own gate in the shell.
    if (scene == scenes::kShopReborn) return Shell().BtnShopReborn();
    Shell().MLoadScene(std::string(scene));
}
