// The balance report: a page that parses, one chart per figure beside its table, the run
// count in every caption, every text escaped.
#include "tools/drevan-sim/Report.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

constexpr int kFigures = 6;

// The page's own well-formedness check, strict where a browser forgives: every element
// closes in order (the void ones aside), attribute values are quoted, and text and values
// hold no bare '<' and no '&' outside an entity. Gives the first problem, or "".
std::string WellFormed(const std::string& page) {
    const std::set<std::string> kVoid = {"meta", "br", "hr", "img", "link", "input"};
    auto entityAt = [&](size_t i) {
        size_t j = i + 1;
        while (j < page.size() && (std::isalnum(static_cast<unsigned char>(page[j])) || page[j] == '#')) ++j;
        return j > i + 1 && j < page.size() && page[j] == ';';
    };
    auto nameAt = [&](size_t& i) {
        const size_t start = i;
        while (i < page.size() && (std::isalnum(static_cast<unsigned char>(page[i])) || page[i] == '-')) ++i;
        return page.substr(start, i - start);
    };
    std::vector<std::string> open;
    size_t i = 0;
    if (page.rfind("<!DOCTYPE html>", 0) != 0) return "no doctype";
    i = page.find('>') + 1;
    while (i < page.size()) {
        const char c = page[i];
        if (c == '&' && !entityAt(i)) return "bare & at " + std::to_string(i);
        if (c != '<') {
            ++i;
            continue;
        }
        ++i;
        if (i < page.size() && page[i] == '/') {
            ++i;
            const std::string name = nameAt(i);
            if (open.empty() || open.back() != name || page[i] != '>') return "stray </" + name + ">";
            open.pop_back();
            ++i;
            continue;
        }
        const std::string name = nameAt(i);
        if (name.empty()) return "bare < at " + std::to_string(i);
        while (true) {
            while (i < page.size() && page[i] == ' ') ++i;
            if (i >= page.size()) return "<" + name + " never ends";
            if (page[i] == '>' || page.compare(i, 2, "/>") == 0) break;
            if (nameAt(i).empty() || page[i] != '=' || page[i + 1] != '"') return "unquoted value in <" + name + ">";
            i += 2;
            for (; i < page.size() && page[i] != '"'; ++i) {
                if (page[i] == '<') return "< in a value of <" + name + ">";
                if (page[i] == '&' && !entityAt(i)) return "bare & in a value of <" + name + ">";
            }
            ++i;
        }
        const bool selfClosed = page[i] == '/';
        i += selfClosed ? 2 : 1;
        if (selfClosed || kVoid.count(name)) continue;
        if (name == "style") {
            i = page.find("</style>", i);
            if (i == std::string::npos) return "<style> never closes";
            i += 8;
            continue;
        }
        open.push_back(name);
    }
    return open.empty() ? "" : "<" + open.back() + "> never closes";
}

std::vector<std::string> Figures(const std::string& page) {
    std::vector<std::string> out;
    for (size_t at = page.find("<figure>"); at != std::string::npos; at = page.find("<figure>", at + 1))
        out.push_back(page.substr(at, page.find("</figure>", at) - at));
    return out;
}

size_t Count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

void ExpectOneChartPerFigure(const std::string& page, const std::string& runs) {
    EXPECT_EQ(WellFormed(page), "");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find(" src="), std::string::npos) << "nothing from outside";
    EXPECT_EQ(page.find(" href="), std::string::npos);
    const std::vector<std::string> figures = Figures(page);
    EXPECT_EQ(figures.size(), static_cast<size_t>(kFigures));
    for (const std::string& f : figures) {
        SCOPED_TRACE(f.substr(0, 120));
        EXPECT_EQ(Count(f, "<svg "), 1u);
        EXPECT_EQ(Count(f, "<table>"), 1u);
        const std::string caption = f.substr(0, f.find("</figcaption>"));
        EXPECT_NE(caption.find("(" + runs + ")"), std::string::npos);
    }
}

RunResult Died(const std::string& cause, int32_t floor) {
    RunResult r;
    r.end = "death";
    r.cause = cause;
    r.floor = floor;
    r.evilEarned = 1500;
    r.evolutionName = "Fragile & \"Thin\"";
    r.fights = {{1, 3, 300, 90}, {floor, 1, 500, 400}};
    r.guardians = {{1, "won"}, {2, "lost"}};
    return r;
}

}  // namespace

TEST(BalanceReport, TheSimulatorsPageHoldsOneChartPerFigureWithTheRunCount) {
    testing_support::TempDir dir;
    const std::string path = dir.Path() + "/r.html";
    const std::string command =
        std::string(DREVAN_BINARY_DIR) + "/drevan-sim --runs 12 --seed 1 --jobs 2 --report " + path + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(path);
    std::stringstream page;
    page << in.rdbuf();
    ExpectOneChartPerFigure(page.str(), "12 runs");
    EXPECT_NE(page.str().find("<td>Skeleton</td>"), std::string::npos) << "the monster a run died to is named";

    const std::string unwritable =
        std::string(DREVAN_BINARY_DIR) + "/drevan-sim --runs 1 --report /dev/null/r.html >/dev/null 2>&1";
    const int status = std::system(unwritable.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

TEST(BalanceReport, EveryTextIsEscapedAndAPageWithoutRunsStillParses) {
    const std::string page = BalanceReport({Died("Rat <King> & Co", 3), Died("card game", 10)});
    ExpectOneChartPerFigure(page, "2 runs");
    EXPECT_NE(page.find("Rat &lt;King&gt; &amp; Co"), std::string::npos);
    EXPECT_NE(page.find("Fragile &amp; &quot;Thin&quot;"), std::string::npos);
    EXPECT_EQ(page.find("<King>"), std::string::npos);
    // Both runs got past the first guardian and lost to the second.
    EXPECT_NE(page.find("<td>1</td><td>2</td><td>2</td><td>0</td><td>0</td><td>100.0 %</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>2</td><td>2</td><td>0</td><td>0</td><td>2</td><td>0.0 %</td>"), std::string::npos);

    ExpectOneChartPerFigure(BalanceReport({}), "0 runs");
}

TEST(BalanceReport, TheCheckRefusesWhatABrowserWouldForgive) {
    // clang-format off
    const struct { const char* page; const char* problem; } kCases[] = {
        {"<!DOCTYPE html><p>a<b>b</p></b>", "stray </p>"},
        {"<!DOCTYPE html><p>fish & chips</p>", "bare & at 23"},
        {"<!DOCTYPE html><p class=x>a</p>", "unquoted value in <p>"},
        {"<!DOCTYPE html><p>a < b</p>", "bare < at 21"},
        {"<!DOCTYPE html><div><p>a</p>", "<div> never closes"},
        {"<!DOCTYPE html><p title=\"&amp; <\">a</p>", "< in a value of <p>"},
        {"<!DOCTYPE html><p>&amp;<br></p><svg><rect x=\"1\"/></svg>", ""},
    };
    // clang-format on
    for (const auto& c : kCases) EXPECT_EQ(WellFormed(c.page), c.problem) << c.page;
}
