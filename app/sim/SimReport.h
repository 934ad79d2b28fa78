#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sim/SimDayRow.h"

// What a run shows at its end: the table of milestones and the chart.

// Days to each boss beaten, and the money and levels at days 10, 100 and
// 1000 (the days the run reached).
void WriteSummary(std::ostream& out, const std::vector<SimDayRow>& rows, const std::string& strategy);

// An SVG chart of money, food, average level and bosses beaten over the
// days: four bands over one axis of days, each with its own scale.
std::string PlotSvg(const std::vector<SimDayRow>& rows, const std::string& title);

// The CSV text: the header and one line per row.
std::string CsvText(const std::vector<SimDayRow>& rows);
