// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "kit/effects/Effect.h"

// The effects of one screen, stepped together from the screen's Update.
// Finished effects (a floating text that has been removed) are dropped.
class EffectList {
public:
    template <class E, class... Args>
    E& Add(Args&&... args) {
        auto effect = std::make_unique<E>(std::forward<Args>(args)...);
        E& ref = *effect;
        effects_.push_back(std::move(effect));
        return ref;
    }
    void Update(float dt);
    std::size_t Count() const { return effects_.size(); }
    void Clear() { effects_.clear(); }

private:
    std::vector<std::unique_ptr<Effect>> effects_;
};
