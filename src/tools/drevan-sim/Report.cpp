/*
 * Turns a list of finished runs into one HTML page with inline SVG charts and tables. Each section
 * function groups the runs in an ordered map or in bins, then makes rows whose label and value
 * feed the bars and whose cells feed the table, and Figure joins the two under a caption. The
 * power section draws its own line chart from separate points instead. Plain text is escaped where
 * the helpers insert it, so sections pass raw names, while finished charts and tables go in as
 * markup. The sections share only constants and helpers, so their order on the page is free.
 */
#include "tools/drevan-sim/Report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/DataFolder.h"

namespace {

constexpr int kWidth = 520;
constexpr int kLabelWidth = 190;  // the bar charts' label column
constexpr int kBarRow = 18;
constexpr int kEvilBins = 10;

// One pass over the input, so the ampersands it writes are not escaped again. Bytes of multi-byte
// UTF-8 characters match no case and pass through unchanged.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Whole numbers while they read easily, three figures with the power of ten beyond.
std::string Number(double v) {
    // 1234567 prints in full, while 12345678 prints as 1.23e+07. Fractions are rounded away below
    // the limit, so 66.7 shows as 67.
    char buf[48];
    std::snprintf(buf, sizeof buf, std::fabs(v) < 1e7 ? "%.0f" : "%.3g", v);
    return buf;
}

// A whole of zero gives "0.0 %" instead of a division by zero; 3 of 8 gives "37.5 %".
std::string Share(double part, double whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %%", whole > 0 ? 100 * part / whole : 0.0);
    return buf;
}

std::string Runs(size_t n) { return std::to_string(n) + (n == 1 ? " run" : " runs"); }

// One row serves both halves of a figure: Bars reads label and value, Table reads only cells. The
// cells must follow the order of the headings given to Table, which does not compare their counts.
struct Row {
    std::string label;
    double value = 0;  // the bar's length
    std::vector<std::string> cells;
};

// Horizontal bars, one a row, the longest filling the width.
std::string Bars(const std::vector<Row>& rows, const std::string& unit) {
    // Starting from zero means that rows without a positive value get bars of length zero, and
    // nothing is divided by zero below.
    double most = 0;
    for (const Row& r : rows) most = std::max(most, r.value);
    const int height = static_cast<int>(rows.size()) * kBarRow + 8;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
                      std::to_string(height) + "\" role=\"img\">";
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = static_cast<int>(i) * kBarRow + 4;
        // The 70 pixels kept free at the right hold the number behind the bar. The longest bar is
        // therefore 520 - 190 - 70 = 260 pixels, and a value half as large gets 130.
        const double length = most > 0 ? (kWidth - kLabelWidth - 70) * rows[i].value / most : 0;
        char bar[160];
        std::snprintf(bar, sizeof bar, "<rect x=\"%d\" y=\"%d\" width=\"%.1f\" height=\"%d\" class=\"bar\"/>",
                      kLabelWidth, y, length, kBarRow - 4);
        svg += "<text x=\"" + std::to_string(kLabelWidth - 6) + "\" y=\"" + std::to_string(y + 11) +
               "\" text-anchor=\"end\">" + Escape(rows[i].label) + "</text>" + bar;
        svg += "<text x=\"" + std::to_string(kLabelWidth + static_cast<int>(length) + 4) + "\" y=\"" +
               std::to_string(y + 11) + "\">" + Escape(Number(rows[i].value) + unit) + "</text>";
    }
    return svg + "</svg>";
}

std::string Table(const std::vector<std::string>& heads, const std::vector<Row>& rows) {
    std::string t = "<table><thead><tr>";
    for (const std::string& h : heads) t += "<th>" + Escape(h) + "</th>";
    t += "</tr></thead><tbody>";
    for (const Row& r : rows) {
        t += "<tr>";
        for (const std::string& c : r.cells) t += "<td>" + Escape(c) + "</td>";
        t += "</tr>";
    }
    return t + "</tbody></table>";
}

// Only the title is escaped here; chart and table must already be valid markup.
std::string Figure(const std::string& title, size_t runs, const std::string& chart, const std::string& table) {
    return "<figure><figcaption>" + Escape(title) + " (" + Runs(runs) + ")</figcaption><div class=\"pair\">" + chart +
           table + "</div></figure>\n";
}

std::string FloorsReached(const std::vector<RunResult>& runs) {
    // The map keeps floors in ascending order, and a floor where no run ended has no row.
    std::map<int32_t, size_t> byFloor;
    for (const RunResult& r : runs) ++byFloor[r.floor];
    std::vector<Row> rows;
    for (const auto& [floor, n] : byFloor)
        rows.push_back({"floor " + std::to_string(floor),
                        static_cast<double>(n),
                        {std::to_string(floor), std::to_string(n), Share(static_cast<double>(n), runs.size())}});
    return Figure("Floor reached", runs.size(), Bars(rows, ""), Table({"floor", "runs", "share"}, rows));
}

std::string Causes(const std::vector<RunResult>& runs) {
    std::map<std::string, size_t> byCause;
    for (const RunResult& r : runs) ++byCause[r.cause];
    std::vector<std::pair<std::string, size_t>> sorted(byCause.begin(), byCause.end());
    // The map delivers the causes by name, and the stable sort keeps that order among causes with
    // equal counts, so the same runs give the same page.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Row> rows;
    for (const auto& [cause, n] : sorted)
        rows.push_back(
            {cause, static_cast<double>(n), {cause, std::to_string(n), Share(static_cast<double>(n), runs.size())}});
    return Figure("Causes of the end", runs.size(), Bars(rows, ""), Table({"cause", "runs", "share"}, rows));
}

// Both powers on a scale of powers of ten: they grow by orders of magnitude with the floor.
std::string Powers(const std::vector<RunResult>& runs) {
    // Sums are kept per floor and divided once at the end, so each press weighs the same, not each
    // run. With 10 presses summing to 100 and 30 summing to 900, the mean is 1000 / 40 = 25, not
    // the 20 that averaging the two runs' means would give.
    struct Sum {
        int64_t presses = 0;
        double hero = 0, monster = 0;
    };
    std::map<int32_t, Sum> byFloor;
    for (const RunResult& r : runs)
        for (const RunResult::FloorFights& f : r.fights) {
            Sum& s = byFloor[f.floor];
            s.presses += f.presses;
            s.hero += f.heroPower;
            s.monster += f.monsterPower;
        }
    std::vector<Row> rows;
    std::vector<std::array<double, 3>> points;  // floor, hero, monster (means)
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const auto& [floor, s] : byFloor) {
        const double hero = s.hero / static_cast<double>(s.presses);
        const double monster = s.monster / static_cast<double>(s.presses);
        // Label and value stay empty because these rows feed only the table; the chart is drawn
        // from `points`.
        rows.push_back({"",
                        0,
                        {std::to_string(floor), std::to_string(s.presses), Number(hero), Number(monster),
                         Share(hero, hero + monster)}});
        points.push_back({static_cast<double>(floor), hero, monster});
        // Zero has no logarithm, so only positive finite means shape the scale. Rounding outwards
        // makes the axis end on whole powers of ten: means of 30 and 4000 give low 1 and high 4,
        // an axis from 10 to 10000.
        for (double v : {hero, monster})
            if (v > 0 && std::isfinite(v)) {
                low = std::min(low, std::floor(std::log10(v)));
                high = std::max(high, std::ceil(std::log10(v)));
            }
    }
    // No usable mean leaves the limits crossed; the axis then runs from 1 to 10.
    if (low > high) low = 0, high = 1;
    constexpr int kHeight = 260, kLeft = 50, kRight = 20, kTop = 10, kBottom = 30;
    const double lastFloor = points.empty() ? 1 : std::max(2.0, points.back()[0]);
    // Floor 1 lies on the left edge at 50 and the last floor at 500; with ten floors, each step is
    // 50 pixels.
    auto x = [&](double floor) { return kLeft + (kWidth - kLeft - kRight) * (floor - 1) / (lastFloor - 1); };
    // SVG's y grows downwards, so the subtraction from `high` puts greater powers further up:
    // `high` lands at 10 and `low` at 230. The minimum span of 1 prevents a division by zero when
    // all means are the same exact power of ten.
    auto y = [&](double v) {
        return kTop + (kHeight - kTop - kBottom) * (high - std::log10(v)) / std::max(1.0, high - low);
    };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) + "\" height=\"" +
                      std::to_string(kHeight) + "\" role=\"img\">";
    char buf[200];
    // `p` is an exponent, so each pass draws one grid line per power of ten, with both ends
    // included.
    for (double p = low; p <= high; ++p) {
        std::snprintf(buf, sizeof buf,
                      "<line x1=\"%d\" y1=\"%.1f\" x2=\"%d\" y2=\"%.1f\" class=\"grid\"/>"
                      "<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">1e%.0f</text>",
                      kLeft, y(std::pow(10, p)), kWidth - kRight, y(std::pow(10, p)), kLeft - 4, y(std::pow(10, p)) + 4,
                      p);
        svg += buf;
    }
    // The first step is 4 and the later ones 5, which labels floors 1, 5, 10, 15 and so on.
    for (int floor = 1; floor <= lastFloor; floor += floor == 1 ? 4 : 5) {
        std::snprintf(buf, sizeof buf, "<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%d</text>", x(floor),
                      kHeight - kBottom + 14, floor);
        svg += buf;
    }
    std::snprintf(buf, sizeof buf, "<text x=\"%d\" y=\"%d\" text-anchor=\"middle\">floor</text>", kWidth / 2,
                  kHeight - 2);
    svg += buf;
    // `side` is also the index into a point: 1 is the hero's mean, 2 the monster's. A mean that
    // cannot be drawn is left out, and the line joins its neighbours directly.
    for (int side = 1; side <= 2; ++side) {
        svg += std::string("<polyline class=\"") + (side == 1 ? "hero" : "monster") + "\" points=\"";
        for (const auto& p : points)
            if (p[side] > 0 && std::isfinite(p[side])) {
                std::snprintf(buf, sizeof buf, "%.1f,%.1f ", x(p[0]), y(p[side]));
                svg += buf;
            }
        svg += "\"/>";
    }
    svg +=
        "<text x=\"60\" y=\"24\" class=\"hero-key\">hero</text><text x=\"110\" y=\"24\" "
        "class=\"monster-key\">monster</text></svg>";
    return Figure("The hero's power against the monsters' power by floor, mean of every fight press", runs.size(), svg,
                  Table({"floor", "fight presses", "hero", "monster", "hero's chance at the means"}, rows));
}

std::string EvilEarned(const std::vector<RunResult>& runs) {
    std::vector<double> earned;
    double total = 0;
    for (const RunResult& r : runs) {
        earned.push_back(r.evilEarned);
        total += r.evilEarned;
    }
    // The percentile below is read by position, so the values must be in order first. For 100 runs
    // it takes index 95, for 20 runs index 19, the highest value.
    std::sort(earned.begin(), earned.end());
    // Bins of a round width (1, 2 or 5 times a power of ten) that spread the runs up to the
    // 95th percentile; the few beyond share the last bin.
    const double p95 = earned.empty() ? 0 : earned[earned.size() * 95 / 100];
    double width = 1;
    // The width grows until nine bins reach the percentile. For 70 it passes 1, 2 and 5, which
    // cover 9, 18 and 45, and stops at 10, which covers 90. The inner test is repeated so that the
    // rest of a decade is skipped once the width suffices.
    for (double step = 1; width * (kEvilBins - 1) < p95; step *= 10)
        for (double m : {1.0, 2.0, 5.0})
            if (width * (kEvilBins - 1) < p95) width = m * step;
    std::array<size_t, kEvilBins> bins{};
    // A value on a border belongs to the upper bin: with width 10, 20 falls into "20 to 30". 250
    // would be bin 25 and is clamped to the last one, "90 and more".
    for (double v : earned) ++bins[static_cast<size_t>(std::clamp(static_cast<int>(v / width), 0, kEvilBins - 1))];
    std::vector<Row> rows;
    for (int i = 0; i < kEvilBins; ++i) {
        const std::string range =
            Number(i * width) + (i + 1 < kEvilBins ? " to " + Number((i + 1) * width) : " and more");
        rows.push_back({range,
                        static_cast<double>(bins[i]),
                        {range, std::to_string(bins[i]), Share(static_cast<double>(bins[i]), runs.size())}});
    }
    // The mean belongs in the table but is no bin, so the chart gets a copy without the last row.
    // This row must stay last for that.
    rows.push_back({"", 0, {"mean", Number(runs.empty() ? 0 : total / static_cast<double>(runs.size())), ""}});
    std::vector<Row> bars(rows.begin(), rows.end() - 1);
    return Figure("Evil points earned per run", runs.size(), Bars(bars, ""),
                  Table({"evil points", "runs", "share"}, rows));
}

std::string Evolutions(const std::vector<RunResult>& runs) {
    struct Reached {
        std::string name;
        size_t runs = 0;
        int64_t floors = 0;
        int32_t deepest = 0;
    };
    std::map<int32_t, Reached> byNode;
    for (const RunResult& r : runs) {
        Reached& e = byNode[r.evolution];
        // Each run overwrites the name, so the last run at a node decides it. This relies on a
        // node having the same name in every run.
        e.name = r.evolutionName;
        ++e.runs;
        e.floors += r.floor;
        e.deepest = std::max(e.deepest, r.floor);
    }
    std::vector<Row> rows;
    for (const auto& [node, e] : byNode) {
        char mean[32];
        // An entry exists only once a run has been counted in it, so the divisor is at least 1.
        std::snprintf(mean, sizeof mean, "%.1f", static_cast<double>(e.floors) / static_cast<double>(e.runs));
        rows.push_back({e.name.empty() ? "node " + std::to_string(node) : e.name,
                        static_cast<double>(e.runs),
                        {std::to_string(node), e.name, std::to_string(e.runs), mean, std::to_string(e.deepest)}});
    }
    return Figure("Evolution node reached, and how deep its runs went", runs.size(), Bars(rows, ""),
                  Table({"node", "evolution", "runs", "mean floor", "deepest floor"}, rows));
}

std::string Guardians(const std::vector<RunResult>& runs) {
    struct Games {
        size_t won = 0, cursed = 0, lost = 0;
    };
    std::map<int32_t, Games> byGuardian;
    for (const RunResult& r : runs)
        for (const auto& [guardian, result] : r.guardians) {
            Games& g = byGuardian[guardian];
            // Only these two exact texts are told apart; any other result, such as "curse-3",
            // counts as won with a curse.
            if (result == "won") ++g.won;
            else if (result == "lost") ++g.lost;
            else ++g.cursed;
        }
    std::vector<Row> rows;
    for (const auto& [guardian, g] : byGuardian) {
        const size_t games = g.won + g.cursed + g.lost;
        // A curse still lets the run go on, so it counts as success: 6 won, 2 cursed and 2 lost
        // give 80. The base is the number of games, while the caption counts runs.
        const double rate = 100.0 * static_cast<double>(g.won + g.cursed) / static_cast<double>(games);
        rows.push_back(
            {"guardian " + std::to_string(guardian),
             rate,
             {std::to_string(guardian), std::to_string(games), std::to_string(g.won), std::to_string(g.cursed),
              std::to_string(g.lost), Share(static_cast<double>(g.won + g.cursed), static_cast<double>(games))}});
    }
    // Bars scales to the highest rate and not to 100, so a best rate of 60 % fills the whole
    // width.
    return Figure("Guardians' card games: the share the run goes on after", runs.size(), Bars(rows, " %"),
                  Table({"guardian", "games", "won", "won with a curse", "lost", "goes on"}, rows));
}

}  // namespace

std::string BalanceReport(const std::vector<RunResult>& runs) {
    // The style rules name the classes that the chart code writes into its SVG, such as bar, grid,
    // hero and monster-key. Renaming one means changing both places.
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Drevan balance report</title>\n<style>\n"
        "body { font: 14px sans-serif; margin: 24px; color: #222; }\n"
        "figure { margin: 0 0 32px; }\n"
        "figcaption { font-weight: bold; margin-bottom: 8px; }\n"
        ".pair { display: flex; flex-wrap: wrap; gap: 24px; align-items: flex-start; }\n"
        "svg { font: 11px sans-serif; flex: none; }\n"
        ".bar { fill: #7a5ea8; }\n"
        ".grid { stroke: #ddd; }\n"
        ".hero, .monster { fill: none; stroke-width: 2; }\n"
        ".hero { stroke: #2a7ab0; } .hero-key { fill: #2a7ab0; }\n"
        ".monster { stroke: #c0392b; } .monster-key { fill: #c0392b; }\n"
        "table { border-collapse: collapse; }\n"
        "th, td { border: 1px solid #ccc; padding: 2px 8px; text-align: right; }\n"
        "</style>\n</head>\n<body>\n<h1>Drevan balance report</h1>\n";
    page += "<p>" + Escape(Runs(runs.size()));
    // The range comes from the first and last entries, not from a search for the smallest and
    // largest seed, so it describes the runs only when they are passed in seed order.
    if (!runs.empty())
        page += Escape(", seeds " + std::to_string(runs.front().seed) + " to " + std::to_string(runs.back().seed));
    page += ".</p>\n";
    page += FloorsReached(runs) + Causes(runs) + Powers(runs) + EvilEarned(runs) + Evolutions(runs) + Guardians(runs);
    return page + "</body>\n</html>\n";
}

// The page is complete in memory before the file is touched. The result tells only whether the
// replacement succeeded, not why it failed.
bool WriteReport(const std::string& path, const std::vector<RunResult>& runs) {
    return platform::ReplaceFileAtomically(path, BalanceReport(runs)).ok();
}
