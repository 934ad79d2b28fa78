#pragma once
#include "kit/ButtonController.h"
#include "kit/StatusBar.h"
#include "platform/Screen.h"
#include "state/Context.h"

// The lucky statue ("LuckyStatueForm"), reached from the guild home: four
// standing wishes switched on and off. The statue spends nothing; each wish
// takes its mana at the day's end.
class LuckyStatueController final : public Screen {
public:
    explicit LuckyStatueController(Context& ctx);
    void Open() override;
    void Back() override { shell_.Back(); }

    // The press on wish row w (1..4).
    void BtnSelectNode(int wish);

private:
    void BuildLayout();
    void Localize();
    void DrawTicks();

    Context& ctx_;
    ButtonController shell_;
    StatusBar status_;
};
