#include "app/sim/SimReport.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <ostream>

namespace {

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

void WriteSummary(std::ostream& out, const std::vector<SimDayRow>& rows, const std::string& strategy) {
    out << "Strategy " << strategy << ", " << rows.size() << " days\n\n";
    out << "Boss  Beaten on day\n";
    int beaten = 0;
    for (const SimDayRow& r : rows) {
        while (beaten < r.bossBeaten) {
            ++beaten;
            char line[64];
            std::snprintf(line, sizeof line, "%4d  %d\n", beaten, r.day);
            out << line;
        }
    }
    if (beaten == 0) out << "   -  none beaten\n";
    out << "\n     Day          Money  Members  Avg level  Best level  Bosses\n";
    for (int day : {10, 100, 1000}) {
        const auto it = std::find_if(rows.begin(), rows.end(), [day](const SimDayRow& r) { return r.day == day; });
        if (it == rows.end()) continue;
        char line[128];
        std::snprintf(line, sizeof line, "%8d %14s %8d %10.2f %11d %7d\n", day, Grouped(it->money).c_str(), it->members,
                      it->averageLevel, it->bestLevel, it->bossBeaten);
        out << line;
    }
}

std::string PlotSvg(const std::vector<SimDayRow>& rows, const std::string& title) {
    constexpr int kWidth = 900, kLeft = 90, kRight = 20, kTop = 40, kBand = 150, kGap = 30;
    struct Series {
        const char* name;
        const char* colour;
        std::function<double(const SimDayRow&)> value;
    };
    const Series series[] = {
        {"Money", "#c08a00", [](const SimDayRow& r) { return static_cast<double>(r.money); }},
        {"Food", "#2e8b57", [](const SimDayRow& r) { return static_cast<double>(r.food); }},
        {"Average level", "#3a6fd8", [](const SimDayRow& r) { return r.averageLevel; }},
        {"Bosses beaten", "#c0392b", [](const SimDayRow& r) { return static_cast<double>(r.bossBeaten); }},
    };
    const int height = kTop + 4 * (kBand + kGap) + 20;
    const int plotWidth = kWidth - kLeft - kRight;
    std::string svg;
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
           std::to_string(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"24\" font-size=\"16\">" + title + "</text>\n";
    const std::int32_t firstDay = rows.empty() ? 1 : rows.front().day;
    const std::int32_t lastDay = rows.empty() ? 1 : rows.back().day;
    const double daySpan = std::max(1, lastDay - firstDay);
    // At most one point per pixel column: a long run stays a small file.
    const std::size_t step = std::max<std::size_t>(1, rows.size() / static_cast<std::size_t>(plotWidth));
    for (int s = 0; s < 4; ++s) {
        const Series& ser = series[s];
        const int top = kTop + s * (kBand + kGap);
        double hi = 0;
        for (const SimDayRow& r : rows) hi = std::max(hi, ser.value(r));
        if (hi <= 0) hi = 1;
        svg += "<rect x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(top) + "\" width=\"" +
               std::to_string(plotWidth) + "\" height=\"" + std::to_string(kBand) +
               "\" fill=\"none\" stroke=\"#999\"/>\n";
        svg += "<text x=\"" + std::to_string(kLeft + 6) + "\" y=\"" + std::to_string(top + 16) + "\" fill=\"" +
               ser.colour + "\">" + ser.name + "</text>\n";
        const std::string hiText = hi >= 1000 ? Grouped(static_cast<std::int64_t>(hi)) : Format("%.4g", hi);
        svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(top + 12) +
               "\" text-anchor=\"end\">" + hiText + "</text>\n";
        svg += "<text x=\"" + std::to_string(kLeft - 6) + "\" y=\"" + std::to_string(top + kBand) +
               "\" text-anchor=\"end\">0</text>\n";
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(ser.colour) + "\" stroke-width=\"1.5\" points=\"";
        for (std::size_t i = 0; i < rows.size(); i += step) {
            const double x = kLeft + plotWidth * (rows[i].day - firstDay) / daySpan;
            const double y = top + kBand - kBand * std::clamp(ser.value(rows[i]) / hi, 0.0, 1.0);
            svg += Format("%.1f", x) + "," + Format("%.1f", y) + " ";
        }
        svg += "\"/>\n";
    }
    const int axis = kTop + 4 * (kBand + kGap) - kGap + 16;
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"" + std::to_string(axis) + "\">day " +
           std::to_string(firstDay) + "</text>\n";
    svg += "<text x=\"" + std::to_string(kLeft + plotWidth) + "\" y=\"" + std::to_string(axis) +
           "\" text-anchor=\"end\">day " + std::to_string(lastDay) + "</text>\n";
    svg += "</svg>\n";
    return svg;
}
