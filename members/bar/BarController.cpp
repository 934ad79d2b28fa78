#include "members/bar/BarController.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/effects/AddTextCntroller.h"
#include "members/MemberPanels.h"
#include "members/bar/BarLayout.h"
#include "members/bar/BarTexts.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace {

constexpr const char* kPanels[] = {"ConfPanel", "EndPanel", "ChangePanel", "ReloadPanel", "HelpPanel"};

}  // namespace

BarController::BarController(Context& ctx)
    : PlaceScreen(ctx, "BarForm", "Back/bar", Color::Rgb255(150, 130, 110)), time_(ctx.prefs, ctx.clock), countdown_(time_, ctx.prefs) {}

Widget& BarController::Node(int slot) { return Root().Child("CharaNode" + std::to_string(slot)); }

void BarController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Data();
    Widget& help = root.Child("PlaceTitle").AddButton("BtnHelp", "?", [this] { BtnHelpOpen(); });
    help.Anchors(1, 0.5f, 1, 0.5f).Offsets(-66, -28, -10, 28).look = Look::SecondaryButton;
    BarLayout::BuildList(Content());
    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).onClick = [this, slot] { BtnMemberNode(slot); };
    root.Child("BtnReload").onClick = [this] { BtnMemberReload(); };
    root.Child("BtnReload/Text").text = d.Tr("Update List", "リスト更新");

    Widget& conf = BarLayout::BuildConfPanel(root);
    conf.Child("BtnYes").onClick = [this] { BtnAddMemberYes(); };
    conf.Child("BtnNo").onClick = [this] { BtnAddMemberNo(); };
    kit::AddCloseButton(BarLayout::BuildEndPanel(root), d, [this] { BtnEndPanel(); });
    kit::AddCloseButton(BarLayout::BuildChangePanel(root), d, [this] { BtnChangePanel(); });
    const BarTexts::RenewalConfirm texts = BarTexts::Renewal(d, false);
    ConfirmSpec reload{texts.title, texts.message, texts.yes, texts.no, [this] { BtnMemberYes(); },
                       [this] { BtnMemberNo(); }, 560, 520};
    BarLayout::AddCostPanel(kit::AddConfirmDialog(root, "ReloadPanel", std::move(reload)).Child("Window"));
    kit::AddCloseButton(BarLayout::BuildHelpPanel(root), d, [this] { BtnHelpClose(); });
    for (const char* panel : kPanels) Overlay(Panel(panel));
}

void BarController::OnOpened() {
    DataStorage& d = Data();
    Ctx().audio.PlayMusic(kMusic, d.sound_volume);
    Widget& root = Root();
    root.Child("ListTitle").text = BarTexts::ListTitle(d, /*afterHire=*/false);
    root.Child("ReTimeText").text.clear();
    for (const char* panel : kPanels) Panel(panel).shown = false;
    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).shown = false;

    if (ConsumeFirstHelp("[Bar]")) BtnHelpOpen();

    countdown_.Open();
    root.Child("ReTimeText").text = countdown_.Text();

    slots_ = OpenSlots(Ctx().save, Ctx().random, d.IsJapanese());
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        const CharaData& c = slots_[slot - 1];
        if (c.charaNo <= 0) continue;
        Node(slot).shown = true;
        NodeUpdate(Node(slot), c);
    }
    CostMana = 0;
    SelectNode = 0;
    paused_ = false;
}

void BarController::Update(float dt) {
    effects_.Update(dt);
    if (paused_) return;  // time in the background is not counted
    if (countdown_.Tick(dt)) Root().Child("ReTimeText").text = countdown_.Text();
}

// ---------------------------------------------------------------- candidates

void BarController::NodeUpdate(Widget& node, const CharaData& c) {
    DataStorage& d = Data();
    node.Child("Image").sprite = MemberDisplay::PortraitSprite(c.charaNo);
    node.Child("Rank").sprite = MemberDisplay::RankIconSprite(c.rank);
    node.Child("Name").text = d.Tr("Name : ", "名前：") + EscapeRichText(c.name);
    node.Child("Job").text = d.Tr("Job : ", "職業：") + d.GetJobName(c.job);
    const int skills[] = {c.skill1, c.skill2, c.skill3};
    const int levels[] = {c.sLv1, c.sLv2, c.sLv3};
    for (int i = 0; i < 3; ++i)
        node.Child("Skill" + std::to_string(i + 1)).text = BarTexts::SkillLabel(d, i + 1) + d.GetSkillName(skills[i], levels[i]);
    node.Child("Equip1").sprite = MemberDisplay::WeaponIconSprite(c.job);
    node.Child("Equip2").sprite = MemberDisplay::ArmorIconSprite(c.job);
}

void BarController::FillDetails(const CharaData& c) {
    DataStorage& d = Data();
    Widget& win = Window("ConfPanel");
    const MemberData m = HiredRecord(c);
    win.Child("MsgTitle").text = d.Tr("- Add to guild -", "- 仲間にする -");
    kit::FillMemberCard(win, m, d);
    MemberPanels::FillSkillLines(win, d, c.job, {c.skill1, c.skill2, c.skill3});
    win.Child("BtnYes/Text").text = d.Tr("Add", "仲間にする");
    Widget& price = win.Child("BtnYes/PricePanel/Price");
    price.text = std::to_string(c.price);
    price.color = d.money < c.price ? colors::Red : colors::DarkText;
    win.Child("BtnNo/Text").text = d.Tr("Cancel", "しない");
}

void BarController::BtnMemberNode(int ind) {
    if (ind < 1 || ind > kBarSlots || slots_[ind - 1].charaNo <= 0) return;
    SelectNode = ind;
    FillDetails(slots_[ind - 1]);
    Root().Child("ConfPanel").shown = true;
}

void BarController::BtnAddMemberYes() {
    DataStorage& d = Data();
    Widget& root = Root();
    const Hire hire = HireCandidate(d, slots_, SelectNode);
    if (hire.result == HireResult::DormitoryFull) {
        Window("ChangePanel").Child("MsgText").text = BarTexts::DormitoryFull(d);
        root.Child("ChangePanel").shown = true;
    } else if (hire.result == HireResult::Hired) {
        AddTextCntroller::Spawn(effects_, Status().MoneyPanel(), "-" + GroupThousands(hire.price));
        Status().RefreshMoney();
        Status().RefreshMembers();
        const MemberData m = LoadMemberOrDefault(Ctx().save, hire.memberNo);
        Widget& end = Window("EndPanel");
        end.Child("Image").sprite = MemberDisplay::PortraitSprite(m.charaNo);
        end.Child("Text").text = BarTexts::Hired(d, m.name);
        root.Child("EndPanel").shown = true;
        root.Child("ListTitle").text = BarTexts::ListTitle(d, /*afterHire=*/true);
        Node(SelectNode).shown = false;
        Ctx().audio.PlaySound(kHireSound, d.sound_volume);
    }
    root.Child("ConfPanel").shown = false;
}

void BarController::BtnAddMemberNo() { Root().Child("ConfPanel").shown = false; }
void BarController::BtnEndPanel() { Root().Child("EndPanel").shown = false; }
void BarController::BtnChangePanel() { Root().Child("ChangePanel").shown = false; }

// ---------------------------------------------------------------- renewal

void BarController::BtnMemberReload() {
    DataStorage& d = Data();
    CostMana = countdown_.CostMana();
    const bool paid = CostMana > 0;
    const BarTexts::RenewalConfirm texts = BarTexts::Renewal(d, paid);
    Widget& win = Window("ReloadPanel");
    win.Child("TitleText").text = texts.title;
    win.Child("MsgText").text = texts.message;
    win.Child("BtnYes/Text").text = texts.yes;
    win.Child("BtnNo/Text").text = texts.no;
    Widget& cost = win.Child("CostPanel");
    cost.shown = paid;
    cost.Child("Text").text = d.Tr("Necessary : ", "必要な物：");
    cost.Child("CostMana").text = std::to_string(CostMana);
    cost.Child("CostMana").color = d.mana < CostMana ? colors::Red : colors::White;
    Root().Child("ReloadPanel").shown = true;
}

void BarController::BtnMemberYes() {
    DataStorage& d = Data();
    if (d.mana < CostMana) return;
    Root().Child("ReloadPanel").shown = false;
    ChangeMember();
}

void BarController::ChangeMember() {
    DataStorage& d = Data();
    const int cost = CostMana;
    if (!RenewCandidates(d, slots_, Ctx().random, cost, countdown_)) return;
    if (cost > 0) {
        Status().RefreshMana();
        AddTextCntroller::Spawn(effects_, Status().ManaPanel(), "-" + std::to_string(cost));
    }
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        NodeUpdate(Node(slot), slots_[slot - 1]);
        Node(slot).shown = true;
    }
    Root().Child("ReTimeText").text = countdown_.Text();
    CostMana = 0;
    Ctx().audio.PlaySound(kRenewSound, d.sound_volume);
    Window("ChangePanel").Child("MsgText").text = BarTexts::Renewed(d);
    Root().Child("ChangePanel").shown = true;
}

void BarController::BtnMemberNo() { Root().Child("ReloadPanel").shown = false; }

// ---------------------------------------------------------------- help

void BarController::BtnHelpOpen() {
    Widget& win = Window("HelpPanel");
    win.Child("Title").text = BarTexts::HelpTitle(Data());
    win.Child("Text").text = BarTexts::Help(Data());
    Root().Child("HelpPanel").shown = true;
}

void BarController::BtnHelpClose() { Root().Child("HelpPanel").shown = false; }

// ---------------------------------------------------------------- lifecycle

void BarController::StoreVisit() {
    SaveGroup group(Ctx().save);
    for (int slot = 1; slot <= kBarSlots; ++slot) SaveChara(Ctx().save, slot, slots_[slot - 1]);
    countdown_.Store();
}

void BarController::OnClose() { StoreVisit(); }

void BarController::OnPause() {
    StoreVisit();
    paused_ = true;
}

void BarController::Resume() { paused_ = false; }
