// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "platform/Task.h"
#include "platform/Widget.h"
#include "state/DataStorage.h"

// What an action the player cannot afford lacked.
enum class Shortage { Money, Manastones, Food, Materials, Items };

// "Not enough money" / 「お金が足りません」 and the like.
std::string ShortageText(Shortage what, const DataStorage& data);

// The short notice that says why a tap changed nothing: it shows over
// everything, stays a moment and fades by itself; a newer one replaces it.
class RefusalNotice {
public:
    static constexpr double kShownSeconds = 1.2;
    static constexpr double kFadeSeconds = 0.5;

    // Builds the hidden notice "RefusalNotice" on `root`; returns it.
    Widget& Build(Widget& root);
    void Show(Scheduler& sequences, const std::string& text);

private:
    Task Fade(Scheduler& sequences, std::uint64_t shown);
    void SetOpacity(float a);
    Widget* panel_ = nullptr;
    Widget* text_ = nullptr;
    std::uint64_t shown_ = 0;  // counts the notices shown, so an older fade stops
};
