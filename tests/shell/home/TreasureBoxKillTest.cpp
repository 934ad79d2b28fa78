// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "app/Game.h"
#include "app/ScriptDriver.h"
#include "platform/SqliteStores.h"
#include "platform/StoredTimestamp.h"
#include "shell/home/Guild_Home_Controller.h"
#include "tests/platform/ScratchDir.h"

namespace {

const std::int64_t kNow = ticks::FromCivil(2026, 12, 24, 20, 0, 0);
constexpr std::int64_t kMinute = 60 * ticks::kPerSecond;

// The game on the files in `dir`, at the guild home, at `now`.
struct HomeOnDisk {
    HomeOnDisk(const std::string& dir, std::int64_t now) : game(Services(dir, now)) {
        game.Data().Load("English");
        game.Data().HelpFlg = "";
        game.Scenes().Load("Guild_Home");
        game.Scenes().ApplyPendingLoad();
        driver.Step();
    }
    static Game::Services Services(const std::string& dir, std::int64_t now) {
        Game::Services s = MemoryServices("English", 3, now);
        SqliteStores stores = OpenSqliteStores(dir);
        s.save = std::move(stores.save);
        s.prefs = std::move(stores.prefs);
        return s;
    }
    bool Tap(const std::string& path) {
        std::string error;
        return driver.Execute("tap " + path, error);
    }
    Game game;
    std::ostringstream out, err;
    ScriptDriver driver{game, static_cast<FakeClock&>(*game.Svc().clock), out, err};
};

// The box is opened and the game killed at once, before any pause or close
// could save the preferences: at the next start the box is not full again.
TEST(TreasureBoxKill, KilledRightAfterTheOpeningTheBoxDoesNotPayTwice) {
    ScratchDir dir;
    std::int32_t foodBefore = 0;
    {
        SqliteStores stores = OpenSqliteStores(dir.Path());
        stores.prefs->SetString(Guild_Home_Controller::kBonusDateKey, stored_timestamp::Encode(kNow - 20 * kMinute));
        stores.prefs->Save();
        foodBefore = stores.save->GetInt("food", 300);
    }
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        std::int32_t food = -1;
        try {
            HomeOnDisk home(dir.Path(), kNow);
            if (home.Tap("BtnBonus")) food = home.game.Data().food;
        } catch (...) {
        }
        if (write(fds[1], &food, sizeof food) != sizeof food) _exit(3);
        // Killed before the screen closes: nothing of the destructors runs.
        kill(getpid(), SIGKILL);
    }
    close(fds[1]);
    std::int32_t foodAfterOpening = -1;
    ASSERT_EQ(read(fds[0], &foodAfterOpening, sizeof foodAfterOpening), static_cast<ssize_t>(sizeof foodAfterOpening));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GT(foodAfterOpening, foodBefore) << "the box did not open in the killed game";

    HomeOnDisk again(dir.Path(), kNow + ticks::kPerSecond);
    EXPECT_EQ(again.game.Data().food, foodAfterOpening) << "the reward itself was lost";
    EXPECT_FALSE(again.Tap("BtnBonus")) << "the box is full again after the kill";
    EXPECT_EQ(again.game.Data().food, foodAfterOpening);
    // The opening's moment, a frame or two after the start of the killed run.
    const auto opened = stored_timestamp::Decode(again.game.Svc().prefs->GetString(Guild_Home_Controller::kBonusDateKey, ""));
    ASSERT_TRUE(opened.has_value());
    EXPECT_GE(*opened, kNow);
    EXPECT_LT(*opened, kNow + ticks::kPerSecond / 2);
}

}  // namespace
