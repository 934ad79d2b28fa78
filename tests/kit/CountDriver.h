// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "kit/CountEntry.h"
#include "kit/CountLimits.h"

// The kit's count entry under a shop's limit rule, without a screen: the
// buttons and the typed number as the purchase dialogs use them.
struct CountDriver {
    explicit CountDriver(CountLimits limits) : l(limits) {}
    int Plus(int from) {
        entry.Reset(from);
        entry.Plus();
        return entry.Count();
    }
    int Max() {
        entry.Max();
        return entry.Count();
    }
    int Typed(const std::string& text, int from = 1) {
        entry.Reset(from);
        entry.Typed(text);
        return entry.Count();
    }
    CountLimits l;
    kit::CountEntry entry{[this] { return l.Max(); }};
};
