// SPDX-License-Identifier: MIT
#pragma once
#include "kit/PlaceScreen.h"

// The lucky statue ("LuckyStatueForm"), reached from the guild home: four
// standing wishes switched on and off. The statue spends nothing; each wish
// takes its mana at the day's end.
class LuckyStatueController final : public PlaceScreen {
public:
    explicit LuckyStatueController(Context& ctx);

    // The press on wish row w (1..4).
    void BtnSelectNode(int wish);

protected:
    void BuildContent() override;
    void OnOpened() override;

private:
    void DrawTicks();
};
