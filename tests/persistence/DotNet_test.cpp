// The two game files against a real .NET serializer: Mono's BinaryFormatter, given the
// records as C# classes (dotnet/Oracle.cs), reads what the game writes and writes it again
// byte for byte, and what it writes of its own loads in the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drevan_settings.h"
#include "persistence/Records.h"
#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "support/Harness.h"

namespace {

const std::string kOracle = std::string(DREVAN_SOURCE_DIR) + "/tests/persistence/dotnet/Oracle.cs";
// The assembly Oracle.cs is compiled into; the game's library record must name it.
constexpr const char* kAssembly = "Drevan, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class DotNet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
            skip_ = "mono is not installed (Debian's mono-mcs, which scripts/install-deps installs)";
            return;
        }
        if (std::string(settings::kLibraryName) != kAssembly) {
            skip_ =
                std::string("the build names its library \"") + settings::kLibraryName + "\", the oracle " + kAssembly;
            return;
        }
        dir_ = new testing_support::TempDir;
        const std::string command =
            "mcs -out:'" + dir_->Path() + "/Drevan.exe' '" + kOracle + "' >'" + dir_->Path() + "/mcs.log' 2>&1";
        compiled_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
        ASSERT_TRUE(compiled_) << ReadAll(dir_->Path() + "/mcs.log");
    }

    // Runs the oracle with `args`; its exit status.
    static int Oracle(const std::string& args) {
        const std::string command = "cd '" + dir_->Path() + "' && mono Drevan.exe " + args + " 2>mono.log";
        return std::system(command.c_str());
    }
    // What Mono writes after reading `bytes`.
    static std::string Rewritten(const std::string& bytes) {
        WriteAll(dir_->Path() + "/in.dat", bytes);
        std::remove((dir_->Path() + "/out.dat").c_str());
        EXPECT_EQ(Oracle("rewrite in.dat out.dat"), 0) << ReadAll(dir_->Path() + "/mono.log");
        return ReadAll(dir_->Path() + "/out.dat");
    }

    static std::string Path(const std::string& name) { return dir_->Path() + "/" + name; }

private:
    static inline std::string skip_;
    static inline bool compiled_ = false;
    static inline testing_support::TempDir* dir_ = nullptr;
};

// Encodes a record as the game does, from its table.
template <class Value, class Data>
std::string Encode(const records::Table<Value>& table, Data& data, records::Place<Data> (*place)(const Value&)) {
    nrbf::ClassBuilder b(table.className, settings::kLibraryName);
    for (const records::Member<Value>& m : table.members) records::Put(b, m.name, place(m.value).at(data));
    return std::move(b).Bytes();
}

records::Place<SaveData> RunPlace(const records::RunSaveValue& p) { return p.stored; }
records::Place<PlayerData> ProfilePlace(const records::ProfileValue& p) { return p.stored; }

// Reads a record as the game does; the members it could not take, by name.
template <class Value, class Data>
std::string Decode(const records::Table<Value>& table, const std::string& bytes, Data& data,
                   records::Place<Data> (*place)(const Value&)) {
    auto doc = nrbf::Read(bytes);
    if (!doc) return "unreadable: " + doc.error();
    auto known = records::CheckKnownRecord(*doc);
    if (!known) return "not a game record: " + known.error();
    auto root = nrbf::Members::Root(*doc);
    std::string missed;
    std::vector<std::string> notes;
    for (const records::Member<Value>& m : table.members) {
        auto taken = records::Take(*root, m.name, place(m.value).at(data), "", notes);
        if (!taken || !*taken) missed += std::string(m.name) + " ";
    }
    return missed;
}

// The members where two records differ, by name.
template <class Value, class Data>
std::string Differences(const records::Table<Value>& table, Data& a, Data& b,
                        records::Place<Data> (*place)(const Value&)) {
    std::string names;
    for (const records::Member<Value>& m : table.members)
        if (!records::Same(place(m.value).at(a), place(m.value).at(b))) names += std::string(m.name) + " ";
    return names;
}

}  // namespace

TEST_F(DotNet, RunFilesComeBackFromMonoByteForByte) {
    struct Case {
        const char* name;
        std::function<void(SaveData&)> fill;
    };
    const Case cases[] = {
        {"a new record: every string empty, the same one throughout", [](SaveData&) {}},
        {"a run in play: strings distinct and repeated, near and far",
         [](SaveData& d) {
             d.LPoints = 3;
             d.Gens = 100.5f;
             d.Exp = 1e7f;
             d.StageLevel = 41;
             d.PlayerPower = 77.25f;
             d.TreeEvo[0] = d.TreeEvo[22] = 1;
             for (int i = 0; i < 15; ++i) {
                 d.ItemId[i] = i * 2;
                 d.SlotId[i] = i < 12 ? i : -1;
                 d.ItemPower[i] = static_cast<float>(i) * 13.37f - 40;
             }
             d.ItemPower[3] = -0.0f;
             // The game refuses NaN; the smallest denormal still tests the bits.
             d.ItemPower[4] = std::numeric_limits<float>::denorm_min();
             d.Skills = {5, 4, -1, 0, 1, 2, 3, -1, -1, 0};
             d.SButtons = {"Go ahead", "Sanctuary", "Go ahead"};
             d.CurrentMonsterName = "Sanctuary";
             d.MyTec[0] = {true, true, false, false, true};
             d.MyTec[9] = {false, false, false, false, true};
             d.EvilItemNames = {"Go ahead", "Book", "Book", "Food", "", "Speed", "Food", "Book", "Book"};
             d.EvilItemText = {"", "???", "???", "x1.5", "", "", "???", "x2", "Book"};
             d.EvilItemPrices = {1500, 7501, 0.5f, 3e9f, 0, 12, 1, 2, 99999};
             d.Boss5MonstersMods = {0, 1.5f, 9.99f, 2, 3, 4, 5, 6, 7, 8};
             d.CardGameActive = true;
             d.CurrentBoss = 2;
             d.BCC = {10, 1, 1};
             d.BossHand = {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0};
         }},
        {"every string different",
         [](SaveData& d) {
             d.SButtons = {"a", "b", "c"};
             d.CurrentMonsterName = "d";
             for (int i = 0; i < 9; ++i) {
                 d.EvilItemNames[i] = "name " + std::to_string(i);
                 d.EvilItemText[i] = "text " + std::to_string(i);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData state;
        c.fill(state);
        const std::string bytes = Encode(records::RunSave(), state, RunPlace);
        const std::string mono = Rewritten(bytes);
        EXPECT_EQ(mono, bytes);
        SaveData back;
        EXPECT_EQ(Decode(records::RunSave(), mono, back, RunPlace), "");
        EXPECT_EQ(Differences(records::RunSave(), state, back, RunPlace), "");
    }
}

TEST_F(DotNet, ProfilesComeBackFromMonoByteForByte) {
    for (const char* name : {"", "Drevan", "Древан"}) {
        SCOPED_TRACE(name);
        PlayerData state;
        state.Zlo = 5000.5f;
        state.name = name;
        state.DCount = 12;
        for (int i = 0; i < 100; ++i) state.StageType[i] = i % 11;
        state.StageObs[0] = state.StageObs[41] = true;
        state.BossDied[2] = true;
        const std::string bytes = Encode(records::Profile(), state, ProfilePlace);
        const std::string mono = Rewritten(bytes);
        EXPECT_EQ(mono, bytes);
        PlayerData back;
        EXPECT_EQ(Decode(records::Profile(), mono, back, ProfilePlace), "");
        EXPECT_EQ(Differences(records::Profile(), state, back, ProfilePlace), "");
    }
}

// Mono's own run: equal texts as separate strings, nulls, a hand of twelve.
TEST_F(DotNet, ARunMonoWritesLoadsInTheGame) {
    ASSERT_EQ(Oracle("make made.dat"), 0);
    SaveData d;
    ASSERT_EQ(Decode(records::RunSave(), ReadAll(Path("made.dat")), d, RunPlace), "");
    EXPECT_EQ(d.LPoints, 2);
    EXPECT_EQ(d.StageLevel, 12.5f);
    EXPECT_EQ(d.TreeEvo[22], 1);
    EXPECT_EQ(d.SlotId[14], -1);
    EXPECT_TRUE(d.MyTec[3][4]);
    EXPECT_EQ(d.SButtons[0], "Go ahead");
    EXPECT_EQ(d.SButtons[1], "Go ahead");
    EXPECT_EQ(d.EvilItemNames[1], "Book");
    EXPECT_EQ(d.EvilItemText[3], "???");
    EXPECT_EQ(d.EvilItemText[8], "x2");
    EXPECT_EQ(d.EvilItemPrices[6], 1500);
    EXPECT_EQ(d.BossHand, (std::vector<int32_t>{0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d.CurrentMonsterName, std::nullopt);
    EXPECT_EQ(d.SButtons[2], std::nullopt);
    EXPECT_EQ(d.EvilItemNames[2], std::nullopt);
    EXPECT_EQ(d.EvilItemText[6], std::nullopt);

    // Written again by the game, the nulls are Mono's nulls.
    const std::string bytes = Encode(records::RunSave(), d, RunPlace);
    EXPECT_EQ(Rewritten(bytes), bytes);
}
