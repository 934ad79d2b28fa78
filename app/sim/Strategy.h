// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/bar/BarHiring.h"
#include "state/DataStorage.h"
#include "state/MemberData.h"

struct ShopShelves;

// One member as a strategy sees it: the number, the roster position and the
// record as it stood when the decision was asked for.
struct SimMember {
    std::int32_t memberNo = 0;
    std::size_t index = 0;
    MemberData record;
};

struct SmithyPick {
    std::int32_t memberNo = 0;
    int equip = 0;
    bool operator==(const SmithyPick&) const = default;
};

// Whether a member clears a regular quest alone at least `atLeast` (0..1) of the time.
using WinsAtLeast = std::function<bool(const SimMember&, int questNo, double atLeast)>;

// How a simulated player plays a day: one decision per kind of choice. The
// sim asks, applies the answer through the game's own rules, and asks again
// where a choice repeats (hiring, building, training) until the answer is
// "nothing" or the game refuses it.
class Strategy {
public:
    virtual ~Strategy() = default;

    // Bar: the slot (1..3) to hire now, 0 for none.
    virtual int PickHire(const DataStorage& d, const BarSlots& slots) = 0;
    // Builder: the row to buy now (build_rules::Row), 0 for none.
    virtual int PickBuild(const DataStorage& d) = 0;
    // Smithy: the member and the equipment (Smithy::kWeapon or kArmor) to
    // raise now; nullopt for none.
    virtual std::optional<SmithyPick> PickUpgrade(const DataStorage& d, const std::vector<SimMember>& members) = 0;
    // Training hall: the member number to buy a level for, -1 for none.
    virtual std::int32_t PickTraining(const DataStorage& d, const std::vector<SimMember>& members) = 0;
    // Quest board: the party (member numbers, at most five) it would send
    // against the boss on offer.
    virtual std::vector<std::int32_t> PickBossParty(const DataStorage& d, const std::vector<SimMember>& members) = 0;
    // Quest board: send that party, which beats the boss with `partyWinRate` (0..1).
    virtual bool FightBoss(const DataStorage& d, double partyWinRate) = 0;
    // Quest board: the regular quest (1..QuestListMax) of a member outside the
    // party, 0 to leave it waiting.
    virtual std::int32_t PickQuest(const DataStorage& d, const SimMember& m, const WinsAtLeast& wins) = 0;
    // General store: food to buy when the day's quests need `need` and the
    // shop has `stock` for sale.
    virtual int FoodToBuy(const DataStorage& d, std::int64_t need, std::int32_t stock) = 0;
    // Home: take the quest bonus when it is offered.
    virtual bool AcceptQuestBonus(const DataStorage&) { return true; }

    // The choices below are left alone unless a strategy makes them.
    // Mine: harvest the slots that are ripe.
    virtual bool HarvestRipe(const DataStorage&) { return false; }
    // Mine: the seed (22..28, held) to plant in an empty usable slot at
    // `growthLevel` when the next visit is `secondsAway` off; 0 for none.
    virtual int PickSeed(const DataStorage&, int /*growthLevel*/, std::int64_t /*secondsAway*/) { return 0; }
    // Guild shop: the collectible (30 and up, held) to stand on an empty
    // shelf with all its pieces, 0 for none.
    virtual int PickShelfItem(const DataStorage&, const ShopShelves&) { return 0; }
    // Lucky statue: the wishes wanted on (bits 1, 2, 4, 8 of LuckyFlg).
    virtual std::int32_t PickWishes(const DataStorage& d) { return d.LuckyFlg; }
    // Pawn shop: the collectibles to sell, as the shop's tick list ("I031I104"), "" for none.
    virtual std::string PickPawnSale(const DataStorage&) { return {}; }
    // Exchange: food packs to trade manastones for when the day's quests need
    // `need` and `packStock` packs are on sale.
    virtual int FoodPacksToTrade(const DataStorage&, std::int64_t, std::int32_t) { return 0; }
};

// "idle", "steady", "greedy"; nullptr for any other name.
std::unique_ptr<Strategy> MakeStrategy(std::string_view name);
// The names MakeStrategy knows, comma separated, for messages.
std::string StrategyNames();

// Shared pieces of the strategies' choices.
namespace sim_choice {
// The food that is missing for the day, as much of it as the stock and the
// money (10 gold a unit) allow: the cheapest purchase that feeds the day.
int Shortfall(const DataStorage& d, std::int64_t need, std::int32_t stock);
// The best candidate the guild can pay: highest rank, then highest stat
// total, then the first slot; 0 when none is affordable or the dormitory is full.
int BestAffordableCandidate(const DataStorage& d, const BarSlots& slots);
// The newest regular quest the member wins at least `atLeast` of the time; quest 1 when none.
std::int32_t HardestWon(const DataStorage& d, const SimMember& m, const WinsAtLeast& wins, double atLeast);
// The first upgrade the smithy would make (roster order, the weapon before
// the armour) that leaves at least `keep` gold; nullopt when none.
std::optional<SmithyPick> FirstUpgrade(const DataStorage& d, const std::vector<SimMember>& members, std::int64_t keep);
// Up to five members, the highest levels first (roster order among equals).
std::vector<std::int32_t> StrongestFive(const std::vector<SimMember>& members);
// The member of the lowest level below 99 (first in the roster among
// equals); nullptr when every member is at 99.
const SimMember* LowestLevel(const std::vector<SimMember>& members);

// The held seed of the highest number that is ripe within `seconds` at
// `growthLevel` (the higher, the longer it grows and the richer its ore;
// the odd ones yield three times); the quickest held when none is; 0 when
// no seed is held.
int RipeSeedHeld(const DataStorage& d, int growthLevel, std::int64_t seconds);
// The held collectible with the most pieces that no shelf holds yet (the
// lowest number among equals); 0 when none.
int MostHeldOffShelf(const DataStorage& d, const ShopShelves& shelves);
// Every wish while any manastone is left to pay for them (the day end
// takes only those it can pay), none without.
std::int32_t WishesWhileMana(const DataStorage& d);
// When money is below `target`: the held collectibles, lowest number first,
// until their value covers the gap (all of them if it never does); "" otherwise.
std::string PawnUntil(const DataStorage& d, std::int64_t target);
// The packs that cover the missing food (10 a pack), as many as the stock
// and the manastones allow; 0 when the food is enough.
int FoodPacksShort(const DataStorage& d, std::int64_t need, std::int32_t packStock);
}  // namespace sim_choice
