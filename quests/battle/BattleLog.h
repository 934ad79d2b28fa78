// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The battle log of one fight, written in one language. Every message of the
// quest battle, the skills and the boss fight has its own call here, so the
// texts of both languages sit side by side in BattleLog.cpp.
//
// A log nobody will read (the sim's days, trial fights) is made unwritten:
// every call then returns at once and the text stays empty. The fight itself
// never looks at its log, so it goes exactly as a written one.
enum class LogWriting { Written, Unwritten };

class BattleLog {
public:
    using Num = std::int64_t;
    explicit BattleLog(bool japanese, LogWriting writing = LogWriting::Written)
        : ja_(japanese), written_(writing == LogWriting::Written) {}

    const std::string& Text() const { return text_; }
    std::string Take() { return std::move(text_); }
    bool Japanese() const { return ja_; }
    bool Written() const { return written_; }

    // --- the quest battle
    void Appeared(std::string_view monster);                                           // M1
    void Turn(std::string_view actor);                                                 // M2
    void UsedItem(std::string_view member, std::string_view item, Num hp, Num maxHp);  // M3
    void NotDamaged(std::string_view name);                                            // M4
    void DamageTo(Num damage, std::string_view monster);                               // M5
    void CriticalHit();                                                                // M6
    void Miss(std::string_view name);                                                  // M7
    void Beat(std::string_view member, std::string_view monster);                      // M8
    void ObtainedExp(std::string_view member, Num exp);                                // M9
    void LevelUp(std::string_view member);                                             // M10
    void GotItem(std::string_view item, int itemNo, Num count);                        // M11
    void DamageToMember(Num damage, std::string_view member, Num hp, Num maxHp);       // M12
    void Defeated(std::string_view member);                                            // M13
    void LostItems();                                                                  // M14
    void Collapsed(std::string_view member, bool coloured);                            // M15
    void GotTired(std::string_view member);                                            // M16
    void AllBeaten();                                                                  // M17

    // --- special moves and skills
    void SpecialMove(std::string_view member, int job);                     // S1..S7 by job (0 Total .. 3 Steal)
    void AtkAtMoribund();                                                   // S8
    void StrengthOn();                                                      // S9
    void StrengthOff();                                                     // S10
    void ProtectionOn();                                                    // S11
    void ProtectionOff();                                                   // S12
    void HasteOn();                                                         // S13
    void HasteOff();                                                        // S14
    void TwiceAttack(std::string_view target);                              // S15
    void AddDamage(Num extra, std::string_view target);                     // S16
    void Stunned(std::string_view target);                                  // S17
    void WeaponBroken(std::string_view target);                             // S18
    void ArmorBroken(std::string_view target);                              // S19
    void SpeedBroken(std::string_view target);                              // S20
    void DefAtMoribund();                                                   // S21
    void Defended(std::string_view member);                                 // S22
    void AbsoluteDefense();                                                 // S23
    void IndomitableSoul(Num hp, Num maxHp);                                // S24
    void FirstAid(std::string_view member, Num healed, Num hp, Num maxHp);  // S25
    void FullRecovery(std::string_view member, Num hp, Num maxHp);          // S26
    void GotFood(Num amount);                                               // S27
    void GotOre(std::string_view item, Num count);                          // S28
    void GotSeed(std::string_view item, Num count);                         // S29
    void GotManastones(Num count);                                          // S30

    // --- the boss fight
    void Annihilated();                                           // A1
    void BossDrop(int itemNo, std::string_view item, Num count);  // A2
    void Regenerated(std::string_view boss);                      // A3
    void LifeDrain(std::string_view boss, Num damage);            // A4

private:
    using Parts = std::initializer_list<std::string_view>;
    // Appends the parts of the current language, wrapped in a colour tag when
    // `colour` is not empty.
    void Add(std::string_view colour, Parts en, Parts ja);

    bool ja_;
    bool written_;
    std::string text_;
};
