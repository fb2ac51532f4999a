// drevan-save run as a program, as a player would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/nrbf/Bytes.h"
#include "persistence/nrbf/Samples.h"
#include "persistence/nrbf/Writer.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class DrevanSave : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("drevan-save-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string File(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Arguments are quoted for the shell; none of them holds a single quote.
    Outcome Tool(const std::vector<std::string>& args) {
        std::string command = "'" DREVAN_BINARY_DIR "/drevan-save'";
        for (const std::string& a : args) command += " '" + a + "'";
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        command += " >'" + out.string() + "' 2>'" + err.string() + "'";
        Outcome r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(out);
        r.err = Slurp(err);
        return r;
    }

    fs::path dir_;
};

TEST_F(DrevanSave, CheckAcceptsBothGameFiles) {
    for (const auto& [name, doc] : {std::pair{"PlayerData.dat", nrbf::samples::Profile()},
                                    std::pair{"MySaveData.dat", nrbf::samples::RunSave()}}) {
        const Outcome r = Tool({"check", File(name, nrbf::Write(doc))});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find("valid"), std::string::npos);
    }
}

TEST_F(DrevanSave, CheckGivesOneLineWithTheReason) {
    struct Case {
        std::string bytes;
        std::string reason;
    };
    const std::string save = nrbf::Write(nrbf::samples::RunSave());
    const Case cases[] = {
        {save.substr(0, 100), "unexpected end of data at offset 98"},
        {nrbf::test::Bytes{}.Header().String(1, "x").End().s,
         "the root object is a BinaryObjectString record, not a class"},
        {nrbf::Write(nrbf::ClassBuilder("SaveData", "L").Int32("LPoints", 1).Build()), "SaveData: no member \"Gens\""},
    };
    for (const Case& c : cases) {
        const std::string file = File("MySaveData.dat", c.bytes);
        const Outcome r = Tool({"check", file});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, file + ": " + c.reason + "\n");
    }
    const Outcome missing = Tool({"check", (dir_ / "absent.dat").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);
}

TEST_F(DrevanSave, DumpPrintsTheRecordTreeAsJson) {
    const Outcome r = Tool({"dump", File("PlayerData.dat", nrbf::Write(nrbf::samples::Profile()))});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out.rfind("{\n  \"header\": {\"rootId\": 1, \"headerId\": -1, \"majorVersion\": 1, \"minorVersion\": 0},", 0),
        0u);
    for (const char* part :
         {"\"record\": \"BinaryLibrary\"", "\"className\": \"APlayer+PlayerData\"",
          "{\"name\": \"Zlo\", \"type\": \"Primitive\", \"primitiveType\": \"Single\", \"value\": 1.25}",
          "\"name\": \"name\", \"type\": \"String\", \"value\": {\"record\": \"BinaryObjectString\"",
          "\"record\": \"ArraySinglePrimitive\""})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

TEST_F(DrevanSave, RewriteGivesTheSameBytesAndReplacesTheTarget) {
    const std::string save = nrbf::Write(nrbf::samples::RunSave());
    const std::string in = File("in.dat", save);
    const std::string out = File("out.dat", "old contents");
    const Outcome r = Tool({"rewrite", in, out});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Slurp(out), save);

    // An invalid input leaves the target as it was.
    const std::string bad = File("bad.dat", save.substr(0, save.size() - 1));
    const Outcome failed = Tool({"rewrite", bad, out});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(Slurp(out), save);
}

TEST_F(DrevanSave, UsageErrorsAndHelp) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"dump", "--help"}, {"rewrite", "a", "-h"}}) {
        const Outcome help = Tool(args);
        EXPECT_EQ(help.status, 0) << args.back();
        EXPECT_NE(help.out.find("Usage: drevan-save"), std::string::npos);
    }
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"frobnicate"}, {"check"}, {"dump", "a", "b"}, {"rewrite", "a"}}) {
        const Outcome r = Tool(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("Usage: drevan-save"), std::string::npos);
    }
}

TEST_F(DrevanSave, MaxSizeRefusesABiggerFileBeforeReadingIt) {
    const std::string save = nrbf::Write(nrbf::samples::RunSave());
    const std::string file = File("MySaveData.dat", save);
    const std::string size = std::to_string(save.size());
    const std::string refused = file + ": file of " + size + " bytes, more than --max-size ";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"check", file, "--max-size", std::to_string(save.size() - 1)},
         1,
         refused + std::to_string(save.size() - 1) + "\n"},
        {{"--max-size=" + size, "check", file}, 0, ""},
        {{"dump", "--max-size", "1K", file}, save.size() > 1024 ? 1 : 0, save.size() > 1024 ? refused + "1024\n" : ""},
        {{"rewrite", "--max-size", "0", file, (dir_ / "out.dat").string()}, 1, refused + "0\n"},
        {{"check", file, "--max-size", "1m"}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome r = Tool(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_FALSE(fs::exists(dir_ / "out.dat"));

    // The default, 256 MiB: a sparse file one byte bigger is refused without being read.
    const fs::path big = dir_ / "big.dat";
    std::ofstream(big, std::ios::binary).put('\0');
    fs::resize_file(big, (uint64_t{256} << 20) + 1);
    const Outcome r = Tool({"check", big.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, big.string() + ": file of 268435457 bytes, more than --max-size 268435456\n");

    for (const char* bad : {"", "K", "12X", "1KB", "-1", "99999999999999999999", "20000000000G"}) {
        const Outcome u = Tool({"check", file, "--max-size", bad});
        EXPECT_EQ(u.status, 2) << bad;
        EXPECT_NE(u.err.find("is not a size"), std::string::npos) << u.err;
    }
    EXPECT_EQ(Tool({"check", file, "--max-size"}).status, 2);
}

// "Bars" with its member "vectors": an object array whose second element is the array itself.
TEST_F(DrevanSave, AnArrayHoldingItselfFailsCheckAndDumpsAsAReference) {
    using R = nrbf::RecordType;
    const std::string bars = nrbf::test::Bytes{}
                                 .Header()
                                 .Code(R::SystemClassWithMembers)
                                 .I32(1)
                                 .Str("Bars")
                                 .I32(1)
                                 .Str("vectors")
                                 .Code(R::ArraySingleObject)
                                 .I32(2)
                                 .I32(2)
                                 .Null()
                                 .Ref(2)
                                 .End()
                                 .s;
    const std::string file = File("PlayerData.dat", bars);
    const Outcome checked = Tool({"check", file});
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.err, file + ": array 2 holds itself\n");

    const Outcome dumped = Tool({"dump", file});
    EXPECT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("{\"ref\": 2}"), std::string::npos) << dumped.out;
}

}  // namespace
