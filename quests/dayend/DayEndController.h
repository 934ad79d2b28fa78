// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/StandardScreen.h"
#include "quests/dayend/DayEndLayout.h"
#include "quests/dayend/DayEndRun.h"

// The day-end screen (scene "DayEndForm"): runs the day end behind a loading
// view, then shows the quest results with their details and battle logs, the
// boss fight, and the day's totals, from which the player closes the day or
// ends the next one at once.
class DayEndController final : public StandardScreen {
public:
    explicit DayEndController(Context& ctx);
    void Update(float dt) override;

    // The timed day-end sequence, started once when the screen opens.
    Task CreateQuestResult();

    // Gives experience to member charaID and levels it up; true on a level gained.
    bool MLevelUp(std::int32_t charaID, std::int64_t maxExp);

    // Handlers.
    void BtnSelect(int ind);
    void BtnSelectClose();
    void BtnSelectLog();
    void BtnSelectLogClose();
    void BtnNextPage1();
    void BtnBossLog();
    void BtnNextPage2();
    void BtnNextPage3();
    void BtnContinueConf();
    void BtnEndConfYes();
    void BtnEndConfNo();
    void BtnQuestBonusAccept();
    void BtnQuestBonusQuit();

    const DayRecord& Record() const { return run_.Record(); }
    bool Running() const { return running_; }
    int select_no = 0;
    bool NextPage2Flg = false;

    static constexpr int kBossBarSteps = 30;
    static constexpr double kBossBarStepSeconds = 0.03;

protected:
    void OnOpening() override;
    void BuildContent() override;
    void OnOpened() override;

private:
    void ShowLoading();
    void DrawProgress(bool finished);
    void PrepareQuestPage();
    void AddResultNode(std::size_t row);
    void FillQuestTotals();
    void ShowLog(const std::string& title, const std::string& log);
    void ShowBossPage();
    void ResultPage();
    void NextDayAtOnce();
    void PlaySe(int index);
    Task BossPageAnimation();
    Task ResultTextAppear(Widget& text);

    DayEndRun run_;
    bool running_ = false;
    std::optional<DayEndLayout::Widgets> ui_;
    std::vector<DayEndLayout::ResultRow> rows_;  // the quest page's rows, in order
};
