// SPDX-License-Identifier: MIT
#include "state/MonsterCatalogue.h"

#include <array>
#include <string_view>

#include "state/ItemCatalogue.h"

namespace {

using MonsterCatalogue::MonsterStats;

// monNo, exp, hp, atk, def, spd. Numbers ending in 0 (10..230) are bosses.
constexpr MonsterStats kStats[] = {
    {10, 60, 250, 55, 28, 60},
    {11, 1, 10, 10, 6, 8},
    {12, 2, 16, 15, 10, 6},
    {20, 260, 500, 140, 80, 65},
    {21, 3, 55, 30, 20, 35},
    {22, 5, 75, 45, 30, 25},
    {30, 600, 1000, 230, 200, 100},
    {31, 9, 90, 50, 35, 60},
    {32, 12, 110, 60, 48, 55},
    {33, 15, 130, 80, 59, 40},
    {40, 2000, 2000, 300, 240, 220},
    {41, 21, 130, 100, 70, 90},
    {42, 22, 130, 110, 70, 80},
    {43, 23, 130, 80, 60, 120},
    {50, 5000, 4200, 440, 380, 240},
    {51, 39, 160, 130, 100, 120},
    {52, 44, 180, 160, 110, 110},
    {53, 47, 200, 145, 135, 100},
    {60, 11000, 6000, 500, 420, 280},
    {61, 52, 220, 160, 120, 130},
    {62, 73, 240, 180, 140, 130},
    {63, 85, 260, 200, 150, 140},
    {70, 27000, 9000, 650, 480, 500},
    {71, 94, 300, 200, 170, 200},
    {72, 89, 330, 210, 170, 180},
    {73, 97, 320, 230, 160, 190},
    {80, 55000, 12000, 800, 560, 460},
    {81, 132, 360, 230, 200, 210},
    {82, 137, 340, 250, 190, 200},
    {83, 162, 400, 280, 200, 210},
    {90, 126000, 15000, 900, 700, 500},
    {91, 145, 460, 260, 230, 230},
    {92, 170, 440, 280, 220, 240},
    {93, 183, 480, 310, 230, 230},
    {100, 232000, 18000, 600, 750, 360},
    {101, 237, 500, 320, 250, 300},
    {102, 253, 520, 340, 250, 280},
    {103, 266, 550, 330, 260, 290},
    {110, 430000, 21000, 1000, 400, 400},
    {111, 410, 600, 390, 250, 250},
    {112, 434, 640, 370, 250, 250},
    {113, 484, 660, 400, 250, 250},
    {120, 750000, 24000, 1200, 650, 460},
    {121, 536, 600, 400, 330, 340},
    {122, 595, 660, 410, 350, 340},
    {123, 874, 900, 420, 330, 240},
    {130, 1050000, 27000, 1100, 750, 400},
    {131, 1075, 720, 450, 370, 380},
    {132, 1076, 720, 460, 360, 400},
    {133, 1078, 720, 480, 380, 370},
    {140, 1430000, 30000, 1250, 800, 700},
    {141, 1277, 770, 500, 400, 440},
    {142, 1319, 780, 510, 405, 430},
    {143, 1353, 800, 520, 420, 410},
    {144, 1380, 830, 510, 410, 420},
    {150, 1850000, 33000, 1600, 1000, 700},
    {151, 1815, 880, 530, 400, 420},
    {152, 1882, 870, 540, 420, 470},
    {153, 1923, 850, 560, 460, 480},
    {154, 1986, 800, 580, 480, 400},
    {160, 2300000, 36000, 1600, 1100, 750},
    {161, 2897, 900, 570, 440, 500},
    {162, 2988, 930, 610, 460, 490},
    {163, 3041, 940, 600, 470, 490},
    {164, 3131, 970, 620, 510, 480},
    {170, 2780000, 39000, 1100, 1300, 700},
    {171, 4601, 830, 600, 500, 580},
    {172, 4722, 980, 660, 520, 550},
    {173, 4896, 1050, 680, 520, 530},
    {174, 5015, 1240, 700, 540, 500},
    {180, 3290000, 42000, 1500, 1300, 750},
    {181, 6736, 1000, 680, 540, 620},
    {182, 6827, 1100, 710, 560, 590},
    {183, 6998, 1150, 730, 580, 580},
    {184, 7087, 1250, 780, 600, 570},
    {190, 3830000, 45000, 1700, 1400, 1000},
    {191, 9780, 1110, 760, 620, 660},
    {192, 10742, 1230, 800, 640, 650},
    {193, 11504, 1500, 830, 560, 550},
    {194, 12157, 1320, 880, 650, 640},
    {200, 4400000, 48000, 1700, 1400, 950},
    {201, 16060, 1200, 840, 630, 670},
    {202, 17411, 1420, 860, 670, 660},
    {203, 18016, 1360, 900, 660, 700},
    {204, 19189, 1630, 980, 700, 680},
    {210, 5555555, 52000, 1600, 1400, 1000},
    {211, 25526, 1600, 930, 740, 750},
    {212, 25609, 1540, 960, 730, 730},
    {213, 25773, 1580, 980, 710, 710},
    {214, 25855, 1440, 1010, 720, 700},
    {220, 7777777, 55000, 1800, 1600, 1300},
    {221, 40868, 1630, 1030, 800, 790},
    {222, 41048, 1670, 1050, 790, 780},
    {223, 41209, 1710, 1080, 780, 770},
    {224, 41350, 1750, 1100, 770, 760},
    {230, 9999999, 66666, 2200, 2000, 1600},
    {231, 65664, 2020, 1320, 900, 910},
    {232, 65593, 2040, 1260, 960, 920},
    {233, 65899, 2050, 1250, 970, 930},
    {234, 65877, 2030, 1300, 940, 900},
    {500, 1, 100, 56, 48, 50},
    {510, 100, 180, 54, 50, 36},
};

// Both views point at string literals, so they stay valid for the whole run; callers get
// std::string copies.
struct Names {
    std::string_view en, ja;
};

// Regular monsters of quests 1..23, slots 1..4 ("" past the quest's count).
// Michael's English name keeps the trailing blank of the game's table.
constexpr std::array<std::array<Names, 4>, 23> kMonsterNames{{
    {{{"Slime", "スライム"}, {"Roper", "ローパー"}}},
    {{{"Killer bee", "キラービー"}, {"Jackalope", "アルミラージ"}}},
    {{{"Gnome", "ノーム"}, {"Brownie", "ブラウニー"}, {"Naga", "ナーガ"}}},
    {{{"Goblin", "ゴブリン"}, {"Goblin archer", "ゴブリンアーチャー"}, {"Goblin thief", "ゴブリンシーフ"}}},
    {{{"Poison slime", "毒スライム"}, {"Viper", "毒蛇"}, {"Poison frog", "毒ガエル"}}},
    {{{"Mandrake", "マンドレイク"}, {"Dryad", "ドライアド"}, {"Lizard man", "リザードマン"}}},
    {{{"Dragonfly", "ドラゴンフライ"}, {"Harpy", "ハーピー"}, {"Sylph", "シルフ"}}},
    {{{"Orc warrior", "オーク戦士"}, {"Orc archer", "オーク弓士"}, {"Orc captain", "オーク隊長"}}},
    {{{"Skeleton", "スケルトン"}, {"Ghost", "ゴースト"}, {"Lich", "リッチ"}}},
    {{{"Lorelei", "ローレライ"}, {"Scylla", "スキュラ"}, {"Undine", "ウンディーネ"}}},
    {{{"Ogre", "オーガ"}, {"Troll", "トロール"}, {"Cyclops", "サイクロプス"}}},
    {{{"Scorpion", "スコーピオン"}, {"Salamander", "サラマンダー"}, {"Sand worm", "サンドワーム"}}},
    {{{"Alpha", "アルファ"}, {"Beta", "ベータ"}, {"Gamma", "ガンマ"}}},
    {{{"Cockatrice", "コカトリス"}, {"Basilisk", "バジリスク"}, {"Chimaera", "キマイラ"}, {"Griffin", "グリフォン"}}},
    {{{"Mummy", "マミー"}, {"Ghast", "ガスト"}, {"Wraith", "レイス"}, {"Mimic", "ミミック"}}},
    {{{"Vampire bat", "ファミリア"}, {"Banshee", "バンシー"}, {"Phantom", "ファントム"}, {"Carmilla", "カーミラ"}}},
    {{{"Wyvern", "ワイバーン"}, {"Lindworm", "リントヴルム"}, {"Fafnir", "ファフニール"}, {"Nidhogg", "ニーズヘッグ"}}},
    {{{"Huckebein", "フッケバイン"}, {"Shade", "シェイド"}, {"Doppelganger", "ドッペルゲンガー"}, {"Nightmare", "ナイトメア"}}},
    {{{"Ladon", "ラドン"}, {"Orthros", "オルトロス"}, {"Minotaur", "ミノタウロス"}, {"Baphomet", "バフォメット"}}},
    {{{"Gremlin", "グレムリン"}, {"Gargoyle", "ガーゴイル"}, {"Kerberos", "ケルベロス"}, {"Pazuzu", "パズズ"}}},
    {{{"Belial", "ベリアル"}, {"Amaimon", "アマイモン"}, {"Baal", "バアル"}, {"Astaroth", "アスタロト"}}},
    {{{"Asmodeus", "アスモデウス"}, {"Beelzebub", "ベルゼブブ"}, {"Belphegor", "ベルフェゴール"}, {"Lucifer", "ルシファー"}}},
    {{{"Michael ", "ミカエル"}, {"Gabriel", "ガブリエル"}, {"Raphael", "ラファエル"}, {"Uriel", "ウリエル"}}},
}};

// Index is the quest number minus 1, so the order here is the quest order and a row may not be
// left out. Names are not unique keys: "Astaroth" is both boss 190 and monster 214.
constexpr std::array<Names, 23> kBossNames{{
    {"Wolf", "ウルフ"},
    {"Grizzly", "グリズリー"},
    {"Golem", "ゴーレム"},
    {"Goblin leader", "ゴブリンリーダー"},
    {"Zombie", "ゾンビ"},
    {"Hydra", "ヒュドラ"},
    {"Jinn", "ジン"},
    {"Orc King", "オークキング"},
    {"Decken", "幽霊船長"},
    {"Kraken", "クラーケン"},
    {"Titan", "タイタン"},
    {"Ifrit", "イフリート"},
    {"Omega", "オメガ"},
    {"Phoenix", "フェニックス"},
    {"Dullahan", "デュラハン"},
    {"Vampire", "ヴァンパイア"},
    {"Jormungand", "ヨルムンガンド"},
    {"Dark Lord", "ダークロード"},
    {"Astaroth", "アスタロト"},
    {"Thanatos", "タナトス"},
    {"Solomon", "ソロモン"},
    {"Satan", "サタン"},
    {"Azrael", "アズラエル"},
}};

// Shared by GetMonsterName, which reaches it through 500, and GetBossName, which reaches it
// through 50, so the two agree on the name.
constexpr Names kManastoneSlime{"Manastone slime", "魔石スライム"};
constexpr Names kMetallicGolem{"Metallic golem", "金属ゴーレム"};
constexpr std::string_view kUnknown = "??????????";

// First collectible the quest board lists for each quest's slot 1.
int FirstCollectible(int group) {
    if (group <= 2) return 30 + (group - 1) * 2;  // 30, 32
    if (group <= 6) return 34 + (group - 3) * 3;  // 34, 37, 40, 43
    if (group == 7) return 46;
    if (group <= 14) return 50 + (group - 8) * 4;  // 50 .. 74
    return 80 + (group - 15) * 4;                  // 80 .. 112
}

// The board lists four collectibles from quest 7 on, although quests 7 to 13
// field only three monsters.
int ListedSlots(int group) {
    // These counts must match the run lengths in FirstCollectible. A third slot for quest 2 would
    // give 32 + 2 = 34, which is already the first collectible of quest 3.
    if (group <= 2) return 2;
    if (group <= 6) return 3;
    return 4;
}

}  // namespace

namespace MonsterCatalogue {

// A linear search, so the gaps between numbers need no filler rows. The pointer refers to the
// constant table: it stays valid, and the caller does not own it.
const MonsterStats* FindStats(int monNo) {
    for (const MonsterStats& s : kStats)
        if (s.monNo == monNo) return &s;
    return nullptr;
}

// GetMonsterName uses this as its bound before indexing the name table. A count higher than the
// names filled in for a quest would yield empty names; above 4 it would index past the row.
int RegularMonsterCount(int questNo) {
    if (questNo < 1 || questNo > 23) return 0;
    if (questNo <= 2) return 2;
    if (questNo <= 13) return 3;
    return 4;
}

}  // namespace MonsterCatalogue

namespace VarnholtClass {

Monster MonsterData::GetMonsterData(int monNo) const {
    Monster m;
    const MonsterCatalogue::MonsterStats* s = MonsterCatalogue::FindStats(monNo);
    // An unknown number gives the default record, whose monNo of 0 marks an empty slot, so a
    // caller can test that field instead of the name.
    if (!s) return m;
    m.monNo = s->monNo;
    m.exp = s->exp;
    m.hp = s->hp;
    m.atk = s->atk;
    m.def = s->def;
    m.spd = s->spd;
    // The upper limit matters because 500 and 510 also end in 0 but are named through
    // GetMonsterName. For 230 the test holds and the name comes from quest 23. Without this branch
    // a boss would get an empty name, since GetMonsterName accepts no slot 0 for quests 1 to 23.
    const bool boss = monNo % 10 == 0 && monNo >= 10 && monNo <= 230;
    m.name = boss ? DataSto.GetBossName(monNo / 10) : DataSto.GetMonsterName(monNo);
    return m;
}

}  // namespace VarnholtClass

std::string DataStorage::GetMonsterName(int MonId) const {
    if (MonId < 0) return "";
    // For example, 143 splits into group 14 and slot 3, which reads row 13, column 2: "Chimaera".
    const int group = MonId / 10;
    const int slot = MonId % 10;
    const Names* n = nullptr;
    if (group >= 1 && group <= 23) {
        // Slot 0 and slots past the quest's count leave the pointer null, and the result is then
        // an empty string. Groups 50 to 52 ignore the slot altogether.
        if (slot >= 1 && slot <= MonsterCatalogue::RegularMonsterCount(group)) n = &kMonsterNames[group - 1][slot - 1];
    } else if (group == 50) {
        n = &kManastoneSlime;
    } else if (group == 51) {
        n = &kMetallicGolem;
    } else if (group == 52) {
        // Returned directly because the text is the same in both languages.
        return std::string(kUnknown);
    }
    if (!n) return "";
    return std::string(IsJapanese() ? n->ja : n->en);
}

// Takes a quest number, not a monster number: 14 for the Phoenix, where the stat table has 140.
// Quest 52 has no boss name and gives an empty string.
std::string DataStorage::GetBossName(int QuestNo) const {
    const Names* n = nullptr;
    if (QuestNo >= 1 && QuestNo <= 23) n = &kBossNames[QuestNo - 1];
    else if (QuestNo == 50) n = &kManastoneSlime;
    else if (QuestNo == 51) n = &kMetallicGolem;
    if (!n) return "";
    return std::string(IsJapanese() ? n->ja : n->en);
}

std::string DataStorage::GetDropItemName(int DropId) const {
    if (DropId < 0) return "";
    const int group = DropId / 10;
    const int slot = DropId % 10;
    // Any slot of group 50 names the same item. Group 51 has no case of its own and ends in the
    // empty string of the range check below.
    if (group == 50) return GetItemName(ItemCatalogue::kManastone);
    if (group == 52) return std::string(kUnknown);
    if (group < 1 || group > 23 || slot < 1 || slot > ListedSlots(group)) return "";
    // For 143 this is 74 + 3 - 1 = item 76. For 74 it is 46 + 4 - 1 = item 49, even though
    // GetMonsterName(74) is empty, because the listed slots outnumber the monsters there.
    return GetItemName(FirstCollectible(group) + slot - 1);
}
