// SPDX-License-Identifier: MIT
#include <array>

#include "app/sim/Strategy.h"

// Each strategy lives in its own file; this table is the only place that
// names them all.
std::unique_ptr<Strategy> MakeIdleStrategy();
std::unique_ptr<Strategy> MakeSteadyStrategy();
std::unique_ptr<Strategy> MakeGreedyStrategy();

namespace {
struct Entry {
    const char* name;
    std::unique_ptr<Strategy> (*make)();
};
constexpr std::array<Entry, 3> kStrategies{{
    {"idle", MakeIdleStrategy},
    {"steady", MakeSteadyStrategy},
    {"greedy", MakeGreedyStrategy},
}};
}  // namespace

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
    for (const Entry& e : kStrategies)
        if (name == e.name) return e.make();
    return nullptr;
}

std::string StrategyNames() {
    std::string names;
    for (const Entry& e : kStrategies) names += (names.empty() ? "" : ", ") + std::string(e.name);
    return names;
}
