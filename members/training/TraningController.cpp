#include "members/training/TraningController.h"

#include "kit/Dialogs.h"
#include "kit/MemberCard.h"
#include "kit/MemberList.h"
#include "kit/MemberRow.h"
#include "kit/RowList.h"
#include "kit/Scenes.h"
#include "members/MemberPanels.h"
#include "kit/effects/AddTextCntroller.h"
#include "members/SkillLevels.h"
#include "members/training/TrainingLayout.h"
#include "members/training/TrainingRules.h"
#include "platform/RichText.h"
#include "state/MemberDisplay.h"

namespace {

using namespace TrainingRules;

constexpr const char* kPanels[] = {"LevelUpPanel", "SkillPanel", "SkillConfPanel", "RankConfPanel", "ResultPanel"};

struct MenuText {
    const char* nameEn;
    const char* infoEn;
    const char* nameJa;
    const char* infoJa;
};
constexpr MenuText kMenus[] = {
    {"Level up", "Level up using money.", "レベルアップ", "お金を使ってレベルアップします。"},
    {"Skill arousal", "Consume items and learn new skills randomly.", "スキル覚醒",
     "アイテムを消費して新たなスキルをランダムで覚えます。"},
    {"Skill effect change", "Consuming items, randomly change the skill effect.", "スキル効果変更",
     "アイテムを消費してスキル効果をランダムで変更します。"},
    {"Rank up", "Consuming items and rank up with low probability.", "ランクアップ",
     "アイテムを消費してキャラランクを低確率でアップします。"},
};

int SkillOf(const MemberData& m, int slot) { return slot == 1 ? m.skill1 : slot == 2 ? m.skill2 : slot == 3 ? m.skill3 : 0; }
int LevelOf(const MemberData& m, int slot) { return slot == 1 ? m.sLv1 : slot == 2 ? m.sLv2 : slot == 3 ? m.sLv3 : 0; }

Color Affordable(bool ok) { return ok ? colors::White : colors::Red; }

}  // namespace

TraningController::TraningController(Context& ctx) : PlaceScreen(ctx, scenes::kTraining, "Back/back_wood", Color::Rgb255(110, 96, 80)) {}

// ---------------------------------------------------------------- opening

void TraningController::BuildContent() {
    Widget& root = Root();
    DataStorage& d = Data();
    TrainingLayout::BuildLists(Content());
    for (int m = 1; m <= TrainingLayout::kMenus; ++m) {
        Widget& row = root.Child("KunrenNode" + std::to_string(m));
        row.onClick = [this, m] { BtnSelectMenu(m); };
        row.Child("Name").text = d.Tr(kMenus[m - 1].nameEn, kMenus[m - 1].nameJa);
        row.Child("Info").text = d.Tr(kMenus[m - 1].infoEn, kMenus[m - 1].infoJa);
    }
    root.Child("BtnBack").onClick = [this] { BtnBackMenu(); };
    root.Child("BtnBack/Text").text = d.Tr("Back", "戻る");

    Widget& level = TrainingLayout::BuildLevelUpPanel(root);
    level.Child("BtnYES").onClick = [this] { BtnLevelUpAccept(); };
    level.Child("BtnNo").onClick = [this] { BtnLevelUpClose(); };
    Widget& skills = TrainingLayout::BuildSkillPanel(root);
    for (int slot = 1; slot <= 3; ++slot)
        skills.Child("BtnSkill" + std::to_string(slot)).onClick = [this, slot] { BtnSkillConf(slot); };
    kit::AddCloseButton(skills, d, [this] { BtnSkillClose(); });
    Widget& conf = TrainingLayout::BuildSkillConfPanel(root);
    conf.Child("BtnYES").onClick = [this] { BtnSkillConfAccept(); };
    conf.Child("BtnNo").onClick = [this] { BtnSkillConfClose(); };
    Widget& rank = TrainingLayout::BuildRankConfPanel(root);
    rank.Child("BtnYES").onClick = [this] { BtnRankUpAccept(); };
    rank.Child("BtnNo").onClick = [this] { BtnRankUpClose(); };
    kit::AddCloseButton(TrainingLayout::BuildResultPanel(root), d, [this] { BtnResultClose(); });
    for (const char* panel : kPanels) Overlay(Panel(panel));
}

void TraningController::OnOpened() {
    Ctx().audio.PlayMusic(kMusic, Data().sound_volume);
    for (const char* panel : kPanels) Panel(panel).shown = false;
    SelectMenu = SelectNode = SelectSkillNo = 0;
    LevelUpPrice = 0;
    ShowMenu();
}

void TraningController::Update(float dt) { effects_.Update(dt); }

void TraningController::PlaySource(const char* sound) { Ctx().audio.PlaySound(sound, Data().sound_volume); }

// ---------------------------------------------------------------- menu and list

void TraningController::ShowMenu() {
    Widget& root = Root();
    root.Child("ListTitle").text = Data().Tr("Please select the training menu.", "訓練メニューを選択してください。");
    root.Child("BtnBack").shown = false;
    root.Child("MenuList").shown = true;
    root.Child("MemberList").shown = false;
}

void TraningController::BtnSelectMenu(int menu) {
    if (menu < 1 || menu > TrainingLayout::kMenus) return;
    SelectMenu = menu;
    Widget& root = Root();
    root.Child("BtnBack").shown = true;
    root.Child("MenuList").shown = false;
    root.Child("MemberList").shown = true;
    root.Child("ListTitle").text = Data().Tr("Please select a character.", "キャラクターを選択してください。");
    CreateMemberList();
}

void TraningController::BtnBackMenu() {
    SelectMenu = 0;
    kit::ClearRows(Root().Child("MemberList"));
    ShowMenu();
}

void TraningController::CreateMemberList() {
    kit::FillMemberRows(Root().Child("MemberList"), Data(), MemberDisplay::IsListed, [this](int pos) { BtnSelectConf(pos); });
}

void TraningController::SelectNodeUpload(int ind) {
    Widget* node = Root().Child("MemberList").Content()->Find(kit::MemberNodeName(ind));
    if (node) MemberRow::Fill(*node, LoadMemberOrDefault(Ctx().save, MemberNo()), Data());
}

std::int32_t TraningController::MemberNo() {
    const auto& ids = Data().Guild_Member_ID;
    return SelectNode >= 0 && SelectNode < static_cast<int>(ids.size()) ? ids[SelectNode] : -1;
}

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
            Panel("LevelUpPanel").shown = true;
            break;
        case 2:
        case 3:
            FillSkillPanel(*m);
            Panel("SkillPanel").shown = true;
            break;
        case 4:
            if (m->rank < 1) return;
            FillRankConfPanel(*m);
            Panel("RankConfPanel").shown = true;
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- level-up

void TraningController::FillLevelUpPanel(const MemberData& m) {
    DataStorage& d = Data();
    Widget& win = Window("LevelUpPanel");
    kit::FillMemberCard(win, m, d);
    win.Child("MsgTitle").text = d.Tr("- Status -", "- ステータス -");
    win.Child("Tensei").text = MemberPanels::RebirthLine(d, m.tensei);
    win.Child("Exp").text = d.Tr("Next Lv : ", "次のLvまで：") + std::to_string(m.exp) + " Exp";
    LevelUpPrice = TrainingRules::LevelUpPrice(m);
    const Color c = Affordable(d.money >= LevelUpPrice);
    win.Child("PriceText").text = d.Tr("Required : ", "必要な金額：");
    win.Child("PriceText").color = c;
    win.Child("Price").text = GroupThousands(LevelUpPrice);
    win.Child("Price").color = c;
    win.Child("BtnYES/Text").text = d.Tr("Level up", "レベルアップする");
    win.Child("BtnNo/Text").text = d.Tr("Close", "しない");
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

void TraningController::BtnLevelUpClose() { Panel("LevelUpPanel").shown = false; }

// ---------------------------------------------------------------- skills

void TraningController::FillSkillPanel(const MemberData& m) {
    DataStorage& d = Data();
    const bool ja = d.IsJapanese();
    Widget& win = Window("SkillPanel");
    win.Child("MsgTitle").text =
        SelectMenu == 2 ? d.Tr("- Skill arousal -", "- スキル覚醒 -") : d.Tr("- Skill effect change -", "- スキル効果変更 -");
    win.Child("Name").text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    const int potion = Potion();
    win.Child("ItemName").text = d.GetItemName(potion) + d.Tr(" : ", "：");
    win.Child("Item").sprite = d.GetItemPicture(potion);
    win.Child("ItemCnt").text = std::to_string(Held(d, potion));
    for (int slot = 1; slot <= 3; ++slot) {
        Widget& b = win.Child("BtnSkill" + std::to_string(slot));
        b.Child("Title").text = (ja ? "スキル[" : "Skill[") + std::to_string(slot) + "]";
        b.Child("Name").text = d.GetSkillName(SkillOf(m, slot), LevelOf(m, slot));
        b.Child("Info").text = d.GetSkillText(SkillOf(m, slot));
    }
}

void TraningController::FillSkillConfPanel(const MemberData& m) {
    DataStorage& d = Data();
    const bool ja = d.IsJapanese();
    const bool arousal = SelectMenu == 2;
    Widget& win = Window("SkillConfPanel");
    win.Child("MsgTitle").text = arousal ? d.Tr("- Learn new skill -", "- 新たなスキルを覚える -")
                                         : d.Tr("- Change skill effect -", "- スキル効果を変更する -");
    win.Child("Title").text = (ja ? "現在のスキル[" : "Current skill[") + std::to_string(SelectSkillNo) + "]";
    const int skill = SkillOf(m, SelectSkillNo);
    win.Child("SkillName").text = d.GetSkillName(skill, LevelOf(m, SelectSkillNo));
    win.Child("SkillInfo").text = d.GetSkillText(skill);
    win.Child("SkillEffect").text = arousal ? "" : d.Tr("Skill effect range : ", "スキル効果範囲：") + GetSkillRange(skill);
    win.Child("Icon").sprite = d.GetItemPicture(Potion());
    const std::int32_t held = Held(d, Potion());
    const Color c = Affordable(held >= 1);
    win.Child("PriceText").text = d.Tr("Required item : ", "必要なアイテム：");
    win.Child("PriceText").color = c;
    win.Child("Price").text = "1 [" + std::to_string(held) + "]";
    win.Child("Price").color = c;
    win.Child("BtnYES/Text").text = arousal ? d.Tr("Learn", "覚える") : d.Tr("Change", "変更する");
    win.Child("BtnNo/Text").text = d.Tr("Close", "しない");
}

void TraningController::BtnSkillConf(int slot) {
    if (slot < 1 || slot > 3) return;
    SelectSkillNo = slot;
    FillSkillConfPanel(LoadMemberOrDefault(Ctx().save, MemberNo()));
    Panel("SkillConfPanel").shown = true;
}

void TraningController::BtnSkillConfAccept() {
    DataStorage& d = Data();
    if (ChangeSkill(d, MemberNo(), SelectSkillNo, SelectMenu == 2, Ctx().random) != Outcome::Done) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, MemberNo());
    FillSkillPanel(m);
    FillSkillConfPanel(m);
    SelectNodeUpload(SelectNode);
    PlaySource(kChimeSound);
}

void TraningController::BtnSkillConfClose() { Panel("SkillConfPanel").shown = false; }
void TraningController::BtnSkillClose() { Panel("SkillPanel").shown = false; }

// ---------------------------------------------------------------- rank-up

void TraningController::FillRankConfPanel(const MemberData& m) {
    DataStorage& d = Data();
    Widget& win = Window("RankConfPanel");
    win.Child("MsgTitle").text = d.Tr("- Rank up -", "- ランクアップ -");
    win.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
    win.Child("Name").text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    win.Child("RateText").text = d.Tr("Success rate : ", "成功率：") + RankUpRateText(m.rank);
    const std::int32_t held = Held(d, kRankUpPotion);
    const Color c = Affordable(held >= 1);
    win.Child("PriceText").text = d.Tr("Required : ", "必要なアイテム：");
    win.Child("PriceText").color = c;
    win.Child("Price").text = "1 [" + std::to_string(held) + "]";
    win.Child("Price").color = c;
    win.Child("BtnYES/Text").text = d.Tr("Rank up", "ランクアップする");
    win.Child("BtnNo/Text").text = d.Tr("Close", "しない");
}

void TraningController::BtnRankUpAccept() {
    DataStorage& d = Data();
    const Outcome outcome = TryRankUp(d, MemberNo(), Ctx().random);
    if (outcome == Outcome::Refused) return;
    const MemberData m = LoadMemberOrDefault(Ctx().save, MemberNo());
    FillRankConfPanel(m);
    Widget& result = Window("ResultPanel");
    const bool success = outcome == Outcome::Done;
    result.Child("MsgTitle").text = success ? d.Tr("Success!!", "成功！") : d.Tr("Failure!!", "失敗！");
    result.Child("MsgTitle").color = success ? colors::Yellow : colors::FailBlue;
    result.Child("Rank").sprite = MemberDisplay::RankIconSprite(m.rank);
    result.Child("Name").text = d.Tr("Name : ", "名前：") + EscapeRichText(m.name);
    Panel("ResultPanel").shown = true;
    if (success) SelectNodeUpload(SelectNode);
    PlaySource(success ? kSuccessSound : kFailureSound);
}

void TraningController::BtnRankUpClose() { Panel("RankConfPanel").shown = false; }
void TraningController::BtnResultClose() { Panel("ResultPanel").shown = false; }
