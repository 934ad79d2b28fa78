// SPDX-License-Identifier: MIT
#include "members/bar/BarController.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "members/MemberPanels.h"
#include "members/bar/BarLayout.h"
#include "members/bar/BarTexts.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

BarController::BarController(Context& ctx)
    : PlaceScreen(ctx, scenes::kBar, "Back/bar", Color::Rgb255(150, 130, 110)),
      time_(ctx.prefs, ctx.clock),
      countdown_(time_, ctx.prefs) {}

void BarController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Data();
    Widget& help = PlaceTitle()->AddButton("BtnHelp", "?", [this] { BtnHelpOpen(); });
    help.Anchors(1, 0.5f, 1, 0.5f).Offsets(-66, -28, -10, 28).look = Look::SecondaryButton;
    const BarTexts::RenewalConfirm texts = BarTexts::Renewal(d, false);
    ui_.emplace(BarLayout::Widgets{
        .list = BarLayout::BuildList(Content()),
        .conf = BarLayout::BuildConfPanel(root),
        .end = BarLayout::BuildEndPanel(root),
        .change = BarLayout::BuildChangePanel(root),
        .reload = BarLayout::AddCostPanel(kit::AddConfirmDialog(root, "ReloadPanel",
                                                                {.title = texts.title,
                                                                 .message = texts.message,
                                                                 .yes = texts.yes,
                                                                 .no = texts.no,
                                                                 .onYes = [this] { BtnMemberYes(); },
                                                                 .onNo = [this] { BtnMemberNo(); },
                                                                 .width = 560,
                                                                 .height = 520})),
        .help = BarLayout::BuildHelpPanel(root),
    });
    BarLayout::Widgets& ui = *ui_;
    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).node.onClick = [this, slot] { BtnMemberNode(slot); };
    ui.list.reload.onClick = [this] { BtnMemberReload(); };
    ui.list.reloadText.text = d.Tr("Update List", "リスト更新");
    ui.conf.yes.onClick = [this] { BtnAddMemberYes(); };
    ui.conf.no.onClick = [this] { BtnAddMemberNo(); };
    kit::AddCloseButton(ui.end.modal.window, d, [this] { BtnEndPanel(); });
    kit::AddCloseButton(ui.change.modal.window, d, [this] { BtnChangePanel(); });
    kit::AddCloseButton(ui.help.modal.window, d, [this] { BtnHelpClose(); });
    for (Widget* panel :
         {&ui.conf.modal.shade, &ui.end.modal.shade, &ui.change.modal.shade, &ui.reload.dialog.shade, &ui.help.modal.shade})
        Overlay(*panel);
}

void BarController::OnOpened() {
    DataStorage& d = Data();
    BarLayout::Widgets& ui = *ui_;
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    ui.list.title.text = BarTexts::ListTitle(d, /*afterHire=*/false);
    ui.list.countdown.text.clear();
    ui.conf.modal.Hide();
    ui.end.modal.Hide();
    ui.change.modal.Hide();
    ui.reload.dialog.Hide();
    ui.help.modal.Hide();
    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).node.shown = false;

    if (ConsumeFirstHelp("[Bar]")) BtnHelpOpen();

    countdown_.Open();
    ui.list.countdown.text = countdown_.Text();

    slots_ = OpenSlots(Ctx().save, Ctx().random, d.IsJapanese());
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const CharaData& c = slots_[slot - 1];
        if (c.charaNo <= 0) continue;
        Node(slot).node.shown = true;
        NodeUpdate(Node(slot), c);
    }
    CostMana = 0;
    SelectNode = 0;
    paused_ = false;
}

void BarController::Update(float dt) {
    effects_.Update(dt);
    if (paused_) return;  // time in the background is not counted
    if (countdown_.Tick(dt)) ui_->list.countdown.text = countdown_.Text();
}

// ---------------------------------------------------------------- candidates

void BarController::NodeUpdate(const BarLayout::CandidateNode& node, const CharaData& c) {
    DataStorage& d = Data();
    node.image.sprite = MemberDisplay::PortraitSprite(c.charaNo);
    node.rank.sprite = MemberDisplay::RankIconSprite(c.rank);
    node.name.text = d.Tr("Name : ", "名前：") + EscapeRichText(c.name);
    node.job.text = d.Tr("Job : ", "職業：") + d.GetJobName(c.job);
    const int skills[] = {c.skill1, c.skill2, c.skill3};
    const int levels[] = {c.sLv1, c.sLv2, c.sLv3};
    for (int i = 0; i < 3; ++i) node.skills[i]->text = BarTexts::SkillLabel(d, i + 1) + d.GetSkillName(skills[i], levels[i]);
    node.weapon.sprite = MemberDisplay::WeaponIconSprite(c.job);
    node.armor.sprite = MemberDisplay::ArmorIconSprite(c.job);
}

void BarController::FillDetails(const CharaData& c) {
    DataStorage& d = Data();
    const BarLayout::ConfPanel& conf = ui_->conf;
    const MemberData m = HiredRecord(c);
    conf.title.text = d.Tr("- Add to guild -", "- 仲間にする -");
    conf.card.Fill(m, d);
    conf.skills.Fill(d, c.job, {c.skill1, c.skill2, c.skill3});
    conf.yesText.text = d.Tr("Add", "仲間にする");
    conf.price.text = std::to_string(c.price);
    conf.price.color = d.money < c.price ? colors::Red : colors::DarkText;
    conf.noText.text = d.Tr("Cancel", "しない");
}

void BarController::BtnMemberNode(int ind) {
    if (ind < 1 || ind > kBarSlots || slots_[ind - 1].charaNo <= 0) return;
    SelectNode = ind;
    FillDetails(slots_[ind - 1]);
    ui_->conf.modal.Show();
}

void BarController::BtnAddMemberYes() {
    DataStorage& d = Data();
    BarLayout::Widgets& ui = *ui_;
    const Hire hire = HireCandidate(d, slots_, SelectNode);
    if (hire.result == HireResult::NotEnoughMoney) {
        Refuse(Shortage::Money);
    } else if (hire.result == HireResult::DormitoryFull) {
        ui.change.message.text = BarTexts::DormitoryFull(d);
        ui.change.modal.Show();
    } else if (hire.result == HireResult::Hired) {
        AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), "-" + GroupThousands(hire.price));
        Status().RefreshMoney();
        Status().RefreshMembers();
        const MemberData m = LoadMemberOrDefault(Ctx().save, hire.memberNo);
        ui.end.message.image.sprite = MemberDisplay::PortraitSprite(m.charaNo);
        ui.end.message.text.text = BarTexts::Hired(d, m.name);
        ui.end.modal.Show();
        ui.list.title.text = BarTexts::ListTitle(d, /*afterHire=*/true);
        Node(SelectNode).node.shown = false;
        Ctx().audio.PlaySound(kHireSound, d.sound_volume);
    }
    ui.conf.modal.Hide();
}

void BarController::BtnAddMemberNo() { ui_->conf.modal.Hide(); }
void BarController::BtnEndPanel() { ui_->end.modal.Hide(); }
void BarController::BtnChangePanel() { ui_->change.modal.Hide(); }

// ---------------------------------------------------------------- renewal

void BarController::BtnMemberReload() {
    DataStorage& d = Data();
    const BarLayout::ReloadPanel& reload = ui_->reload;
    CostMana = countdown_.CostMana();
    const bool paid = CostMana > 0;
    const BarTexts::RenewalConfirm texts = BarTexts::Renewal(d, paid);
    reload.dialog.title->text = texts.title;
    reload.dialog.message.text = texts.message;
    reload.dialog.yesText.text = texts.yes;
    reload.dialog.noText.text = texts.no;
    reload.cost.shown = paid;
    reload.costLabel.text = d.Tr("Necessary : ", "必要な物：");
    reload.costMana.text = std::to_string(CostMana);
    reload.costMana.color = d.mana < CostMana ? colors::Red : colors::White;
    reload.dialog.Show();
}

void BarController::BtnMemberYes() {
    DataStorage& d = Data();
    if (d.mana < CostMana) return Refuse(Shortage::Manastones);
    ui_->reload.dialog.Hide();
    ChangeMember();
}

void BarController::ChangeMember() {
    DataStorage& d = Data();
    BarLayout::Widgets& ui = *ui_;
    const int cost = CostMana;
    if (!RenewCandidates(d, slots_, Ctx().random, cost, countdown_)) return;
    if (cost > 0) {
        Status().RefreshMana();
        AddTextCntroller::Spawn(effects_, Status().ManaPanel(), "-" + std::to_string(cost));
    }
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        NodeUpdate(Node(slot), slots_[slot - 1]);
        Node(slot).node.shown = true;
    }
    ui.list.countdown.text = countdown_.Text();
    CostMana = 0;
    Ctx().audio.PlaySound(kRenewSound, d.sound_volume);
    ui.change.message.text = BarTexts::Renewed(d);
    ui.change.modal.Show();
}

void BarController::BtnMemberNo() { ui_->reload.dialog.Hide(); }

// ---------------------------------------------------------------- help

void BarController::BtnHelpOpen() {
    ui_->help.title.text = BarTexts::HelpTitle(Data());
    ui_->help.text.text = BarTexts::Help(Data());
    ui_->help.modal.Show();
}

void BarController::BtnHelpClose() { ui_->help.modal.Hide(); }

// ---------------------------------------------------------------- lifecycle

void BarController::StoreVisit() {
    SaveGroup group(Ctx().save);
    for (int slot = 1; slot <= kBarSlots; ++slot) SaveChara(Ctx().save, slot, slots_[slot - 1]);
    countdown_.Store();
}

void BarController::OnClose() { StoreVisit(); }

void BarController::OnPause() {
    // Stored already here, because a paused app may be ended without the screen being closed.
    StoreVisit();
    paused_ = true;
}

// Only the flag is cleared: slots and countdown are still in memory and are not read again.
void BarController::Resume() { paused_ = false; }
