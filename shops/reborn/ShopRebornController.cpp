// SPDX-License-Identifier: MIT
#include "shops/reborn/ShopRebornController.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/MemberList.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "shops/reborn/RebirthRules.h"
#include "state/ItemCatalogue.h"
#include "state/MemberDisplay.h"

namespace {

constexpr float kHeader = 120;

}  // namespace

ShopRebornController::ShopRebornController(Context& ctx) : PlaceScreen(ctx, scenes::kShopReborn, "Back/shop") {}

// ---------------------------------------------------------------- layout

void ShopRebornController::BuildContent() {
    Widget& content = Content();
    const Stones stones = BuildHeader(content);
    Widget& list = content.AddScroll("MemberList").Fill().Offsets(0, 0, 0, -kHeader - 4);
    kit::AddScrollBar(list);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;
    const ConfPanel conf = BuildConfPanel();
    ui_.emplace(Widgets{stones, list, conf, BuildRebornPanel()});
}

ShopRebornController::Stones ShopRebornController::BuildHeader(Widget& content) {
    const DataStorage& d = Data();
    const bool ja = d.IsJapanese();
    Widget& strip = content.AddPanel("HeaderStrip").Anchors(0, 1, 1, 1).Offsets(0, -kHeader, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    // The shop's title and the stone panel below it end at 0.4 of the width in
    // English, 0.3 in Japanese; the list title takes the rest.
    const float split = ja ? 0.3f : 0.4f;
    Widget& placeTitle = *PlaceTitle();  // the frame's ribbon, made narrower here
    placeTitle.anchorMax.x = split;
    PlaceTitleLabel()->fontSize = ja ? 24 : 20;  // smaller, to fit the narrower ribbon
    Widget& stones = strip.AddPanel("ItemPanel").Anchors(0, 0, split, 1).Offsets(10, 10, -6, -10);
    stones.look = Look::Card;
    stones.color = palette::kParchment;
    stones.AddImage("Icon", ItemCatalogue::Picture(Rebirth::kStoneItem)).Anchors(0, 0.5f, 0, 0.5f).Offsets(4, -30, 64, 30);
    Widget& name = stones.AddText("Title", "", ja ? 22 : 20)
                       .Anchors(0, 0.5f, 1, 1)
                       .Offsets(68, 0, -4, -4)
                       .Align(TextAlign::Left)
                       .WithColor(colors::DarkText);
    name.bold = true;
    Widget& count = stones.AddText("Text", "", 28)
                        .Anchors(0, 0, 1, 0.5f)
                        .Offsets(68, 4, -8, 0)
                        .Align(TextAlign::Left)
                        .WithColor(colors::DarkText);
    count.bold = true;
    Widget& title = strip.AddText(
        "ListTitle", d.Tr("Please select a character to be reincarnation.", "転生するキャラを選択してください。"), ja ? 24 : 22);
    title.Anchors(split, 0, 1, 1).Offsets(10, 8, -14, -8);
    title.bold = true;
    return {name, count};
}

ShopRebornController::ConfPanel ShopRebornController::BuildConfPanel() {
    const DataStorage& d = Data();
    ConfirmSpec ask;
    ask.title = d.Tr("- Reincarnation -", "- 転生 -");
    ask.yes = d.Tr("To reincarnation", "転生する");
    ask.no = d.Tr("Close", "しない");
    ask.onYes = [this] { BtnConfAccept(); };
    ask.onNo = [this] { BtnConfClose(); };
    ask.height = 460;
    const kit::ConfirmDialog dialog = kit::AddConfirmDialog(Root(), "ConfPanel", std::move(ask));
    Widget& win = dialog.window;
    dialog.yesText.fontSize = d.IsJapanese() ? 28 : 22;
    dialog.message.Anchors(0, 1, 1, 1).Offsets(24, -200, -24, -80);
    win.AddImage("StoneIcon", ItemCatalogue::Picture(Rebirth::kStoneItem))
        .Anchors(0.5f, 1, 0.5f, 1)
        .Offsets(-110, -280, -46, -216);
    Widget& price = win.AddText("Price", "", 32).Anchors(0.5f, 1, 0.5f, 1).Offsets(-36, -280, 200, -216).Align(TextAlign::Left);
    price.bold = true;
    Overlay(dialog);
    return {dialog, price};
}

ShopRebornController::RebornPanel ShopRebornController::BuildRebornPanel() {
    const DataStorage& d = Data();
    const layout::ModalWindow modal = layout::AddModal(Root(), "RebornPanel", 600, 900);
    Widget& win = modal.window;
    win.AddText("MsgTitle", d.Tr("- Status -", "- ステータス -"), 30)
        .Anchors(0, 1, 1, 1)
        .Offsets(20, -52, -20, -8)
        .WithColor(palette::kGold)
        .bold = true;
    Widget& card = win.AddPanel("Card").Fill().Offsets(0, 0, 0, -40);
    card.color = colors::Clear;
    const kit::MemberCard parts = kit::BuildMemberCard(card);
    // The skills stay as they were; the panel shows the EXP to the next level in their place.
    for (Widget* skill : parts.skills) skill->shown = false;
    const Widget& first = *parts.skills[0];
    Widget& exp = card.AddText("Exp", "", first.fontSize);
    exp.anchorMin = first.anchorMin;
    exp.anchorMax = first.anchorMax;
    exp.offsetMin = first.offsetMin;
    exp.offsetMax = first.offsetMax;
    exp.align = TextAlign::Left;
    // The rebirth count is a whole phrase here ("Reincarnation:2"), wider than the card's mark.
    parts.level.Offsets(250, -240, 370, -196);
    parts.tensei.Offsets(370, -240, 580, -196);
    parts.tensei.fontSize = 24;
    kit::AddCloseButton(win, d, [this] { BtnRebornClose(); });
    Overlay(modal.shade);
    return {modal, parts, exp};
}

// ---------------------------------------------------------------- opening

void ShopRebornController::OnOpened() {
    const DataStorage& d = Data();
    ui_->stones.title.text = d.GetItemName(Rebirth::kStoneItem);
    DrawStones();
    ui_->conf.dialog.Hide();
    ui_->reborn.modal.Hide();
    SelectNode = 0;
    CreateMemberList();
}

void ShopRebornController::DrawStones() { ui_->stones.count.text = std::to_string(Rebirth::StonesHeld(Data())); }

void ShopRebornController::CreateMemberList() {
    rows_.clear();
    for (const kit::ListedMember& listed : kit::ListMemberRows(
             ui_->list, Data(), Rebirth::CanBeReborn, [this](int pos) { BtnSelectConf(pos); }, Look::PrimaryButton))
        rows_[listed.pos] = &listed.row.row;
}

// ---------------------------------------------------------------- rebirth

void ShopRebornController::BtnSelectConf(int index) {
    DataStorage& d = Data();
    ui_->conf.dialog.Show();
    SelectNode = index;
    if (index < 0 || index >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::optional<MemberData> m = LoadMember(d.Store(), d.Guild_Member_ID[index]);
    if (!m) return;
    const std::string p = std::to_string(Rebirth::SharePercent(m->tensei));
    ui_->conf.dialog.message.text = d.IsJapanese() ? "全ステータスが" + p + "％になり、\nレベルが１になります。"
                                                   : "All status will be " + p + "% \nand the level will be 1.";
    const int stones = Rebirth::StonesHeld(d);
    Widget& price = ui_->conf.price;
    price.text = "1 / " + std::to_string(stones);
    price.color = stones >= 1 ? colors::White : colors::Red;
}

void ShopRebornController::BtnConfAccept() {
    DataStorage& d = Data();
    if (SelectNode < 0 || SelectNode >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::int32_t memberNo = d.Guild_Member_ID[SelectNode];
    std::optional<MemberData> m = LoadMember(d.Store(), memberNo);
    if (m && Rebirth::CanBeReborn(*m) && Rebirth::StonesHeld(d) < 1) return Refuse(Shortage::Items);
    if (!m || !Rebirth::Reborn(d, memberNo, *m)) return;
    DrawStones();
    // Reborn at level 1: the member leaves the list.
    if (const auto row = rows_.find(SelectNode); row != rows_.end()) {
        row->second->parent->RemoveChild(row->second);
        rows_.erase(row);
    }
    SelectNode = 0;
    ui_->conf.dialog.Hide();
    ShowReborn(*m);
    Ctx().audio.PlaySound(kRebornSound, d.sound_volume);
}

void ShopRebornController::ShowReborn(const MemberData& m) {
    const DataStorage& d = Data();
    const RebornPanel& panel = ui_->reborn;
    panel.card.Fill(m, d);
    panel.card.tensei.text =
        d.IsJapanese() ? "転生回数：" + std::to_string(m.tensei) + "回" : "Reincarnation:" + std::to_string(m.tensei);
    panel.exp.text = d.Tr("Next Lv : ", "次のLvまで：") + std::to_string(m.exp) + " Exp";
    panel.modal.Show();
}

void ShopRebornController::BtnConfClose() { ui_->conf.dialog.Hide(); }
void ShopRebornController::BtnRebornClose() { ui_->reborn.modal.Hide(); }
