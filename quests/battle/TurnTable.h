// SPDX-License-Identifier: MIT
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// The speed gauges of a fight: one row per combatant, re-sorted every tick.
template <std::size_t N>
struct TurnTable {
    struct Row {
        int who = 0;
        std::int64_t gauge = 0;
    };
    std::array<Row, N> rows{};

    void Reset() {
        for (std::size_t i = 0; i < N; ++i) rows[i] = Row{static_cast<int>(i), 0};
    }
    std::int64_t& GaugeOf(int who) {
        for (Row& r : rows)
            if (r.who == who) return r.gauge;
        return rows[0].gauge;
    }
    // Adds every combatant's speed until a gauge reaches `threshold`, at least
    // once. False when nobody can ever get there (no positive speed).
    template <class SpeedOf>
    bool Fill(std::int64_t threshold, SpeedOf speedOf) {
        // Jump straight to the round of additions in which the first gauge
        // arrives: the same sums as adding one round at a time.
        std::int64_t rounds = -1;
        std::array<std::int64_t, N> speed{};
        for (std::size_t i = 0; i < N; ++i) {
            speed[i] = speedOf(rows[i].who);
            if (rows[i].gauge >= threshold) {
                rounds = 1;
            } else if (speed[i] > 0) {
                const std::int64_t need = (threshold - rows[i].gauge + speed[i] - 1) / speed[i];
                if (rounds < 0 || need < rounds) rounds = need;
            }
        }
        if (rounds < 0) return false;
        rounds = rounds < 1 ? 1 : rounds;
        for (std::size_t i = 0; i < N; ++i) rows[i].gauge += speed[i] * rounds;
        return true;
    }
    // Highest gauge first; equal gauges keep their order.
    void Sort() {
        for (std::size_t i = 0; i + 1 < N; ++i)
            for (std::size_t j = 0; j + 1 < N - i; ++j)
                if (rows[j].gauge < rows[j + 1].gauge) std::swap(rows[j], rows[j + 1]);
    }
};
