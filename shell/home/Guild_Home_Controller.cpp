// SPDX-License-Identifier: MIT
#include "shell/home/Guild_Home_Controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kit/Scenes.h"
#include "platform/StoredTimestamp.h"
#include "kit/Dialogs.h"
#include "kit/NumberText.h"
#include "state/RealTime.h"
#include "kit/Gains.h"
#include "kit/effects/AddTextCntroller.h"
#include "shell/home/AwayPanel.h"
#include "shell/home/HomeLayout.h"
#include "shell/home/HomeQuestBonus.h"
#include "shell/home/HomeTexts.h"
#include "shell/home/MaidNotice.h"

namespace {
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
      ctx_(ctx),
      shell_(Shell()),
      status_(Status()),
      items_(ctx.data, Root()),
      readAway_(std::move(readAway)) {}

void Guild_Home_Controller::OnOpening() { ctx_.audio.PlayMusic(kMusic, ctx_.data.sound_volume); }

void Guild_Home_Controller::BuildContent() {
    Widget& root = Root();
    home_layout::BuildHall(Content());
    items_.Build([this](int itemNo) { BtnItemInfo(itemNo); }, [this](int c) { DdChange(c); },
                 [this] { BtnItemListClose(); }, [this] { BtnItemInfoClose(); });
    home_layout::BuildPanels(root, [this] { BtnEndConfYes(); }, [this] { BtnEndConfNo(); });
    away_panel::Build(root, ctx_.data, [this] { BtnAwayClose(); });
    // On the first visit an arrow on the top edge of the bar's quest button
    // shows where the game begins (a tap on it is a tap on the button). It
    // stays between the button's label and the hall's buttons above, so it
    // covers no label.
    root.Child("Button2").AddImage("QuestPointer", "Icon/ArrowB").Anchors(0.5f, 1, 0.5f, 1).Offsets(-20, -24, 20, 12).shown =
        false;
    // The dialogs cover the bottom bar too.
    for (const char* panel : {"ItemInfoPanel", "MaidPanel", "EndConfPanel", "BonusPanel", "AdsBonusPanel",
                              "GuildInfoPanel", "HelpPanel", "AwayPanel"})
        Overlay(root.Child(panel));
    BindButtons();
}

void Guild_Home_Controller::OnOpened() {
    DataStorage& d = ctx_.data;
    ReadAway();  // before anything on the home moves time on
    ShowFigures();
    home_layout::Localize(Root(), d);
    ShowFacilities();
    StartBoxTimer();
    if (ConsumeFirstHelp("[Home]")) {
        BtnHelpOpen();
        Root().Child("QuestPointer").shown = true;
    }
    food_cost_ = 0;
    MaidJudgment();
}

void Guild_Home_Controller::BindButtons() {
    Widget& root = Root();
    auto bind = [&root](const char* name, std::function<void()> f) { root.Child(name).onClick = std::move(f); };
    bind("BtnBonus", [this] { BtnBonus(); });
    bind("BtnForest", [this] { shell_.BtnForest(); });
    bind("BtnMine", [this] { shell_.BtnMine(); });
    bind("BtnTraining", [this] { shell_.BtnTraining(); });
    bind("BtnLuckyStatue", [this] { shell_.BtnLuckyStatue(); });
    bind("BtnGuildShop", [this] { shell_.BtnGuildShop(); });
    bind("BtnMember", [this] { shell_.BtnMember(); });
    bind("BtnItemList", [this] { BtnItemList(); });
    bind("BtnGuildInfo", [this] { BtnGuildInfo(); });
    bind("BtnHelpOpen", [this] { BtnHelpOpen(); });
    bind("BtnEndConf", [this] { BtnEndConf(); });
    bind("AdsBonusPanel/Window/BtnYes", [this] { BtnQuestBonusYes(); });
    bind("AdsBonusPanel/Window/BtnNo", [this] { BtnQuestBonusNo(); });
    const DataStorage& d = ctx_.data;
    kit::WireCloseButton(root.Child("BtnBonusClose"), d, [this] { BtnBonusClose(); });
    kit::WireCloseButton(root.Child("BtnMaidClose"), d, [this] { BtnMaidClose(); });
    kit::WireCloseButton(root.Child("BtnGuildInfoClose"), d, [this] { BtnGuildInfoClose(); });
    kit::WireCloseButton(root.Child("BtnHelpClose"), d, [this] { BtnHelpClose(); });
}

void Guild_Home_Controller::ShowFigures() {
    DataStorage& d = ctx_.data;
    Random& random = ctx_.random;
    auto figure = [this](int i) -> Widget& { return Root().Child("Chara" + kit::TwoDigits(i)); };
    for (int i = 0; i < home_layout::kFigures; ++i) figure(i).shown = false;
    const int r = random.Int(0, 99);
    figure(r >= 0 && r <= 3 ? r + 1 : 0).shown = true;
    const int s = random.Int(0, 99);
    figure(s == 0 ? 6 : s == 1 ? 7 : 5).shown = true;
    // The rare guests, each with a draw of its own once it can come at all.
    if (d.Total_Day > 0 && random.Int(0, 99) <= 1) figure(8).shown = true;
    if (d.QuestBossMax > 2 && random.Int(0, 99) <= 1) figure(9).shown = true;
    if (d.GuildShopLevel > 0 && random.Int(0, 99) <= 1) figure(10).shown = true;
}

void Guild_Home_Controller::ShowFacilities() {
    DataStorage& d = ctx_.data;
    Widget& root = Root();
    for (const char* name : home_layout::kMoveButtonNames) root.Child(name).shown = false;
    root.Child("BtnForest").shown = d.Total_Day > 1;
    root.Child("BtnMine").shown = d.QuestBossMax > 2;
    root.Child("BtnTraining").shown = d.TrainingRoom > 0;
    root.Child("BtnLuckyStatue").shown = d.LuckyStatue > 0;
    root.Child("BtnGuildShop").shown = d.GuildShopLevel > 0;
}

void Guild_Home_Controller::StartBoxTimer() {
    RealTime time(ctx_.prefs, ctx_.clock);
    std::optional<std::int64_t> opened = time.Read(kBonusDateKey);
    if (!opened) {
        // First visit (or an unreadable moment): the 15 minutes start now.
        // Nothing is paid for it, so it is saved with the screen's other
        // preferences; a kill only makes the first box come later.
        opened = time.Now();
        ctx_.prefs.SetString(kBonusDateKey, stored_timestamp::Encode(*opened));
    }
    box_.Start(*opened);
}

void Guild_Home_Controller::Update(float dt) {
    effects_.Update(dt);
    Widget& pointer = Root().Child("QuestPointer");
    if (pointer.shown) {
        pointerTime_ += dt;
        pointer.localOffset.y = 3 * static_cast<float>(std::sin(pointerTime_ * 6));  // a gentle bob
    }
    RealTime time(ctx_.prefs, ctx_.clock);
    switch (box_.Update(time.Now())) {
        case TreasureBoxTimer::Change::None: break;
        case TreasureBoxTimer::Change::Hidden: Root().Child("BtnBonus").shown = false; break;
        case TreasureBoxTimer::Change::Restarted:
            // The stored moment lies ahead of any moment seen (a save from
            // before real time was kept): count the 15 minutes from now.
            Root().Child("BtnBonus").shown = false;
            time.MarkAt(kBonusDateKey, box_.TimeBonus());
            break;
        case TreasureBoxTimer::Change::Shown: Root().Child("BtnBonus").shown = true; break;
    }
}

void Guild_Home_Controller::FloatAmount(Widget& panel, const std::string& amount) {
    AddTextCntroller::Spawn(effects_, panel, amount);
}

Guild_Home_Controller::Gains Guild_Home_Controller::Granted(int item, int mana, int food, int items,
                                                            const std::function<void()>& grant) {
    DataStorage& d = ctx_.data;
    const bool known = item > 0 && item < static_cast<int>(d.ItemList.size());
    const long long mana0 = d.mana, food0 = d.food, items0 = known ? d.ItemList[item] : 0;
    grant();
    return {kit::ShownGain(mana0, d.mana, mana), kit::ShownGain(food0, d.food, food),
            kit::ShownGain(items0, known ? d.ItemList[item] : 0, known ? items : 0)};
}

void Guild_Home_Controller::FillRewardLines(Widget& block, int item, const Gains& gains) {
    DataStorage& d = ctx_.data;
    block.Child("ItemImage").sprite = d.GetItemPicture(item);
    block.Child("ItemText1").text = d.GetItemName(kManastoneItem) + " × " + gains.mana;
    block.Child("ItemText2").text = d.GetItemName(kFoodItem) + " × " + gains.food;
    block.Child("ItemText3").text = d.GetItemName(item) + " × " + gains.items;
    block.Child("GetText").text = d.Tr("You got the items.", "を手に入れました。");
}

// --- treasure box

void Guild_Home_Controller::BtnBonus() {
    if (box_.Running()) return;  // the box is not out yet
    DataStorage& d = ctx_.data;
    Root().Child("BtnBonus").shown = false;
    // The moment and the reward land in one group over both stores: a kill
    // can neither pay a box twice nor lose one.
    RealTime time(ctx_.prefs, ctx_.clock);
    const std::int64_t now = time.Now();
    const TreasureReward reward = DrawTreasureReward(ctx_.random, d);
    Gains gains;
    {
        SaveGroup group(ctx_.save);
        time.MarkAt(kBonusDateKey, now);
        gains = Granted(reward.item, reward.mana, reward.food, reward.count, [&] { GrantTreasureReward(d, reward); });
    }
    FloatAmount(status_.FoodPanel(), gains.food);
    status_.RefreshFood();
    FloatAmount(status_.ManaPanel(), gains.mana);
    status_.RefreshMana();

    Widget& win = Root().Child("BonusPanel/Window");
    win.Child("TitleText").text = d.Tr("- Treasure Box -", "- 謎の宝箱 -");
    FillRewardLines(win, reward.item, gains);
    Root().Child("BonusPanel").shown = true;

    ctx_.audio.PlaySound(kEffectSound, d.sound_volume);
    box_.Start(now);
}

void Guild_Home_Controller::BtnBonusClose() { Root().Child("BonusPanel").shown = false; }

// --- the maid

void Guild_Home_Controller::MaidJudgment() {
    DataStorage& d = ctx_.data;
    while (!d.FirstFormFlg.empty()) {
        // Removed and saved before anything shows: a notice interrupted by
        // closing the game is not shown (nor paid) twice. The removal and a
        // boss reward land in one commit, so a kill between them cannot
        // lose the reward either.
        SaveGroup group(ctx_.save);
        std::optional<Notice> notice = TakeNotice(d.FirstFormFlg);
        d.Save("FirstFormFlg");
        if (!notice || notice->number < 0) continue;  // unreadable: dropped
        if (notice->letter == 'Q') return ShowBossNotice(notice->number);
        if (FindFacilityNotice(notice->number)) return ShowFacilityNotice(notice->number);
    }
    ShowAway();
}

void Guild_Home_Controller::ShowBossNotice(int questNo) {
    DataStorage& d = ctx_.data;
    const BossReward reward = BossRewardOf(questNo, d);
    const Gains gains =
        Granted(reward.item, reward.amount, reward.food, reward.amount, [&] { GrantBossReward(d, reward); });
    Widget& quest = Root().Child("MaidPanel/Window/Bubble/QuestPanel");
    quest.Child("TitleText").text = BossNoticeTitle(questNo, d);
    FillRewardLines(quest, reward.item, gains);
    FloatAmount(status_.FoodPanel(), gains.food);
    FloatAmount(status_.ManaPanel(), gains.mana);
    status_.RefreshFood();
    status_.RefreshMana();
    quest.shown = true;
    Root().Child("MaidPanel/Window/Bubble/FacilityPanel").shown = false;
    Root().Child("MaidPanel").shown = true;
    ctx_.audio.PlaySound(kEffectSound, d.sound_volume);
}

void Guild_Home_Controller::ShowFacilityNotice(int number) {
    DataStorage& d = ctx_.data;
    const FacilityNotice* notice = FindFacilityNotice(number);
    Widget& facility = Root().Child("MaidPanel/Window/Bubble/FacilityPanel");
    facility.Child("FacilityImage").sprite = notice->picture;
    facility.Child("FacilityText").text = d.Tr(notice->en, notice->ja);
    facility.shown = true;
    Root().Child("MaidPanel/Window/Bubble/QuestPanel").shown = false;
    Root().Child("MaidPanel").shown = true;
    ctx_.audio.PlaySound(kEffectSound, d.sound_volume);
}

void Guild_Home_Controller::BtnMaidClose() {
    Root().Child("MaidPanel").shown = false;
    MaidJudgment();
}

// --- while you were away

void Guild_Home_Controller::ReadAway() {
    awayPending_ = false;
    if (!readAway_ || ctx_.prefs.GetInt(kAwaySettingKey, 1) == 0) return;
    away_ = readAway_();
    awayPending_ = away_.minutesAway >= away_panel::kMinutesAway && !away_.lines.empty();
}

// After the last of the maid's notices.
void Guild_Home_Controller::ShowAway() {
    if (!awayPending_) return;
    awayPending_ = false;
    away_panel::Show(Root(), away_, ctx_.data, [this](AwayLine::Place p) { BtnAwayGo(p); });
}

void Guild_Home_Controller::BtnAwayClose() { Root().Child("AwayPanel").shown = false; }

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
    RealTime time(ctx_.prefs, ctx_.clock);
    ctx_.prefs.SetString(kHomeLeftKey, stored_timestamp::Encode(time.Now()));
}

void Guild_Home_Controller::OnPause() { MarkLeft(); }
void Guild_Home_Controller::OnClose() { MarkLeft(); }

// --- end of the day

void Guild_Home_Controller::BtnEndConf() {
    DataStorage& d = ctx_.data;
    food_cost_ = d.GetQuestTotalFood();
    if (d.DayEndDialog <= 0 && d.food >= food_cost_) return BtnEndConfYes();
    Widget& win = Root().Child("EndConfPanel/Window");
    Widget& food = win.Child("FoodText");
    food.text = d.Tr("Required food : ", "必要な食料：") + std::to_string(food_cost_);
    const bool enough = d.food >= food_cost_;
    win.Child("BtnYes").shown = enough;
    if (enough) {
        const bool anyoneOut = std::any_of(d.Guild_Member_State.begin(), d.Guild_Member_State.end(),
                                           [](std::int32_t state) { return state > 0; });
        win.Child("MsgText").text =
            anyoneOut ? d.Tr("Do you want to finish the day?", "一日を終えますか？")
                      : d.Tr("Nobody is on a quest.\nDo you want to finish the day?",
                             "クエスト中のメンバーがいません。\n一日を終えますか？");
        win.Child("BtnYes/Text").text = d.Tr("Yes", "はい");
        win.Child("BtnNo/Text").text = d.Tr("No", "いいえ");
        food.color = colors::White;
    } else {
        win.Child("MsgText").text = d.Tr("There is not enough\nfood required for the quest.", "クエストに必要な\n食料が足りません。");
        kit::WireCloseButton(win.Child("BtnNo"), d, [this] { BtnEndConfNo(); });
        food.color = colors::Red;
    }
    Root().Child("EndConfPanel").shown = true;
}

void Guild_Home_Controller::BtnEndConfNo() { Root().Child("EndConfPanel").shown = false; }

void Guild_Home_Controller::BtnEndConfYes() {
    DataStorage& d = ctx_.data;
    if (shell_.Changing() || d.food < food_cost_) return;
    Root().Child("EndConfPanel").shown = false;
    if (d.AdsBonusCnt <= 0) {
        Widget& win = Root().Child("AdsBonusPanel/Window");
        win.Child("TitleText").text = d.Tr("- Quest bonus -", "- クエストボーナス -");
        win.Child("MsgText").text = d.Tr("You can get these effects once.", "以下の効果を一度だけ受けられます。");
        win.Child("SubText").text =
            d.Tr("General quest reward ×3.\nGeneral quest EXP ×3\nQuest progress rate ×3",
                 "一般クエストの入手報酬額３倍\n一般クエストの入手経験値３倍\nクエスト成功時の進捗率３倍");
        win.Child("BtnYes/Text").text = d.Tr("Accept", "受け取る");
        win.Child("BtnNo/Text").text = d.Tr("Quit", "しない");
        Root().Child("AdsBonusPanel").shown = true;
        return;
    }
    // The day end charges the stored food; the bar shows what will be left.
    FloatAmount(status_.FoodPanel(), "-" + std::to_string(food_cost_));
    Root().Child("FoodText").text = std::to_string(static_cast<long long>(d.food) - food_cost_);
    shell_.BtnDayEnd();
}

void Guild_Home_Controller::BtnQuestBonusYes() {
    DataStorage& d = ctx_.data;
    if (!Root().Child("AdsBonusPanel").shown) return;
    Root().Child("AdsBonusPanel").shown = false;
    home_bonus::Accept(d, ctx_.random);
    BtnEndConfYes();
}

void Guild_Home_Controller::BtnQuestBonusNo() {
    DataStorage& d = ctx_.data;
    if (!Root().Child("AdsBonusPanel").shown) return;
    Root().Child("AdsBonusPanel").shown = false;
    home_bonus::Decline(d, ctx_.random);
    BtnEndConfYes();
}

// --- item store

void Guild_Home_Controller::BtnItemList() { items_.Open(); }
void Guild_Home_Controller::DdChange(int category) { items_.Rebuild(category); }
void Guild_Home_Controller::BtnItemListClose() { items_.Close(); }
void Guild_Home_Controller::BtnItemInfo(int itemNo) { items_.ShowInfo(itemNo); }
void Guild_Home_Controller::BtnItemInfoClose() { items_.CloseInfo(); }

// --- guild info and help

void Guild_Home_Controller::BtnGuildInfo() {
    DataStorage& d = ctx_.data;
    Widget& win = Root().Child("GuildInfoPanel/Window");
    win.Child("TitleText").text = d.Tr("- Guild info -", "- ギルド情報 -");
    win.Child("RankImage").sprite = GuildRankPicture(d.QuestBossMax);
    win.Child("RankText").text = d.Tr("Guild rank : ", "ギルドランク：");
    win.Child("LevelText").text = d.Tr("Guild level : ", "ギルドレベル：") + std::to_string(GuildLevel(ctx_.save, d));
    const std::string members = std::to_string(d.Guild_Member_ID.size());
    win.Child("NumberText").text = d.Tr("Guild number : " + members, "ギルド人数：" + members + "人");
    const std::string days = std::to_string(d.Total_Day);
    win.Child("DaysText").text = d.Tr("Elapsed days : " + days, "経過日数：" + days + "日");
    win.Child("MonsterText").text = d.Tr("Total defeated monsters : ", "総モンスター討伐数：") + GroupThousands(d.Total_Monster);
    win.Child("RewardText").text = d.Tr("Total quest reward : ", "総クエスト報酬額：") + GroupThousands(d.Total_Reward) + "G";
    Root().Child("GuildInfoPanel").shown = true;
}

void Guild_Home_Controller::BtnGuildInfoClose() { Root().Child("GuildInfoPanel").shown = false; }

void Guild_Home_Controller::BtnHelpOpen() {
    DataStorage& d = ctx_.data;
    Widget& win = Root().Child("HelpPanel/Window");
    win.Child("TitleText").text = d.Tr("- Help -", "- ヘルプ -");
    win.Child("HelpText").text = HomeHelpText(d);
    Root().Child("HelpPanel").shown = true;
}

void Guild_Home_Controller::BtnHelpClose() { Root().Child("HelpPanel").shown = false; }
