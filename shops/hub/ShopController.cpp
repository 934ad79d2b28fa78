/*
 * Builds the town's shop menu from a fixed table and passes a press on to the shell. A row number
 * from 1 to 6 ties the parts together: it picks the table entry, names the widget and selects the
 * shell call. BuildContent lays out the rows and the cover over the sixth; OnOpened then starts
 * the music and decides from the quest progress whether that cover shows.
 */
#include "shops/hub/ShopController.h"

#include <memory>

#include "kit/ListScroll.h"
#include "kit/RowList.h"
#include "shops/hub/ShopSound.h"

namespace {

struct ShopRow {
    const char* icon;
    const char* en;
    const char* enInfo;
    const char* ja;
    const char* jaInfo;
};
// The order here is the order on screen and has to match the cases in BtnShopNode; moving an entry
// alone would open the wrong shop.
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

ShopController::ShopController(Context& ctx)
    : PlaceScreen(ctx, "ShopForm", "Back/shop") {}

void ShopController::BuildContent() {
    const DataStorage& d = Data();
    Widget& list = kit::AddListScroll(Content(), "ShopList", 10);
    RowTemplate row;
    row.height = 118;
    row.name = [](int r) { return "ShopNode" + std::to_string(r); };
    row.onTap = [this](int r) { BtnShopNode(r); };
    row.fill = [&d](Widget& node, int r) {
        const ShopRow& shop = kShops[r - 1];
        node.AddImage("Icon", shop.icon).Anchors(0, 0.5f, 0, 0.5f).Offsets(12, -46, 104, 46);
        node.AddText("Name", d.Tr(shop.en, shop.ja), 30).Anchors(0, 1, 1, 1).Offsets(120, -50, -12, -8)
            .Align(TextAlign::Left).WithColor(colors::DarkText).bold = true;
        node.AddText("Info", d.Tr(shop.enInfo, shop.jaInfo), 22).Anchors(0, 0, 1, 1).Offsets(120, 6, -12, -52)
            .Align(TextAlign::Left).WithColor(colors::DarkText);
    };
    kit::FillRows(list, {1, 2, 3, 4, 5, 6}, row);
    // Added after FillRows, since the row it sits in does not exist before.
    Widget& mask = Root().Child("ShopNode6").AddPanel("Mask").Fill();
    mask.color = Color::Rgb255(20, 20, 20, 170);
}

void ShopController::OnOpened() {
    // Constructing ShopSound starts the track; handing the object to the scene manager lets the
    // music outlive this screen.
    Ctx().scenes.Keep(ShopSound::kName, std::make_unique<ShopSound>(Ctx().audio, Data().sound_volume));
    // The cover shows at QuestListMax 14 and is gone at 15. It is decided on opening, not while
    // building, so it follows the current progress.
    Root().Child("ShopNode6/Mask").shown = Data().QuestListMax < kRebornQuest;
}

void ShopController::BtnShopNode(int row) {
    ButtonController& shell = Shell();
    switch (row) {
        case 1: shell.BtnShopBuild(); break;
        case 2: shell.BtnShopGeneral(); break;
        case 3: shell.BtnShopKaji(); break;
        case 4: shell.BtnShopPawn(); break;
        case 5: shell.BtnShopExchange(); break;
        case 6: shell.BtnShopReborn(); break;
        default: break;
    }
}
