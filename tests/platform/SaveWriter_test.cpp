#include "platform/SaveWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DataFolder.h"
#include "platform/DebugLog.h"
#include "support/Harness.h"

using platform::DataFolder;
using platform::DebugLog;
using platform::SaveWriter;
using testing_support::TempDir;

namespace {

struct WriterFixture : ::testing::Test {
    TempDir dir;
    DataFolder folder{dir.Path()};
    DebugLog log;
    SaveWriter files{folder, log};
};

}  // namespace

TEST_F(WriterFixture, ReadsSeeTheLastHandedOverState) {
    files.Write("a.dat", "one");
    files.Write("a.dat", "two");
    EXPECT_TRUE(files.Exists("a.dat"));
    EXPECT_EQ(*files.Read("a.dat"), "two");
    files.Delete("a.dat");
    EXPECT_FALSE(files.Exists("a.dat"));
    EXPECT_FALSE(files.Read("a.dat").ok());
    files.Write("a.dat", "three");
    EXPECT_EQ(*files.Read("a.dat"), "three");
    files.Flush();
    EXPECT_EQ(*folder.Read("a.dat"), "three");
}

TEST_F(WriterFixture, DeleteDropsAPendingWrite) {
    files.Write("a.dat", "old");
    files.Flush();
    for (int i = 0; i < 50; ++i) files.Write("a.dat", std::string(3000, static_cast<char>('a' + i % 26)));
    files.Delete("a.dat");
    files.Flush();
    EXPECT_FALSE(folder.Exists("a.dat"));
    EXPECT_FALSE(folder.Exists("a.dat.tmp"));
}

TEST_F(WriterFixture, LastSnapshotOfEachFileReachesTheDisk) {
    for (int i = 0; i < 200; ++i) {
        files.Write("run.dat", "run " + std::to_string(i));
        files.Write("profile.dat", "profile " + std::to_string(i));
    }
    files.Flush();
    EXPECT_EQ(*folder.Read("run.dat"), "run 199");
    EXPECT_EQ(*folder.Read("profile.dat"), "profile 199");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WriterFixture, KeepAsideWaitsForThePendingWrite) {
    files.Write("p.dat", "bad bytes");
    EXPECT_EQ(*files.KeepAside("p.dat"), "p.dat.unreadable-1");
    EXPECT_EQ(*folder.Read("p.dat.unreadable-1"), "bad bytes");
    EXPECT_FALSE(files.Exists("p.dat"));
}

TEST_F(WriterFixture, FailedWriteKeepsTheOldFileAndSaysSo) {
    files.Write("p.dat", "old");
    files.Flush();
    // A folder in the way of the temporary file fails the write, for root too.
    std::filesystem::create_directories(dir.Path() + "/p.dat.tmp/x");
    files.Write("p.dat", "new");
    files.Flush();
    EXPECT_EQ(*folder.Read("p.dat"), "old");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Cannot save p.dat, the old file stays"), std::string::npos) << log.Lines()[0];
    // Reads now see the file as it is on disk.
    EXPECT_EQ(*files.Read("p.dat"), "old");
}

TEST_F(WriterFixture, AFolderThatCannotBeCreatedGivesOneLinePerWrite) {
    ASSERT_TRUE(folder.Replace("blocker", "").ok());
    DataFolder blocked(dir.Path() + "/blocker/data");
    SaveWriter writer(blocked, log);
    writer.Write("p.dat", "bytes");
    writer.Flush();
    writer.Write("p.dat", "more bytes");
    writer.Flush();
    EXPECT_FALSE(blocked.Exists("p.dat"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SaveWriterEngine, FailuresReachTheLogOnTheNextFrameAndSceneChangesFlush) {
    testing_support::Harness h;
    h.Load("One", [](platform::Scene&, Game&) {});
    std::filesystem::create_directories(h.DataDir() + "/p.dat.tmp/x");
    h.Engine().files.Write("p.dat", "new");
    h.Engine().files.Write("q.dat", "q");
    h.Load("Two", [](platform::Scene&, Game&) {});
    EXPECT_TRUE(h.Engine().data.Exists("q.dat")) << "leaving a scene writes what is pending";
    h.Frame(0.016f);
    bool reported = false;
    for (const std::string& line : h.DebugLines()) reported |= line.find("Cannot save p.dat") != std::string::npos;
    EXPECT_TRUE(reported);
}

// A kill at any moment leaves the file whole: the old snapshot or the new, never a mix.
TEST(SaveWriterKill, AKilledWriterLeavesAWholeFile) {
    TempDir dir;
    const std::string a(3000, 'a'), b(3000, 'b');
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            DataFolder folder(dir.Path());
            DebugLog log;
            SaveWriter files(folder, log);
            files.Write("p.dat", a);
            files.Flush();
            (void)!write(ready[1], "x", 1);
            for (int i = 0;; ++i) files.Write("p.dat", i % 2 ? a : b);
        }
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        close(ready[1]);
        usleep(static_cast<useconds_t>(300 + round * 700));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const auto bytes = DataFolder(dir.Path()).Read("p.dat");
        ASSERT_TRUE(bytes.ok());
        EXPECT_TRUE(*bytes == a || *bytes == b) << "round " << round << ": " << bytes->size() << " bytes";
    }
}
