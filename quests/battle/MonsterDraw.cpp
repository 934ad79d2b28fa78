// SPDX-License-Identifier: MIT
#include "quests/battle/MonsterDraw.h"

namespace {

// Slot 1..4 of an encounter from the roll r (0..99).
int SlotOf(int questNo, int r) {
    if (questNo <= 2) return r < 70 ? 1 : 2;
    // These two quests split three slots almost evenly and must be tested before the wider ranges
    // below, which would also match them.
    if (questNo == 4 || questNo == 13) return r < 33 ? 1 : r < 66 ? 2 : 3;
    if (questNo <= 12) return r < 40 ? 1 : r < 75 ? 2 : 3;
    if (questNo <= 19) return r < 30 ? 1 : r < 55 ? 2 : r < 80 ? 3 : 4;
    // Four equal quarters: a roll of 74 gives slot 3 and 75 gives slot 4.
    return r / 25 + 1;
}

int HealingItem(Random& random, int monNo) {
    if (monNo < 80) return 1;
    if (monNo < 160) return 2;
    if (monNo < 200) return 3;
    // Item 4 comes up 5 times in 100, and only for monsters from 200 up.
    return random.Int(0, 99) < 5 ? 4 : 3;
}

// The drop tables below: one row per line.
// clang-format off
int OreSeed(Random& random, int monNo) {
    const int c = random.Int(0, 99);
    // Upper ends of items 22..27 by the monster's range.
    static constexpr int kBands[5][6] = {
        {89, 99, -1, -1, -1, -1},
        {71, 79, 97, 99, -1, -1},
        {35, 39, 84, 89, 98, 99},
        {26, 29, 74, 79, 97, 99},
        {17, 19, 64, 69, 96, 99},
    };
    // Row 0 covers monsters below 50, and each further row the next 50, up to the last, which is
    // open-ended.
    const int row = monNo < 50 ? 0 : monNo < 100 ? 1 : monNo < 150 ? 2 : monNo < 200 ? 3 : 4;
    for (int k = 0; k < 6; ++k)
        if (c <= kBands[row][k]) return 22 + k;
    return 22;
}

int Potion(Random& random) {
    const int c = random.Int(0, 99);
    if (c < 10) return 12;
    // 10 and 11 share 45 chances in 100, and so do 13 and 14.
    if (c < 55) return random.Int(10, 11);
    return random.Int(13, 14);
}

// The monster's own collectible; 0 for bosses below 210, 510 and unknowns.
// The draw c comes first for every monster, whether or not its collectible
// depends on it, so a fight replays draw for draw.
int Material(Random& random, int monNo) {
    const int c = random.Int(0, 99);
    switch (monNo) {
    case 11: return 31;
    case 12: return 30;
    case 21: return 32;
    case 22: return 33;
    case 31: return 36;
    case 32: return 34;
    case 33: return 35;
    case 41: return 37;
    case 42: return 38;
    case 43: return 39;
    case 51: return 40;
    case 52: return 42;
    case 53: return 41;
    case 61: return 44;
    case 62: return 45;
    case 63: return 43;
    case 71: return 47;
    case 72: return 46;
    case 73: return c < 20 ? 49 : 48;
    case 81: return 50;
    case 82: return 51;
    case 83: return c < 20 ? 53 : 52;
    case 91: return 54;
    case 92: return 56;
    case 93: return c < 20 ? 57 : 55;
    case 101: return 58;
    case 102: return 60;
    case 103: return c < 50 ? 61 : 59;
    case 111: return 62;
    case 112: return c < 50 ? 62 : 64;
    case 113: return c < 20 ? 65 : 63;
    case 121: return 67;
    case 122: return 66;
    case 123: return c < 20 ? 69 : 68;
    case 131:
    case 132: return c < 30 ? 71 : 70;
    // The bounds are cumulative: 10 in 100 for item 73, 20 for 72 and the other 70 for item 70.
    case 133: return c < 10 ? 73 : c < 30 ? 72 : 70;
    case 141: return c < 5 ? 79 : 78;
    case 142: return c < 50 ? 76 : 77;
    case 143: return c <= 32 ? 75 : c <= 65 ? 76 : 77;
    case 144: return c < 50 ? 74 : 75;
    case 151: return 80;
    case 152: return 81;
    case 153: return 82;
    // The one monster with a second draw, made when c is 20 or more.
    case 154: return c < 20 ? 83 : random.Int(80, 82);
    case 161: return 84;
    case 162: return 86;
    case 163: return 85;
    case 164: return c < 20 ? 87 : 86;
    case 171:
    case 172:
    case 173: return c < 20 ? 90 : c < 60 ? 88 : 89;
    case 174: return c < 10 ? 91 : c < 30 ? 90 : c < 65 ? 88 : 89;
    case 181: return 94;
    case 182: return 92;
    case 183: return 93;
    case 184: return 95;
    case 191: return 96;
    case 192:
    case 193: return 97;
    case 194: return c < 20 ? 99 : 98;
    case 201:
    case 202: return c < 20 ? 102 : c < 50 ? 101 : 100;
    case 203:
    case 204: return c < 5 ? 103 : c < 20 ? 102 : c < 50 ? 101 : 100;
    case 500: return 201;
    default: break;
    }
    // Groups 21..23, their bosses included: four collectibles each.
    const bool fourKinds = (monNo >= 210 && monNo <= 214) || (monNo >= 220 && monNo <= 224) ||
                           (monNo >= 230 && monNo <= 234);
    if (!fourKinds) return 0;
    // Each group owns four items in a row, the last being the rarest. Monster 222 with c = 40
    // starts at 108 and gives 109.
    const int first = monNo < 220 ? 104 : monNo < 230 ? 108 : 112;
    return c < 5 ? first + 3 : c < 30 ? first + 2 : c < 60 ? first + 1 : first;
}
// clang-format on

}  // namespace

Monster GetMonster(const DataStorage& data, Random& random, int questNo) {
    // Drawn before the quest is looked at, so quests with a fixed monster use up a roll as well.
    const int r = random.Int(0, 99);
    int q = questNo;
    if (q == 52) {
        // Any open quest but the first; a board with one quest still fights quest 2.
        const int hi = data.QuestListMax > 1 ? data.QuestListMax - 1 : 1;
        // With QuestListMax 5 the draw is 1 to 4, giving quests 2 to 5.
        q = random.Int(1, hi) + 1;
    }
    const MonsterData monsters(data);
    if (q == 50) return monsters.GetMonsterData(500);
    if (q == 51) return monsters.GetMonsterData(510);
    // Quest numbers outside 1 to 49 give a default Monster instead of a lookup.
    if (q < 1 || q > 49) return Monster{};
    // Quest 12 with a roll of 80 falls in slot 3, which is monster 123.
    return monsters.GetMonsterData(q * 10 + SlotOf(q, r));
}

int GetDropItem(Random& random, int monNo, int rate) {
    const int a = random.Int(0, 99);
    // The base chance is 30 in 100 and rate adds to it: rate 10 lets rolls below 40 through, and
    // from 70 up something is rolled for each time.
    if (a >= rate + 30) return 0;
    // Out of 1000, 50 go to healing items, 15 to OreSeed, 3 to Potion and the other 932 to the
    // monster's own collectible.
    const int b = random.Int(0, 999);
    if (b < 50) return HealingItem(random, monNo);
    if (b < 65) return OreSeed(random, monNo);
    if (b < 68) return Potion(random);
    // Can still give 0, for monsters without a collectible, so callers must check the result even
    // after the drop roll has succeeded.
    return Material(random, monNo);
}
