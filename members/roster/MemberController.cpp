#include "members/roster/MemberController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kit/MemberRow.h"
#include "kit/ScreenFrame.h"
#include "members/roster/RosterLayout.h"
#include "members/roster/RosterRules.h"
#include "state/MemberDisplay.h"

namespace {

constexpr const char* kPanels[] = {"ConfPanel", "InputPanel", "BreakConfPanel", "EndPanel"};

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

std::string NodeName(int i) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "CharaNode%02d", i);
    return buf;
}

int NodeNumberOf(const Widget& node) { return std::stoi(node.name.substr(9)); }

std::string SkillLabel(const DataStorage& d, int slot) {
    static const char* const kJa[] = {"スキル１：", "スキル２：", "スキル３："};
    return d.IsJapanese() ? kJa[slot - 1] : "Skill[" + std::to_string(slot) + "] : ";
}

}  // namespace

MemberController::MemberController(Context& ctx)
    : Screen("MemberForm"), ctx_(ctx), shell_(ctx, *this), status_(ctx.data) {}

Widget& MemberController::ListContent() { return *Root().Child("MemberList").Content(); }

int MemberController::PlaceOf(int nodeNumber) {
    const std::string name = NodeName(nodeNumber);
    Widget& list = ListContent();
    for (std::size_t i = 0; i < list.children.size(); ++i)
        if (list.children[i]->name == name) return static_cast<int>(i);
    return -1;
}

Widget* MemberController::NodeAt(int place) {
    Widget& list = ListContent();
    if (place < 0 || place >= static_cast<int>(list.children.size())) return nullptr;
    return list.children[place].get();
}

int MemberController::RosterPositionOf(int nodeNumber) const {
    const auto it = nodeMember_.find(nodeNumber);
    if (it == nodeMember_.end()) return -1;
    const auto& ids = ctx_.data.Guild_Member_ID;
    const auto at = std::find(ids.begin(), ids.end(), it->second);
    return at == ids.end() ? -1 : static_cast<int>(at - ids.begin());
}

Widget* MemberController::NodeOfPosition(int pos) {
    const auto& ids = ctx_.data.Guild_Member_ID;
    if (pos < 0 || pos >= static_cast<int>(ids.size())) return nullptr;
    for (const auto& [node, member] : nodeMember_)
        if (member == ids[pos]) return NodeAt(PlaceOf(node));
    return nullptr;
}

std::string MemberController::RoomLine(bool afterDismissal) const { return RosterRules::RoomText(ctx_.data, afterDismissal); }

// ---------------------------------------------------------------- opening

void MemberController::BuildLayout() {
    Widget& root = Root();
    DataStorage& d = ctx_.data;
    Widget& bg = root.AddImage("Background", "Back/back_wood").Fill();
    bg.preserveAspect = false;
    bg.color = Color::Rgb255(120, 90, 66);
    status_.Build(root);
    layout::AddPlaceTitle(root, d.Tr("Dormitory", "宿舎"));
    RosterLayout::BuildList(root);
    shell_.Build(true, false);
    RosterLayout::BuildPanels(root);  // the panels' shades cover the bottom bar too
    shell_.RaiseOverlays();

    root.Child("BtnSortUP").onClick = [this] { BtnSortUPAccept(); };
    root.Child("BtnSortDown").onClick = [this] { BtnSortDownAccept(); };
    Widget& conf = RosterLayout::Window(root, "ConfPanel");
    conf.Child("BtnBreak").onClick = [this] { BtnBreakConf(); };
    conf.Child("BtnName").onClick = [this] { BtnInputConf(); };
    conf.Child("BtnClose").onClick = [this] { BtnConfClose(); };
    conf.Child("BtnBreak/Text").text = d.Tr("Break up", "別れる");
    conf.Child("BtnClose/Text").text = d.Tr("Close", "とじる");
    conf.Child("BtnName/Text").text = d.Tr("Change\nname", "名前変更");
    Widget& input = RosterLayout::Window(root, "InputPanel");
    input.Child("BtnInputName").onClick = [this] { BtnInputName(); };
    input.Child("BtnInputClose").onClick = [this] { BtnInputClose(); };
    Widget& brk = RosterLayout::Window(root, "BreakConfPanel");
    brk.Child("BtnYes").onClick = [this] { BtnBreakYes(); };
    brk.Child("BtnNo").onClick = [this] { BtnBreakNo(); };
    RosterLayout::Window(root, "EndPanel").Child("BtnEndClose").onClick = [this] { BtnEndClose(); };
}

void MemberController::Open() {
    DataStorage& d = ctx_.data;
    ctx_.audio.PlayMusic(kMusic, d.sound_volume);
    BuildLayout();
    Widget& root = Root();
    root.Child("ListTitle").text = d.Tr("Guild member (Sort by long press)", "ギルドメンバー（長押しで並び替え）");
    root.Child("RoomText").text = RoomLine(false);
    root.Child("BtnSortUP").shown = false;
    root.Child("BtnSortDown").shown = false;
    for (const char* panel : kPanels) root.Child(panel).shown = false;
    BuildList();
    SelectNode = SelectID = 0;
    SortFlg = 0;
    pushFlg = false;
    pushTime = kLongPress;
    TouchJudg = false;
}

void MemberController::BuildList() {
    DataStorage& d = ctx_.data;
    Widget& list = ListContent();
    list.ClearChildren();
    nodeMember_.clear();
    for (std::size_t i = 0; i < d.Guild_Member_ID.size(); ++i) {
        const std::optional<MemberData> m = LoadMember(ctx_.save, d.Guild_Member_ID[i]);
        if (!m) continue;
        Widget& node = MemberRow::Add(list, NodeName(static_cast<int>(i)));
        MemberRow::Fill(node, *m, d);
        CharaNodeEventTrigger::AttachTo(node, this).num = static_cast<int>(i);
        nodeMember_[static_cast<int>(i)] = d.Guild_Member_ID[i];
    }
}

// ---------------------------------------------------------------- touch

void MemberController::NodePushDown(int ind) {
    if (SortFlg == 2) {
        EndSortMode();
        return;
    }
    SelectNode = ind;
    SortFlg = 1;
    pushFlg = true;
}

void MemberController::NodePushUP() {
    pushFlg = false;
    pushTime = kLongPress;
}

void MemberController::Update(float dt) { ExamineTouch(dt); }

void MemberController::ExamineTouch(float dt) {
    const TouchState& touch = ctx_.input.touch;
    switch (touch.phase) {
        case TouchPhase::Began:
            TouchJudg = true;
            TouchPosX = touch.x;
            TouchPosY = touch.y;
            break;
        case TouchPhase::Moved:
            if (std::fabs(touch.x - TouchPosX) > kTapSlop || std::fabs(touch.y - TouchPosY) > kTapSlop) {
                TouchJudg = false;
                SortFlg = SortFlg == 2 ? 2 : 0;
            }
            break;
        case TouchPhase::Ended:
            if (SortFlg == 1 && SelectNode >= 0 && TouchJudg) {
                SortFlg = 0;
                const int pos = RosterPositionOf(SelectNode);
                if (pos >= 0) BtnSelectChara(pos);
            }
            TouchJudg = false;
            TouchPosX = TouchPosY = 0;
            break;
        default:
            break;
    }
    if (pushFlg) {
        pushTime -= dt;
        if (pushTime <= 0 && SortFlg <= 1 && TouchJudg) StartSortMode();
    }
}

void MemberController::StartSortMode() {
    const int place = PlaceOf(SelectNode);
    if (place < 0) return;
    for (auto& node : ListContent().children) node->sprite = MemberRow::kBackground;
    NodeAt(place)->sprite = MemberRow::kHighlighted;
    const int pos = RosterPositionOf(SelectNode);
    // The list makes room for the sort buttons at its right edge.
    Root().Child("MemberList").offsetMax.x = -RosterLayout::kSortColumn;
    SortFlg = 2;
    ShowSortButtons(pos);
}

void MemberController::EndSortMode() {
    if (Widget* node = NodeAt(PlaceOf(SelectNode))) node->sprite = MemberRow::kBackground;
    Root().Child("BtnSortUP").shown = false;
    Root().Child("BtnSortDown").shown = false;
    Root().Child("MemberList").offsetMax.x = -RosterLayout::kListMargin;
    SortFlg = 0;
    SelectNode = 0;
}

void MemberController::ShowSortButtons(int pos) {
    const int last = static_cast<int>(ctx_.data.Guild_Member_ID.size()) - 1;
    Root().Child("BtnSortUP").shown = pos > 0;
    Root().Child("BtnSortDown").shown = pos < last;
}

// ---------------------------------------------------------------- sorting

void MemberController::BtnSortUPAccept() { MoveSelected(true); }
void MemberController::BtnSortDownAccept() { MoveSelected(false); }

void MemberController::MoveSelected(bool up) {
    if (SortFlg != 2) return;
    const int p = RosterPositionOf(SelectNode);
    if (p < 0) return;
    Widget* neighbour = NodeOfPosition(up ? p - 1 : p + 1);
    const std::optional<int> q = RosterRules::MoveMember(ctx_.data, p, up);
    if (!q) return;
    // The rows follow the roster; a neighbour without a row leaves them as they are.
    if (neighbour) {
        auto& rows = ListContent().children;
        std::swap(rows[PlaceOf(SelectNode)], rows[PlaceOf(NodeNumberOf(*neighbour))]);
    }
    ShowSortButtons(*q);
    ScrollTo(PlaceOf(SelectNode));
}

void MemberController::ScrollTo(int place) {
    Widget& list = Root().Child("MemberList");
    const int members = static_cast<int>(ListContent().children.size());
    const std::optional<float> v = RosterRules::ScrollAfterMove(place, members);
    if (!v) return;
    std::vector<Placed> placed;
    LayoutTree(Root(), {0, 0, layout::kCanvasW, layout::kCanvasH}, placed);
    float viewHeight = 0;
    for (const Placed& p : placed)
        if (p.widget == &list) viewHeight = p.rect.h;
    const float range = std::max(0.f, ContentExtent(ListContent()) - viewHeight);
    list.scroll = (1.0f - *v) * range;  // the list counts its scroll from the top
}

// ---------------------------------------------------------------- details

void MemberController::BtnSelectChara(int ind) {
    DataStorage& d = ctx_.data;
    if (ind < 0 || ind >= static_cast<int>(d.Guild_Member_ID.size())) return;
    SelectID = ind;
    const MemberData m = LoadMemberOrDefault(ctx_.save, d.Guild_Member_ID[ind]);
    FillDetails(m);
    RosterLayout::Window(Root(), "ConfPanel").Child("BtnBreak").shown = d.Guild_Member_ID[ind] != 0;
    Root().Child("ConfPanel").shown = true;
}

void MemberController::FillDetails(const MemberData& m) {
    DataStorage& d = ctx_.data;
    const bool ja = d.IsJapanese();
    Widget& win = RosterLayout::Window(Root(), "ConfPanel");
    win.Child("MsgTitle").text = d.Tr("- Status -", "- ステータス -");
    win.Child("Image").sprite = MemberDisplay::PortraitSprite(m.charaNo);
    win.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
    win.Child("Equip1").sprite = MemberDisplay::WeaponIconSprite(m.job);
    win.Child("Equip1/Text").text = MemberDisplay::LevelText(m.weapon);
    win.Child("Equip2").sprite = MemberDisplay::ArmorIconSprite(m.job);
    win.Child("Equip2/Text").text = MemberDisplay::LevelText(m.armor);
    win.Child("Level").text = MemberDisplay::LevelDetailText(m.level, ja);
    win.Child("Tensei").text =
        m.tensei == 0 ? "" : ja ? "転生回数：" + std::to_string(m.tensei) + "回" : "Reincarnation:" + std::to_string(m.tensei);
    win.Child("Name").text = d.Tr("Name : ", "名前：") + m.name;
    win.Child("Job").text = d.Tr("Job : ", "職業：") + d.GetJobName(m.job);
    for (const StatLine& s : kStatLines) {
        const MemberDisplay::ShownStat shown = MemberDisplay::Boosted(m, s.stat);
        Widget& line = win.Child(s.widget);
        line.text = d.Tr(s.en, s.ja) + shown.Text();
        line.color = shown.color;
    }
    win.Child("Exp").text = d.Tr("Next Lv : ", "次のLvまで：") + std::to_string(m.exp) + " Exp";
    win.Child("JobSkill").text = d.Tr("Special move : ", "必殺技：") + d.GetJobSkillName(m.job);
    win.Child("JobSkillText").text = d.GetJobSkillText(m.job);
    const int skills[] = {m.skill1, m.skill2, m.skill3};
    const int levels[] = {m.sLv1, m.sLv2, m.sLv3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "Skill" + std::to_string(i + 1);
        win.Child(n).text = SkillLabel(d, i + 1) + d.GetSkillName(skills[i], levels[i]);
        win.Child(n + "Text").text = d.GetSkillText(skills[i]);
    }
}

void MemberController::BtnConfClose() {
    Root().Child("ConfPanel").shown = false;
    SelectNode = 0;
}

// ---------------------------------------------------------------- renaming

void MemberController::BtnInputConf() {
    DataStorage& d = ctx_.data;
    Widget& win = RosterLayout::Window(Root(), "InputPanel");
    win.Child("Title").text = d.Tr("Please enter the name.", "名前を入力してください。");
    win.Child("Note").text = d.Tr("If the name is too long,\nit will not display properly.", "※名前が長すぎると表示が切れます。");
    win.Child("BtnInputName/Text").text = d.Tr("OK", "決定");
    win.Child("BtnInputClose/Text").text = d.Tr("Close", "とじる");
    win.Child("ErrorText").text.clear();
    win.Child("NameInput").text = LoadMemberOrDefault(ctx_.save, d.Guild_Member_ID[SelectID]).name;
    Root().Child("InputPanel").shown = true;
}

void MemberController::BtnInputName() {
    DataStorage& d = ctx_.data;
    Widget& win = RosterLayout::Window(Root(), "InputPanel");
    const std::string name = win.Child("NameInput").text;
    const std::string refusal = RosterRules::RenameRefusal(name, d.IsJapanese());
    if (!refusal.empty()) {
        win.Child("ErrorText").text = refusal;
        return;
    }
    if (SelectID < 0 || SelectID >= static_cast<int>(d.Guild_Member_ID.size())) return;
    const std::int32_t memberNo = d.Guild_Member_ID[SelectID];
    MemberData m = LoadMemberOrDefault(ctx_.save, memberNo);
    m.name = name;
    SaveMember(ctx_.save, memberNo, m);
    RosterLayout::Window(Root(), "ConfPanel").Child("Name").text = d.Tr("Name : ", "名前：") + m.name;
    if (Widget* node = NodeOfPosition(SelectID)) MemberRow::FillName(*node, m, d);
    Root().Child("InputPanel").shown = false;
}

void MemberController::BtnInputClose() { Root().Child("InputPanel").shown = false; }

// ---------------------------------------------------------------- dismissal

void MemberController::BtnBreakConf() {
    DataStorage& d = ctx_.data;
    Widget& win = RosterLayout::Window(Root(), "BreakConfPanel");
    win.Child("MsgTitle").text = d.Tr("- Break up with fellow -", "- 仲間と別れる -");
    win.Child("MsgText").text = d.Tr("Do you really want to\nbreak up with fellow?", "本当にお別れしますか？");
    win.Child("BtnYes/Text").text = d.Tr("Break up", "別れる");
    win.Child("BtnNo/Text").text = d.Tr("Quit", "やめる");
    Root().Child("BreakConfPanel").shown = true;
}

void MemberController::BtnBreakYes() {
    DataStorage& d = ctx_.data;
    const int pos = SelectID;
    Widget* node = NodeOfPosition(pos);
    const std::optional<MemberData> gone = RosterRules::DismissMember(d, pos);
    if (!gone) return;
    Widget& end = RosterLayout::Window(Root(), "EndPanel");
    end.Child("Image").sprite = MemberDisplay::PortraitSprite(gone->charaNo);
    end.Child("Text").text =
        gone->name + d.Tr(":\n", "：\n") + RosterRules::GetEndText(ctx_.random, gone->charaNo % 2, d.IsJapanese());
    end.Child("BtnEndClose/Text").text = d.Tr("Close", "とじる");
    Root().Child("EndPanel").shown = true;
    Root().Child("RoomText").text = RoomLine(true);
    Root().Child("BreakConfPanel").shown = false;
    Root().Child("ConfPanel").shown = false;
    if (node) {
        nodeMember_.erase(NodeNumberOf(*node));
        ListContent().RemoveChild(node);
    }
    SelectNode = SelectID = 0;
    ctx_.audio.PlaySound(kFarewellSound, d.sound_volume);
    status_.RefreshMembers();
}

void MemberController::BtnBreakNo() { Root().Child("BreakConfPanel").shown = false; }
void MemberController::BtnEndClose() { Root().Child("EndPanel").shown = false; }

// ---------------------------------------------------------------- lifecycle

void MemberController::Close() { ctx_.prefs.Save(); }
void MemberController::Pause() { ctx_.prefs.Save(); }
