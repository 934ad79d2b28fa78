// SPDX-License-Identifier: MIT
#include "kit/NumberText.h"

#include <cstdio>

namespace kit {

std::string ZeroPadded(int n, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, n);
    return buf;
}

}  // namespace kit
