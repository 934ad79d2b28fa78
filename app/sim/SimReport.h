// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/SimDayRow.h"

// What a run shows at its end, gathered day by day in memory that does not
// grow with the run: the days each boss fell, the milestone days, and the
// chart's points (at most a few per pixel column, thinned as the run grows).
class SimDigest {
public:
    void Add(const SimDayRow& row);
    std::size_t Days() const { return days_; }

    // Days to each boss beaten, and the money and levels at days 10, 100 and
    // 1000 (the days the run reached).
    void WriteSummary(std::ostream& out, const std::string& strategy) const;
    // An SVG chart of money, food, average level and bosses beaten over the
    // days: four bands over one axis of days, each with its own scale.
    std::string PlotSvg(const std::string& title) const;

    static constexpr int kPlotWidth = 790;  // pixels of the days' axis

private:
    std::size_t days_ = 0;
    std::vector<std::int32_t> bossDays_;  // [k]: the day boss k + 1 fell
    std::vector<SimDayRow> milestones_;
    std::vector<SimDayRow> points_;
    std::size_t step_ = 1;  // every step_-th day is a point
    SimDayRow highs_;       // each series' highest value
    SimDayRow last_;
};

// The same from rows at hand.
void WriteSummary(std::ostream& out, const std::vector<SimDayRow>& rows, const std::string& strategy);
std::string PlotSvg(const std::vector<SimDayRow>& rows, const std::string& title);

// The CSV text: the header and one line per row.
std::string CsvText(const std::vector<SimDayRow>& rows);
