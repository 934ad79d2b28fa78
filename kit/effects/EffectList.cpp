// SPDX-License-Identifier: MIT
#include "kit/effects/EffectList.h"

#include <algorithm>

void EffectList::Update(float dt) {
    // By index: an effect may add another while it runs.
    for (std::size_t i = 0; i < effects_.size(); ++i) effects_[i]->Update(dt);
    effects_.erase(
        std::remove_if(effects_.begin(), effects_.end(), [](const std::unique_ptr<Effect>& e) { return e->Finished(); }),
        effects_.end());
}
