// SPDX-License-Identifier: MIT
#include "quests/battle/BossBattle.h"

#include <algorithm>
#include <optional>

#include "quests/battle/BattleContext.h"
#include "quests/battle/BattleLog.h"
#include "quests/battle/BattleMember.h"
#include "quests/battle/DropSkills.h"
#include "quests/battle/MemberDefence.h"
#include "quests/battle/MemberLevelUp.h"
#include "quests/battle/MemberTurn.h"
#include "quests/battle/MonsterDraw.h"
#include "quests/battle/TurnTable.h"
#include "state/ItemCatalogue.h"
#include "state/MonsterCatalogue.h"

namespace {

constexpr int kPartySlots = 5;
// The boss takes the table row after the last party slot, so who is a valid index into party_ for
// the other rows.
constexpr int kBossRow = kPartySlots;
constexpr int kPartyStamina = 100;
constexpr int kRegenerationBoss = 14;
constexpr int kDrainBoss = 16;
constexpr std::int32_t kRegenerateBelow = 3000;
constexpr std::int32_t kRegeneratedHp = 30000;

class BossRun {
public:
    BossRun(DataStorage& data, Random& random, const std::vector<std::int32_t>& ids, LogWriting writing)
        : data_(data),
          random_(random),
          log_(data.IsJapanese(), writing),
          ctx_{data, random, log_, true, static_cast<int>(data.Guild_Member_State.size())},
          q_(data.QuestBoss) {
        members_ = static_cast<int>(std::min<std::size_t>(ids.size(), kPartySlots));
        for (int k = 0; k < kPartySlots; ++k) {
            if (k < members_) {
                ids_[k] = ids[k];
                party_[k] = BattleMember::Load(data.Store(), ids[k], kPartyStamina);
            } else {
                party_[k] = BattleMember{};  // an empty slot has fallen from the start
            }
        }
        boss_ = MonsterData(data).GetMonsterData(q_ * 10);
    }

    BossBattleResult Run() {
        res_.BossQuestNo = q_;
        res_.BossMaxHP = boss_.hp;
        log_.Appeared(boss_.name);
        if (boss_.monNo == 0 || !AnyoneAlive()) return Lost();
        std::int64_t fastest = boss_.spd;
        for (const BattleMember& m : party_) fastest = std::max(fastest, m.speed);
        // Fixed for the whole fight from the starting speeds: members at 100 and 80 against a boss
        // at 120 give 240. Haste later raises a speed but not this bar.
        threshold_ = 2 * fastest;
        table_.Reset();
        for (;;) {
            // Reads the speed when the table asks for it, so Haste, a broken speed or a beaten
            // boss's 0 count without rebuilding the table.
            auto speedOf = [&](int who) -> std::int64_t { return who == kBossRow ? boss_.spd : party_[who].speed; };
            if (!table_.Fill(threshold_, speedOf)) return Lost();
            table_.Sort();
            for (auto& row : table_.rows) {
                // Stopping at the first low gauge relies on the sort having put the fullest ones
                // first.
                if (row.gauge < threshold_) break;
                // Drawn before the row is looked at, so the boss's turns and those of fallen
                // members use up a draw too.
                const int r = random_.Int(0, 99);
                if (row.who == kBossRow) BossAct(row.gauge);
                else PartyAct(row.who, r);
                // Subtracting keeps the surplus: a gauge of 250 at threshold 240 goes on with 10.
                row.gauge -= threshold_;
            }
            // Tested after the whole tick, so a boss that fell and regenerated within it fights
            // on. It also comes before the stamina check, so a winning blow on the last point of
            // stamina still counts.
            if (boss_.hp <= 0) {
                log_.AllBeaten();
                res_.BossResult = 1;
                return Finish();
            }
            for (BattleMember& m : party_) {
                if (!m.Alive()) continue;
                // Without speed a member never acts nor tires: worn out at once.
                if (m.stamina == 0 || m.speed <= 0) {
                    log_.Collapsed(m.rec.name, false);
                    m.hp = 0;
                } else if (m.stamina == 10) {
                    log_.GotTired(m.rec.name);
                }
            }
            if (!AnyoneAlive()) return Lost();
        }
    }

private:
    bool AnyoneAlive() const {
        return std::any_of(party_.begin(), party_.end(), [](const BattleMember& m) { return m.Alive(); });
    }

    BossBattleResult Lost() {
        log_.Annihilated();
        res_.BossResult = 2;
        return Finish();
    }

    BossBattleResult Finish() {
        res_.BossHP = boss_.hp;
        res_.BossLogText = log_.Take();
        return std::move(res_);
    }

    void PartyAct(int k, int r) {
        BattleMember& m = party_[k];
        if (!m.Alive()) return;
        // Paid before the turn is decided, so using an item costs stamina as well.
        m.stamina -= 1;
        const std::int64_t attack = m.AttackValue();
        log_.Turn(m.rec.name);
        MemberTurn turn(ctx_, m);
        if (turn.UseHealingItem()) return;
        // Runs before the boss is checked, so buffs count down and their draws are made even when
        // the boss has already fallen.
        const TurnAttack t = turn.StartAttack(attack, r);
        // A boss felled earlier in this tick is neither struck nor beaten again.
        if (boss_.hp <= 0) return;
        turn.Strike(boss_, table_.GaugeOf(kBossRow), breaks_, t.value / 2, r);
        if (boss_.hp <= 0) Beaten(k);
    }

    void Beaten(int striker) {
        boss_.spd = 0;
        boss_.hp = 0;
        log_.Beat(party_[striker].rec.name, boss_.name);
        // A regenerated boss pays again when it falls again: the total and the
        // level-up marks keep what the first beating gave.
        for (int k = 0; k < members_; ++k) {
            const std::int64_t e = PlusPercent(boss_.exp, party_[k].Lv(33));
            log_.ObtainedExp(party_[k].rec.name, e);
            if (MLevelUp(data_.Store(), random_, ids_[k], e)) res_.BossLevelup[k] = true;
            res_.BossEXP += e;
        }
        // Each beating reports only its own drops (a regenerated boss falls twice).
        BattleDrops fight;
        const int kinds = MonsterCatalogue::RegularMonsterCount(q_);
        for (int k = 0; k < members_; ++k) {
            const BattleMember& m = party_[k];
            const std::int64_t count = m.Lv(44) + 1;
            if (random_.Int(0, 99) < m.Lv(6) + 5 && m.rec.job == 3) {
                log_.SpecialMove(m.rec.name, 3);
                fight.Add(ItemCatalogue::kManastone, count);
            }
            for (int n = 0; n < q_ && kinds > 0; ++n) {
                const int monNo = random_.Int(q_ * 10 + 1, q_ * 10 + kinds);
                const int item = GetDropItem(random_, monNo, m.Lv(34));
                if (item > 0) fight.Add(item, count);
            }
        }
        for (int pass = 0; pass < 5; ++pass) {
            for (int k = 0; k < members_; ++k) {
                DropSkills skills(ctx_, party_[k], fight, false);
                switch (pass) {
                    case 0: skills.Food(); break;
                    case 1: skills.Ore(); break;
                    case 2: skills.Seed(); break;
                    case 3: skills.Rare(); break;
                    default: skills.Manastone(false); break;
                }
            }
        }
        fight.SortByItem();
        for (std::size_t i = 0; i < fight.DropItemID.size(); ++i) {
            const int item = fight.DropItemID[i];
            res_.drops.Add(item, fight.DropItemCnt[i]);
            log_.BossDrop(item, data_.GetItemName(item), fight.DropItemCnt[i]);
        }
        res_.drops.SortByItem();
    }

    void BossAct(std::int64_t& gauge) {
        if (boss_.hp <= 0) gauge = 0;
        else log_.Turn(boss_.name);
        if (q_ == kRegenerationBoss && regeneration_ >= 1 && boss_.hp < kRegenerateBelow) {
            log_.Regenerated(boss_.name);
            boss_.hp = kRegeneratedHp;
            regeneration_ -= 1;
            return;
        }
        if (boss_.hp <= 0 || boss_.atk < 1) return;
        std::array<int, 4> targets{};
        int count = 0;
        auto pick = [&] { targets[count++] = PickTarget(); };
        auto extra = [&](int atMost) { return random_.Int(0, 99) <= atMost; };
        switch (q_) {
            case 6:
            case 11:
            case 12:
            case 19:
                pick();
                if (extra(79)) pick();
                break;
            case 10:
            case 17: {
                pick();
                const int roll = random_.Int(0, 99);
                if (roll <= 89) pick();
                if (roll <= 59) pick();
                if (roll <= 29) pick();
                break;
            }
            case 13:
            case 18:
            case 20:
            case 22:
                pick();
                pick();
                if (extra(79)) pick();
                break;
            case 21:
            case 23:
                pick();
                pick();
                pick();
                if (extra(79)) pick();
                break;
            default: pick(); break;
        }
        const std::int64_t half = boss_.atk / 2;
        for (int i = 0; i < count; ++i) {
            BattleMember& m = party_[targets[i]];
            if (!m.Alive()) continue;
            MemberDefence(ctx_, m).TakeAttack(half, std::nullopt, q_ == kDrainBoss ? &boss_ : nullptr);
        }
    }

    // A party slot with HP left, drawn again until one is found; the fight
    // never gets here without a living member.
    int PickTarget() {
        for (;;) {
            const int k = random_.Int(0, members_ - 1);
            if (party_[k].Alive()) return k;
        }
    }

    DataStorage& data_;
    Random& random_;
    BattleLog log_;
    BattleContext ctx_;
    const std::int32_t q_;
    int members_ = 0;
    std::array<std::int32_t, kPartySlots> ids_{};
    std::array<BattleMember, kPartySlots> party_{};
    Monster boss_;
    // Kept for the whole fight, so each of the boss's stats breaks at most once, even across a
    // regeneration.
    BreakFlags breaks_;
    int regeneration_ = 1;
    TurnTable<kPartySlots + 1> table_;
    std::int64_t threshold_ = 0;
    BossBattleResult res_;
};

}  // namespace

BossBattleResult RunBossBattle(DataStorage& data, Random& random, const std::vector<std::int32_t>& bossMemberIDList,
                               LogWriting writing) {
    return BossRun(data, random, bossMemberIDList, writing).Run();
}
