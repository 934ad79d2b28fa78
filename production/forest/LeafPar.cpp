// SPDX-License-Identifier: MIT
#include "production/forest/LeafPar.h"

#include <cmath>

void LeafPar::Build(Widget& field) {
    panel_ = &field.AddPanel("LeafPar").Fill();
    panel_->color = colors::Clear;
    panel_->shown = false;
    leaves_.clear();
    for (int i = 0; i < kLeaves; ++i) {
        // Item 13's sprout, small and tinted: a leaf on the wind.
        const float size = 22.f + (i % 3) * 7.f;
        Widget& w = panel_->AddImage("Leaf", "Item/013").At(0.5f, 1.0f, size, size);
        w.color = i % 2 ? Color::Rgb255(190, 240, 140, 220) : Color::Rgb255(150, 220, 110, 200);
        // Spread over the width and the height, each at its own pace.
        leaves_.push_back({&w, -230.f + 460.f * ((i * 5) % kLeaves) / kLeaves, -40.f * (i % 9), 40.f + 9.f * (i % 5), 0.9f * i});
    }
    Update(0);
}

void LeafPar::Show(bool on) { panel_->shown = on; }

void LeafPar::Update(float dt) {
    if (!panel_ || (!panel_->shown && dt > 0)) return;
    time_ += dt;
    for (Leaf& l : leaves_) {
        l.y -= l.speed * dt;
        if (l.y < -420) l.y += 420;
        l.w->localOffset = {l.x + 22.f * std::sin(time_ * 1.7f + l.phase), l.y};
    }
}
