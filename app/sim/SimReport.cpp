// SPDX-License-Identifier: MIT
#include "app/sim/SimReport.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ostream>

namespace {

// Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
// 1234,567 and then 1,234,567. Three digits or fewer get no comma.
std::string Grouped(std::int64_t n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (n < 0 ? "-" : "") + digits;
}

std::string Format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

}  // namespace

std::string CsvText(const std::vector<SimDayRow>& rows) {
    std::string text = std::string(kSimCsvHeader) + "\n";
    for (const SimDayRow& r : rows) text += ToCsv(r) + "\n";
    return text;
}

// The list of boss days grows until it is as long as the row's boss count, so a jump from 2 to 4
// on day 50 records day 50 twice. A count that falls removes nothing, and the clamp stops the list
// at 99.
void SimDigest::Add(const SimDayRow& r) {
    // Starting from the first row rather than from defaults lets a series that stays below zero
    // keep its true high.
    if (days_ == 0) highs_ = r;
    ++days_;
    while (static_cast<std::int32_t>(bossDays_.size()) < std::clamp(r.bossBeaten, 0, 99)) bossDays_.push_back(r.day);
    if (r.day == 10 || r.day == 100 || r.day == 1000) milestones_.push_back(r);
    highs_.money = std::max(highs_.money, r.money);
    highs_.food = std::max(highs_.food, r.food);
    highs_.averageLevel = std::max(highs_.averageLevel, r.averageLevel);
    highs_.bossBeaten = std::max(highs_.bossBeaten, r.bossBeaten);
    // Tests the row's place in the run, not its day number, so a run that starts at a later day
    // still gets its first row as a point.
    if ((days_ - 1) % step_ == 0) points_.push_back(r);
    // Twice the columns at most: every other point goes and the step doubles.
    if (points_.size() > 2 * static_cast<std::size_t>(kPlotWidth)) {
        // At 1581 points the even indexes stay, which leaves 791. With step 1 doubled to 2, these
        // are exactly the rows the new step would have picked, so the spacing stays even across
        // the thinning.
        std::vector<SimDayRow> kept;
        for (std::size_t i = 0; i < points_.size(); i += 2) kept.push_back(points_[i]);
        points_ = std::move(kept);
        step_ *= 2;
    }
    // Kept whatever the step, so the chart can end on a day that was not picked as a point.
    last_ = r;
}

void SimDigest::WriteSummary(std::ostream& out, const std::string& strategy) const {
    out << "Strategy " << strategy << ", " << days_ << " days\n\n";
    out << "Boss  Beaten on day\n";
    for (std::size_t k = 0; k < bossDays_.size(); ++k) {
        char line[64];
        std::snprintf(line, sizeof line, "%4zu  %d\n", k + 1, bossDays_[k]);
        out << line;
    }
    if (bossDays_.empty()) out << "   -  none beaten\n";
    out << "\n     Day          Money  Members  Avg level  Best level  Bosses\n";
    // A run that reached none of the milestone days prints the heading alone.
    for (const SimDayRow& r : milestones_) {
        char line[128];
        std::snprintf(line, sizeof line, "%8d %14s %8d %10.2f %11d %7d\n", r.day, Grouped(r.money).c_str(), r.members,
                      r.averageLevel, r.bestLevel, r.bossBeaten);
        out << line;
    }
}

std::string SimDigest::PlotSvg(const std::string& title) const {
    constexpr int kWidth = 900, kLeft = 90, kTop = 40, kBand = 150, kGap = 30;
    struct Series {
        const char* name;
        const char* colour;
        double (*value)(const SimDayRow&);
    };
    static const Series series[] = {
        {"Money", "#c08a00", [](const SimDayRow& r) { return static_cast<double>(r.money); }},
        {"Food", "#2e8b57", [](const SimDayRow& r) { return static_cast<double>(r.food); }},
        {"Average level", "#3a6fd8", [](const SimDayRow& r) { return r.averageLevel; }},
        {"Bosses beaten", "#c0392b", [](const SimDayRow& r) { return static_cast<double>(r.bossBeaten); }},
    };
    std::vector<SimDayRow> points = points_;
    if (days_ > 0 && points.back().day != last_.day) points.push_back(last_);  // the line ends on the last day
    const int height = kTop + 4 * (kBand + kGap) + 20;
    std::string svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
           std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"24\" font-size=\"16\">" + title + "</text>\n";
    const std::int32_t firstDay = points.empty() ? 1 : points.front().day;
    const std::int32_t lastDay = points.empty() ? 1 : points.back().day;
    const double daySpan = std::max(1, lastDay - firstDay);
    for (int s = 0; s < 4; ++s) {
        const Series& ser = series[s];
        const int top = kTop + s * (kBand + kGap);
        double hi = days_ > 0 ? ser.value(highs_) : 0;
        if (hi <= 0) hi = 1;
        svg += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
               std::to_string(kPlotWidth) + "\" height=\"" + std::to_string(kBand) + "\" fill=\"none\" stroke=\"#999\"/>\n";
        svg += "<text x=\"" + std::to_string(kLeft + 6) + "\" y=\"" + std::to_string(top + 16) + "\" fill=\"" + ser.colour +
               "\">" + ser.name + "</text>\n";
        const std::string hiText = hi >= 1000 ? Grouped(static_cast<std::int64_t>(hi)) : Format("%.4g", hi);
        svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(top + 12) + "\" text-anchor=\"end\">" +
               hiText + "</text>\n";
        svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(top + kBand) +
               "\" text-anchor=\"end\">0</text>\n";
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(ser.colour) + "\" stroke-width=\"1.5\" points=\"";
        for (const SimDayRow& r : points) {
            const double x = kLeft + kPlotWidth * (r.day - firstDay) / daySpan;
            const double y = top + kBand - kBand * std::clamp(ser.value(r) / hi, 0.0, 1.0);
            svg += Format("%.1f", x) + "," + Format("%.1f", y) + " ";
        }
        svg += "\"/>\n";
    }
    const int axis = kTop + 4 * (kBand + kGap) - kGap + 16;
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(axis) + "\">day " + std::to_string(firstDay) +
           "</text>\n";
    svg += "<text x=\"" + std::to_string(kLeft + kPlotWidth) + "\" y=\"" + std::to_string(axis) + "\" text-anchor=\"end\">day " +
           std::to_string(lastDay) + "</text>\n";
    svg += "</svg>\n";
    return svg;
}

void WriteSummary(std::ostream& out, const std::vector<SimDayRow>& rows, const std::string& strategy) {
    SimDigest digest;
    for (const SimDayRow& r : rows) digest.Add(r);
    digest.WriteSummary(out, strategy);
}

std::string PlotSvg(const std::vector<SimDayRow>& rows, const std::string& title) {
    SimDigest digest;
    for (const SimDayRow& r : rows) digest.Add(r);
    return digest.PlotSvg(title);
}
