// SPDX-License-Identifier: MIT
#include "shell/home/Guild_Home_Controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kit/Dialogs.h"
#include "kit/Gains.h"
#include "kit/NumberText.h"
#include "kit/Scenes.h"
#include "kit/effects/AddTextCntroller.h"
#include "platform/StoredTimestamp.h"
#include "shell/home/HomeFigures.h"
#include "shell/home/HomeQuestBonus.h"
#include "shell/home/HomeTexts.h"
#include "shell/home/MaidNotice.h"
#include "state/RealTime.h"

namespace {
// Item numbers used to look up the names on the food and manastone lines of a reward.
constexpr int kFoodItem = 200;
constexpr int kManastoneItem = 201;
}  // namespace

Guild_Home_Controller::Guild_Home_Controller(Context& ctx, AwayReader readAway)
    : StandardScreen(ctx, scenes::kHome,
                     {.background = "Back/back_wood",
                      .backgroundTint = Color::Rgb255(92, 64, 44),
                      .titleEn = "Guild home",
                      .titleJa = "ギルドホーム",
                      .escapePanel = true,
                      .contentName = "HallPanel"}),
      shell_(Shell()),
      status_(Status()),
      items_(ctx.data, Root()),
      readAway_(std::move(readAway)) {}

void Guild_Home_Controller::OnOpening() { Ctx().audio.PlayMusic(kMusic, Ctx().data.sound_volume); }

void Guild_Home_Controller::BuildContent() {
    Widget& root = Root();
    HomeLayout::Hall hall = HomeLayout::BuildHall(Content());
    items_.Build([this](int itemNo) { BtnItemInfo(itemNo); }, [this](int c) { DdChange(c); }, [this] { BtnItemListClose(); },
                 [this] { BtnItemInfoClose(); });
    HomeLayout::Panels panels = HomeLayout::BuildPanels(
        root, [this] { BtnEndConfYes(); }, [this] { BtnEndConfNo(); });
    away_panel::Panel away = away_panel::Build(root, Ctx().data, [this] { BtnAwayClose(); });
    // On the first visit an arrow on the top edge of the bar's quest button
    // shows where the game begins (a tap on it is a tap on the button). It
    // stays between the button's label and the hall's buttons above, so it
    // covers no label.
    Widget& pointer = Shell()
                          .BarButton(scenes::Find(scenes::kQuest)->bar.slot)
                          ->AddImage("QuestPointer", "Icon/ArrowB")
                          .Anchors(0.5f, 1, 0.5f, 1)
                          .Offsets(-20, -24, 20, 12);
    pointer.shown = false;
    ui_.emplace(Widgets{hall, panels, away, pointer});
    // The dialogs cover the bottom bar too.
    const HomeLayout::Panels& p = ui_->panels;
    for (Widget* panel : {&items_.InfoPanel(), &p.maid.modal.shade, &p.endConf.dialog.shade, &p.treasure.modal.shade,
                          &p.questBonus.modal.shade, &p.guildInfo.modal.shade, &p.help.modal.shade, &ui_->away.modal.shade})
        Overlay(*panel);
    BindButtons();
}

void Guild_Home_Controller::OnOpened() {
    DataStorage& d = Ctx().data;
    ReadAway();  // before anything on the home moves time on
    ShowFigures();
    HomeLayout::Localize(ui_->hall, ui_->panels.maid, d);
    ShowFacilities();
    StartBoxTimer();
    if (ConsumeFirstHelp("[Home]")) {
        BtnHelpOpen();
        ui_->questPointer.shown = true;
    }
    food_cost_ = 0;
    MaidJudgment();
}

void Guild_Home_Controller::BindButtons() {
    const HomeLayout::Hall& hall = ui_->hall;
    const HomeLayout::Panels& p = ui_->panels;
    hall.bonus.onClick = [this] { BtnBonus(); };
    hall.forest.button.onClick = [this] { shell_.BtnForest(); };
    hall.mine.button.onClick = [this] { shell_.BtnMine(); };
    hall.training.button.onClick = [this] { shell_.BtnTraining(); };
    hall.statue.button.onClick = [this] { shell_.BtnLuckyStatue(); };
    hall.guildShop.button.onClick = [this] { shell_.BtnGuildShop(); };
    hall.member.button.onClick = [this] { shell_.BtnMember(); };
    hall.itemList.button.onClick = [this] { BtnItemList(); };
    hall.guildInfo.button.onClick = [this] { BtnGuildInfo(); };
    hall.help.button.onClick = [this] { BtnHelpOpen(); };
    hall.endDay.button.onClick = [this] { BtnEndConf(); };
    p.questBonus.yes.button.onClick = [this] { BtnQuestBonusYes(); };
    p.questBonus.no.button.onClick = [this] { BtnQuestBonusNo(); };
    const DataStorage& d = Ctx().data;
    kit::WireCloseButton(p.treasure.close, d, [this] { BtnBonusClose(); });
    kit::WireCloseButton(p.maid.close, d, [this] { BtnMaidClose(); });
    kit::WireCloseButton(p.guildInfo.close, d, [this] { BtnGuildInfoClose(); });
    kit::WireCloseButton(p.help.close, d, [this] { BtnHelpClose(); });
}

void Guild_Home_Controller::ShowFigures() {
    const std::array<bool, home_figures::kFigures> shown = home_figures::Draw(Ctx().random, Ctx().data);
    for (int i = 0; i < HomeLayout::kFigures; ++i) ui_->hall.figures[i]->shown = shown[i];
}

void Guild_Home_Controller::ShowFacilities() {
    const DataStorage& d = Ctx().data;
    const HomeLayout::Hall& hall = ui_->hall;
    for (Widget* button : hall.Facilities()) button->shown = false;
    hall.forest.button.shown = d.Total_Day > 1;
    hall.mine.button.shown = d.QuestBossMax > 2;
    hall.training.button.shown = d.TrainingRoom > 0;
    hall.statue.button.shown = d.LuckyStatue > 0;
    hall.guildShop.button.shown = d.GuildShopLevel > 0;
}

void Guild_Home_Controller::StartBoxTimer() {
    RealTime time(Ctx().prefs, Ctx().clock);
    std::optional<std::int64_t> opened = time.Read(kBonusDateKey);
    if (!opened) {
        // First visit (or an unreadable moment): the 15 minutes start now.
        // Nothing is paid for it, so it is saved with the screen's other
        // preferences; a kill only makes the first box come later.
        opened = time.Now();
        Ctx().prefs.SetString(kBonusDateKey, stored_timestamp::Encode(*opened));
    }
    box_.Start(*opened);
}

void Guild_Home_Controller::Update(float dt) {
    effects_.Update(dt);
    Widget& pointer = ui_->questPointer;
    if (pointer.shown) {
        pointerTime_ += dt;
        pointer.localOffset.y = 3 * static_cast<float>(std::sin(pointerTime_ * 6));  // a gentle bob
    }
    RealTime time(Ctx().prefs, Ctx().clock);
    switch (box_.Update(time.Now())) {
        case TreasureBoxTimer::Change::None: break;
        case TreasureBoxTimer::Change::Hidden: ui_->hall.bonus.shown = false; break;
        case TreasureBoxTimer::Change::Restarted:
            // The stored moment lies ahead of any moment seen (a save from
            // before real time was kept): count the 15 minutes from now.
            ui_->hall.bonus.shown = false;
            time.MarkAt(kBonusDateKey, box_.TimeBonus());
            break;
        case TreasureBoxTimer::Change::Shown: ui_->hall.bonus.shown = true; break;
    }
}

void Guild_Home_Controller::FloatAmount(Widget& panel, const std::string& amount) {
    AddTextCntroller::Spawn(effects_, panel, amount);
}

Guild_Home_Controller::Gains Guild_Home_Controller::Granted(int item, int mana, int food, int items,
                                                            const std::function<void()>& grant) {
    DataStorage& d = Ctx().data;
    const bool known = item > 0 && item < static_cast<int>(d.ItemList.size());
    const long long mana0 = d.mana, food0 = d.food, items0 = known ? d.ItemList[item] : 0;
    grant();
    return {kit::ShownGain(mana0, d.mana, mana), kit::ShownGain(food0, d.food, food),
            kit::ShownGain(items0, known ? d.ItemList[item] : 0, known ? items : 0)};
}

void Guild_Home_Controller::FillRewardLines(const HomeLayout::RewardBlock& block, int item, const Gains& gains) {
    DataStorage& d = Ctx().data;
    block.picture.sprite = d.GetItemPicture(item);
    block.mana.text = d.GetItemName(kManastoneItem) + " × " + gains.mana;
    block.food.text = d.GetItemName(kFoodItem) + " × " + gains.food;
    block.items.text = d.GetItemName(item) + " × " + gains.items;
    block.got.text = d.Tr("You got the items.", "を手に入れました。");
}

// --- treasure box

void Guild_Home_Controller::BtnBonus() {
    if (box_.Running()) return;  // the box is not out yet
    DataStorage& d = Ctx().data;
    ui_->hall.bonus.shown = false;
    // The moment and the reward land in one group over both stores: a kill
    // can neither pay a box twice nor lose one.
    RealTime time(Ctx().prefs, Ctx().clock);
    const std::int64_t now = time.Now();
    const TreasureReward reward = DrawTreasureReward(Ctx().random, d);
    Gains gains;
    {
        SaveGroup group(Ctx().save);
        time.MarkAt(kBonusDateKey, now);
        gains = Granted(reward.item, reward.mana, reward.food, reward.count, [&] { GrantTreasureReward(d, reward); });
    }
    FloatAmount(status_.FoodPanel(), gains.food);
    status_.RefreshFood();
    FloatAmount(status_.ManaPanel(), gains.mana);
    status_.RefreshMana();

    const HomeLayout::TreasurePanel& box = ui_->panels.treasure;
    box.title.text = d.Tr("- Treasure Box -", "- 謎の宝箱 -");
    FillRewardLines(box.reward, reward.item, gains);
    box.modal.Show();

    Ctx().audio.PlaySound(kEffectSound, d.sound_volume);
    box_.Start(now);
}

void Guild_Home_Controller::BtnBonusClose() { ui_->panels.treasure.modal.Hide(); }

// --- the maid

void Guild_Home_Controller::MaidJudgment() {
    DataStorage& d = Ctx().data;
    while (!d.FirstFormFlg.empty()) {
        // Removed and saved before anything shows: a notice interrupted by
        // closing the game is not shown (nor paid) twice. The removal and a
        // boss reward land in one commit, so a kill between them cannot
        // lose the reward either.
        SaveGroup group(Ctx().save);
        std::optional<Notice> notice = TakeNotice(d.FirstFormFlg);
        d.Save("FirstFormFlg");
        if (!notice || notice->number < 0) continue;  // unreadable: dropped
        if (notice->letter == 'Q') return ShowBossNotice(notice->number);
        if (FindFacilityNotice(notice->number)) return ShowFacilityNotice(notice->number);
    }
    ShowAway();
}

void Guild_Home_Controller::ShowBossNotice(int questNo) {
    DataStorage& d = Ctx().data;
    const BossReward reward = BossRewardOf(questNo, d);
    const Gains gains = Granted(reward.item, reward.amount, reward.food, reward.amount, [&] { GrantBossReward(d, reward); });
    const HomeLayout::MaidPanel& maid = ui_->panels.maid;
    maid.questTitle.text = BossNoticeTitle(questNo, d);
    FillRewardLines(maid.reward, reward.item, gains);
    FloatAmount(status_.FoodPanel(), gains.food);
    FloatAmount(status_.ManaPanel(), gains.mana);
    status_.RefreshFood();
    status_.RefreshMana();
    maid.quest.shown = true;
    maid.facility.shown = false;
    maid.modal.Show();
    Ctx().audio.PlaySound(kEffectSound, d.sound_volume);
}

void Guild_Home_Controller::ShowFacilityNotice(int number) {
    DataStorage& d = Ctx().data;
    const FacilityNotice* notice = FindFacilityNotice(number);
    const HomeLayout::MaidPanel& maid = ui_->panels.maid;
    maid.facilityPicture.sprite = notice->picture;
    maid.facilityText.text = d.Tr(notice->en, notice->ja);
    maid.facility.shown = true;
    maid.quest.shown = false;
    maid.modal.Show();
    Ctx().audio.PlaySound(kEffectSound, d.sound_volume);
}

void Guild_Home_Controller::BtnMaidClose() {
    ui_->panels.maid.modal.Hide();
    MaidJudgment();
}

// --- while you were away

void Guild_Home_Controller::ReadAway() {
    awayPending_ = false;
    if (!readAway_ || Ctx().prefs.GetInt(kAwaySettingKey, 1) == 0) return;
    away_ = readAway_();
    awayPending_ = away_.minutesAway >= away_panel::kMinutesAway && !away_.lines.empty();
}

// After the last of the maid's notices.
void Guild_Home_Controller::ShowAway() {
    if (!awayPending_) return;
    awayPending_ = false;
    away_panel::Show(ui_->away, away_, Ctx().data, [this](AwayLine::Place p) { BtnAwayGo(p); });
}

void Guild_Home_Controller::BtnAwayClose() { ui_->away.modal.Hide(); }

void Guild_Home_Controller::BtnAwayGo(AwayLine::Place place) {
    using Place = AwayLine::Place;
    BtnAwayClose();
    switch (place) {
        case Place::TreasureBox: break;  // it stands in the hall
        case Place::Forest: shell_.BtnForest(); break;
        case Place::Mine: shell_.BtnMine(); break;
        case Place::GuildShop: shell_.BtnGuildShop(); break;
        case Place::Bar: shell_.BtnBar(); break;
        case Place::GeneralStore: shell_.BtnShopGeneral(); break;
        case Place::Exchange: shell_.BtnShopExchange(); break;
    }
}

// The moment the player left the home; the kit saves the preference store
// right after.
void Guild_Home_Controller::MarkLeft() {
    RealTime time(Ctx().prefs, Ctx().clock);
    Ctx().prefs.SetString(kHomeLeftKey, stored_timestamp::Encode(time.Now()));
}

void Guild_Home_Controller::OnPause() { MarkLeft(); }
// Back from the background on the home: the time away is told as when the
// home opens, after the maid's notice if one is up.
void Guild_Home_Controller::OnResume() {
    ReadAway();
    if (!ui_->panels.maid.modal.shade.shown) ShowAway();
}
void Guild_Home_Controller::OnClose() { MarkLeft(); }

// --- end of the day

void Guild_Home_Controller::BtnEndConf() {
    DataStorage& d = Ctx().data;
    food_cost_ = d.GetQuestTotalFood();
    if (d.DayEndDialog <= 0 && d.food >= food_cost_) return BtnEndConfYes();
    const HomeLayout::EndConfPanel& end = ui_->panels.endConf;
    const kit::ConfirmDialog& ask = end.dialog;
    Widget& food = end.food;
    food.text = d.Tr("Required food : ", "必要な食料：") + std::to_string(food_cost_);
    const bool enough = d.food >= food_cost_;
    ask.yes.shown = enough;
    if (enough) {
        const bool anyoneOut =
            std::any_of(d.Guild_Member_State.begin(), d.Guild_Member_State.end(), [](std::int32_t state) { return state > 0; });
        ask.message.text = anyoneOut ? d.Tr("Do you want to finish the day?", "一日を終えますか？")
                                     : d.Tr("Nobody is on a quest.\nDo you want to finish the day?",
                                            "クエスト中のメンバーがいません。\n一日を終えますか？");
        ask.yesText.text = d.Tr("Yes", "はい");
        ask.noText.text = d.Tr("No", "いいえ");
        food.color = colors::White;
    } else {
        ask.message.text = d.Tr("There is not enough\nfood required for the quest.", "クエストに必要な\n食料が足りません。");
        kit::WireCloseButton(ask.no, d, [this] { BtnEndConfNo(); });
        food.color = colors::Red;
    }
    ask.Show();
}

void Guild_Home_Controller::BtnEndConfNo() { ui_->panels.endConf.dialog.Hide(); }

void Guild_Home_Controller::BtnEndConfYes() {
    DataStorage& d = Ctx().data;
    if (shell_.Changing() || d.food < food_cost_) return;
    ui_->panels.endConf.dialog.Hide();
    if (d.AdsBonusCnt <= 0) {
        const HomeLayout::QuestBonusPanel& bonus = ui_->panels.questBonus;
        bonus.title.text = d.Tr("- Quest bonus -", "- クエストボーナス -");
        bonus.message.text = d.Tr("You can get these effects once.", "以下の効果を一度だけ受けられます。");
        bonus.effects.text = d.Tr("General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3",
                                  "一般クエストの入手報酬額３倍\n一般クエストの入手経験値３倍\nクエスト成功時の進捗率３倍");
        bonus.yes.text.text = d.Tr("Accept", "受け取る");
        bonus.no.text.text = d.Tr("Quit", "しない");
        bonus.modal.Show();
        return;
    }
    // The day end charges the stored food; the bar shows what will be left.
    FloatAmount(status_.FoodPanel(), "-" + std::to_string(food_cost_));
    status_.ShowFood(static_cast<long long>(d.food) - food_cost_);
    shell_.BtnDayEnd();
}

void Guild_Home_Controller::BtnQuestBonusYes() {
    DataStorage& d = Ctx().data;
    const layout::ModalWindow& offer = ui_->panels.questBonus.modal;
    if (!offer.shade.shown) return;
    offer.Hide();
    home_bonus::Accept(d, Ctx().random);
    BtnEndConfYes();
}

void Guild_Home_Controller::BtnQuestBonusNo() {
    DataStorage& d = Ctx().data;
    const layout::ModalWindow& offer = ui_->panels.questBonus.modal;
    if (!offer.shade.shown) return;
    offer.Hide();
    home_bonus::Decline(d, Ctx().random);
    BtnEndConfYes();
}

// --- item store

void Guild_Home_Controller::BtnItemList() { items_.Open(); }
// Filters the list by rebuilding it for the chosen category.
void Guild_Home_Controller::DdChange(int category) { items_.Rebuild(category); }
void Guild_Home_Controller::BtnItemListClose() { items_.Close(); }
void Guild_Home_Controller::BtnItemInfo(int itemNo) { items_.ShowInfo(itemNo); }
void Guild_Home_Controller::BtnItemInfoClose() { items_.CloseInfo(); }

// --- guild info and help

void Guild_Home_Controller::BtnGuildInfo() {
    DataStorage& d = Ctx().data;
    const HomeLayout::GuildInfoPanel& info = ui_->panels.guildInfo;
    info.title.text = d.Tr("- Guild info -", "- ギルド情報 -");
    info.rankPicture.sprite = GuildRankPicture(d.QuestBossMax);
    info.rank.text = d.Tr("Guild rank : ", "ギルドランク：");
    info.level.text = d.Tr("Guild level : ", "ギルドレベル：") + std::to_string(GuildLevel(Ctx().save, d));
    const std::string members = std::to_string(d.Guild_Member_ID.size());
    info.members.text = d.Tr("Guild number : " + members, "ギルド人数：" + members + "人");
    const std::string days = std::to_string(d.Total_Day);
    info.days.text = d.Tr("Elapsed days : " + days, "経過日数：" + days + "日");
    info.monsters.text = d.Tr("Total defeated monsters : ", "総モンスター討伐数：") + GroupThousands(d.Total_Monster);
    info.reward.text = d.Tr("Total quest reward : ", "総クエスト報酬額：") + GroupThousands(d.Total_Reward) + "G";
    info.modal.Show();
}

void Guild_Home_Controller::BtnGuildInfoClose() { ui_->panels.guildInfo.modal.Hide(); }

void Guild_Home_Controller::BtnHelpOpen() {
    DataStorage& d = Ctx().data;
    const HomeLayout::HelpPanel& help = ui_->panels.help;
    help.title.text = d.Tr("- Help -", "- ヘルプ -");
    help.text.text = HomeHelpText(d);
    help.modal.Show();
}

void Guild_Home_Controller::BtnHelpClose() { ui_->panels.help.modal.Hide(); }
