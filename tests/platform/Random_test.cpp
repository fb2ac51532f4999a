#include <gtest/gtest.h>

#include <set>

#include "platform/Random.h"

using platform::ScriptedRandom;
using platform::SeededRandom;

TEST(SeededRandom, IntegerRangeExcludesUpperBoundAndReachesBothEnds) {
    SeededRandom r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(SeededRandom, EmptyOrReversedIntegerRangeGivesLowerBound) {
    SeededRandom r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(9, 2), 9);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(SeededRandom, FullIntegerSpanDoesNotOverflow) {
    SeededRandom r(3);
    for (int i = 0; i < 100; ++i) {
        const int v = r.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(SeededRandom, RealRangeStaysInsideBothEnds) {
    SeededRandom r(11);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(1.0f, 1.5f);
        ASSERT_GE(v, 1.0f);
        ASSERT_LE(v, 1.5f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(SeededRandom, SameSeedSameSequence) {
    SeededRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(ScriptedRandom, ReturnsQueuedValuesInOrder) {
    std::string failure;
    ScriptedRandom r([&](const std::string& m) { failure = m; });
    r.Int(4).Real(0.5f).Int(0);
    EXPECT_EQ(r.Range(0, 10), 4);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(r.Range(0, 1), 0);
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(r.Pending(), 0u);
}

struct RefusedDraw {
    const char* what;
    std::function<void(ScriptedRandom&)> draw;
};

TEST(ScriptedRandom, RefusesUnexpectedWrongKindOrOutOfRangeDraws) {
    const RefusedDraw cases[] = {
        {"nothing queued", [](ScriptedRandom& r) { r.Range(0, 5); }},
        {"real queued for an integer draw", [](ScriptedRandom& r) { r.Real(1).Range(0, 5); }},
        {"integer queued for a real draw", [](ScriptedRandom& r) { r.Int(1).Range(0.0f, 5.0f); }},
        {"upper bound is excluded", [](ScriptedRandom& r) { r.Int(5).Range(0, 5); }},
        {"below the range", [](ScriptedRandom& r) { r.Int(-1).Range(0, 5); }},
        {"real above the range", [](ScriptedRandom& r) { r.Real(5.5f).Range(0.0f, 5.0f); }},
    };
    for (const auto& c : cases) {
        std::string failure;
        ScriptedRandom r([&](const std::string& m) { failure = m; });
        c.draw(r);
        EXPECT_FALSE(failure.empty()) << c.what;
    }
}

TEST(ScriptedRandom, RealDrawAcceptsBothEnds) {
    std::string failure;
    ScriptedRandom r([&](const std::string& m) { failure = m; });
    r.Real(0).Real(15001);
    EXPECT_EQ(r.Range(0.0f, 15001.0f), 0.0f);
    EXPECT_EQ(r.Range(0.0f, 15001.0f), 15001.0f);
    EXPECT_TRUE(failure.empty()) << failure;
}
