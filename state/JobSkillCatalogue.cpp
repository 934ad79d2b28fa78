// SPDX-License-Identifier: MIT
#include "state/JobSkillCatalogue.h"

#include <array>

#include "state/DataStorage.h"

namespace JobSkillCatalogue {
namespace {

// The job number is there for the compile-time check; lookups use the row's position. The views
// refer to string literals and never expire.
struct JobRow {
    int job;
    std::string_view nameEn, nameJa;
    std::string_view skillEn, skillJa;
    std::string_view textEn;
    std::string_view textJa;
};

// Tables below: one row per line, columns lined up by hand.
// clang-format off
// Index = job number. Job 0 is the guild master's alone.
constexpr std::array<JobRow, kJobCount> kJobs{{
    {0, "Guild Master", "ギルドマスター", "Total attack", "総攻撃",
        "Attack with ATK + (Guild member x 5%).",
        "仲間の数x5%の攻撃力を追加して攻撃する。"},
    {1, "Adventurer", "冒険者", "Bang attack", "強打攻撃",
        "Attack with ATK 150~200%.",
        "攻撃力150～200%で攻撃する。"},
    {2, "Warrior", "戦士", "Shield defense", "盾防御",
        "Reduce damage by 50%.",
        "受けるダメージを50%カットします。"},
    {3, "Thief", "盗賊", "Steal", "盗む",
        "Steal items occasionally.",
        "モンスターからたまにアイテムを盗む。"},
    {4, "Hunter", "狩人", "Rapid attack", "速射攻撃",
        "Attack twice with 100% accuracy.",
        "命中率100%で２回攻撃する。"},
    {5, "Wizard", "魔法使い", "Attack all", "全体攻撃",
        "Attack the entire enemy with an ATK 130%.",
        "攻撃力130%でモンスター全体を攻撃する。"},
    {6, "Gunner", "ガンナー", "Fire attack", "連射攻撃",
        "Attack 1 to 6 times with 50% damage.",
        "ダメージ50%で１～６回攻撃する。"},
}};

// A skill's name is the text before the level, the level, the text after it.
struct SkillNameRow {
    // The search key. Position cannot stand in for it, because the numbers jump from 19 to 31:
    // skill 31 sits at index 20.
    int skill;
    std::string_view enBefore, enAfter;
    std::string_view jaBefore, jaAfter;
    bool withLevel;
};

// The unit belongs to the text after the level, which is why skill 44, whose level is a count, has
// nothing there while the other levelled skills end in a percent sign. The Japanese rows use
// full-width brackets, so each language needs its own closing piece.
constexpr SkillNameRow kSkillNames[] = {
    { 0, "None", "", "なし", "", false},
    { 1, "HP +", "%", "HP +", "%", true},
    { 2, "ATK +", "%", "攻撃力 +", "%", true},
    { 3, "DEF +", "%", "守備力 +", "%", true},
    { 4, "SPD +", "%", "素早さ +", "%", true},
    { 5, "Critical hit +", "%", "クリティカル率 +", "%", true},
    { 6, "Special move rate +", "%", "必殺技発生率 +", "%", true},
    { 7, "Stun attack (", "%)", "スタン攻撃（", "%）", true},
    { 8, "Defense (", "%)", "防御（", "%）", true},
    { 9, "ATK at moribund +", "%", "瀕死攻撃力 +", "%", true},
    {10, "DEF at moribund +", "%", "瀕死防御力 +", "%", true},
    {11, "Strength (", "%)", "ストレングス（", "%）", true},
    {12, "Protection (", "%)", "プロテクション（", "%）", true},
    {13, "Haste (", "%)", "ヘイスト（", "%）", true},
    {14, "Food drop (", "%)", "食料ドロップ（", "%）", true},
    {15, "Ore drop (", "%)", "鉱石ドロップ（", "%）", true},
    {16, "Weapon break (", "%)", "武器破壊（", "%）", true},
    {17, "Armor break (", "%)", "防具破壊（", "%）", true},
    {18, "Speed break (", "%)", "速さ破壊（", "%）", true},
    {19, "Seed drop (", "%)", "種ドロップ（", "%）", true},
    {31, "Add damage +", "%", "追加ダメージ +", "%", true},
    {32, "Quest reward +", "%", "クエスト報酬 +", "%", true},
    {33, "EXP +", "%", "入手経験値 +", "%", true},
    {34, "Drop rate +", "%", "ドロップ率 +", "%", true},
    {35, "First Aid (", "%)", "応急処置（", "%）", true},
    {36, "Indomitable soul (", "%)", "不屈の魂（", "%）", true},
    {37, "Manastone drop (", "%)", "魔石ドロップ（", "%）", true},
    {38, "Rare drop (", "%)", "レアドロップ（", "%）", true},
    {41, "Sweeper (", "%)", "掃除人（", "%）", true},
    {42, "Twice attack (", "%)", "２回攻撃（", "%）", true},
    {43, "Absolute defense (", "%)", "絶対防御（", "%）", true},
    {44, "Add drop +", "", "追加ドロップ +", "", true},
    {45, "Full Recovery (", "%)", "全回復（", "%）", true},
};

// Kept apart from the name rows because a description does not depend on the level.
struct SkillTextRow {
    int skill;
    std::string_view en;
    std::string_view ja;
};

// Has no row for skill 0, so an empty slot is named "None" but has no description. A new skill
// needs a row here and in kSkillNames; with only the name row it would count as a skill and show
// an empty description.
constexpr SkillTextRow kSkillTexts[] = {
    { 1, "HP will increase.",
        "HPが増える。"},
    { 2, "ATK is up.",
        "攻撃力がアップする。"},
    { 3, "DEF is up.",
        "守備力がアップする。"},
    { 4, "SPD is up.",
        "すばやさがアップする。"},
    { 5, "Critical rate is up.",
        "クリティカル率がアップする。"},
    { 6, "Special move rate is up.",
        "必殺技発生率がアップする。"},
    { 7, "Set the monster to the stun state with a certain probability.",
        "モンスターを攻撃時、一定確率でスタン状態にする。"},
    { 8, "Damage received with a certain probability decreases.",
        "攻撃を受けた時、一定確率でダメージが減少する。"},
    { 9, "ATK will be increased if HP becomes less than a certain amount.",
        "HPが一定未満になると攻撃力がアップする。"},
    {10, "DEF will be increased if HP becomes less than a certain amount.",
        "HPが一定未満になると防御力がアップする。"},
    {11, "A certain probability increases ATK for a while.",
        "一定確率でしばらく攻撃力がアップする。"},
    {12, "A certain probability increases DEF for a while.",
        "一定確率でしばらく防御力がアップする。"},
    {13, "A certain probability increases SPD for a while.",
        "一定確率でしばらくすばやさがアップする。"},
    {14, "Drop food with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率で食料をドロップする。"},
    {15, "Drop ore with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率で鉱石をドロップする。"},
    {16, "Decrease the ATK of a monster with a certain probability.",
        "一定確率でモンスターの攻撃力をダウンさせる。"},
    {17, "Decrease the DEF of a monster with a certain probability.",
        "一定確率でモンスターの防御力をダウンさせる。"},
    {18, "Decrease the SPD of a monster with a certain probability.",
        "一定確率でモンスターのすばやさをダウンさせる。"},
    {19, "Drop seed with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率で種をドロップする。"},
    {31, "When attacking a monster, damage it additionally.",
        "モンスターを攻撃時、追加でダメージを与える。"},
    {32, "Remuneration of the quest is increased.",
        "クエストを成功した時に入手できるゴールドが増える。"},
    {33, "When you defeat a monster, you gain more EXP.",
        "モンスターを倒した時に入手できる経験値が増える。"},
    {34, "Drop rate of items that can be obtained when defeating a monster increases.",
        "モンスターを倒した時に入手できるアイテムのドロップ率がアップする。"},
    {35, "When attacked, recover HP with a certain probability.",
        "攻撃を受けた時、一定確率でHPを回復する。"},
    {36, "When HP becomes 0, it becomes HP 1 with a certain probability.",
        "HPが０になった時、一定確率でHP１になる。"},
    {37, "Drop a manastone with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率で魔石をドロップする。"},
    {38, "Drop a rare item with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率でレアアイテムをドロップする。"},
    {41, "Drop a something with a certain probability when you defeat a monster.",
        "モンスターを倒した時に一定確率で色々ドロップする。"},
    {42, "Attack a monster twice with a certain probability when attacking.",
        "モンスターを攻撃時、一定確率で2回攻撃する。"},
    {43, "When attacked, it does not receive damage with a certain probability.",
        "攻撃を受けた時、一定確率でダメージを受けない。"},
    {44, "When you defeat a monster, the number of items that can be obtained increases.",
        "モンスターを倒した時に入手できるアイテムのドロップ数が増える。"},
    {45, "When attacked, HP recovers entirely with a certain probability.",
        "攻撃を受けた時、一定確率でHPを全回復する。"},
};
// clang-format on

constexpr bool JobsAreIndexed() {
    for (int i = 0; i < kJobCount; ++i)
        if (kJobs[i].job != i || kJobs[i].nameEn.empty()) return false;
    return true;
}
// Job indexes the array without looking at the stored number, so a swapped pair of rows would
// silently give one job the other's texts; this stops the build instead.
static_assert(JobsAreIndexed(), "job rows must be in job-number order");

// Returns nullptr outside 0 to 6, which the three job functions below turn into an empty view.
const JobRow* Job(int job) { return job >= 0 && job < kJobCount ? &kJobs[job] : nullptr; }

// A linear search over a few dozen rows, so their order does not matter; if a number appeared
// twice, the first row would win.
const SkillNameRow* SkillNameOf(int skill) {
    for (const SkillNameRow& row : kSkillNames)
        if (row.skill == skill) return &row;
    return nullptr;
}

}  // namespace

// The view can be kept by the caller, as it refers to a literal and not to anything built here.
std::string_view JobName(int job, bool japanese) {
    const JobRow* row = Job(job);
    return row ? (japanese ? row->nameJa : row->nameEn) : std::string_view{};
}

std::string_view JobSkillName(int job, bool japanese) {
    const JobRow* row = Job(job);
    return row ? (japanese ? row->skillJa : row->skillEn) : std::string_view{};
}

std::string_view JobSkillText(int job, bool japanese) {
    const JobRow* row = Job(job);
    return row ? (japanese ? row->textJa : row->textEn) : std::string_view{};
}

// Membership in kSkillNames is the definition of a skill. Number 0 passes because "None" has a
// row, so a caller that wants a filled slot must rule out 0 itself; 20 to 30, 39 and 40 fail.
bool IsSkill(int skill) { return SkillNameOf(skill) != nullptr; }

// Skill 7 at level 12 in English joins "Stun attack (", "12" and "%)" into "Stun attack (12%)".
// Skill 44 at level 2 gives "Add drop +2". The level is printed as given, with no range check.
std::string SkillName(int skill, int sLv, bool japanese) {
    const SkillNameRow* row = SkillNameOf(skill);
    if (!row) return {};
    std::string name(japanese ? row->jaBefore : row->enBefore);
    // Skill 0 leaves here, so whatever level is stored with an empty slot does not show.
    if (!row->withLevel) return name;
    name += std::to_string(sLv);
    name += japanese ? row->jaAfter : row->enAfter;
    return name;
}

// Searches its own table and not kSkillNames, so an empty result means that there is no
// description, not that the number is no skill: 0 passes IsSkill and still gives "".
std::string_view SkillText(int skill, bool japanese) {
    for (const SkillTextRow& row : kSkillTexts)
        if (row.skill == skill) return japanese ? row.ja : row.en;
    return {};
}

}  // namespace JobSkillCatalogue

std::string DataStorage::GetJobName(int job) const { return std::string(JobSkillCatalogue::JobName(job, IsJapanese())); }
std::string DataStorage::GetJobSkillName(int job) const {
    return std::string(JobSkillCatalogue::JobSkillName(job, IsJapanese()));
}
std::string DataStorage::GetJobSkillText(int job) const {
    return std::string(JobSkillCatalogue::JobSkillText(job, IsJapanese()));
}
std::string DataStorage::GetSkillName(int skill, int sLv) const { return JobSkillCatalogue::SkillName(skill, sLv, IsJapanese()); }
std::string DataStorage::GetSkillText(int skill) const { return std::string(JobSkillCatalogue::SkillText(skill, IsJapanese())); }
