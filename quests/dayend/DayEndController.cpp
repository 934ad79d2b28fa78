// SPDX-License-Identifier: MIT
#include "quests/dayend/DayEndController.h"

#include <algorithm>
#include <cmath>

#include "kit/Scenes.h"
#include "platform/RichText.h"
#include "quests/battle/MemberLevelUp.h"
#include "quests/dayend/DayEndLayout.h"
#include "quests/dayend/LogLines.h"
#include "quests/dayend/NextDayRule.h"
#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/RowList.h"
#include "kit/ScrollBar.h"
#include "kit/StatusBar.h"
#include "kit/Timeline.h"
#include "state/MemberData.h"
#include "state/GameNumbers.h"
#include "state/MemberDisplay.h"

namespace {

// The three sound players of the screen: click, boss page, boss result.
const char* const kSounds[] = {"se_click", "se_boss_open", "se_boss_result"};

using kit::TwoDigits;

void Hide(Widget& root, const char* name) { root.Child(name).shown = false; }

// Height of an item list text: one row per line, the break after the last
// item drawn as a row too.
float ItemTextHeight(const std::string& text) {
    return static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1) * 36;
}

}  // namespace

DayEndController::DayEndController(Context& ctx)
    : StandardScreen(ctx, scenes::kDayEnd,
                     // No status bar, no bottom bar: only the fade of the shell.
                     {.background = "Back/dayend",
                      .backgroundTint = Color::Rgb255(92, 64, 44),
                      .statusBar = false,
                      .bottomBar = false}), run_(ctx.data, ctx.random) {}

void DayEndController::OnOpening() {
    const float volume = Ctx().data.sound_volume;
    Ctx().audio.PlayMusic("bgm_dayend", volume);
    Ctx().audio.SetMusicVolume(volume);
}

void DayEndController::BuildContent() {
    Widget& root = Root();
    DayEndLayout::Build(root, Ctx().data, {[this] { BtnEndConfYes(); }, [this] { BtnEndConfNo(); }});
    for (const char* overlay : {"SelectPanel", "LogPanel", "EndConfPanel", "QuestBonusPanel", "LoadAnimePanel"})
        Overlay(root.Child(overlay));
    root.Child("BtnNextPage1").onClick = [this] { BtnNextPage1(); };
    root.Child("BtnSelectLog").onClick = [this] { BtnSelectLog(); };
    kit::WireCloseButton(root.Child("BtnSelectClose"), Ctx().data, [this] { BtnSelectClose(); });
    kit::WireCloseButton(root.Child("BtnLogClose"), Ctx().data, [this] { BtnSelectLogClose(); });
    root.Child("BtnBossLog").onClick = [this] { BtnBossLog(); };
    root.Child("BtnNextPage2").onClick = [this] { BtnNextPage2(); };
    kit::WireCloseButton(root.Child("BtnNextPage3"), Ctx().data, [this] { BtnNextPage3(); });
    root.Child("BtnContinueConf").onClick = [this] { BtnContinueConf(); };
    root.Child("BtnBonusAccept").onClick = [this] { BtnQuestBonusAccept(); };
    root.Child("BtnBonusQuit").onClick = [this] { BtnQuestBonusQuit(); };
}

void DayEndController::OnOpened() {
    NextPage2Flg = false;
    select_no = 0;
    Sequences().Start(CreateQuestResult());
}

void DayEndController::Update(float) {
    Widget& log = Root().Child("LogPanel");
    if (log.shown) kit::UpdateScrollBar(Root(), log.Child("Window/LogScroll"));
}

bool DayEndController::MLevelUp(std::int32_t charaID, std::int64_t maxExp) {
    return ::MLevelUp(Ctx().save, Ctx().random, charaID, maxExp);
}

void DayEndController::PlaySe(int index) { Ctx().audio.PlaySound(kSounds[index], Ctx().data.sound_volume); }

// ---------------------------------------------------------------- sequence

Task DayEndController::CreateQuestResult() {
    running_ = true;
    ShowLoading();
    run_.Start();
    PrepareQuestPage();
    for (std::size_t i = 0; i < run_.MemberCount(); ++i) {
        const std::size_t rowsBefore = run_.Record().QuestCount();
        const bool processed = run_.RunMember(i);
        if (run_.Record().QuestCount() > rowsBefore) AddResultNode(rowsBefore);
        if (!processed) continue;
        DrawProgress(false);
        co_await Sequences().NextFrame();  // the bar is drawn between members
    }
    run_.FightBoss();
    run_.Finish();
    FillQuestTotals();
    DrawProgress(true);
    co_await Sequences().Wait(0.5);
    Hide(Root(), "LoadAnimePanel");
    running_ = false;
}

void DayEndController::ShowLoading() {
    Widget& root = Root();
    const int picture = Ctx().random.Int(1, 5);
    for (int k = 1; k <= 5; ++k) root.Child("LoadImage" + std::to_string(k)).shown = k == picture;
    root.Child("LoadText").text = Ctx().data.Tr("Quest running...", "クエスト実行中...");
    root.Child("LoadAnimePanel").shown = true;
    run_.load_pro = 0;
    DrawProgress(false);
}

void DayEndController::DrawProgress(bool finished) {
    const double pro = finished ? 1.0 : std::clamp(run_.load_pro, 0.0, 1.0);
    Root().Child("LoadBar").fill = static_cast<float>(pro);
    Root().Child("LoadPercent").text = std::to_string(static_cast<int>(pro * 100)) + "%";
}

// ---------------------------------------------------------------- quest page

void DayEndController::PrepareQuestPage() {
    Widget& root = Root();
    root.Child("BasePanel").shown = true;
    root.Child("TitleText").text = Ctx().data.Tr("Quest result", "クエスト結果");
    root.Child("QuestPanel").shown = true;
    for (const char* t : {"TotalText", "SuccessText", "FailureText"}) root.Child(t).text.clear();
    root.Child("ResultList").Content()->ClearChildren();
}

void DayEndController::AddResultNode(std::size_t row) {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    const int ind = static_cast<int>(row) + 1;
    Widget& node = DayEndLayout::AddResultNode(*Root().Child("ResultList").Content(), "ResultNode" + TwoDigits(ind), d);
    node.onClick = [this, ind] { BtnSelect(ind); };

    const QuestRowMember& m = day.SelMember[row];
    node.Child("CharaImage").sprite = MemberDisplay::PortraitSprite(m.charaNo);
    node.Child("LevelText").text = MemberDisplay::LevelText(m.level);
    node.Child("TenseiText").text = MemberDisplay::RebirthMark(m.tensei);
    node.Child("NameText").text = EscapeRichText(m.name);
    node.Child("LevelUpMark").shown = m.levelUp;

    const int q = day.SelQuestNo[row];
    node.Child("QuestImage").sprite = d.GetQuestPicture(q);
    const bool regular = q < game::kFirstBonusQuest;
    node.Child("RateText").text = regular ? d.GetQuestProgressText(q) + "%" : "";
    Widget& questName = node.Child("QuestName");
    questName.text = regular ? TwoDigits(q) + "." + d.GetQuestName(q) : d.GetQuestName(q);
    questName.color = regular ? colors::White : colors::Yellow;

    const bool success = day.SelResult[row] == 1;
    Widget& result = node.Child("ResultText");
    result.text = success ? d.Tr("Successful!!", "クエスト成功!!") : d.Tr("Failed...", "クエスト失敗...");
    result.color = success ? colors::Yellow : colors::FailBlue;
    node.Child("ExpText").text =
        (success ? d.Tr("EXP : +", "入手EXP：") : d.Tr("EXP: +", "入手EXP：")) + std::to_string(day.SelExp[row]);
}

void DayEndController::FillQuestTotals() {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    Root().Child("TotalText").text = d.Tr("Quest result : ", "クエスト結果：");
    Root().Child("SuccessText").text = d.Tr("Success:", "成功：") + std::to_string(day.success);
    Root().Child("FailureText").text = d.Tr("Failure:", "失敗：") + std::to_string(day.failure);
    // A row shows its quest's rate after the whole day: a quest fought by two
    // members has moved on since the first one's row was made.
    Widget& rows = *Root().Child("ResultList").Content();
    for (std::size_t k = 0; k < day.QuestCount() && k < rows.children.size(); ++k) {
        const int q = day.SelQuestNo[k];
        if (q < game::kFirstBonusQuest) rows.children[k]->Child("RateText").text = d.GetQuestProgressText(q) + "%";
    }
}

void DayEndController::BtnSelect(int ind) {
    const DayRecord& day = run_.Record();
    if (running_ || ind < 1 || static_cast<std::size_t>(ind) > day.QuestCount()) return;
    const DataStorage& d = Ctx().data;
    PlaySe(0);
    select_no = ind - 1;
    Widget& root = Root();
    const bool success = day.SelResult[select_no] == 1;
    Widget& result = root.Child("ResultValue");
    result.text = success ? d.Tr("Successful!!", "成功!!") : d.Tr("Failed...", "失敗...");
    result.color = success ? colors::Yellow : colors::FailBlue;
    root.Child("HPValue").text = day.SelHP[select_no];
    root.Child("MonsterValue").text = GroupThousands(day.SelMonster[select_no]);
    root.Child("ExpValue").text = std::to_string(day.SelExp[select_no]);
    root.Child("GoldValue").text = GroupThousands(day.SelGold[select_no]) + "G";
    Widget& items = root.Child("ItemValue");
    items.text = day.SelItemText[select_no];
    items.preferredSize = ItemTextHeight(items.text);
    root.Child("ItemScroll").scroll = 0;
    root.Child("SelectPanel").shown = true;
}

void DayEndController::BtnSelectClose() {
    PlaySe(0);
    Hide(Root(), "SelectPanel");
}

void DayEndController::BtnSelectLog() {
    const DayRecord& day = run_.Record();
    if (static_cast<std::size_t>(select_no) >= day.QuestCount()) return;
    PlaySe(0);
    ShowLog(Ctx().data.Tr("Battle log : ", "戦闘ログ："), day.SelLogText[select_no]);
}

void DayEndController::BtnSelectLogClose() {
    PlaySe(0);
    Hide(Root(), "LogPanel");
}

void DayEndController::ShowLog(const std::string& title, const std::string& log) {
    Widget& root = Root();
    root.Child("LogTitle").text = title;
    Widget& scroll = root.Child("LogScroll");
    Widget& content = *scroll.Content();
    content.ClearChildren();
    // One text per line keeps a long fight cheap to lay out and to scroll.
    const std::vector<std::string> lines = SplitLogLines(log);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        Widget& line = content.AddText("Line" + std::to_string(k + 1), lines[k], DayEndLayout::kLogFontSize);
        line.align = TextAlign::Left;
        line.valign = VAlign::Top;
        line.preferredSize = DayEndLayout::LogRowHeight(lines[k], CurrentTextMeasure());
    }
    scroll.scroll = 0;
    root.Child("LogPanel").shown = true;
}

void DayEndController::BtnNextPage1() {
    if (running_) return;
    Hide(Root(), "QuestPanel");
    if (run_.Record().BossResult == 0) ResultPage();
    else ShowBossPage();
}

// ---------------------------------------------------------------- boss page

void DayEndController::ShowBossPage() {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    Widget& root = Root();
    root.Child("TitleText").text = d.Tr("Boss battle", "ボス討伐");
    root.Child("BossQuestImage").sprite = d.GetQuestPicture(day.BossQuestNo);
    root.Child("BossQuestName").text = TwoDigits(day.BossQuestNo) + "." + d.GetQuestName(day.BossQuestNo);
    root.Child("BossName").text = d.GetBossName(day.BossQuestNo);
    root.Child("BossExpText").text = d.Tr("Total EXP : ", "合計入手EXP：") + std::to_string(day.BossEXP);
    Widget& result = root.Child("BossResultText");
    const bool won = day.BossResult == 1;
    result.text = won ? d.Tr("Successful!!", "討伐成功!!") : d.Tr("Failed...", "討伐失敗...");
    result.color = won ? colors::Yellow : colors::FailBlue;
    for (int k = 1; k <= 5; ++k) {
        Widget& slot = root.Child("Chara" + std::to_string(k));
        std::optional<MemberData> m;
        if (static_cast<std::size_t>(k) <= day.BossMemberIDList.size())
            m = LoadMember(Ctx().save, day.BossMemberIDList[k - 1]);
        slot.Child("Image").sprite = m ? MemberDisplay::PortraitSprite(m->charaNo) : "Others/NoneImage";
        slot.Child("Level").text = m ? MemberDisplay::LevelText(m->level) : "";
        slot.Child("Tensei").text = m ? MemberDisplay::RebirthMark(m->tensei) : "";
        slot.Child("LevelUp").shown = false;
    }
    root.Child("BossPanel").shown = true;
    NextPage2Flg = false;
    Sequences().Start(BossPageAnimation());
}

Task DayEndController::BossPageAnimation() {
    const DayRecord& day = run_.Record();
    Widget& root = Root();
    Widget& result = root.Child("BossResultText");
    Widget& exp = root.Child("BossExpText");
    Widget& bar = root.Child("BossHPBar");
    PlaySe(1);
    result.shown = false;
    exp.shown = false;
    bar.fill = 1;
    const double p = day.BossMaxHP > 0
                         ? static_cast<double>(day.BossMaxHP - day.BossHP) / day.BossMaxHP / kBossBarSteps
                         : 0.0;
    Widget& hp = root.Child("BossHPText");
    // The number follows the bar: what is left of the boss's HP.
    auto showHp = [&hp, &bar, &day] {
        const auto left = std::llround(static_cast<double>(bar.fill) * std::max(0, day.BossMaxHP));
        hp.text = GroupThousands(left) + " / " + GroupThousands(std::max(0, day.BossMaxHP));
    };
    showHp();
    kit::Timeline line(Sequences());
    for (int i = 1; i <= kBossBarSteps; ++i) {
        // A boss that drained life above its start would overfill the bar.
        bar.fill = static_cast<float>(std::clamp(1.0 - p * i, 0.0, 1.0));
        showHp();
        co_await line.After(kBossBarStepSeconds);
    }
    if (day.BossHP <= 0) bar.fill = 0;
    showHp();
    co_await Sequences().Wait(0.5);
    result.shown = true;
    Sequences().Start(ResultTextAppear(result));
    co_await Sequences().Wait(0.5);
    PlaySe(2);
    exp.shown = true;
    for (int k = 1; k <= 5; ++k)
        root.Child("Chara" + std::to_string(k) + "/LevelUp").shown = day.BossLevelup[k - 1];
    NextPage2Flg = true;
}

Task DayEndController::ResultTextAppear(Widget& text) {
    // The result drops in from above and settles.
    kit::Timeline line(Sequences());
    for (int step = 6; step >= 0; --step) {
        text.localOffset.y = step * 8.0f;
        co_await line.After(0.03);
    }
}

void DayEndController::BtnBossLog() {
    PlaySe(0);
    ShowLog(Ctx().data.Tr("Battle log:", "戦闘ログ："), run_.Record().BossLogText);
}

void DayEndController::BtnNextPage2() {
    if (!NextPage2Flg) return;
    Hide(Root(), "BossPanel");
    ResultPage();
}

// ---------------------------------------------------------------- result page

void DayEndController::ResultPage() {
    DataStorage& d = Ctx().data;
    DayRecord& day = run_.Record();
    Widget& root = Root();
    PlaySe(0);
    root.Child("TitleText").text = d.Tr("Total", "合計");
    std::int64_t kills = 0, exp = 0, gold = 0;
    for (std::size_t k = 0; k < day.QuestCount(); ++k) {
        kills += day.SelMonster[k];
        exp += day.SelExp[k];
        gold += day.SelGold[k];
    }
    if (day.BossResult == 1) {
        kills += 1;
        exp += day.BossEXP;
    }
    root.Child("ResultMonsterValue").text = GroupThousands(kills);
    root.Child("ResultExpValue").text = std::to_string(exp);
    root.Child("ResultGoldValue").text = GroupThousands(gold) + "G";
    root.Child("ResultFoodValue").text = std::to_string(day.food_cost);
    Widget& items = root.Child("ResultItemValue");
    items.text = day.AllDropText;
    root.Child("ResultItemNone").shown = day.AllDropText.empty();
    items.preferredSize = ItemTextHeight(items.text);

    day.food_ReCost = d.GetQuestTotalFood();
    const bool canContinue = day.BossResult != 1 && d.food >= day.food_ReCost && day.food_ReCost != 0;
    root.Child("BtnContinueConf").shown = canContinue;
    // Alone, Close is centred like the first page's Next.
    Widget& close = root.Child("BtnNextPage3");
    if (canContinue) close.Anchors(0.53f, 0, 0.96f, 0).Offsets(0, 24, 0, 116);
    else close.Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 24, 150, 116);
    root.Child("ResultPanel").shown = true;
}

void DayEndController::BtnNextPage3() {
    if (Shell().Changing()) return;
    PlaySe(0);
    Shell().MLoadScene(Ctx().data.eventName.empty() ? scenes::kHome : scenes::kEvent, false);
}

void DayEndController::BtnContinueConf() {
    if (Shell().Changing()) return;
    if (Ctx().data.DayEndDialog <= 0) return BtnEndConfYes();
    PlaySe(0);
    Widget& food = Root().Child("EndConfPanel/Window/FoodText");
    food.text = Ctx().data.Tr("Required food : ", "必要な食料：") + std::to_string(run_.Record().food_ReCost);
    food.color = colors::White;
    Root().Child("EndConfPanel").shown = true;
}

void DayEndController::BtnEndConfYes() {
    if (Shell().Changing()) return;
    PlaySe(0);
    NextDayAtOnce();
}

void DayEndController::BtnEndConfNo() {
    PlaySe(0);
    Hide(Root(), "EndConfPanel");
}

void DayEndController::NextDayAtOnce() {
    switch (DecideNextDay(Ctx().data, run_.Record().food_ReCost)) {
        case NextDayStep::NotEnoughFood: return;
        case NextDayStep::OfferQuestBonus: Root().Child("QuestBonusPanel").shown = true; return;
        case NextDayStep::StartNextDay: Shell().MLoadScene(scenes::kDayEnd, false); return;
    }
}

void DayEndController::BtnQuestBonusAccept() {
    PlaySe(0);
    AcceptQuestBonus(Ctx().data, Ctx().random);
    Hide(Root(), "QuestBonusPanel");
    NextDayAtOnce();
}

void DayEndController::BtnQuestBonusQuit() {
    PlaySe(0);
    DeclineQuestBonus(Ctx().data, Ctx().random);
    Hide(Root(), "QuestBonusPanel");
    NextDayAtOnce();
}
