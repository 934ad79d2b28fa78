// SPDX-License-Identifier: MIT
#include "app/sim/SimGame.h"

#include <algorithm>
#include <chrono>

#include "members/bar/BarCountdown.h"
#include "members/bar/BarHiring.h"
#include "members/training/TrainingRules.h"
#include "platform/Random.h"
#include "production/forest/ForestKeep.h"
#include "production/forest/ForestRules.h"
#include "quests/BossCall.h"
#include "quests/dayend/DayEndRun.h"
#include "quests/dayend/NextDayRule.h"
#include "shell/event/GuildMasterName.h"
#include "shell/home/HomeQuestBonus.h"
#include "shell/home/MaidNotice.h"
#include "shell/home/TreasureBox.h"
#include "shops/build/BuildRules.h"
#include "shops/general/GeneralGoods.h"
#include "shops/smithy/SmithyRules.h"
#include "state/GameNumbers.h"

namespace {

// The sim's own keys, beside the game's.
constexpr const char* kSeedKey = "Sim_Seed";
constexpr const char* kStrategyKey = "Sim_Strategy";
// The last day's row as CSV, committed with the day so that the day log can be completed from it.
constexpr const char* kRowKey = "Sim_Row";
// The preference writes the real store still lacks, as text for ApplyToReal.
constexpr const char* kPendingPrefsKey = "Sim_PendingPrefs";
constexpr const char* kPrefDayKey = "Sim_PrefDay";  // in the preference store: the day its writes belong to

// The SplitMix64 step: different inputs give different results, and inputs that lie close
// together, such as day numbers, end up far apart.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E37'79B9'7F4A'7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return x ^ (x >> 31);
}

// Repeated choices stop here even if a strategy keeps answering.
constexpr int kMostPurchasesPerVisit = 20;

}  // namespace

// Days count from 1, so day 1 is `first` itself and day 3 lies two day lengths later. The cast
// widens the product to 64 bits before it can overflow.
std::int64_t SimGame::DayStartTicks(std::int32_t day) {
    static const std::int64_t first = ticks::FromCivil(2027, 1, 1, 9, 0, 0);
    return first + static_cast<std::int64_t>(day - 1) * kMinutesPerDay * 60 * ticks::kPerSecond;
}

SimGame::SimGame(const std::string& dataDir, std::uint64_t seed, const std::string& strategyName, Strategy& strategy)
    : stores_(OpenSqliteStores(dataDir)),
      save_(std::make_unique<CachedSaveStore>(*stores_.save)),
      seed_(seed),
      strategy_(strategy),
      odds_(seed) {
    prefs_ = std::make_unique<SimPrefs>(*stores_.prefs);
    data_ = std::make_unique<DataStorage>(*save_);
    data_->Load("English");
    SaveStore& save = *save_;
    if (save.Has(kSeedKey)) {
        if (save.GetString(kSeedKey, "") != std::to_string(seed) || save.GetString(kStrategyKey, "") != strategyName)
            throw SimError("the folder holds a run with seed " + save.GetString(kSeedKey, "?") + " and strategy " +
                           save.GetString(kStrategyKey, "?"));
    } else if (data_->Total_Day > 1) {
        throw SimError("the folder holds a game that was not played by the sim");
    } else {
        SaveGroup group(save);
        save.SetString(kSeedKey, std::to_string(seed));
        save.SetString(kStrategyKey, strategyName);
    }
    // The preference store is behind the save by the days since it was last
    // written (a run killed, or stopped in between): the writes it lacks
    // came with the last day's commit.
    PrefStore& real = *stores_.prefs;
    if (real.GetInt(kPrefDayKey, 1) != data_->Total_Day) {
        if (!prefs_->ApplyToReal(save.GetString(kPendingPrefsKey, "{}")))
            throw SimError("the folder's last day cannot be completed");
        real.SetInt(kPrefDayKey, data_->Total_Day);
        real.Save();
    }
    time_ = std::make_unique<RealTime>(*prefs_, clock_);
}

// Gives nullopt before the first day has ended, since FromCsv refuses the empty text.
std::optional<SimDayRow> SimGame::LastStoredRow() { return FromCsv(save_->GetString(kRowKey, "")); }

std::vector<SimMember> SimGame::LoadMembers() {
    std::vector<SimMember> members;
    const DataStorage& d = *data_;
    members.reserve(d.Guild_Member_ID.size());
    for (std::size_t i = 0; i < d.Guild_Member_ID.size(); ++i) {
        const std::int32_t no = d.Guild_Member_ID[i];
        // The stored text decides; a record unchanged since the last look is not parsed again.
        const std::string text = save_->GetString(MemberKey(no), "");
        ParsedMember& parsed = parsed_[no];
        // A new cache entry has an empty text too, so an empty one is always loaded; otherwise a
        // member without a stored record would skip LoadMemberOrDefault.
        if (parsed.text != text || text.empty()) {
            parsed.text = text;
            parsed.record = text.empty() ? LoadMemberOrDefault(*save_, no) : MemberFromJson(text);
        }
        // `i` is the place in the roster, which QuestBoard later uses as the index into the
        // states.
        members.push_back({no, i, parsed.record});
    }
    // Members who left the guild are forgotten.
    if (parsed_.size() > members.size()) {
        std::map<std::int32_t, ParsedMember> kept;
        for (const SimMember& m : members) kept[m.memberNo] = std::move(parsed_[m.memberNo]);
        parsed_ = std::move(kept);
    }
    return members;
}

SimDayRow SimGame::PlayDay() {
    DataStorage& d = *data_;
    SaveStore& save = *save_;
    const std::int32_t day = d.Total_Day;
    clock_.Set(DayStartTicks(day));
    const std::uint64_t daySeed = Mix(seed_ ^ Mix(static_cast<std::uint64_t>(day)));
    SeededRandom random(daySeed);
    SimDayRow row;
    try {
        SaveGroup wholeDay(save);
        Story();
        Home(random);
        GuildShop(random);
        Pawn();
        Wait(1);
        Builder();
        Wait(1);
        Bar(random);
        Wait(3);
        Mine(random);
        Smith();
        Wait(2);
        QuestBoard();
        Wait(2);
        if (d.Total_Day > 1) Forest(random);  // the forest opens after the first day
        Wait(2);
        GeneralStore();
        Exchange();
        Wait(2);
        Training(random);
        Wait(2);
        Statue();
        FeedOrStandDown();
        if (DecideNextDay(d, d.GetQuestTotalFood()) == NextDayStep::OfferQuestBonus) {
            // The sim ends its days from the home, so it takes the home's offer.
            if (strategy_.AcceptQuestBonus(d)) home_bonus::Accept(d, random);
            else home_bonus::Decline(d, random);
        }
        Stage(day, "visits");
        DayEndRun run(d, random, LogWriting::Unwritten);  // nobody reads the logs
        const auto started = std::chrono::steady_clock::now();
        run.RunAll();
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
        Stage(day, "dayend");
        row = RowAfter(day, run.Record(), micros);
        save.SetString(kRowKey, ToCsv(row));
        save.SetString(kPendingPrefsKey, prefs_->PendingText());
        Stage(day, "commit");
    } catch (...) {
        prefs_->Discard();
        save_->Forget();  // the day did not land
        throw;
    }
    Stage(day, "committed");
    return row;
}

void SimGame::KeepSafe() {
    // The preference writes since the last call wait in memory (and travel
    // with every day's commit) until the days are folded in here.
    PrefStore& real = *stores_.prefs;
    // The day marker follows the writes it stands for. While it still lags behind Total_Day, the
    // constructor replays the pending text.
    prefs_->FlushToReal();
    real.SetInt(kPrefDayKey, data_->Total_Day);
    real.Save();
    save_->KeepSafe();
}

// In SQLite's WAL mode NORMAL syncs at checkpoints instead of at each commit: a power cut may cost
// the latest days but leaves the database consistent.
void SimGame::SyncAtKeepSafeOnly() { stores_.save->Database().Exec("PRAGMA synchronous=NORMAL"); }

// Watching the story: the opening names the guild master; every event is
// cleared once seen.
void SimGame::Story() {
    DataStorage& d = *data_;
    if (d.eventName.empty()) return;
    if (d.eventName == "Event01") WriteGuildMasterRecord(*save_, kGuildMasterName);
    d.eventName.clear();
    d.Save("eventName");
}

// The guild home: every notice read (boss rewards paid), the treasure box
// opened when it is out.
void SimGame::Home(Random& random) {
    DataStorage& d = *data_;
    while (!d.FirstFormFlg.empty()) {
        const std::optional<Notice> notice = TakeNotice(d.FirstFormFlg);
        d.Save("FirstFormFlg");
        if (notice && notice->letter == 'Q' && notice->number >= 0) GrantBossReward(d, BossRewardOf(notice->number, d));
    }
    RealTime& time = *time_;
    const std::optional<std::int64_t> opened = time.Read(TreasureBoxTimer::kDateKey);
    if (!opened) {
        time.Mark(TreasureBoxTimer::kDateKey);  // the first 15 minutes start now
        return;
    }
    TreasureBoxTimer box;
    box.Start(*opened);
    if (box.Update(time.Now()) != TreasureBoxTimer::Change::Shown) return;
    time.Mark(TreasureBoxTimer::kDateKey);
    GrantTreasureReward(d, DrawTreasureReward(random, d));
}

// The strategy is asked again after each purchase because the money has changed. A refusal ends
// the visit, since the same answer would probably come back.
void SimGame::Builder() {
    for (int i = 0; i < kMostPurchasesPerVisit; ++i) {
        const int row = strategy_.PickBuild(*data_);
        if (row == 0 || !build_rules::BuyBuild(*data_, row)) return;
    }
}

// The bar: the list renewed whenever that is free, then the hires.
void SimGame::Bar(Random& random) {
    DataStorage& d = *data_;
    BarCountdown countdown(*time_, *prefs_);
    countdown.Open();
    BarSlots slots = OpenSlots(*save_, random, d.IsJapanese());
    if (countdown.CostMana() == 0) RenewCandidates(d, slots, random, 0, countdown);
    for (int i = 0; i < kBarSlots; ++i) {
        const int slot = strategy_.PickHire(d, slots);
        if (slot == 0 || HireCandidate(d, slots, slot).result != HireResult::Hired) break;
    }
    countdown.Store();
}

void SimGame::QuestBoard() {
    DataStorage& d = *data_;
    CallDueBoss(d);  // as the quest board does when it opens
    const std::vector<SimMember> members = LoadMembers();
    std::vector<std::int32_t> states(members.size(), game::kWaiting);
    std::vector<bool> inParty(members.size(), false);
    if (d.QuestBoss > 0) {
        std::vector<std::pair<std::int32_t, MemberData>> party;
        std::vector<std::size_t> positions;
        // Follows the strategy's order of preference. Numbers not in the roster, repeated ones and
        // those beyond kBossPartyMax fall away in the inner loop.
        for (std::int32_t no : strategy_.PickBossParty(d, members)) {
            for (const SimMember& m : members) {
                if (m.memberNo != no || inParty[m.index] || party.size() >= game::kBossPartyMax) continue;
                inParty[m.index] = true;
                positions.push_back(m.index);
                party.emplace_back(m.memberNo, m.record);
            }
        }
        // Roster order, as the day end sends them.
        std::sort(positions.begin(), positions.end());
        // BossWinRate builds its cache key in party order, so roster order gives the same five
        // members one key however the strategy named them.
        std::vector<std::pair<std::int32_t, MemberData>> ordered;
        for (std::size_t i : positions) ordered.emplace_back(members[i].memberNo, members[i].record);
        if (!ordered.empty() && strategy_.FightBoss(d, odds_.BossWinRate(ordered, d.QuestBoss))) {
            for (std::size_t i : positions) states[i] = game::kBossState;
        } else {
            // With the fight declined, the chosen members must be unmarked, or the quest loop
            // below would skip them.
            inParty.assign(members.size(), false);
        }
    }
    // Handed over as a function so that trial fights are spent only on the quests a strategy asks
    // about.
    const WinsAtLeast wins = [this](const SimMember& m, int questNo, double atLeast) {
        return odds_.WinsAtLeast(m.memberNo, m.record, questNo, atLeast);
    };
    for (const SimMember& m : members) {
        if (inParty[m.index]) continue;
        const std::int32_t q = strategy_.PickQuest(d, m, wins);
        // An answer outside the open quests becomes 0, so a strategy cannot send anyone to a quest
        // above QuestListMax.
        states[m.index] = (q >= game::kFirstQuest && q <= std::min(d.QuestListMax, game::kLastQuest)) ? q : 0;
    }
    if (states != d.Guild_Member_State) {
        d.Guild_Member_State = states;
        d.Save("Guild_Member_State");
    }
}

// The forest: the pantry collected. (Tapping the field's pop-ups is left
// to players: it needs the screen's own timers.)
void SimGame::Forest(Random& random) {
    DataStorage& d = *data_;
    const forest::Levels levels = forest::ReadLevels(*save_);
    int pantry = forest::OpenPantry(*save_, *prefs_, *time_, levels, forest::Food_Case(levels.quality), random);
    forest::CollectPantry(d, *prefs_, pantry);
}

void SimGame::GeneralStore() {
    DataStorage& d = *data_;
    std::int32_t stock = general_store::kFoodStock.Refill(*time_, *prefs_);
    const int count = strategy_.FoodToBuy(d, d.GetQuestTotalFood(), stock);
    if (count > 0) general_store::Buy(d, general_store::kFood, count, stock);
    // Stored even when nothing was bought, so that the refill itself is kept.
    general_store::kFoodStock.Store(*time_, *prefs_, stock);
}

void SimGame::Smith() {
    DataStorage& d = *data_;
    std::vector<SimMember> members = LoadMembers();
    for (int i = 0; i < kMostPurchasesPerVisit; ++i) {
        const std::optional<SmithyPick> pick = strategy_.PickUpgrade(d, members);
        if (!pick) return;
        const auto m =
            std::find_if(members.begin(), members.end(), [&](const SimMember& s) { return s.memberNo == pick->memberNo; });
        if (m == members.end() || Smithy::Upgrade(d, m->memberNo, m->record, pick->equip) != Smithy::Refusal::None) return;
    }
}

void SimGame::Training(Random& random) {
    DataStorage& d = *data_;
    if (d.TrainingRoom <= 0) return;
    std::vector<SimMember> members = LoadMembers();
    for (int i = 0; i < kMostPurchasesPerVisit; ++i) {
        const std::int32_t no = strategy_.PickTraining(d, members);
        if (no < 0 || TrainingRules::BuyLevel(d, no, random) != TrainingRules::Outcome::Done) return;
        // BuyLevel is given only the number, so the list has to be read again; with the old level
        // in it, LowestLevel could pick the same member once more.
        for (SimMember& m : members)
            if (m.memberNo == no) m.record = LoadMemberOrDefault(*save_, no);  // the level just bought
    }
}

// The home ends only a day it can feed: members come off their quests, the
// last in the roster first, until the food covers the rest.
void SimGame::FeedOrStandDown() {
    DataStorage& d = *data_;
    bool changed = false;
    // The need is worked out anew at each step. If three members need 5 food each and 10 is there,
    // the last stands down and 10 < 10 ends the loop. Boss fighters count as well, as theirs is
    // not the waiting state.
    for (std::size_t i = d.Guild_Member_State.size(); i-- > 0 && d.food < d.GetQuestTotalFood();) {
        if (d.Guild_Member_State[i] == game::kWaiting) continue;
        d.Guild_Member_State[i] = game::kWaiting;
        changed = true;
    }
    if (changed) d.Save("Guild_Member_State");
}

// Takes the day as an argument because the day end has run and Total_Day may have moved on. The
// clears come from the day's record, the other guild figures from the state it left.
SimDayRow SimGame::RowAfter(std::int32_t day, const DayRecord& record, std::int64_t micros) {
    const DataStorage& d = *data_;
    SimDayRow row;
    row.day = day;
    row.money = d.money;
    row.food = d.food;
    row.mana = d.mana;
    const std::vector<SimMember> members = LoadMembers();
    row.members = static_cast<std::int32_t>(members.size());
    std::int64_t levels = 0;
    for (const SimMember& m : members) {
        levels += m.record.level;
        row.bestLevel = std::max(row.bestLevel, m.record.level);
    }
    // An empty guild gives 0 instead of a division by zero; levels 3, 4 and 4 give 11 / 3, about
    // 3.67.
    row.averageLevel = members.empty() ? 0 : static_cast<double>(levels) / static_cast<double>(members.size());
    row.questsOpen = d.QuestListMax;
    row.clears = record.success;
    row.bossBeaten = d.QuestBossMax;
    // Adds up pieces, not kinds: three of one item and two of another make 5.
    for (std::int32_t count : d.ItemList) row.itemsHeld += count;
    row.dayEndMicros = micros;
    return row;
}
