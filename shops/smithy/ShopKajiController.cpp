// SPDX-License-Identifier: MIT
#include "shops/smithy/ShopKajiController.h"

#include "kit/Dialogs.h"
#include "kit/MemberList.h"
#include "kit/MemberRow.h"
#include "kit/Scenes.h"
#include "kit/ScreenFrame.h"
#include "kit/ScrollBar.h"
#include "kit/effects/AddTextCntroller.h"
#include "shops/smithy/SmithyBlock.h"
#include "shops/smithy/SmithyRules.h"
#include "state/MemberDisplay.h"

namespace {

constexpr float kHeader = 96;
// Two blocks with a gap of 16, starting 88 below the window's top, end at 88 + 250 + 16 + 250 =
// 604 of its 760 units; the rest is left for the close button.
constexpr float kBlockHeight = 250;
// The smithy's bottom bar is a little taller than the other screens' tenth.
constexpr float kKajiBottomBar = 0.11f;

}  // namespace

ShopKajiController::ShopKajiController(Context& ctx) : PlaceScreen(ctx, scenes::kShopKaji, "Back/shop") {}

// ---------------------------------------------------------------- layout

void ShopKajiController::BuildContent() {
    const DataStorage& d = Data();
    Widget& bottomBar = *Shell().BarButton(1)->parent;  // the frame's bottom bar, made taller here
    bottomBar.anchorMax.y = kKajiBottomBar;
    Widget& content = Content();
    content.anchorMin.y = kKajiBottomBar;
    Widget& strip = content.AddPanel("HeaderStrip").Anchors(0, 1, 1, 1).Offsets(0, -kHeader, 0, 0);
    strip.look = Look::DarkWindow;
    strip.color = palette::kWood;
    strip.AddText("ListTitle", d.Tr("Strengthen weapon and armor", "武器・防具を強化する"), 26)
        .Anchors(0, 0.5f, 1, 1)
        .Offsets(16, 0, -16, -4)
        .bold = true;
    Widget& level = strip.AddText("KajiLevel", "", 24).Anchors(0, 0, 1, 0.5f).Offsets(16, 4, -16, 0).WithColor(palette::kGold);
    Widget& list = content.AddScroll("MemberList").Fill().Offsets(0, 0, 0, -kHeader - 4);
    kit::AddScrollBar(list);
    list.Content()->padding = 10;
    list.Content()->spacing = 8;
    ui_.emplace(Widgets{level, list, BuildConfPanel()});
}

ShopKajiController::ConfPanel ShopKajiController::BuildConfPanel() {
    const DataStorage& d = Data();
    const layout::ModalWindow modal = layout::AddModal(Root(), "ConfPanel", 600, 760);
    Widget& win = modal.window;
    Widget& title =
        win.AddText("MsgTitle", d.Tr("- Strengthen weapon and armor -", "- 武器・防具を強化する -"), d.IsJapanese() ? 32 : 26);
    title.Anchors(0, 1, 1, 1).Offsets(20, -76, -20, -16);
    title.color = palette::kGold;
    title.bold = true;
    const Block weapon = BuildBlock(win, "BtnWeapon", -88, 0);
    const Block armor = BuildBlock(win, "BtnArmor", -88 - kBlockHeight - 16, 1);
    kit::AddCloseButton(win, d, [this] { BtnConfClose(); });
    Overlay(modal.shade);
    return {modal, {weapon, armor}};
}

ShopKajiController::Block ShopKajiController::BuildBlock(Widget& win, const char* name, float top, int equip) {
    const DataStorage& d = Data();
    Widget& block = win.AddButton(name, "", [this, equip] { BtnConfAccept(equip); })
                        .Anchors(0, 1, 1, 1)
                        .Offsets(20, top - kBlockHeight, -20, top);
    // A dark card: the level and the lines are drawn white or red, which read well on it.
    block.look = Look::Card;
    block.color = Color::Rgb255(40, 26, 16);
    Widget& icon = block.AddImage("Icon").Anchors(0, 1, 0, 1).Offsets(16, -132, 136, -12);
    Widget& lv = icon.AddText("Text", "", 28).Anchors(0, 0, 1, 0).Offsets(-10, -44, 10, 0);
    lv.bold = true;
    Widget& effect = block.AddText("Effect", "", 24).Anchors(0, 0, 0, 0).Offsets(6, 14, 146, 60);
    effect.color = palette::kGold;
    effect.bold = true;
    block.AddText("ItemTitle", d.Tr("Required material :", "必要な素材："), 24)
        .Anchors(0, 1, 1, 1)
        .Offsets(160, -52, -12, -12)
        .Align(TextAlign::Left)
        .WithColor(palette::kGold)
        .bold = true;
    Block b{block, icon, lv, effect, {}, {}};
    for (int i = 1; i <= 3; ++i) {
        const float y = -56 - 62.f * i;
        b.images[i - 1] = &block.AddImage("Image" + std::to_string(i)).Anchors(0, 1, 0, 1).Offsets(160, y, 212, y + 52);
        Widget& line = block.AddText("ItemName" + std::to_string(i), "", 24).Anchors(0, 1, 1, 1).Offsets(222, y, -12, y + 52);
        line.align = TextAlign::Left;
        line.wrap = false;
        b.lines[i - 1] = &line;
    }
    return b;
}

// ---------------------------------------------------------------- opening

void ShopKajiController::OnOpened() {
    DataStorage& d = Data();
    ui_->smithyLevel.text = d.Tr("Blacksmith Lv", "鍛冶屋レベル：") + std::to_string(d.BlacksmithLevel);
    ui_->conf.modal.Hide();
    SelectNode = 0;
    kajiFlg = 1;
    CreateMemberList();
}

void ShopKajiController::CreateMemberList() {
    rows_.clear();
    for (const kit::ListedMember& listed : kit::ListMemberRows(
             ui_->list, Data(), MemberDisplay::IsListed, [this](int pos) { BtnSelectConf(pos); }, Look::PrimaryButton))
        rows_.emplace(listed.pos, listed.row);
}

// ---------------------------------------------------------------- dialog

void ShopKajiController::BtnSelectConf(int index) {
    DataStorage& d = Data();
    SelectNode = index;
    kajiFlg = 1;
    ui_->conf.modal.Show();
    if (index < 0 || index >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::optional<MemberData> m = LoadMember(d.Store(), d.Guild_Member_ID[index]);
    if (!m) return;
    // A job outside 0..6 keeps the icons the dialog showed before.
    if (m->job >= 0 && m->job <= 6) {
        ui_->conf.blocks[0].icon.sprite = MemberDisplay::WeaponIconSprite(m->job);
        ui_->conf.blocks[1].icon.sprite = MemberDisplay::ArmorIconSprite(m->job);
    }
    DrawBlocks(m->job, m->weapon, m->armor);
}

void ShopKajiController::DrawBlocks(int job, int weaponLv, int armorLv) {
    const struct {
        const Block& widgets;
        int equip;
        int level;
    } blocks[] = {{ui_->conf.blocks[0], Smithy::kWeapon, weaponLv}, {ui_->conf.blocks[1], Smithy::kArmor, armorLv}};
    for (const auto& b : blocks) {
        const Smithy::BlockView v = Smithy::DrawBlock(Data(), job, b.equip, b.level);
        b.widgets.level.text = v.levelText;
        b.widgets.level.color = v.levelColor;
        b.widgets.effect.text = v.effect;
        for (int i = 0; i < 3; ++i) {
            b.widgets.images[i]->sprite = v.lines[i].sprite;
            b.widgets.lines[i]->text = v.lines[i].text;
            b.widgets.lines[i]->color = v.lines[i].color;
        }
    }
}

void ShopKajiController::BtnConfAccept(int equip) {
    DataStorage& d = Data();
    if (kajiFlg == 0 || SelectNode < 0 || SelectNode >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::int32_t memberNo = d.Guild_Member_ID[SelectNode];
    std::optional<MemberData> m = LoadMember(d.Store(), memberNo);
    if (!m) return;
    const int kind = equip == 0 ? Smithy::kWeapon : Smithy::kArmor;
    const int price = Smithy::GetRequiredPrice(m->job, kind, Smithy::EquipLevel(*m, kind));
    switch (Smithy::Upgrade(d, memberNo, *m, kind)) {
        case Smithy::Refusal::None: break;
        case Smithy::Refusal::Money: return Refuse(Shortage::Money);
        case Smithy::Refusal::Ore:
        case Smithy::Refusal::Material: return Refuse(Shortage::Materials);
        default: return;  // at the highest level: nothing to buy
    }
    kajiFlg = 0;
    // The member's row shows the equipment's new level at once.
    if (const auto row = rows_.find(SelectNode); row != rows_.end()) row->second.Fill(*m, d);
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), "-" + GroupThousands(price));
    Status().RefreshMoney();
    Sequences().Start(kajiEffect(m->job, m->weapon, m->armor));
}

Task ShopKajiController::kajiEffect(int job, int weaponLv, int armorLv) {
    Ctx().audio.PlaySound(kUpgradeSound, Data().sound_volume);
    // Until the wait ends the dialog still shows the old level and costs, though the new ones are
    // already saved.
    co_await Sequences().Wait(kUpgradeSeconds);
    DrawBlocks(job, weaponLv, armorLv);
    // Reopened after the redraw, so the next press buys the step that is on view.
    kajiFlg = 1;
}

void ShopKajiController::BtnConfClose() {
    if (kajiFlg == 1) ui_->conf.modal.Hide();
}
