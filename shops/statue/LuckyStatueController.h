// SPDX-License-Identifier: MIT
#pragma once
#include <optional>

#include "kit/PlaceScreen.h"
#include "shops/statue/LuckyWishes.h"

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
    // One wish's row, LuckyNode1..4.
    struct WishRow {
        Widget& tick;  // CheckBox/CheckImage
        Widget& name;
        Widget& info;
        Widget& day;
        Widget& mana;  // ManaCost
    };
    struct Widgets {
        Widget& listTitle;
        WishRow wishes[LuckyWishes::kCount];
    };

    WishRow BuildRow(Widget& list, int wish);
    void DrawTicks();

    std::optional<Widgets> ui_;
};
