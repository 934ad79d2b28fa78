// SPDX-License-Identifier: MIT
#include "kit/RefusalNotice.h"

#include "kit/Palette.h"

std::string ShortageText(Shortage what, const DataStorage& data) {
    switch (what) {
        case Shortage::Money: return data.Tr("Not enough money", "お金が足りません");
        case Shortage::Manastones: return data.Tr("Not enough manastones", "魔石が足りません");
        case Shortage::Food: return data.Tr("Not enough food", "食料が足りません");
        case Shortage::Materials: return data.Tr("Not enough materials", "素材が足りません");
        case Shortage::Items: return data.Tr("Not enough items", "アイテムが足りません");
    }
    return "";
}

Widget& RefusalNotice::Build(Widget& root) {
    // Just below the status bar and the place title, above the dialogs'
    // windows: never over a button the player is about to press again.
    Widget& panel = root.AddPanel("RefusalNotice").Anchors(0.5f, 1, 0.5f, 1).Offsets(-250, -296, 250, -224);
    panel.look = Look::Plain;
    Widget& text = panel.AddText("Text", "", 28).Fill(8);
    text.bold = true;
    panel.shown = false;
    panel_ = &panel;
    text_ = &text;
    SetOpacity(1);
    return panel;
}

void RefusalNotice::SetOpacity(float a) {
    Color back = palette::kWood;
    back.a = 0.92f * a;
    panel_->color = back;
    Color text = palette::kGold;
    text.a = a;
    text_->color = text;
}

void RefusalNotice::Show(Scheduler& sequences, const std::string& text) {
    if (!panel_) return;
    text_->text = text;
    panel_->shown = true;
    SetOpacity(1);
    sequences.Start(Fade(sequences, ++shown_));
}

Task RefusalNotice::Fade(Scheduler& sequences, std::uint64_t shown) {
    co_await sequences.Wait(kShownSeconds);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        if (shown != shown_) co_return;  // a newer notice took over
        SetOpacity(1.0f - static_cast<float>(i) / kSteps);
        co_await sequences.Wait(kFadeSeconds / kSteps);
    }
    if (shown == shown_) panel_->shown = false;
}
