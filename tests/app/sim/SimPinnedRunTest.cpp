// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/sim/SimDayRow.h"
#include "app/sim/SimGame.h"
#include "app/sim/Strategy.h"

namespace {

namespace fs = std::filesystem;

// The row without its last column (the day end's wall time).
std::string Pinned(const SimDayRow& row) {
    const std::string line = ToCsv(row);
    return line.substr(0, line.rfind(','));
}

// Sixty days of seed 7, pinned as the game played them before the sim left
// its battle logs unwritten and read its save from memory (steady's rows
// since it also pawns collectibles when short of money; both since the
// quest bonus restarts its counter by the home's rule): every rule, draw and
// saved value along the way shows in these rows.
TEST(SimPinnedRun, SixtyDaysOfSeedSevenAsBefore) {
    struct Case {
        const char* strategy;
        const char* day40;
        const char* day60;
    };
    const Case cases[] = {
        {"steady", "40,4253,6093,704,2,8.00,8,2,2,1,134", "60,5362,10049,1016,4,7.75,11,2,4,1,183"},
        {"greedy", "40,1220,6383,704,4,5.50,9,2,4,1,349", "60,7240,12140,1066,4,10.25,13,3,4,2,628"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        std::string pattern = (fs::temp_directory_path() / "pigtail-simpin-XXXXXX").string();
        const std::string dir = mkdtemp(pattern.data());
        {
            auto strategy = MakeStrategy(c.strategy);
            SimGame game(dir, 7, c.strategy, *strategy);
            SimDayRow row;
            while (game.DaysDone() < 60) {
                row = game.PlayDay();
                if (row.day == 40) {
                    EXPECT_EQ(Pinned(row), c.day40);
                }
            }
            EXPECT_EQ(Pinned(row), c.day60);
        }
        fs::remove_all(dir);
    }
}

}  // namespace
