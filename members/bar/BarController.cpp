#include "members/bar/BarController.h"

#include "kit/ScreenFrame.h"
#include "kit/effects/AddTextCntroller.h"
#include "members/bar/BarLayout.h"
#include "members/bar/BarTexts.h"
#include "state/MemberDisplay.h"

namespace {

constexpr const char* kPanels[] = {"ConfPanel", "EndPanel", "ChangePanel", "ReloadPanel", "HelpPanel"};

struct StatLine {
    const char* widget;
    MemberDisplay::Stat stat;
    const char* en;
    const char* ja;
};
constexpr StatLine kStatLines[] = {{"Hp", MemberDisplay::Stat::Hp, "HP : ", "HP："},
                                   {"Atk", MemberDisplay::Stat::Atk, "ATK : ", "攻撃力："},
                                   {"Def", MemberDisplay::Stat::Def, "DEF : ", "守備力："},
                                   {"Spd", MemberDisplay::Stat::Spd, "SPD : ", "速度："}};

}  // namespace

BarController::BarController(Context& ctx)
    : Screen("BarForm"),
      ctx_(ctx),
      shell_(ctx, *this),
      status_(ctx.data),
      time_(ctx.prefs, ctx.clock),
      countdown_(time_, ctx.prefs) {}

Widget& BarController::Node(int slot) { return Root().Child("CharaNode" + std::to_string(slot)); }

void BarController::BuildLayout() {
    Widget& root = Root();
    DataStorage& d = ctx_.data;
    Widget& bg = root.AddImage("Background", "Back/bar").Fill();
    bg.preserveAspect = false;
    bg.color = Color::Rgb255(150, 130, 110);
    status_.Build(root);
    Widget& title = layout::AddPlaceTitle(root, d.Tr("BAR", "酒場"));
    Widget& help = title.AddButton("BtnHelp", "?", [this] { BtnHelpOpen(); }).Anchors(1, 0.5f, 1, 0.5f).Offsets(-66, -28, -10, 28);
    help.look = Look::SecondaryButton;
    BarLayout::BuildList(root);
    shell_.Build(true, false);
    BarLayout::BuildPanels(root);  // the panels' shades cover the bottom bar too
    shell_.RaiseOverlays();

    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).onClick = [this, slot] { BtnMemberNode(slot); };
    root.Child("BtnReload").onClick = [this] { BtnMemberReload(); };
    root.Child("BtnReload/Text").text = d.Tr("Update List", "リスト更新");
    Widget& conf = BarLayout::Window(root, "ConfPanel");
    conf.Child("BtnYes").onClick = [this] { BtnAddMemberYes(); };
    conf.Child("BtnNo").onClick = [this] { BtnAddMemberNo(); };
    Widget& end = BarLayout::Window(root, "EndPanel");
    end.Child("BtnClose").onClick = [this] { BtnEndPanel(); };
    end.Child("BtnClose/Text").text = d.Tr("Close", "とじる");
    Widget& change = BarLayout::Window(root, "ChangePanel");
    change.Child("BtnClose").onClick = [this] { BtnChangePanel(); };
    change.Child("BtnClose/Text").text = d.Tr("Close", "とじる");
    Widget& reload = BarLayout::Window(root, "ReloadPanel");
    reload.Child("BtnYes").onClick = [this] { BtnMemberYes(); };
    reload.Child("BtnNo").onClick = [this] { BtnMemberNo(); };
    Widget& helpPanel = BarLayout::Window(root, "HelpPanel");
    helpPanel.Child("BtnClose").onClick = [this] { BtnHelpClose(); };
    helpPanel.Child("BtnClose/Text").text = d.Tr("Close", "とじる");
}

void BarController::Open() {
    DataStorage& d = ctx_.data;
    ctx_.audio.PlayMusic(kMusic, d.sound_volume);
    BuildLayout();
    Widget& root = Root();
    root.Child("ListTitle").text = BarTexts::ListTitle(d, /*afterHire=*/false);
    root.Child("ReTimeText").text.clear();
    for (const char* panel : kPanels) root.Child(panel).shown = false;
    for (int slot = 1; slot <= kBarSlots; ++slot) Node(slot).shown = false;

    const std::string tag = "[Bar]";
    if (std::size_t at = d.HelpFlg.find(tag); at != std::string::npos) {
        d.HelpFlg.erase(at, tag.size());
        d.Save("HelpFlg");
        BtnHelpOpen();
    }

    countdown_.Open();
    root.Child("ReTimeText").text = countdown_.Text();

    slots_ = OpenSlots(ctx_.save, ctx_.random, d.IsJapanese());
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
    DataStorage& d = ctx_.data;
    node.Child("Image").sprite = MemberDisplay::PortraitSprite(c.charaNo);
    node.Child("Rank").sprite = MemberDisplay::RankIconSprite(c.rank);
    node.Child("Name").text = d.Tr("Name : ", "名前：") + c.name;
    node.Child("Job").text = d.Tr("Job : ", "職業：") + d.GetJobName(c.job);
    const int skills[] = {c.skill1, c.skill2, c.skill3};
    const int levels[] = {c.sLv1, c.sLv2, c.sLv3};
    for (int i = 0; i < 3; ++i)
        node.Child("Skill" + std::to_string(i + 1)).text = BarTexts::SkillLabel(d, i + 1) + d.GetSkillName(skills[i], levels[i]);
    node.Child("Equip1").sprite = MemberDisplay::WeaponIconSprite(c.job);
    node.Child("Equip2").sprite = MemberDisplay::ArmorIconSprite(c.job);
}

void BarController::FillDetails(const CharaData& c) {
    DataStorage& d = ctx_.data;
    Widget& win = BarLayout::Window(Root(), "ConfPanel");
    const MemberData m = HiredRecord(c);
    win.Child("MsgTitle").text = d.Tr("- Add to guild -", "- 仲間にする -");
    win.Child("Image").sprite = MemberDisplay::PortraitSprite(c.charaNo);
    win.Child("Rank").sprite = MemberDisplay::RankIconSprite(c.rank);
    win.Child("Equip1").sprite = MemberDisplay::WeaponIconSprite(c.job);
    win.Child("Equip2").sprite = MemberDisplay::ArmorIconSprite(c.job);
    win.Child("Name").text = d.Tr("Name : ", "名前：") + c.name;
    win.Child("Job").text = d.Tr("Job : ", "職業：") + d.GetJobName(c.job);
    for (const StatLine& s : kStatLines) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, s.stat);
        Widget& line = win.Child(s.widget);
        line.text = d.Tr(s.en, s.ja) + shown.Text();
        line.color = shown.color;
    }
    win.Child("JobSkill").text = d.Tr("Special move : ", "必殺技：") + d.GetJobSkillName(c.job);
    win.Child("JobSkillText").text = d.GetJobSkillText(c.job);
    const int skills[] = {c.skill1, c.skill2, c.skill3};
    const int levels[] = {c.sLv1, c.sLv2, c.sLv3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Skill" + std::to_string(i + 1);
        win.Child(n).text = BarTexts::SkillLabel(d, i + 1) + d.GetSkillName(skills[i], levels[i]);
        win.Child(n + "Text").text = d.GetSkillText(skills[i]);
    }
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
    DataStorage& d = ctx_.data;
    Widget& root = Root();
    const Hire hire = HireCandidate(d, slots_, SelectNode);
    if (hire.result == HireResult::DormitoryFull) {
        BarLayout::Window(root, "ChangePanel").Child("MsgText").text = BarTexts::DormitoryFull(d);
        root.Child("ChangePanel").shown = true;
    } else if (hire.result == HireResult::Hired) {
        AddTextCntroller::Spawn(effects_, status_.MoneyPanel(), "-" + GroupThousands(hire.price));
        status_.RefreshMoney();
        status_.RefreshMembers();
        const MemberData m = LoadMemberOrDefault(ctx_.save, hire.memberNo);
        Widget& end = BarLayout::Window(root, "EndPanel");
        end.Child("Image").sprite = MemberDisplay::PortraitSprite(m.charaNo);
        end.Child("Text").text = BarTexts::Hired(d, m.name);
        root.Child("EndPanel").shown = true;
        root.Child("ListTitle").text = BarTexts::ListTitle(d, /*afterHire=*/true);
        Node(SelectNode).shown = false;
        ctx_.audio.PlaySound(kHireSound, d.sound_volume);
    }
    root.Child("ConfPanel").shown = false;
}

void BarController::BtnAddMemberNo() { Root().Child("ConfPanel").shown = false; }
void BarController::BtnEndPanel() { Root().Child("EndPanel").shown = false; }
void BarController::BtnChangePanel() { Root().Child("ChangePanel").shown = false; }

// ---------------------------------------------------------------- renewal

void BarController::BtnMemberReload() {
    DataStorage& d = ctx_.data;
    CostMana = countdown_.CostMana();
    const bool paid = CostMana > 0;
    const BarTexts::RenewalConfirm texts = BarTexts::Renewal(d, paid);
    Widget& win = BarLayout::Window(Root(), "ReloadPanel");
    win.Child("MsgTitle").text = texts.title;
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
    DataStorage& d = ctx_.data;
    if (d.mana < CostMana) return;
    Root().Child("ReloadPanel").shown = false;
    ChangeMember();
}

void BarController::ChangeMember() {
    DataStorage& d = ctx_.data;
    const int cost = CostMana;
    if (!RenewCandidates(d, slots_, ctx_.random, cost)) return;
    if (cost > 0) {
        status_.RefreshMana();
        AddTextCntroller::Spawn(effects_, status_.ManaPanel(), "-" + std::to_string(cost));
    }
    for (int slot = 1; slot <= kBarSlots; ++slot) {
        NodeUpdate(Node(slot), slots_[slot - 1]);
        Node(slot).shown = true;
    }
    countdown_.Restart();
    Root().Child("ReTimeText").text = countdown_.Text();
    CostMana = 0;
    ctx_.audio.PlaySound(kRenewSound, d.sound_volume);
    BarLayout::Window(Root(), "ChangePanel").Child("MsgText").text = BarTexts::Renewed(d);
    Root().Child("ChangePanel").shown = true;
}

void BarController::BtnMemberNo() { Root().Child("ReloadPanel").shown = false; }

// ---------------------------------------------------------------- help

void BarController::BtnHelpOpen() {
    Widget& win = BarLayout::Window(Root(), "HelpPanel");
    win.Child("Title").text = BarTexts::HelpTitle(ctx_.data);
    win.Child("Text").text = BarTexts::Help(ctx_.data);
    Root().Child("HelpPanel").shown = true;
}

void BarController::BtnHelpClose() { Root().Child("HelpPanel").shown = false; }

// ---------------------------------------------------------------- lifecycle

void BarController::StoreVisit() {
    {
        SaveGroup group(ctx_.save);
        for (int slot = 1; slot <= kBarSlots; ++slot) SaveChara(ctx_.save, slot, slots_[slot - 1]);
    }
    countdown_.Store();
}

void BarController::Close() { StoreVisit(); }

void BarController::Pause() {
    StoreVisit();
    paused_ = true;
}

void BarController::Resume() { paused_ = false; }
