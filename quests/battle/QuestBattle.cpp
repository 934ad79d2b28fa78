// SPDX-License-Identifier: MIT
#include "quests/battle/QuestBattle.h"

#include <algorithm>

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

namespace {

constexpr int kSlots = 3;

// Stamina is the number of turns a member can take before wearing out. Regular quests gain 30 for
// each third quest number: quest 1 gives 0 * 30 + 90 = 90, quest 23 gives 7 * 30 + 90 = 300.
int QuestStamina(int q) {
    if (q == 50) return 570;
    if (q >= 51) return 600;
    return (q / 3) * 30 + 90;
}

// One member's quest from the first encounter to the last.
class QuestRun {
public:
    QuestRun(DataStorage& data, Random& random, std::int32_t memberNo, std::int32_t questNo, const BattleFactors& lucky,
             LogWriting writing)
        : data_(data),
          random_(random),
          q_(questNo),
          lucky_(lucky),
          log_(data.IsJapanese(), writing),
          ctx_{data, random, log_, false, static_cast<int>(data.Guild_Member_State.size())},
          m_(BattleMember::Load(data.Store(), memberNo, QuestStamina(questNo))) {
        if (m_.rec.job == 3) m_.monsterHit = 85;
    }

    // The encounter count is rolled before any monster, even for a member who starts without HP.
    // Quest 1 has 1 / 3 + 4 = 4 encounters, quest 23 has 11. A fallen member skips the encounters
    // that are left.
    QuestBattleResult Run() {
        QuestBattleResult res;
        res.questNo = q_;
        res.memberNo = m_.memberNo;
        res.BonusFlg = q_ >= 50;
        const int encounters = q_ >= 50 ? random_.Int(13, 20) : q_ / 3 + 4;
        for (int e = 0; e < encounters; ++e)
            if (m_.Alive()) Encounter(e);
        // Experience gained since the last level-up is so far held in m_.rec alone and would be
        // lost without this save.
        if (expUnsaved_) SaveMember(data_.Store(), m_.memberNo, m_.rec);
        res.member = m_.rec;
        res.hp = m_.hp;
        res.maxHp = m_.maxHp;
        res.kills = kills_;
        res.exp = exp_;
        res.levelUp = m_.levelUp;
        res.success = m_.hp > 0 || (q_ == 50 && kills_ >= 1);
        res.drops = std::move(drops_);
        res.log = log_.Take();
        return res;
    }

private:
    // Rolls the group size first, then one monster per used slot. The slots behind them stay
    // empty, with monNo 0, and AllBeaten relies on such slots having no HP.
    void SetUp(int index) {
        const int n = random_.Int(1, 3);
        for (int k = 0; k < kSlots; ++k) {
            mon_[k] = k < n ? GetMonster(data_, random_, q_) : Monster{};
            breaks_[k] = BreakFlags{};
        }
        for (Monster& m : mon_) {
            if (m.monNo == 0) continue;
            if (q_ == 50) Grow(m, index);
            if (q_ == 51) Mirror(m);
        }
        // Lettering comes after Grow and Mirror, so the letter ends the name, as in "(Lv3) A", and
        // before the log announces the names.
        Letter();
        for (const Monster& m : mon_)
            if (m.monNo != 0) log_.Appeared(m.name);
        // The threshold is twice the larger of double the member's speed and the fastest
        // monster's. With speed 40 against monsters of 70 and 50 it is 2 * 80 = 160: three
        // additions bring the gauges to 120, 210 and 150, so the first monster acts first.
        std::int64_t fastest = 2 * m_.speed;
        for (const Monster& m : mon_) fastest = std::max<std::int64_t>(fastest, m.spd);
        threshold_ = 2 * fastest;
        table_.Reset();
    }

    // The Manastone slime grows a quarter stronger with every encounter.
    static void Grow(Monster& m, int index) {
        m.name += "(Lv" + std::to_string(index + 1) + ")";
        for (int k = 0; k < index; ++k) {
            for (std::int32_t* v : {&m.hp, &m.atk, &m.def, &m.spd}) *v = static_cast<std::int32_t>(*v * 1.25);
        }
    }

    // The Metallic golem copies the member, attack and defence crossed over.
    void Mirror(Monster& m) {
        const MemberData& r = m_.rec;
        m.name += "(Lv" + std::to_string(r.level) + ")";
        auto part = [&](std::int32_t stat, float lo, float hi) {
            return static_cast<std::int32_t>(stat * static_cast<double>(random_.Real(lo, hi)));
        };
        m.hp = part(r.hp, 0.55f, 0.75f);
        m.atk = part(r.def, 0.6f, 0.85f);
        m.def = part(r.atk, 0.6f, 0.85f);
        m.spd = part(r.spd, 0.65f, 0.85f);
        // A kill pays an eighteenth of the experience the next level needs, so a need of 900 pays
        // 50. Level 99 borrows the figure of level 98, and a share below 1 is replaced by 10.
        double exp = GetNextLevelEXP(r.level == 99 ? 98 : r.level) / 18.0;
        if (exp < 1) exp = 10;
        m.exp = static_cast<std::int32_t>(exp);
    }

    // Compares numbers, not names, since names may have been changed by now. Numbers 7, 4, 7 make
    // the first monster A and the third B, leaving the middle one without a letter.
    void Letter() {
        auto same = [&](int a, int b) { return mon_[a].monNo != 0 && mon_[a].monNo == mon_[b].monNo; };
        if (same(0, 1)) {
            mon_[0].name += " A";
            mon_[1].name += " B";
            if (same(0, 2)) mon_[2].name += " C";
        } else if (same(0, 2)) {
            mon_[0].name += " A";
            mon_[2].name += " B";
        } else if (same(1, 2)) {
            mon_[1].name += " A";
            mon_[2].name += " B";
        }
    }

    bool AllBeaten() const {
        return std::all_of(mon_.begin(), mon_.end(), [](const Monster& m) { return m.hp <= 0; });
    }

    // Runs ticks until the monsters are beaten or the member is out. In a tick, each row at the
    // threshold gets one turn, highest gauge first.
    void Encounter(int index) {
        SetUp(index);
        for (;;) {
            auto speedOf = [&](int who) -> std::int64_t { return who == 0 ? m_.speed : mon_[who - 1].spd; };
            if (!table_.Fill(threshold_, speedOf)) {
                // Nobody can move any more: the member gives up as if worn out.
                log_.Collapsed(m_.rec.name, true);
                m_.hp = 0;
                return;
            }
            table_.Sort();
            for (auto& row : table_.rows) {
                // Rows are sorted downwards, so the first one below the threshold ends the tick.
                if (row.gauge < threshold_) break;
                if (m_.Alive()) {
                    // One roll serves the whole turn: the attack, each strike and, after a kill,
                    // the extra item of job 3.
                    const int r = random_.Int(0, 99);
                    if (row.who == 0) MemberAct(r);
                    else MonsterAct(row.who - 1, row.gauge, r);
                }
                // Subtracting instead of clearing keeps the surplus: a gauge of 210 at threshold
                // 160 starts the next tick with 50.
                row.gauge -= threshold_;
            }
            // Tested before stamina, so a member who wins with the last point of stamina keeps the
            // HP left.
            if (AllBeaten()) {
                log_.AllBeaten();
                return;
            }
            // A member without speed would never act nor tire: worn out at once.
            // Stamina spent to 0 on the tick that cleared an encounter runs
            // below 0 in the next one and must still wear the member out, or a
            // fight where neither side can hurt the other would never end.
            if (m_.stamina <= 0 || m_.speed <= 0) {
                log_.Collapsed(m_.rec.name, true);
                m_.hp = 0;
            } else if (m_.stamina == 10) {
                log_.GotTired(m_.rec.name);
            }
            if (m_.hp <= 0) return;
        }
    }

    // A turn costs one stamina even when it goes into a healing item, which replaces the attack.
    void MemberAct(int r) {
        m_.stamina -= 1;
        const std::int64_t attack = m_.AttackValue();
        log_.Turn(m_.rec.name);
        MemberTurn turn(ctx_, m_);
        if (turn.UseHealingItem()) return;
        const TurnAttack t = turn.StartAttack(attack, r);
        const std::int64_t base = t.value / 2;
        bool go = true;
        // A single attack hits the first monster still standing: with slot 0 beaten it strikes
        // slot 1 and spares slot 2. With attackAll, go stays true and every living monster is
        // struck.
        for (int k = 0; k < kSlots; ++k) {
            if (!go || mon_[k].hp <= 0) continue;
            const bool damaged = turn.Strike(mon_[k], table_.GaugeOf(k + 1), breaks_[k], base, r);
            if (damaged && mon_[k].hp <= 0) Beaten(mon_[k], r);
            go = t.attackAll;
        }
    }

    // Expects a monster whose HP has just run out. MemberAct passes over beaten slots, so a kill
    // is paid once.
    void Beaten(Monster& mon, int r) {
        // Without speed the gauge stops filling, so Fill no longer waits for this monster.
        mon.spd = 0;
        log_.Beat(m_.rec.name, mon.name);
        std::int64_t e = PlusPercent(mon.exp, m_.Lv(33));
        if (lucky_[2] >= 1 && q_ <= 49) e *= lucky_[2];
        log_.ObtainedExp(m_.rec.name, e);
        exp_ += e;
        // The battle's record is the saved one: a level-up is saved at once,
        // the experience still to go with the next save or at the quest's end.
        if (GainExperience(m_.rec, random_, e)) {
            SaveMember(data_.Store(), m_.memberNo, m_.rec);
            expUnsaved_ = false;
            log_.LevelUp(m_.rec.name);
            // A running Haste bonus is dropped; its counter runs on.
            m_.speed = m_.BaseSpeed();
            // Same rule as in SetUp, now with the new speed. Going from 40 to 45 lifts a threshold
            // of 160 to 180, while one of 200 set by a fast monster stays.
            threshold_ = std::max(threshold_, 4 * m_.speed);
            m_.levelUp = true;
        } else {
            expUnsaved_ = true;
        }
        const std::int64_t count = m_.Lv(44) + 1;
        // At skill level 0 the rolls 0..4 pass, a 5 % chance. The added 70 points then bring the
        // base drop chance of 30 % to 100 %. This item comes on top of the ordinary drop below.
        if (m_.rec.job == 3 && r < m_.Lv(6) + 5) {
            const int item = GetDropItem(random_, mon.monNo, 70);
            if (item > 0) {
                log_.SpecialMove(m_.rec.name, 3);
                drops_.Add(item, count);
                if (item == ItemCatalogue::kManastone) log_.GotManastones(count);
                else log_.GotItem(data_.GetItemName(item), item, count);
            }
        }
        // With level 5 in skill 34, quest 52 adds 35 points, for 65 % in all. The day's bonus
        // applies to regular quests, so quests 50 and 51 get the skill alone.
        int rate = m_.Lv(34);
        if (q_ == 52) rate += 30;
        else if (lucky_[1] >= 1 && q_ < 50) rate += lucky_[1];
        const int item = GetDropItem(random_, mon.monNo, rate);
        if (item > 0) {
            drops_.Add(item, count);
            log_.GotItem(data_.GetItemName(item), item, count);
        }
        DropSkills skills(ctx_, m_, drops_, true);
        skills.Food();
        skills.Ore();
        skills.Seed();
        skills.Rare();
        kills_ += 1;
        skills.Manastone(q_ == 50);
    }

    // A beaten monster can still hold a full gauge from this tick. Its row is emptied here, drops
    // below 0 in Encounter and, without speed, stays there.
    void MonsterAct(int k, std::int64_t& gauge, int r) {
        Monster& mon = mon_[k];
        if (mon.hp <= 0) {
            gauge = 0;
            return;
        }
        log_.Turn(mon.name);
        if (mon.atk < 1) return;
        MemberDefence defence(ctx_, m_);
        // In quest 50 a fallen member with a kill still succeeds and may keep the items, so no
        // loss is announced.
        if (defence.TakeAttack(mon.atk / 2, r, nullptr) && q_ != 50) log_.LostItems();
    }

    DataStorage& data_;
    Random& random_;
    const std::int32_t q_;
    const BattleFactors lucky_;
    BattleLog log_;
    BattleContext ctx_;
    BattleMember m_;
    std::array<Monster, kSlots> mon_{};
    std::array<BreakFlags, kSlots> breaks_{};
    TurnTable<kSlots + 1> table_;
    std::int64_t threshold_ = 0;
    std::int32_t kills_ = 0;
    std::int64_t exp_ = 0;
    // True while m_.rec holds experience that the save store has not received yet.
    bool expUnsaved_ = false;
    BattleDrops drops_;
};

}  // namespace

QuestBattleResult RunQuestBattle(DataStorage& data, Random& random, std::int32_t memberNo, std::int32_t questNo,
                                 const BattleFactors& luckyFlg, LogWriting writing) {
    return QuestRun(data, random, memberNo, questNo, luckyFlg, writing).Run();
}
