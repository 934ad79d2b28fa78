// SPDX-License-Identifier: MIT
#include "kit/effects/Animator.h"

void Animator::SetInteger(const std::string& name, int value) {
    ints_[name] = value;
    if (picture_ && !spriteBase_.empty()) picture_->sprite = spriteBase_ + std::to_string(value);
}

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}
