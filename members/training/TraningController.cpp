// SPDX-License-Identifier: MIT
#include "members/training/TraningController.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/MemberList.h"
#include "kit/MemberRow.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "members/MemberPanels.h"
#include "members/SkillLevels.h"
#include "members/training/TrainingLayout.h"
#include "members/training/TrainingRules.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace {

using namespace TrainingRules;

struct MenuText {
    const char* nameEn;
    const char* infoEn;
    const char* nameJa;
    const char* infoJa;
};
// An entry's index is its menu number minus one, and BtnSelectConf switches on the same numbers:
// index 2, "Skill effect change", is menu 3. Reordering the entries would put a text over another
// menu's action.
constexpr MenuText kMenus[] = {
    {"Level up", "Level up using money.", "レベルアップ", "お金を使ってレベルアップします。"},
    {"Skill arousal", "Consume items and learn new skills randomly.", "スキル覚醒",
     "アイテムを消費して新たなスキルをランダムで覚えます。"},
    {"Skill effect change", "Consuming items, randomly change the skill effect.", "スキル効果変更",
     "アイテムを消費してスキル効果をランダムで変更します。"},
    {"Rank up", "Consuming items and rank up with low probability.", "ランクアップ",
     "アイテムを消費してキャラランクを低確率でアップします。"},
};

// Slots count from 1. Any other number gives 0, the value of an empty slot, so SelectSkillNo's
// starting 0 reads as no skill.
int SkillOf(const MemberData& m, int slot) { return slot == 1 ? m.skill1 : slot == 2 ? m.skill2 : slot == 3 ? m.skill3 : 0; }
int LevelOf(const MemberData& m, int slot) { return slot == 1 ? m.sLv1 : slot == 2 ? m.sLv2 : slot == 3 ? m.sLv3 : 0; }

Color Affordable(bool ok) { return ok ? colors::White : colors::Red; }

}  // namespace

TraningController::TraningController(Context& ctx)
    : PlaceScreen(ctx, scenes::kTraining, "Back/back_wood", Color::Rgb255(110, 96, 80)) {}

// ---------------------------------------------------------------- opening

void TraningController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Data();
    ui_.emplace(TrainingLayout::Widgets{
        .lists = TrainingLayout::BuildLists(Content()),
        .levelUp = TrainingLayout::BuildLevelUpPanel(root),
        .skills = TrainingLayout::BuildSkillPanel(root),
        .skillConf = TrainingLayout::BuildSkillConfPanel(root),
        .rankConf = TrainingLayout::BuildRankConfPanel(root),
        .result = TrainingLayout::BuildResultPanel(root),
    });
    TrainingLayout::Widgets& ui = *ui_;
    for (int m = 1; m <= TrainingLayout::kMenus; ++m) {
        const TrainingLayout::MenuRow& row = ui.lists.rows[m - 1];
        row.row.onClick = [this, m] { BtnSelectMenu(m); };
        row.name.text = d.Tr(kMenus[m - 1].nameEn, kMenus[m - 1].nameJa);
        row.info.text = d.Tr(kMenus[m - 1].infoEn, kMenus[m - 1].infoJa);
    }
    ui.lists.back.onClick = [this] { BtnBackMenu(); };
    ui.lists.backText.text = d.Tr("Back", "戻る");
    ui.levelUp.answer.yes.onClick = [this] { BtnLevelUpAccept(); };
    ui.levelUp.answer.no.onClick = [this] { BtnLevelUpClose(); };
    for (int slot = 1; slot <= TrainingLayout::kSkillSlots; ++slot)
        ui.skills.slots[slot - 1].button.onClick = [this, slot] { BtnSkillConf(slot); };
    kit::AddCloseButton(ui.skills.modal.window, d, [this] { BtnSkillClose(); });
    ui.skillConf.answer.yes.onClick = [this] { BtnSkillConfAccept(); };
    ui.skillConf.answer.no.onClick = [this] { BtnSkillConfClose(); };
    ui.rankConf.answer.yes.onClick = [this] { BtnRankUpAccept(); };
    ui.rankConf.answer.no.onClick = [this] { BtnRankUpClose(); };
    kit::AddCloseButton(ui.result.modal.window, d, [this] { BtnResultClose(); });
    for (const layout::ModalWindow* panel : Panels()) Overlay(panel->shade);
}

std::vector<const layout::ModalWindow*> TraningController::Panels() const {
    const TrainingLayout::Widgets& ui = *ui_;
    return {&ui.levelUp.modal, &ui.skills.modal, &ui.skillConf.modal, &ui.rankConf.modal, &ui.result.modal};
}

void TraningController::OnOpened() {
    Ctx().audio.PlayMusic(kMusic, Data().sound_volume);
    for (const layout::ModalWindow* panel : Panels()) panel->Hide();
    SelectMenu = SelectNode = SelectSkillNo = 0;
    LevelUpPrice = 0;
    ShowMenu();
}

void TraningController::Update(float dt) { effects_.Update(dt); }

void TraningController::PlaySource(const char* sound) { Ctx().audio.PlaySound(sound, Data().sound_volume); }

// ---------------------------------------------------------------- menu and list

void TraningController::ShowMenu() {
    const TrainingLayout::Lists& lists = ui_->lists;
    lists.title.text = Data().Tr("Please select the training menu.", "訓練メニューを選択してください。");
    lists.back.shown = false;
    lists.menu.shown = true;
    lists.members.shown = false;
}

void TraningController::BtnSelectMenu(int menu) {
    if (menu < 1 || menu > TrainingLayout::kMenus) return;
    SelectMenu = menu;
    const TrainingLayout::Lists& lists = ui_->lists;
    lists.back.shown = true;
    lists.menu.shown = false;
    lists.members.shown = true;
    lists.title.text = Data().Tr("Please select a character.", "キャラクターを選択してください。");
    CreateMemberList();
}

void TraningController::BtnBackMenu() {
    SelectMenu = 0;
    rows_.clear();
    kit::ClearRows(ui_->lists.members);
    ShowMenu();
}

void TraningController::CreateMemberList() {
    rows_ = kit::ListMemberRows(ui_->lists.members, Data(), MemberDisplay::IsListed, [this](int pos) { BtnSelectConf(pos); });
}

void TraningController::SelectNodeUpload(int ind) {
    for (const kit::ListedMember& row : rows_)
        if (row.pos == ind) row.row.Fill(LoadMemberOrDefault(Ctx().save, MemberNo()), Data());
}

// Turns the selected index into a member number. An index outside the list gives -1 instead of
// reading past the end.
std::int32_t TraningController::MemberNo() {
    const auto& ids = Data().Guild_Member_ID;
    return SelectNode >= 0 && SelectNode < static_cast<int>(ids.size()) ? ids[SelectNode] : -1;
}

// Meaningful only for menus 2 and 3, the ones that open the skill panels; every other menu falls
// to the effect potion.
int TraningController::Potion() const { return SelectMenu == 2 ? kArousalPotion : kEffectPotion; }

// ---------------------------------------------------------------- selecting a member

void TraningController::BtnSelectConf(int ind) {
    LevelUpPrice = 0;
    SelectNode = ind;
    const std::optional<MemberData> m = LoadMember(Ctx().save, MemberNo());
    if (!m) return;
    switch (SelectMenu) {
        case 1:
            FillLevelUpPanel(*m);
            ui_->levelUp.modal.Show();
            break;
        case 2:
        case 3:
            FillSkillPanel(*m);
            ui_->skills.modal.Show();
            break;
        case 4:
            if (m->rank < 1) return;
            FillRankConfPanel(*m);
            ui_->rankConf.modal.Show();
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- level-up

void TraningController::FillLevelUpPanel(const MemberData& m) {
    DataStorage& d = Data();
    const TrainingLayout::LevelUpPanel& win = ui_->levelUp;
    win.card.Fill(m, d);
    win.title.text = d.Tr("- Status -", "- ステータス -");
    win.card.tensei.text = MemberPanels::RebirthLine(d, m.tensei);
    win.exp.text = d.Tr("Next Lv : ", "次のLvまで：") + std::to_string(m.exp) + " Exp";
    LevelUpPrice = TrainingRules::LevelUpPrice(m);
    const Color c = Affordable(d.money >= LevelUpPrice);
    win.price.label.text = d.Tr("Required : ", "必要な金額：");
    win.price.label.color = c;
    win.price.price.text = GroupThousands(LevelUpPrice);
    win.price.price.color = c;
    win.answer.yesText.text = d.Tr("Level up", "レベルアップする");
    win.answer.noText.text = d.Tr("Close", "しない");
}

void TraningController::BtnLevelUpAccept() {
    DataStorage& d = Data();
    const std::int32_t price = LevelUpPrice;
    if (price < 1) return;
    if (d.money < price) return Refuse(Shortage::Money);
    if (BuyLevel(d, MemberNo(), Ctx().random) != Outcome::Done) return;
    AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), "-" + GroupThousands(price));
    Status().RefreshMoney();
    FillLevelUpPanel(LoadMemberOrDefault(Ctx().save, MemberNo()));
    SelectNodeUpload(SelectNode);
    PlaySource(kChimeSound);
}

void TraningController::BtnLevelUpClose() { ui_->levelUp.modal.Hide(); }

// ---------------------------------------------------------------- skills

void TraningController::FillSkillPanel(const MemberData& m) {
    DataStorage& d = Data();
    const bool ja = d.IsJapanese();
    const TrainingLayout::SkillPanel& win = ui_->skills;
    win.title.text =
        SelectMenu == 2 ? d.Tr("- Skill arousal -", "- スキル覚醒 -") : d.Tr("- Skill effect change -", "- スキル効果変更 -");
    win.name.text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    const int potion = Potion();
    win.itemName.text = d.GetItemName(potion) + d.Tr(" : ", "：");
    win.item.sprite = d.GetItemPicture(potion);
    win.itemCount.text = std::to_string(Held(d, potion));
    for (int slot = 1; slot <= TrainingLayout::kSkillSlots; ++slot) {
        const TrainingLayout::SkillSlot& b = win.slots[slot - 1];
        b.title.text = (ja ? "スキル[" : "Skill[") + std::to_string(slot) + "]";
        b.name.text = d.GetSkillName(SkillOf(m, slot), LevelOf(m, slot));
        b.info.text = d.GetSkillText(SkillOf(m, slot));
    }
}

void TraningController::FillSkillConfPanel(const MemberData& m) {
    DataStorage& d = Data();
    const bool ja = d.IsJapanese();
    const bool arousal = SelectMenu == 2;
    const TrainingLayout::SkillConfPanel& win = ui_->skillConf;
    win.title.text = arousal ? d.Tr("- Learn new skill -", "- 新たなスキルを覚える -")
                             : d.Tr("- Change skill effect -", "- スキル効果を変更する -");
    win.current.text = (ja ? "現在のスキル[" : "Current skill[") + std::to_string(SelectSkillNo) + "]";
    const int skill = SkillOf(m, SelectSkillNo);
    win.skillName.text = d.GetSkillName(skill, LevelOf(m, SelectSkillNo));
    win.skillInfo.text = d.GetSkillText(skill);
    win.skillEffect.text = arousal ? "" : d.Tr("Skill effect range : ", "スキル効果範囲：") + GetSkillRange(skill);
    win.price.icon.sprite = d.GetItemPicture(Potion());
    const std::int32_t held = Held(d, Potion());
    const Color c = Affordable(held >= 1);
    win.price.label.text = d.Tr("Required item : ", "必要なアイテム：");
    win.price.label.color = c;
    win.price.price.text = "1 [" + std::to_string(held) + "]";
    win.price.price.color = c;
    win.answer.yesText.text = arousal ? d.Tr("Learn", "覚える") : d.Tr("Change", "変更する");
    win.answer.noText.text = d.Tr("Close", "しない");
}

void TraningController::BtnSkillConf(int slot) {
    if (slot < 1 || slot > 3) return;
    SelectSkillNo = slot;
    FillSkillConfPanel(LoadMemberOrDefault(Ctx().save, MemberNo()));
    ui_->skillConf.modal.Show();
}

void TraningController::BtnSkillConfAccept() {
    DataStorage& d = Data();
    if (Held(d, Potion()) < 1) return Refuse(Shortage::Items);
    if (ChangeSkill(d, MemberNo(), SelectSkillNo, SelectMenu == 2, Ctx().random) != Outcome::Done) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, MemberNo());
    FillSkillPanel(m);
    FillSkillConfPanel(m);
    SelectNodeUpload(SelectNode);
    PlaySource(kChimeSound);
}

void TraningController::BtnSkillConfClose() { ui_->skillConf.modal.Hide(); }
void TraningController::BtnSkillClose() { ui_->skills.modal.Hide(); }

// ---------------------------------------------------------------- rank-up

void TraningController::FillRankConfPanel(const MemberData& m) {
    DataStorage& d = Data();
    const TrainingLayout::RankConfPanel& win = ui_->rankConf;
    win.title.text = d.Tr("- Rank up -", "- ランクアップ -");
    win.rank.sprite = MemberDisplay::RankIconSprite(m.rank);
    win.name.text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    win.rate.text = d.Tr("Success rate : ", "成功率：") + RankUpRateText(m.rank);
    const std::int32_t held = Held(d, kRankUpPotion);
    const Color c = Affordable(held >= 1);
    win.price.label.text = d.Tr("Required : ", "必要なアイテム：");
    win.price.label.color = c;
    win.price.price.text = "1 [" + std::to_string(held) + "]";
    win.price.price.color = c;
    win.answer.yesText.text = d.Tr("Rank up", "ランクアップする");
    win.answer.noText.text = d.Tr("Close", "しない");
}

void TraningController::BtnRankUpAccept() {
    DataStorage& d = Data();
    // A member at rank S is refused quietly: no potion would help there.
    const bool canTry = CanTryRankUp(LoadMemberOrDefault(Ctx().save, MemberNo()).rank);
    if (canTry && Held(d, kRankUpPotion) < 1) return Refuse(Shortage::Items);
    const Outcome outcome = TryRankUp(d, MemberNo(), Ctx().random);
    if (outcome == Outcome::Refused) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, MemberNo());
    FillRankConfPanel(m);
    const TrainingLayout::ResultPanel& result = ui_->result;
    const bool success = outcome == Outcome::Done;
    result.title.text = success ? d.Tr("Success!!", "成功！") : d.Tr("Failure!!", "失敗！");
    result.title.color = success ? colors::Yellow : colors::FailBlue;
    result.rank.sprite = MemberDisplay::RankIconSprite(m.rank);
    result.name.text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    result.modal.Show();
    if (success) SelectNodeUpload(SelectNode);
    PlaySource(success ? kSuccessSound : kFailureSound);
}

void TraningController::BtnRankUpClose() { ui_->rankConf.modal.Hide(); }
void TraningController::BtnResultClose() { ui_->result.modal.Hide(); }
