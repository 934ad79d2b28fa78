// SPDX-License-Identifier: MIT
#include "kit/Gains.h"

namespace kit {

std::string ShownGain(long long before, long long after, long long meant) {
    const long long added = after - before;
    if (added == 0 && meant > 0) return kMaxGain;
    return std::to_string(added);
}

}  // namespace kit
