#include "platform/SaveWriter.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DebugLog.h"
#include "support/Harness.h"

using platform::DataFolder;
using platform::DebugLog;
using platform::FileStep;
using platform::SaveWriter;
using platform::WriteProblem;
using testing_support::TempDir;

namespace {

// The temporaries left in a folder.
std::vector<std::string> Temporaries(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos)
            out.push_back(entry.path().filename().string());
    return out;
}

// Each case runs with the background thread and with writes carried out at once.
struct WriterFixture : ::testing::TestWithParam<bool> {
    TempDir dir;
    DataFolder folder{dir.Path()};
    DebugLog log;
    SaveWriter files{folder, log, GetParam()};
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Writers, WriterFixture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Background" : "AtOnce"; });

TEST_P(WriterFixture, ReadsSeeTheLastHandedOverState) {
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

TEST_P(WriterFixture, DeleteDropsAPendingWrite) {
    files.Write("a.dat", "old");
    files.Flush();
    for (int i = 0; i < 50; ++i) files.Write("a.dat", std::string(3000, static_cast<char>('a' + i % 26)));
    files.Delete("a.dat");
    files.Flush();
    EXPECT_FALSE(folder.Exists("a.dat"));
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST_P(WriterFixture, LastSnapshotOfEachFileReachesTheDisk) {
    for (int i = 0; i < 200; ++i) {
        files.Write("run.dat", "run " + std::to_string(i));
        files.Write("profile.dat", "profile " + std::to_string(i));
    }
    files.Flush();
    EXPECT_EQ(*folder.Read("run.dat"), "run 199");
    EXPECT_EQ(*folder.Read("profile.dat"), "profile 199");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_P(WriterFixture, AnEncodedRecordReadsAndWritesAsItsBytes) {
    auto encoder = [](std::string bytes) -> SaveWriter::Encoder { return [bytes] { return bytes; }; };
    files.Write("a.dat", encoder("one"), "saved");
    EXPECT_TRUE(files.Exists("a.dat"));
    EXPECT_EQ(*files.Read("a.dat"), "one");
    files.Flush();
    EXPECT_EQ(*folder.Read("a.dat"), "one");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"saved"});
    files.Write("a.dat", encoder("two"));
    files.Delete("a.dat");
    EXPECT_FALSE(files.Exists("a.dat"));
    EXPECT_FALSE(files.Read("a.dat").ok());
    files.Flush();
    EXPECT_FALSE(folder.Exists("a.dat"));
}

// The writer busy with one snapshot, the ones handed over meanwhile but the last are never encoded.
TEST(SaveWriterEncoding, OnlyTheSnapshotWrittenIsEncoded) {
    TempDir dir;
    DataFolder folder{dir.Path()};
    DebugLog log;
    SaveWriter files{folder, log};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> started;
    std::atomic<int> encoded = 0;
    files.Write("run.dat", SaveWriter::Encoder([&] {
                    ++encoded;
                    started.set_value();
                    released.wait();
                    return std::string("first");
                }));
    started.get_future().wait();
    for (int i = 0; i < 100; ++i)
        files.Write("run.dat", SaveWriter::Encoder([&encoded, i] {
                        ++encoded;
                        return "run " + std::to_string(i);
                    }));
    release.set_value();
    files.Flush();
    EXPECT_EQ(*folder.Read("run.dat"), "run 99");
    EXPECT_EQ(encoded, 2);
}

TEST_P(WriterFixture, KeepAsideWaitsForThePendingWrite) {
    files.Write("p.dat", "bad bytes");
    EXPECT_EQ(*files.KeepAside("p.dat"), "p.dat.unreadable-1");
    EXPECT_EQ(*folder.Read("p.dat.unreadable-1"), "bad bytes");
    EXPECT_FALSE(files.Exists("p.dat"));
}

// Each fault at each step of a save: the files on disk stay whole, nothing is left behind,
// the game learns why, reads keep the newest state, and the next save completes.
TEST(SaveWriterFaults, AFailedStepKeepsTheOldFilesAndTheNextSaveCompletes) {
    using Kind = WriteProblem::Kind;
    const struct {
        FileStep step;
        int error;
        Kind kind;
        const char* fileAfter;  // what the failed save leaves on disk
        const char* bakAfter;   // null: given up to make room on a full disk
    } cases[] = {
        {FileStep::kOpen, ENOSPC, Kind::kDiskFull, "two", nullptr},
        {FileStep::kOpen, EPERM, Kind::kNotWritable, "two", "one"},
        {FileStep::kWrite, EDQUOT, Kind::kDiskFull, "two", nullptr},
        {FileStep::kShortWrite, ENOSPC, Kind::kDiskFull, "two", nullptr},
        {FileStep::kSync, EIO, Kind::kOther, "two", "one"},
        // Past the backup the old file is already NAME.bak as well.
        {FileStep::kRename, EACCES, Kind::kNotWritable, "two", "two"},
        // The rename is done but not known to last.
        {FileStep::kSyncFolder, EIO, Kind::kOther, "three", "two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.step)) + ", " + std::strerror(c.error));
        TempDir dir;
        DataFolder folder(dir.Path());
        DebugLog log;
        SaveWriter files(folder, log);
        files.Write("p.dat", "one");
        files.Flush();
        files.Write("p.dat", "two");
        files.Flush();
        ASSERT_EQ(*folder.Read("p.dat.bak"), "one");

        folder.fault = [&](FileStep step, const std::string&) { return step == c.step ? c.error : 0; };
        int encoded = 0;
        files.Write("p.dat", SaveWriter::Encoder([&encoded] {
                        ++encoded;
                        return std::string("three");
                    }),
                    "saved");
        files.Flush();
        EXPECT_EQ(encoded, 1) << "the failed write keeps the bytes it made";
        EXPECT_EQ(*folder.Read("p.dat"), c.fileAfter);
        if (c.bakAfter) {
            EXPECT_EQ(*folder.Read("p.dat.bak"), c.bakAfter);
        } else {
            EXPECT_FALSE(folder.Exists("p.dat.bak"));
        }
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
        const auto problem = files.Problem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->file, "p.dat");
        EXPECT_EQ(problem->kind, c.kind);
        EXPECT_NE(problem->detail.find(std::strerror(c.error)), std::string::npos) << problem->detail;
        EXPECT_EQ(files.FailedWrites(), 1);
        EXPECT_EQ(*files.Read("p.dat"), "three") << "the state in memory stays the truth";
        EXPECT_TRUE(files.Exists("p.dat"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].rfind("Cannot save p.dat, the old file stays", 0), 0u) << log.Lines()[0];

        folder.fault = nullptr;
        log.Clear();
        files.Write("p.dat", "four", "saved");
        files.Flush();
        EXPECT_EQ(*folder.Read("p.dat"), "four");
        EXPECT_EQ(*folder.Read("p.dat.bak"), c.fileAfter);
        EXPECT_FALSE(files.Problem().has_value());
        EXPECT_EQ(files.FailedWrites(), 1);
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"saved", "saved"})) << "the newer bytes save both";
    }
}

TEST(SaveWriterFaults, ABackupThatFailsDoesNotHoldUpTheSave) {
    TempDir dir;
    DataFolder folder(dir.Path());
    DebugLog log;
    SaveWriter files(folder, log);
    files.Write("p.dat", "one");
    files.Flush();
    files.Write("p.dat", "two");
    files.Flush();
    folder.fault = [&](FileStep step, const std::string&) { return step == FileStep::kBackup ? EROFS : 0; };
    files.Write("p.dat", "three", "saved");
    files.Flush();
    EXPECT_EQ(*folder.Read("p.dat"), "three");
    EXPECT_EQ(*folder.Read("p.dat.bak"), "one") << "the older copy stays";
    EXPECT_FALSE(files.Problem().has_value());
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST_P(WriterFixture, ASavedLineWaitsForTheWriteAndComesOncePerHandOver) {
    for (int i = 0; i < 20; ++i) files.Write("p.dat", std::to_string(i), "saved");
    files.Write("q.dat", "no line");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{}) << "nothing is reported before the game thread asks";
    files.Flush();
    EXPECT_EQ(log.Lines(), std::vector<std::string>(20, "saved"));
    files.Flush();
    EXPECT_EQ(log.Lines().size(), 20u);
}

// A folder that holds no file yet: the first save has no backup to make.
TEST_P(WriterFixture, TheFirstSaveMakesNoBackup) {
    files.Write("p.dat", "one");
    files.Flush();
    EXPECT_FALSE(folder.Exists("p.dat.bak"));
    EXPECT_FALSE(files.Problem().has_value());
}

TEST_P(WriterFixture, AFailedDeleteKeepsTheFileDeletedForTheGame) {
    files.Write("p.dat", "old");
    files.Flush();
    std::filesystem::remove(dir.Path() + "/p.dat");
    std::filesystem::create_directories(dir.Path() + "/p.dat/x");  // unlink of a folder fails, for root too
    files.Delete("p.dat");
    files.Flush();
    ASSERT_TRUE(files.Problem().has_value());
    EXPECT_FALSE(files.Exists("p.dat"));
    EXPECT_FALSE(files.Read("p.dat").ok());
}

TEST_P(WriterFixture, ADanglingLinkIsLeftAloneAndReported) {
    const std::string target = dir.Path() + "/elsewhere/p.dat";
    ASSERT_EQ(symlink(target.c_str(), (dir.Path() + "/p.dat").c_str()), 0);
    EXPECT_FALSE(folder.Exists("p.dat"));
    files.Write("p.dat", "bytes");
    files.Flush();
    ASSERT_TRUE(files.Problem().has_value());
    EXPECT_EQ(files.Problem()->kind, WriteProblem::Kind::kDanglingLink);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() + "/p.dat")) << "the link is not replaced";
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(*files.Read("p.dat"), "bytes");
}

TEST_P(WriterFixture, AFolderThatCannotBeCreatedGivesOneLinePerWrite) {
    ASSERT_TRUE(folder.Replace("blocker", "").ok());
    DataFolder blocked(dir.Path() + "/blocker/data");
    SaveWriter writer(blocked, log, GetParam());
    writer.Write("p.dat", "bytes");
    writer.Flush();
    writer.Write("p.dat", "more bytes");
    writer.Flush();
    EXPECT_FALSE(blocked.Exists("p.dat"));
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(writer.FailedWrites(), 2);
}

TEST(SaveWriterEngine, FailuresReachTheLogOnTheNextFrameAndSceneChangesFlush) {
    testing_support::Harness h;
    h.Load("One", [](platform::Scene&, Game&) {});
    h.Engine().data.fault = [](FileStep, const std::string& path) {
        return path.find("p.dat") != std::string::npos ? ENOSPC : 0;
    };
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

// A disk that is full while the run file is there: the profile's write fails until the run
// file goes, then again at the very end.
TEST(SaveWriterRetries, AFailedWriteIsTriedAgainWhenSpaceIsFreedAndBeforeTheWriterGoes) {
    TempDir dir;
    DataFolder folder{dir.Path()};
    DebugLog log;
    bool full = true;
    folder.fault = [&](FileStep step, const std::string& path) {
        const bool runThere = std::filesystem::exists(dir.Path() + "/run.dat");
        return step == FileStep::kWrite && path.find("profile.dat") != std::string::npos && (runThere || full) ? ENOSPC
                                                                                                               : 0;
    };
    {
        SaveWriter files{folder, log};
        files.Write("run.dat", "run");
        files.Flush();
        files.Write("profile.dat", "one death");
        files.Flush();
        ASSERT_TRUE(files.Problem());
        full = false;
        files.Delete("run.dat");
        files.Flush();
        EXPECT_FALSE(files.Problem()) << "written once the run file made room";
        EXPECT_EQ(*folder.Read("profile.dat"), "one death");

        files.Write("run.dat", "run");
        files.Write("profile.dat", "two deaths");
        files.Flush();
        ASSERT_TRUE(files.Problem());
        // The run file goes outside the game (the player frees space): the last try at the end takes it.
        std::filesystem::remove(dir.Path() + "/run.dat");
    }
    EXPECT_EQ(*folder.Read("profile.dat"), "two deaths");
}

TEST_P(WriterFixture, OnAFullDiskTheBackupMakesRoomForTheSave) {
    files.Write("a.dat", "one");
    files.Flush();
    files.Write("a.dat", "two");
    files.Flush();
    ASSERT_TRUE(folder.Exists("a.dat.bak"));
    // Full for as long as the backup is there.
    folder.fault = [&](FileStep step, const std::string& path) {
        return step == FileStep::kWrite && path.find("a.dat") != std::string::npos && folder.Exists("a.dat.bak")
                   ? ENOSPC
                   : 0;
    };
    files.Write("a.dat", "three");
    files.Flush();
    EXPECT_FALSE(files.Problem());
    EXPECT_EQ(*folder.Read("a.dat"), "three");
}

// The browser copies the folder into its store after each write that reached the disk, and
// a copy that failed is a failed save to the player.
TEST_P(WriterFixture, WritesOnDiskAreAnnouncedOnceAndAStoreProblemShows) {
    int announced = 0;
    files.onWritten = [&] { ++announced; };
    files.Write("a.dat", "one");
    files.Write("b.dat", "two");
    files.Flush();
    EXPECT_EQ(announced, 1);
    files.ReportWrites();
    EXPECT_EQ(announced, 1) << "nothing new was written";
    folder.fault = [](FileStep, const std::string&) { return EACCES; };
    files.Write("a.dat", "three");
    files.Flush();
    EXPECT_EQ(announced, 1) << "a failed write is not announced";
    folder.fault = nullptr;
    files.Write("a.dat", "four");
    files.Flush();
    EXPECT_EQ(announced, 2);
    ASSERT_FALSE(files.Problem());
    files.SetStoreProblem(WriteProblem{"store", WriteProblem::Kind::kDiskFull, "quota"});
    ASSERT_TRUE(files.Problem());
    EXPECT_EQ(files.Problem()->kind, WriteProblem::Kind::kDiskFull);
    files.SetStoreProblem(std::nullopt);
    EXPECT_FALSE(files.Problem());
}
