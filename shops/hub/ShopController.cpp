#include "shops/hub/ShopController.h"

#include <memory>

#include "kit/ScreenFrame.h"
#include "shops/hub/ShopSound.h"

namespace {

struct ShopRow {
    const char* icon;
    const char* en;
    const char* enInfo;
    const char* ja;
    const char* jaInfo;
};
const ShopRow kShops[ShopController::kRows] = {
    {"Icon/shop_build", "Building shop", "Extension of dormitory,\nconstruction of various facilities.", "建築屋",
     "宿舎の増築や各種施設の建築ができます。"},
    {"Item/002", "General shop", "Purchase healing potion etc.", "雑貨屋", "回復剤等を購入できます。"},
    {"Icon/weapon3", "Blacksmith", "Strengthen weapon and armor.", "鍛冶屋", "武器と防具を強化できます。"},
    {"Item/057", "Pawn shop", "Collect items can be sold.", "質屋", "収集品を買い取ってもらう事ができます。"},
    {"Icon/mana", "Exchange shop", "Exchange manastones to special items.", "交換屋",
     "魔石を特別なアイテムに交換できます。"},
    {"Item/015", "Reincarnation shop", "To you who seek further strength ......", "転生屋",
     "さらなる強さを求めるあなたに.....。"},
};

}  // namespace

ShopController::ShopController(Context& ctx) : Screen("ShopForm"), ctx_(ctx), shell_(ctx, *this), status_(ctx.data) {}

void ShopController::Open() {
    DataStorage& d = ctx_.data;
    ctx_.scenes.Keep(ShopSound::kName, std::make_unique<ShopSound>(ctx_.audio, d.sound_volume));
    BuildLayout();
    for (int row = 1; row <= kRows; ++row) {
        Widget& node = Root().Child("ShopNode" + std::to_string(row));
        node.Child("Name").text = d.Tr(kShops[row - 1].en, kShops[row - 1].ja);
        node.Child("Info").text = d.Tr(kShops[row - 1].enInfo, kShops[row - 1].jaInfo);
    }
    Root().Child("ShopNode6/Mask").shown = d.QuestListMax < kRebornQuest;
}

void ShopController::BuildLayout() {
    Widget& root = Root();
    DataStorage& d = ctx_.data;
    root.AddImage("Background", "Back/shop").Fill().preserveAspect = false;
    status_.Build(root);
    layout::AddPlaceTitle(root, d.Tr("Store", "ショップ"));
    Widget& list = layout::AddContentArea(root).AddScroll("ShopList").Fill();
    Widget& items = *list.Content();
    items.padding = 12;
    items.spacing = 10;
    for (int row = 1; row <= kRows; ++row) {
        Widget& node = items.AddButton("ShopNode" + std::to_string(row), "", [this, row] { BtnShopNode(row); });
        node.look = Look::Card;
        node.color = palette::kParchment;
        node.preferredSize = 118;
        node.AddImage("Icon", kShops[row - 1].icon).Anchors(0, 0.5f, 0, 0.5f).Offsets(12, -46, 104, 46);
        node.AddText("Name", "", 30).Anchors(0, 1, 1, 1).Offsets(120, -50, -12, -8).Align(TextAlign::Left)
            .WithColor(colors::DarkText).bold = true;
        node.AddText("Info", "", 22).Anchors(0, 0, 1, 1).Offsets(120, 6, -12, -52).Align(TextAlign::Left)
            .WithColor(colors::DarkText);
    }
    Widget& mask = root.Child("ShopNode6").AddPanel("Mask").Fill();
    mask.color = Color::Rgb255(20, 20, 20, 170);
    shell_.Build(true, false);
}

void ShopController::BtnShopNode(int row) {
    switch (row) {
        case 1: shell_.BtnShopBuild(); break;
        case 2: shell_.BtnShopGeneral(); break;
        case 3: shell_.BtnShopKaji(); break;
        case 4: shell_.BtnShopPawn(); break;
        case 5: shell_.BtnShopExchange(); break;
        case 6: shell_.BtnShopReborn(); break;
        default: break;
    }
}
