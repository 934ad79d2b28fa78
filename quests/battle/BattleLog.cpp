// SPDX-License-Identifier: MIT
#include "quests/battle/BattleLog.h"

#include "platform/RichText.h"

namespace {

// Returns an owning string. The calls below keep it in a named local, because the parts are only
// views and need something to point into.
std::string N(std::int64_t v) { return std::to_string(v); }

// A name as the log shows it: a member's name is typed by the player, so any
// tag in it is text, not markup.
std::string T(std::string_view name) { return EscapeRichText(name); }

constexpr std::string_view kAqua = "aqua";
constexpr std::string_view kYellow = "yellow";
constexpr std::string_view kLime = "lime";
constexpr std::string_view kOrange = "orange";
constexpr std::string_view kRed = "red";
constexpr std::string_view kPlain = "";

}  // namespace

// The parts view strings owned by the caller: named locals, or temporaries from T that live until
// the full expression with this call ends. They are copied into text_ before Add returns, so a
// Parts list must not be kept for later.
void BattleLog::Add(std::string_view colour, Parts en, Parts ja) {
    if (!colour.empty()) {
        text_ += "<color=";
        text_ += colour;
        text_ += '>';
    }
    for (std::string_view p : ja_ ? ja : en) text_ += p;
    // The closing tag follows the parts, so the line break that ends a message falls inside the
    // colour.
    if (!colour.empty()) text_ += "</color>";
}

void BattleLog::Appeared(std::string_view m) {
    // Tested before any string is built, so an unwritten log costs no escaping or copying, here
    // and in the calls below.
    if (!written_) return;
    Add(kPlain, {T(m), " appeared.\n"}, {T(m), " があらわれた。\n"});
}

void BattleLog::Turn(std::string_view a) {
    if (!written_) return;
    Add(kPlain, {T(a), "'s turn!\n"}, {T(a), "の攻撃！\n"});
}

// Both HP numbers are printed as passed. The log neither heals nor clamps, so the caller decides
// whether they show the state before or after the item.
void BattleLog::UsedItem(std::string_view member, std::string_view item, Num hp, Num maxHp) {
    if (!written_) return;
    const std::string h = N(hp), mx = N(maxHp);
    Add(kAqua, {T(member), " used a ", T(item), ".(", h, "/", mx, ")\n"},
        {T(member), "は [アイテム]", T(item), " を使った！(", h, "/", mx, ")\n"});
}

void BattleLog::NotDamaged(std::string_view n) {
    if (!written_) return;
    Add(kPlain, {T(n), " was not damaged.\n"}, {T(n), "はダメージを受けなかった。\n"});
}

void BattleLog::DamageTo(Num damage, std::string_view m) {
    if (!written_) return;
    const std::string d = N(damage);
    Add(kPlain, {d, " damage to ", T(m), ".\n"}, {T(m), "に ", d, " のダメージ！\n"});
}

void BattleLog::CriticalHit() {
    if (!written_) return;
    Add(kYellow, {"Critical Hit!!\n"}, {"クリティカルヒット！\n"});
}

void BattleLog::Miss(std::string_view n) {
    if (!written_) return;
    Add(kPlain, {"Miss.", T(n), " avoided the attack.\n"}, {"ミス...", T(n), "は攻撃をかわした。\n"});
}

// Only the English line names the member; the Japanese one says just that the monster was beaten.
void BattleLog::Beat(std::string_view member, std::string_view m) {
    if (!written_) return;
    Add(kPlain, {T(member), " beat the ", T(m), ".\n"}, {T(m), "を倒した。\n"});
}

void BattleLog::ObtainedExp(std::string_view member, Num exp) {
    if (!written_) return;
    const std::string e = N(exp);
    Add(kLime, {T(member), " obtained ", e, " EXPs.\n"}, {T(member), "は ", e, "EXPの経験値をかくとく。\n"});
}

void BattleLog::LevelUp(std::string_view member) {
    if (!written_) return;
    Add(kYellow, {T(member), " is level up.\n"}, {T(member), "はレベルアップした。\n"});
}

// The count affects the wording only in English: 1 gives "item", any other number, 0 included,
// gives "items". The item number affects only the Japanese label: 29 reads as an item, 30 as a
// collectible.
void BattleLog::GotItem(std::string_view item, int itemNo, Num count) {
    if (!written_) return;
    const std::string c = N(count);
    // The lime tags are part of the text here, opened in the first part and closed in the last.
    // Keep both ends in each language; passing kLime as well would put a second pair around them.
    Add(kPlain, {"<color=lime>Get a ", c, count == 1 ? " item.[" : " items.[", T(item), "]\n</color>"},
        {itemNo < 30 ? "<color=lime>[アイテム]" : "<color=lime>[収集品]", T(item), "を", c, "個手に入れた。\n</color>"});
}

void BattleLog::DamageToMember(Num damage, std::string_view member, Num hp, Num maxHp) {
    if (!written_) return;
    const std::string d = N(damage), h = N(hp), mx = N(maxHp);
    Add(kOrange, {d, " damage to ", T(member), ".(", h, "/", mx, ")\n"},
        {T(member), "に ", d, " のダメージ！(", h, "/", mx, ")\n"});
}

void BattleLog::Defeated(std::string_view member) {
    if (!written_) return;
    Add(kRed, {T(member), " was defeated...\n"}, {T(member), "はちからつきた...\n"});
}

void BattleLog::LostItems() {
    if (!written_) return;
    Add(kRed, {"Lost picked up items.\n"}, {"拾ったアイテムをすべて失った。\n"});
}

// The flag changes only the colour, not the words. The second line break leaves an empty line
// after the message, as in GotTired, AllBeaten and Annihilated.
void BattleLog::Collapsed(std::string_view member, bool coloured) {
    if (!written_) return;
    Add(coloured ? kRed : kPlain, {T(member), " collapsed with fatigue...\n\n"}, {T(member), "は疲れて倒れた...。\n\n"});
}

void BattleLog::GotTired(std::string_view member) {
    if (!written_) return;
    Add(kPlain, {T(member), " got tired.\n\n"}, {T(member), "は疲れてきた。\n\n"});
}

void BattleLog::AllBeaten() {
    if (!written_) return;
    Add(kPlain, {"Defeated all the monsters.\n\n"}, {"モンスターを全て倒した。\n\n"});
}

void BattleLog::SpecialMove(std::string_view member, int job) {
    if (!written_) return;
    struct Move {
        std::string_view en, ja;
    };
    // Indexed by job: Total, Bang, Shield, Steal, Rapid, Attack all, Fire.
    static constexpr Move kMoves[] = {
        {"'s Special Move[Total attack]!!\n", "の必殺技[総攻撃]!!\n"},
        {"'s Special Move[Bang attack]!!\n", "の必殺技[強打攻撃]!!\n"},
        {"'s Special Move[Shield defense]!!\n", "の必殺技[盾防御]!!\n"},
        {"'s Special Move[Steal]!!\n", "の必殺技[盗む]!!\n"},
        {"'s Special Move[Rapid attack]!!\n", "の必殺技[速射攻撃]!!\n"},
        {"'s Special Move[Attack all]!!\n", "の必殺技[全体攻撃]!!\n"},
        {"'s Special Move[Fire attack]!!\n", "の必殺技[連射攻撃]!!\n"},
    };
    // Guards the index into the seven rows: a job of -1 or 7 writes nothing instead of reading
    // outside the table. A new move needs its row and a higher bound here.
    if (job < 0 || job > 6) return;
    // The rows start with the possessive, so the name must come directly before them.
    Add(kAqua, {T(member), kMoves[job].en}, {T(member), kMoves[job].ja});
}

void BattleLog::AtkAtMoribund() {
    if (!written_) return;
    Add(kAqua, {"Skill[ATK at moribund]: The ATK increased in the moribund state.\n"},
        {"スキル[瀕死時攻撃力UP]：瀕死状態で攻撃力がアップした。\n"});
}

// The log does not remember which effects are running. The caller has to pair this with
// StrengthOff, and likewise for Protection and Haste.
void BattleLog::StrengthOn() {
    if (!written_) return;
    Add(kAqua, {"Skill[Strength]: ATK is up for a certain time.\n"}, {"スキル[ストレングス]：攻撃力が一定時間アップ。\n"});
}

void BattleLog::StrengthOff() {
    if (!written_) return;
    Add(kPlain, {"[Strength] effect has expired.\n"}, {"ストレングスの効果がきれた。\n"});
}

void BattleLog::ProtectionOn() {
    if (!written_) return;
    Add(kAqua, {"Skill[Protection]: DEF is up for a certain time.\n"}, {"スキル[プロテクション]：防御力が一定時間アップ。\n"});
}

void BattleLog::ProtectionOff() {
    if (!written_) return;
    Add(kPlain, {"[Protection] effect has expired.\n"}, {"プロテクションの効果がきれた。\n"});
}

void BattleLog::HasteOn() {
    if (!written_) return;
    Add(kAqua, {"Skill[Haste]: SPD is up for a certain time.\n"}, {"スキル[ヘイスト]：速度が一定時間アップ。\n"});
}

void BattleLog::HasteOff() {
    if (!written_) return;
    Add(kPlain, {"[Haste] effect has expired.\n"}, {"ヘイストの効果がきれた。\n"});
}

void BattleLog::TwiceAttack(std::string_view t) {
    if (!written_) return;
    Add(kAqua, {"Skill[Twice attack]: Twice attack to ", T(t), ".\n"}, {"スキル[２回攻撃]：", T(t), "に２回攻撃！ \n"});
}

void BattleLog::AddDamage(Num extra, std::string_view t) {
    if (!written_) return;
    const std::string e = N(extra);
    Add(kAqua, {"Skill[Add damage]: ", e, " add damage to ", T(t), ".\n"},
        {"スキル[追加ダメージ]：", T(t), "に ", e, " の追加ダメージ！\n"});
}

void BattleLog::Stunned(std::string_view t) {
    if (!written_) return;
    Add(kAqua, {"Skill[Stun attack]: ", T(t), " stunned.\n"}, {"スキル[スタン攻撃]：", T(t), "はスタンした。\n"});
}

// Reports the break and nothing more; BreakFlags and the stats are not touched from here.
void BattleLog::WeaponBroken(std::string_view t) {
    if (!written_) return;
    Add(kAqua, {"Skill[Weapon break]: Broke the ", T(t), " weapon.\n"}, {"スキル[武器破壊]：", T(t), "の武器を破壊した。\n"});
}

void BattleLog::ArmorBroken(std::string_view t) {
    if (!written_) return;
    Add(kAqua, {"Skill[Armor break]: Broke the ", T(t), " armor.\n"}, {"スキル[防具破壊]：", T(t), "の防具を破壊した。\n"});
}

void BattleLog::SpeedBroken(std::string_view t) {
    if (!written_) return;
    Add(kAqua, {"Skill[Speed break]: Broke the ", T(t), " speed.\n"}, {"スキル[速度破壊]：", T(t), "の速度を破壊した。\n"});
}

void BattleLog::DefAtMoribund() {
    if (!written_) return;
    Add(kAqua, {"Skill[DEF at moribund]: The DEF increased in the moribund state.\n"},
        {"スキル[瀕死時防御力UP]：瀕死状態で防御力がアップした。\n"});
}

void BattleLog::Defended(std::string_view member) {
    if (!written_) return;
    Add(kAqua, {"Skill[Absolute defense]: ", T(member), " defended.\n"}, {"スキル[防御]：", T(member), "は防御した。\n"});
}

void BattleLog::AbsoluteDefense() {
    if (!written_) return;
    Add(kAqua, {"Skill[Absolute defense]: Not damaged.\n"}, {"スキル[絶対防御]：ダメージをうけない。\n"});
}

// The Japanese sentence says the member held on with 1 HP whatever is passed, so hp has to be 1
// for the sentence and the bracket to agree.
void BattleLog::IndomitableSoul(Num hp, Num maxHp) {
    if (!written_) return;
    const std::string h = N(hp), mx = N(maxHp);
    Add(kAqua, {"Skill[Indomitable soul]: activation.(", h, "/", mx, ")\n"},
        {"スキル[不屈の魂]：HP１で耐えた。(", h, "/", mx, ")\n"});
}

// The healed amount and the resulting HP are separate arguments; neither is worked out from the
// other.
void BattleLog::FirstAid(std::string_view member, Num healed, Num hp, Num maxHp) {
    if (!written_) return;
    const std::string a = N(healed), h = N(hp), mx = N(maxHp);
    Add(kAqua, {"Skill[First Aid]: ", T(member), " HP has recovered ", T(a), ".(", h, "/", mx, ")\n"},
        {"スキル[応急処置]：", T(member), "のHPが ", T(a), "回復した。(", h, "/", mx, ")\n"});
}

void BattleLog::FullRecovery(std::string_view member, Num hp, Num maxHp) {
    if (!written_) return;
    const std::string h = N(hp), mx = N(maxHp);
    Add(kAqua, {"Skill[Full Recovery]: The HP of ", T(member), " recovered completely.(", h, "/", mx, ")\n"},
        {"スキル[全回復]：", T(member), "のHPが全回復した。(", h, "/", mx, ")\n"});
}

void BattleLog::GotFood(Num amount) {
    if (!written_) return;
    const std::string a = N(amount);
    Add(kLime, {"Get a ", T(a), " Foods.\n"}, {"[食料]を", T(a), "手に入れた。\n"});
}

void BattleLog::GotOre(std::string_view item, Num count) {
    if (!written_) return;
    const std::string c = N(count);
    Add(kPlain, {"<color=lime>Get a ", c, count == 1 ? " ore.[" : " ores.[", T(item), "]\n</color>"},
        {"<color=lime>[鉱石]", T(item), "を", c, "個手に入れた。\n</color>"});
}

void BattleLog::GotSeed(std::string_view item, Num count) {
    if (!written_) return;
    const std::string c = N(count);
    Add(kPlain, {"<color=lime>Get a ", c, count == 1 ? " seed.[" : " seeds.[", T(item), "]\n</color>"},
        {"<color=lime>[種]", T(item), "を", c, "個手に入れた。\n</color>"});
}

void BattleLog::GotManastones(Num count) {
    if (!written_) return;
    const std::string c = N(count);
    // The closing tag sits in both arms of the English choice, so each arm must keep it.
    Add(kPlain, {"<color=lime>Get a ", c, count == 1 ? " Manastone.\n</color>" : " Manastones.\n</color>"},
        {"<color=lime>[魔石]を", c, "個手に入れた。\n</color>"});
}

void BattleLog::Annihilated() {
    if (!written_) return;
    Add(kRed, {"Annihilated...\n\n"}, {"全滅した...\n\n"});
}

// The special numbers are tested before the general case. 200 and 201 ignore the item name. 16 to
// 21 must come before the last branch, whose test for numbers below 30 would label them as items
// in Japanese. So 18 reads as ore, 15 and 22 as items, 30 as a collectible.
void BattleLog::BossDrop(int itemNo, std::string_view item, Num count) {
    if (!written_) return;
    const std::string c = N(count);
    const bool one = count == 1;
    if (itemNo == 200) {
        // Food has no singular here: a count of 1 still reads "Foods".
        Add(kLime, {"Get a ", c, " Foods.\n"}, {"[食料]を", c, "個手に入れた。\n"});
    } else if (itemNo == 201) {
        Add(kLime, {"Get a ", c, one ? " Manastone.\n" : " Manastones.\n"}, {"[魔石]を", c, "個手に入れた。\n"});
    } else if (itemNo >= 16 && itemNo <= 21) {
        Add(kLime, {"Get a ", c, one ? " ore.[" : " ores.[", T(item), "]\n"}, {"[鉱石]", T(item), "を", c, "個手に入れた。\n"});
    } else {
        Add(kLime, {"Get a ", c, one ? " item.[" : " items.[", T(item), "]\n"},
            {itemNo < 30 ? "[アイテム]" : "[収集品]", T(item), "を", c, "個手に入れた。\n"});
    }
}

void BattleLog::Regenerated(std::string_view boss) {
    if (!written_) return;
    Add(kLime, {T(boss), " wore a flame of regeneration!! HP Full Recovery!!\n"}, {T(boss), "は再生の炎を纏った！HP全回復！\n"});
}

// The damage passed is printed as the HP recovered: 120 reads as 120 HP regained. Any cap at the
// boss's maximum is up to the caller.
void BattleLog::LifeDrain(std::string_view boss, Num damage) {
    if (!written_) return;
    const std::string d = N(damage);
    Add(kLime, {T(boss), " recovered ", d, " HP!!\n"}, {T(boss), "はHPが ", d, "回復した！\n"});
}
