// SPDX-License-Identifier: MIT
#include "quests/dayend/DayEndController.h"

#include <algorithm>
#include <cmath>

#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "kit/Scenes.h"
#include "kit/ScrollBar.h"
#include "kit/Timeline.h"
#include "platform/RichText.h"
#include "quests/battle/MemberLevelUp.h"
#include "quests/dayend/DayEndLayout.h"
#include "quests/dayend/LogLines.h"
#include "quests/dayend/NextDayRule.h"
#include "state/GameNumbers.h"
#include "state/MemberData.h"
#include "state/MemberDisplay.h"

namespace {

// The three sound players of the screen: click, boss page, boss result.
const char* const kSounds[] = {"se_click", "se_boss_open", "se_boss_result"};

using kit::TwoDigits;

// Height of an item list text: one row per line, the break after the last
// item drawn as a row too.
float ItemTextHeight(const std::string& text) { return static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1) * 36; }

}  // namespace

DayEndController::DayEndController(Context& ctx)
    : StandardScreen(
          ctx, scenes::kDayEnd,
          // No status bar, no bottom bar: only the fade of the shell.
          {.background = "Back/dayend", .backgroundTint = Color::Rgb255(92, 64, 44), .statusBar = false, .bottomBar = false}),
      run_(ctx.data, ctx.random) {}

void DayEndController::OnOpening() {
    const float volume = Ctx().data.sound_volume;
    Ctx().audio.PlayMusic("bgm_dayend", volume);
    Ctx().audio.SetMusicVolume(volume);
}

void DayEndController::BuildContent() {
    const DataStorage& d = Ctx().data;
    ui_.emplace(DayEndLayout::Build(Root(), d, {[this] { BtnEndConfYes(); }, [this] { BtnEndConfNo(); }}));
    DayEndLayout::Widgets& ui = *ui_;
    for (Widget* overlay :
         {&ui.select.modal.shade, &ui.log.modal.shade, &ui.endConf.dialog.shade, &ui.bonus.modal.shade, &ui.load.panel})
        Overlay(*overlay);
    ui.quests.next.onClick = [this] { BtnNextPage1(); };
    ui.select.log.onClick = [this] { BtnSelectLog(); };
    kit::WireCloseButton(ui.select.close, d, [this] { BtnSelectClose(); });
    kit::WireCloseButton(ui.log.close, d, [this] { BtnSelectLogClose(); });
    ui.boss.log.onClick = [this] { BtnBossLog(); };
    ui.boss.next.onClick = [this] { BtnNextPage2(); };
    kit::WireCloseButton(ui.result.close, d, [this] { BtnNextPage3(); });
    ui.result.cont.onClick = [this] { BtnContinueConf(); };
    ui.bonus.accept.onClick = [this] { BtnQuestBonusAccept(); };
    ui.bonus.quit.onClick = [this] { BtnQuestBonusQuit(); };
}

// Resets the page state before the sequence starts, because its first steps already draw on the
// screen.
void DayEndController::OnOpened() {
    NextPage2Flg = false;
    select_no = 0;
    Sequences().Start(CreateQuestResult());
}

void DayEndController::Update(float) {
    if (ui_->log.modal.shade.shown) kit::UpdateScrollBar(Root(), ui_->log.scroll);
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
    ui_->load.panel.shown = false;
    running_ = false;
}

void DayEndController::ShowLoading() {
    DayEndLayout::LoadPanel& load = ui_->load;
    const int picture = Ctx().random.Int(1, DayEndLayout::kLoadPictures);
    for (int k = 1; k <= DayEndLayout::kLoadPictures; ++k) load.pictures[k - 1]->shown = k == picture;
    load.text.text = Ctx().data.Tr("Quest running...", "クエスト実行中...");
    load.panel.shown = true;
    run_.load_pro = 0;
    DrawProgress(false);
}

void DayEndController::DrawProgress(bool finished) {
    const double pro = finished ? 1.0 : std::clamp(run_.load_pro, 0.0, 1.0);
    ui_->load.bar.fill.fill = static_cast<float>(pro);
    ui_->load.bar.text.text = std::to_string(static_cast<int>(pro * 100)) + "%";
}

// ---------------------------------------------------------------- quest page

void DayEndController::PrepareQuestPage() {
    DayEndLayout::Widgets& ui = *ui_;
    ui.base.panel.shown = true;
    ui.base.title.text = Ctx().data.Tr("Quest result", "クエスト結果");
    ui.quests.panel.shown = true;
    for (Widget* t : {&ui.quests.total, &ui.quests.success, &ui.quests.failure}) t->text.clear();
    rows_.clear();
    ui.quests.rows.ClearChildren();
}

void DayEndController::AddResultNode(std::size_t row) {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    const int ind = static_cast<int>(row) + 1;
    const DayEndLayout::ResultRow& node =
        rows_.emplace_back(DayEndLayout::AddResultNode(ui_->quests.rows, "ResultNode" + TwoDigits(ind), d));
    node.row.onClick = [this, ind] { BtnSelect(ind); };

    const QuestRowMember& m = day.SelMember[row];
    node.chara.sprite = MemberDisplay::PortraitSprite(m.charaNo);
    node.level.text = MemberDisplay::LevelText(m.level);
    node.tensei.text = MemberDisplay::RebirthMark(m.tensei);
    node.name.text = EscapeRichText(m.name);
    node.levelUp.shown = m.levelUp;

    const int q = day.SelQuestNo[row];
    node.quest.sprite = d.GetQuestPicture(q);
    const bool regular = q < game::kFirstBonusQuest;
    node.rate.text = regular ? d.GetQuestProgressText(q) + "%" : "";
    node.questName.text = regular ? TwoDigits(q) + "." + d.GetQuestName(q) : d.GetQuestName(q);
    node.questName.color = regular ? colors::White : colors::Yellow;

    const bool success = day.SelResult[row] == 1;
    node.result.text = success ? d.Tr("Successful!!", "クエスト成功!!") : d.Tr("Failed...", "クエスト失敗...");
    node.result.color = success ? colors::Yellow : colors::FailBlue;
    node.exp.text = (success ? d.Tr("EXP : +", "入手EXP：") : d.Tr("EXP: +", "入手EXP：")) + std::to_string(day.SelExp[row]);
}

void DayEndController::FillQuestTotals() {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    DayEndLayout::QuestPage& page = ui_->quests;
    page.total.text = d.Tr("Quest result : ", "クエスト結果：");
    page.success.text = d.Tr("Success:", "成功：") + std::to_string(day.success);
    page.failure.text = d.Tr("Failure:", "失敗：") + std::to_string(day.failure);
    // A row shows its quest's rate after the whole day: a quest fought by two
    // members has moved on since the first one's row was made.
    for (std::size_t k = 0; k < day.QuestCount() && k < rows_.size(); ++k) {
        const int q = day.SelQuestNo[k];
        if (q < game::kFirstBonusQuest) rows_[k].rate.text = d.GetQuestProgressText(q) + "%";
    }
}

void DayEndController::BtnSelect(int ind) {
    const DayRecord& day = run_.Record();
    if (running_ || ind < 1 || static_cast<std::size_t>(ind) > day.QuestCount()) return;
    const DataStorage& d = Ctx().data;
    PlaySe(0);
    select_no = ind - 1;
    DayEndLayout::SelectPanel& sel = ui_->select;
    const bool success = day.SelResult[select_no] == 1;
    sel.result.text = success ? d.Tr("Successful!!", "成功!!") : d.Tr("Failed...", "失敗...");
    sel.result.color = success ? colors::Yellow : colors::FailBlue;
    sel.hp.text = day.SelHP[select_no];
    sel.monster.text = GroupThousands(day.SelMonster[select_no]);
    sel.exp.text = std::to_string(day.SelExp[select_no]);
    sel.gold.text = GroupThousands(day.SelGold[select_no]) + "G";
    sel.items.text = day.SelItemText[select_no];
    sel.items.preferredSize = ItemTextHeight(sel.items.text);
    sel.itemScroll.scroll = 0;
    sel.modal.Show();
}

void DayEndController::BtnSelectClose() {
    PlaySe(0);
    ui_->select.modal.Hide();
}

void DayEndController::BtnSelectLog() {
    const DayRecord& day = run_.Record();
    if (static_cast<std::size_t>(select_no) >= day.QuestCount()) return;
    PlaySe(0);
    ShowLog(Ctx().data.Tr("Battle log : ", "戦闘ログ："), day.SelLogText[select_no]);
}

void DayEndController::BtnSelectLogClose() {
    PlaySe(0);
    ui_->log.modal.Hide();
}

void DayEndController::ShowLog(const std::string& title, const std::string& log) {
    DayEndLayout::LogPanel& panel = ui_->log;
    panel.title.text = title;
    panel.lines.ClearChildren();
    // One text per line keeps a long fight cheap to lay out and to scroll.
    const std::vector<std::string> lines = SplitLogLines(log);
    for (std::size_t k = 0; k < lines.size(); ++k)
        DayEndLayout::AddLogLine(panel.lines, "Line" + std::to_string(k + 1), lines[k], CurrentTextMeasure());
    panel.scroll.scroll = 0;
    panel.modal.Show();
}

void DayEndController::BtnNextPage1() {
    if (running_) return;
    ui_->quests.panel.shown = false;
    if (run_.Record().BossResult == 0) ResultPage();
    else ShowBossPage();
}

// ---------------------------------------------------------------- boss page

void DayEndController::ShowBossPage() {
    const DataStorage& d = Ctx().data;
    const DayRecord& day = run_.Record();
    DayEndLayout::BossPage& boss = ui_->boss;
    ui_->base.title.text = d.Tr("Boss battle", "ボス討伐");
    boss.questImage.sprite = d.GetQuestPicture(day.BossQuestNo);
    boss.questName.text = TwoDigits(day.BossQuestNo) + "." + d.GetQuestName(day.BossQuestNo);
    boss.name.text = d.GetBossName(day.BossQuestNo);
    boss.exp.text = d.Tr("Total EXP : ", "合計入手EXP：") + std::to_string(day.BossEXP);
    const bool won = day.BossResult == 1;
    boss.result.text = won ? d.Tr("Successful!!", "討伐成功!!") : d.Tr("Failed...", "討伐失敗...");
    boss.result.color = won ? colors::Yellow : colors::FailBlue;
    for (std::size_t k = 0; k < DayEndLayout::kBossSlots; ++k) {
        const DayEndLayout::BossSlot& slot = boss.slots[k];
        std::optional<MemberData> m;
        if (k < day.BossMemberIDList.size()) m = LoadMember(Ctx().save, day.BossMemberIDList[k]);
        slot.image.sprite = m ? MemberDisplay::PortraitSprite(m->charaNo) : "Others/NoneImage";
        slot.level.text = m ? MemberDisplay::LevelText(m->level) : "";
        slot.tensei.text = m ? MemberDisplay::RebirthMark(m->tensei) : "";
        slot.levelUp.shown = false;
    }
    boss.panel.shown = true;
    NextPage2Flg = false;
    Sequences().Start(BossPageAnimation());
}

Task DayEndController::BossPageAnimation() {
    const DayRecord& day = run_.Record();
    const DayEndLayout::BossPage& boss = ui_->boss;
    Widget& result = boss.result;
    Widget& exp = boss.exp;
    Widget& bar = boss.hp.fill;
    PlaySe(1);
    result.shown = false;
    exp.shown = false;
    bar.fill = 1;
    const double p = day.BossMaxHP > 0 ? static_cast<double>(day.BossMaxHP - day.BossHP) / day.BossMaxHP / kBossBarSteps : 0.0;
    Widget& hp = boss.hp.text;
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
    for (std::size_t k = 0; k < DayEndLayout::kBossSlots; ++k) boss.slots[k].levelUp.shown = day.BossLevelup[k];
    NextPage2Flg = true;
}

Task DayEndController::ResultTextAppear(Widget& text) {
    // The result drops in from above and settles.
    kit::Timeline line(Sequences());
    // The offset goes 48, 40 and so on down to 0, so the text ends exactly at its own place.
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
    ui_->boss.panel.shown = false;
    ResultPage();
}

// ---------------------------------------------------------------- result page

void DayEndController::ResultPage() {
    DataStorage& d = Ctx().data;
    DayRecord& day = run_.Record();
    DayEndLayout::ResultPage& page = ui_->result;
    PlaySe(0);
    ui_->base.title.text = d.Tr("Total", "合計");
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
    page.monster.text = GroupThousands(kills);
    page.exp.text = std::to_string(exp);
    page.gold.text = GroupThousands(gold) + "G";
    page.food.text = std::to_string(day.food_cost);
    page.items.text = day.AllDropText;
    page.none.shown = day.AllDropText.empty();
    page.items.preferredSize = ItemTextHeight(page.items.text);

    day.food_ReCost = d.GetQuestTotalFood();
    const bool canContinue = day.BossResult != 1 && d.food >= day.food_ReCost && day.food_ReCost != 0;
    page.cont.shown = canContinue;
    // Alone, Close is centred like the first page's Next.
    if (canContinue) page.close.Anchors(0.53f, 0, 0.96f, 0).Offsets(0, 24, 0, 116);
    else page.close.Anchors(0.5f, 0, 0.5f, 0).Offsets(-150, 24, 150, 116);
    page.panel.shown = true;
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
    const DayEndLayout::EndConfPanel& conf = ui_->endConf;
    conf.food.text = Ctx().data.Tr("Required food : ", "必要な食料：") + std::to_string(run_.Record().food_ReCost);
    conf.food.color = colors::White;
    conf.dialog.Show();
}

void DayEndController::BtnEndConfYes() {
    if (Shell().Changing()) return;
    PlaySe(0);
    NextDayAtOnce();
}

void DayEndController::BtnEndConfNo() {
    PlaySe(0);
    ui_->endConf.dialog.Hide();
}

void DayEndController::NextDayAtOnce() {
    switch (DecideNextDay(Ctx().data, run_.Record().food_ReCost)) {
        case NextDayStep::NotEnoughFood: return;
        case NextDayStep::OfferQuestBonus: ui_->bonus.modal.Show(); return;
        case NextDayStep::StartNextDay: Shell().MLoadScene(scenes::kDayEnd, false); return;
    }
}

void DayEndController::BtnQuestBonusAccept() {
    PlaySe(0);
    AcceptQuestBonus(Ctx().data, Ctx().random);
    ui_->bonus.modal.Hide();
    NextDayAtOnce();
}

void DayEndController::BtnQuestBonusQuit() {
    PlaySe(0);
    DeclineQuestBonus(Ctx().data, Ctx().random);
    ui_->bonus.modal.Hide();
    NextDayAtOnce();
}
