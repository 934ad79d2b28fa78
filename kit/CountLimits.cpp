// SPDX-License-Identifier: MIT
#include "kit/CountLimits.h"

#include <algorithm>

std::int32_t CountLimits::Max() const {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::min(Affordable(), fit), 0, INT32_MAX));
}
