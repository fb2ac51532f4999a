#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DebugLog.h"
#include "platform/Preferences.h"
#include "platform/SaveWriter.h"
#include "platform/SystemLanguage.h"
#include "support/Harness.h"

using platform::DataFolder;
using platform::DataLock;
using platform::FileStep;
using testing_support::TempDir;

namespace {

// The temporaries left in a folder.
std::vector<std::string> Temporaries(const std::string& dir) {
    // Looks at the folder itself and not below it, so a test with two folders has to ask for each.
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            out.push_back(entry.path().filename().string());
    return out;
}

}  // namespace

TEST(DataFolder, ReplaceReadDeleteRoundTrip) {
    TempDir dir;
    DataFolder data(dir.Path());
    EXPECT_FALSE(data.Exists("a.dat"));
    // The explicit length keeps the NUL in the middle; the bare literal would be cut to "x".
    ASSERT_TRUE(data.Replace("a.dat", std::string("x\0y", 3)).ok());
    EXPECT_TRUE(data.Exists("a.dat"));
    EXPECT_EQ(*data.Read("a.dat"), std::string("x\0y", 3));
    ASSERT_TRUE(data.Replace("a.dat", "new").ok());
    EXPECT_EQ(*data.Read("a.dat"), "new");
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    ASSERT_TRUE(data.Delete("a.dat").ok());
    EXPECT_FALSE(data.Exists("a.dat"));
    EXPECT_TRUE(data.Delete("a.dat").ok()) << "deleting a missing file is not an error";
    EXPECT_FALSE(data.Read("a.dat").ok());
}

TEST(DataFolder, FailedReplaceLeavesTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through permissions; the writer's fault table covers it";
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "old").ok());
    // With no write permission on the folder, no file can be created or renamed in it, though the
    // old one stays readable. The mode is restored before the checks so that the folder can be
    // removed afterwards.
    chmod(dir.Path().c_str(), 0500);
    EXPECT_FALSE(data.Replace("p.dat", "new").ok());
    chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(*data.Read("p.dat"), "old");
}

TEST(DataFolder, EachReplaceKeepsThePreviousFileAsItsBackup) {
    TempDir dir;
    DataFolder data(dir.Path());
    // One backup is kept, not a history: after three replaces "two" is in the .bak file and "one"
    // is gone.
    for (const char* bytes : {"one", "two", "three"}) ASSERT_TRUE(data.Replace("p.dat", bytes).ok());
    EXPECT_EQ(*data.Read("p.dat"), "three");
    EXPECT_EQ(*data.Read("p.dat.bak"), "two");
    // Where hard links cannot be made, the backup is a copy.
    data.fault = [](FileStep step, const std::string&) { return step == FileStep::kBackup ? EXDEV : 0; };
    // The hook fails only the backup step, with the error that linking across file systems gives,
    // so the replace must still succeed and still leave "three" as the backup.
    ASSERT_TRUE(data.Replace("p.dat", "four").ok());
    EXPECT_EQ(*data.Read("p.dat.bak"), "three");
    EXPECT_EQ(*data.Read("p.dat"), "four");
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

// Unsynced, a replace asks nothing of the disk's syncs and is still a whole replace with its backup.
TEST(DataFolder, AnUnsyncedFolderReplacesWithoutSyncing) {
    for (const bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        TempDir dir;
        DataFolder data(dir.Path());
        data.sync = sync;
        ASSERT_TRUE(data.Replace("p.dat", "one").ok());
        int syncs = 0;
        data.fault = [&syncs](FileStep step, const std::string&) {
            const bool syncing = step == FileStep::kSync || step == FileStep::kSyncFolder;
            syncs += syncing;
            return syncing ? EIO : 0;
        };
        const bool written = data.Replace("p.dat", "two").ok();
        EXPECT_EQ(written, !sync);
        EXPECT_EQ(syncs > 0, sync);
        if (!sync) {
            EXPECT_EQ(*data.Read("p.dat"), "two");
            EXPECT_EQ(*data.Read("p.dat.bak"), "one");
        }
        EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
    }
}

TEST(DataFolder, ReadRefusesAFileOverTheCapWithoutReadingIt) {
    TempDir dir;
    DataFolder data(dir.Path());
    // ASSERT macros need a function returning void and leave only that function, here the lambda.
    const auto sized = [&](const char* name, off_t size) {
        const int fd = ::open((dir.Path() + "/" + name).c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);  // sparse: nothing to read costs time
        close(fd);
    };
    sized("huge.dat", 100 << 20);
    // A file of exactly kMaxFileSize is accepted and one byte more is refused, so the limit is
    // inclusive.
    sized("edge.dat", platform::kMaxFileSize);
    sized("over.dat", platform::kMaxFileSize + 1);
    EXPECT_FALSE(data.Read("huge.dat").ok());
    EXPECT_FALSE(data.Read("over.dat").ok());
    EXPECT_EQ(data.Read("edge.dat")->size(), platform::kMaxFileSize);
    EXPECT_EQ(platform::ReadWholeFile(dir.Path() + "/over.dat")->size(), platform::kMaxFileSize + 1)
        << "no limit unless asked";
    // The second argument sets a limit of 10 bytes, far below this file's size.
    EXPECT_FALSE(platform::ReadWholeFile(dir.Path() + "/edge.dat", 10).ok());
}

TEST(DataFolder, ALinkedFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    const std::string elsewhere = dir.Path() + "/elsewhere";
    DataFolder data(dir.Path() + "/data");
    std::filesystem::create_directories(data.Path());
    ASSERT_EQ(symlink((elsewhere + "/real.dat").c_str(), (data.Path() + "/p.dat").c_str()), 0);
    EXPECT_FALSE(data.Exists("p.dat")) << "a link to nothing";
    EXPECT_TRUE(data.DanglingLink("p.dat"));
    ASSERT_FALSE(data.Replace("p.dat", "one").ok());
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "a link into a folder that is gone is left alone";

    // The folder is there, its file not yet (or no more, after a death): the file is made there.
    std::filesystem::create_directories(elsewhere);
    EXPECT_FALSE(data.DanglingLink("p.dat"));
    ASSERT_TRUE(data.Replace("p.dat", "one").ok());
    ASSERT_TRUE(data.Replace("p.dat", "two").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(data.Path() + "/p.dat"));
    EXPECT_EQ(*platform::ReadWholeFile(elsewhere + "/real.dat"), "two");
    EXPECT_EQ(*data.Read("p.dat"), "two");
    EXPECT_FALSE(std::filesystem::is_symlink(data.Path() + "/p.dat.bak"));
    EXPECT_EQ(*data.Read("p.dat.bak"), "one");
    EXPECT_EQ(Temporaries(data.Path()), std::vector<std::string>{});
    EXPECT_EQ(Temporaries(elsewhere), std::vector<std::string>{});

    ASSERT_TRUE(data.Delete("p.dat").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(data.Path() + "/p.dat")) << "the player's link stays";
    EXPECT_FALSE(std::filesystem::exists(elsewhere + "/real.dat"));
    EXPECT_FALSE(data.Exists("p.dat.bak")) << "nor does the file come back from its copy";
    ASSERT_TRUE(data.Replace("p.dat", "three").ok());
    EXPECT_EQ(*platform::ReadWholeFile(elsewhere + "/real.dat"), "three");
}

TEST(DataFolder, ALinkToAnythingButAFileIsRefused) {
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_EQ(mkfifo((dir.Path() + "/pipe").c_str(), 0644), 0);
    std::filesystem::create_directories(dir.Path() + "/folder");
    for (const std::string& target : {std::string("/dev/null"), dir.Path() + "/pipe", dir.Path() + "/folder"}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(dir.Path() + "/p.dat");
        ASSERT_EQ(symlink(target.c_str(), (dir.Path() + "/p.dat").c_str()), 0);
        EXPECT_FALSE(data.Exists("p.dat"));
        EXPECT_TRUE(data.DanglingLink("p.dat"));
        EXPECT_FALSE(data.Replace("p.dat", "bytes").ok());
        EXPECT_TRUE(data.Delete("p.dat").ok()) << "nothing of the game's is there";
        EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() + "/p.dat"));
        EXPECT_FALSE(std::filesystem::is_regular_file(target));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() + "/folder"));
}

TEST(DataFolder, NoFileIsWrittenThatWouldNotBeReadBack) {
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "old").ok());
    EXPECT_EQ(data.Replace("p.dat", std::string(platform::kMaxFileSize + 1, 'x')).code(), EFBIG);
    EXPECT_EQ(*data.Read("p.dat"), "old");
    ASSERT_TRUE(data.Replace("p.dat", std::string(platform::kMaxFileSize, 'x')).ok());
    EXPECT_EQ(data.Read("p.dat")->size(), platform::kMaxFileSize);
}

TEST(DataFolder, KeepCopyLeavesTheFileInPlace) {
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "one").ok());
    EXPECT_EQ(*data.KeepCopy("p.dat", "repaired"), "p.dat.repaired-1");
    // KeepCopy consults the same backup step as Replace, so one hook forces the copying path here
    // too.
    data.fault = [](FileStep step, const std::string&) { return step == FileStep::kBackup ? EPERM : 0; };
    EXPECT_EQ(*data.KeepCopy("p.dat", "repaired"), "p.dat.repaired-2") << "a copy where links cannot be made";
    // Cleared so that the replace below makes its backup in the ordinary way.
    data.fault = nullptr;
    ASSERT_TRUE(data.Replace("p.dat", "two").ok());
    EXPECT_EQ(*data.Read("p.dat"), "two");
    // This holds because a replace puts a new file under the name instead of writing into the old
    // one, which the link still refers to.
    EXPECT_EQ(*data.Read("p.dat.repaired-1"), "one") << "a link is not changed by the next replace";
    EXPECT_EQ(*data.Read("p.dat.repaired-2"), "one");
    // The label becomes part of a file name, so a slash in it is refused.
    EXPECT_FALSE(data.KeepCopy("p.dat", "a/b").ok());
    EXPECT_FALSE(data.KeepCopy("missing.dat", "repaired").ok());
    EXPECT_EQ(Temporaries(dir.Path()), std::vector<std::string>{});
}

TEST(DataLock, OneHolderPerFolder) {
    TempDir dir;
    DataFolder data(dir.Path() + "/new");
    std::filesystem::create_directories(data.Path());
    // Only the first name has the ".tmp-" part that marks a writer's temporary; "notes.tmp" lacks
    // the hyphen and must survive the clean-up that Take does.
    for (const char* name : {"PlayerData.dat.tmp-a1B2c3", "notes.tmp", "PlayerData.dat"})
        ASSERT_TRUE(platform::ReplaceFileAtomically(data.Path() + "/" + name, "x"));
    {
        auto first = DataLock::Take(data);
        ASSERT_TRUE(first.ok()) << first.error();
        EXPECT_FALSE(data.Exists("PlayerData.dat.tmp-a1B2c3")) << "a killed writer's temporary";
        EXPECT_TRUE(data.Exists("notes.tmp"));
        EXPECT_TRUE(data.Exists("PlayerData.dat"));
        // The lock also shuts out a second taker in the same process, and it fails at once instead
        // of waiting.
        auto second = DataLock::Take(data);
        ASSERT_FALSE(second.ok());
        EXPECT_EQ(second.code(), EWOULDBLOCK);
    }
    // The lock taken here is a temporary, released at the end of the statement.
    EXPECT_TRUE(DataLock::Take(data).ok()) << "free again once the holder is gone";

    DataFolder missing(dir.Path() + "/made/by/the/lock");
    // Take creates the folder along with its missing parents.
    EXPECT_TRUE(DataLock::Take(missing).ok());
    EXPECT_TRUE(std::filesystem::is_directory(missing.Path()));

    data.fault = [](FileStep step, const std::string&) { return step == FileStep::kLock ? EACCES : 0; };
    // The injected error must reach the caller unchanged, so that it can be told apart from
    // EWOULDBLOCK, a folder already in use.
    auto refused = DataLock::Take(data);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.code(), EACCES);
}

TEST(DataLock, ALockFileThatCannotBeTakenIsRefused) {
    TempDir dir;
    const struct {
        const char* what;
        std::function<void(const std::string& folder)> make;
    } cases[] = {
        {"a folder", [](const std::string& f) { std::filesystem::create_directories(f + "/drevan.lock"); }},
        {"a link into a folder that is gone",
         [](const std::string& f) { ASSERT_EQ(symlink("/nonexistent/lock", (f + "/drevan.lock").c_str()), 0); }},
        {"a pipe", [](const std::string& f) { ASSERT_EQ(mkfifo((f + "/drevan.lock").c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataFolder data(dir.Path() + "/" + c.what);
        std::filesystem::create_directories(data.Path());
        c.make(data.Path());
        EXPECT_FALSE(DataLock::Take(data).ok());
    }
    DataFolder deep(dir.Path() + "/" + std::string(4068 - dir.Path().size() - 1, 'd'));
    auto tooLong = DataLock::Take(deep);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.code(), ENAMETOOLONG);
    EXPECT_NE(tooLong.error().find("too long"), std::string::npos) << tooLong.error();
}

TEST(DataLock, TheHolderNoticesWhenItsLockIsGoneOrTaken) {
    const struct {
        const char* what;
        bool secondTakes;  // another game starts on the folder the path names now
        std::function<void(const std::string& folder)> change;
    } cases[] = {
        {"lock file deleted", false, [](const std::string& f) { std::filesystem::remove(f + "/drevan.lock"); }},
        {"lock file deleted, a second game started", true,
         [](const std::string& f) { std::filesystem::remove(f + "/drevan.lock"); }},
        {"lock file replaced", true,
         [](const std::string& f) { ASSERT_TRUE(platform::ReplaceFileAtomically(f + "/drevan.lock", "")); }},
        {"folder moved", false, [](const std::string& f) { std::filesystem::rename(f, f + "-moved"); }},
        {"folder moved, a second game started on its old name", true,
         [](const std::string& f) { std::filesystem::rename(f, f + "-moved"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        DataFolder data(dir.Path() + "/data");
        auto held = DataLock::Take(data);
        ASSERT_TRUE(held.ok());
        EXPECT_TRUE(held->Keep().ok());
        c.change(data.Path());
        std::optional<DataLock> second;
        if (c.secondTakes) {
            auto taken = DataLock::Take(data);
            ASSERT_TRUE(taken.ok()) << taken.error();
            second.emplace(std::move(*taken));
            auto kept = held->Keep();
            ASSERT_FALSE(kept.ok());
            EXPECT_EQ(kept.code(), EWOULDBLOCK);
            EXPECT_NE(kept.error().find("another Drevan"), std::string::npos) << kept.error();
        } else {
            EXPECT_TRUE(held->Keep().ok()) << "taken again where the path names it";
            EXPECT_EQ(DataLock::Take(data).code(), EWOULDBLOCK) << "and held from then on";
        }
    }
}

TEST(DataLock, TwoGamesOnOneFolderLoseNoSaveEitherReported) {
    TempDir dir;
    DataFolder data(dir.Path());
    platform::DebugLog logA, logB;
    auto lockA = DataLock::Take(data);
    ASSERT_TRUE(lockA.ok());
    platform::SaveWriter first(data, logA);
    first.UseLock(&*lockA);
    first.Write("p.dat", "first 1", "saved 1");
    first.Flush();

    // The lock file goes while the first game plays; a second starts on the folder.
    std::filesystem::remove(dir.Path() + "/drevan.lock");
    auto lockB = DataLock::Take(data);
    ASSERT_TRUE(lockB.ok());
    platform::SaveWriter second(data, logB);
    second.UseLock(&*lockB);
    second.Write("p.dat", "second 1", "saved 2");
    second.Flush();
    first.Write("p.dat", "first 2", "saved 3");
    first.Flush();

    EXPECT_EQ(*data.Read("p.dat"), "second 1") << "the first game writes over nothing";
    ASSERT_TRUE(first.Problem().has_value()) << "and its banner shows";
    EXPECT_EQ(first.Problem()->kind, platform::WriteProblem::Kind::kFolderTaken);
    EXPECT_EQ(logA.Lines().back().rfind("Cannot save p.dat", 0), 0u) << logA.Lines().back();
    EXPECT_EQ(std::count(logA.Lines().begin(), logA.Lines().end(), "saved 3"), 0);
    EXPECT_FALSE(second.Problem().has_value());
}

TEST(DataFolder, KeepAsideFindsAFreeName) {
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "one").ok());
    // KeepAside moves the file away, unlike KeepCopy, and the number goes up while a name is
    // taken: the second call finds 1 in use and picks 2.
    EXPECT_EQ(*data.KeepAside("p.dat"), "p.dat.unreadable-1");
    ASSERT_TRUE(data.Replace("p.dat", "two").ok());
    EXPECT_EQ(*data.KeepAside("p.dat"), "p.dat.unreadable-2");
    EXPECT_FALSE(data.Exists("p.dat"));
    EXPECT_EQ(*data.Read("p.dat.unreadable-1"), "one");
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
    TempDir dir;
    // The inner folder keeps the target of "../escape" within the temporary folder, where the last
    // check looks for it.
    DataFolder data(dir.Path() + "/inner");
    for (const char* bad : {"../escape", "a/b", "..", ""}) EXPECT_FALSE(data.Replace(bad, "x").ok()) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/escape"));
}

TEST(Preferences, ValuesSurviveAReload) {
    TempDir dir;
    const std::string path = dir.Path() + "/cfg/preferences";
    {
        // The block ends this object before the second one is made, so the values below can only
        // come from the file.
        platform::Preferences p(path, nullptr);
        EXPECT_FALSE(p.HasKey("Language"));
        p.SetString("Language", "ru_RU");
        // An equals sign in the key and a line break in the value would upset a plain key=value
        // line if stored as they are.
        p.SetString("odd=key", "line\nbreak");
    }
    platform::Preferences p(path, nullptr);
    EXPECT_TRUE(p.HasKey("Language"));
    EXPECT_EQ(p.GetString("Language"), "ru_RU");
    EXPECT_EQ(p.GetString("odd=key"), "line\nbreak");
}

TEST(Preferences, AnythingButASmallFileIsIgnoredAndLeftAlone) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> make;
    } cases[] = {
        {"a pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const std::string& p) { ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0); }},
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }},
        {"a file too large",
         [](const std::string& p) {
             ASSERT_TRUE(platform::ReplaceFileAtomically(
                 p, "Language=ru_RU\n" + std::string(platform::Preferences::kMaxSize, '#')));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.Path() + "/preferences";
        c.make(path);
        platform::DebugLog log;
        platform::Preferences p(path, &log);
        EXPECT_FALSE(p.HasKey("Language")) << "the defaults";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].rfind("Preferences not read, the defaults hold: ", 0), 0u) << log.Lines()[0];
    }
}

TEST(Preferences, ALinkedFileIsWrittenThroughAndAPipeIsLeftAlone) {
    TempDir dir;
    const std::string real = dir.Path() + "/synced/preferences";
    const std::string path = dir.Path() + "/preferences";
    ASSERT_TRUE(platform::ReplaceFileAtomically(real, "Language=ru_RU\n"));
    ASSERT_EQ(symlink(real.c_str(), path.c_str()), 0);
    {
        platform::Preferences p(path, nullptr);
        EXPECT_EQ(p.GetString("Language"), "ru_RU");
        p.SetString("Language", "en_US");
    }
    EXPECT_TRUE(std::filesystem::is_symlink(path)) << "the player's link stays";
    EXPECT_EQ(*platform::ReadWholeFile(real), "Language=en_US\n");

    const std::string pipe = dir.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    platform::DebugLog log;
    platform::Preferences p(pipe, &log);
    p.SetString("Language", "en_US");
    EXPECT_EQ(std::filesystem::status(pipe).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(log.Lines().back().rfind("Preferences not saved: ", 0), 0u) << log.Lines().back();
}

TEST(SystemLanguage, FirstSetVariableCounts) {
    // The variables count in the order LANGUAGE, LC_ALL, LANG. An empty value is passed over, as
    // is "C", so LANG's "de_DE" gives "de"; from "uk:ru" the first entry is taken. With nothing
    // usable left the answer is "en".
    const struct {
        const char* language;
        const char* lcAll;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, "ru_RU.UTF-8", "ru"}, {"uk:ru", nullptr, "en_US.UTF-8", "uk"},
        {"", "be_BY.UTF-8", "en_US", "be"},      {nullptr, "C", "de_DE", "de"},
        {nullptr, nullptr, nullptr, "en"},       {nullptr, "POSIX", nullptr, "en"},
    };
    for (const auto& c : cases) {
        // The lookup is passed in, so the cases do not touch the process environment. The return
        // type is spelled out because the branches return both const char* and nullptr.
        auto env = [&](const char* name) -> const char* {
            std::string n = name;
            if (n == "LANGUAGE") return c.language;
            if (n == "LC_ALL") return c.lcAll;
            if (n == "LANG") return c.lang;
            return nullptr;
        };
        EXPECT_EQ(platform::SystemLanguage(env), c.expected);
    }
}
