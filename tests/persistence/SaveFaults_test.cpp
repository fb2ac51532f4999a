// Saves that fail: whatever step of a save fails, the old file stays, the profile in play
// is kept (a menu start does not read the older file back), the banner says why, and the
// next save moment that works writes everything.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/DataFolder.h"
#include "support/Harness.h"

namespace {

using platform::FileStep;
using testing_support::Harness;

Harness::Options In(const std::string& dataDir) {
    Harness::Options o;
    o.dataDir = dataDir;
    return o;
}

void StartMenu(Harness& h) {
    h.Engine().prefs.SetString("Language", "en_US");
    h.LoadGameScene("Menu");
    h.Engine().files.Flush();
    h.Advance(0.1f);
}

std::string Bytes(const std::string& path) {
    auto bytes = platform::ReadWholeFile(path);
    return bytes ? *bytes : "<" + bytes.error() + ">";
}

bool TemporaryLeft(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}

}  // namespace

namespace {

// A folder whose profile and its last copy both hold four deaths.
void FourDeaths(const std::string& dir) {
    Harness h(In(dir));
    StartMenu(h);
    h.GameContext().profile.DCount = 4;
    // Two writes that reach the disk apart, so that the last copy holds the four deaths too.
    APlayer::SaveYourData(h.GameContext());
    h.Engine().files.Flush();
    APlayer::SaveYourData(h.GameContext());
    h.Engine().files.Flush();
}

}  // namespace

TEST(SaveFaults, EveryStepOfASaveThatFailsLosesNothing) {
    const struct {
        FileStep step;
        int error;
        int reason;
        bool renamed;  // the new file was already in place when the step failed
    } cases[] = {
        {FileStep::kOpen, EACCES, text::kFolderNotWritable, false},
        {FileStep::kOpen, EROFS, text::kFolderNotWritable, false},
        {FileStep::kWrite, ENOSPC, text::kDiskFull, false},
        {FileStep::kShortWrite, ENOSPC, text::kDiskFull, false},
        {FileStep::kSync, EIO, text::kWriteFailed, false},
        {FileStep::kRename, EIO, text::kWriteFailed, false},
        {FileStep::kSyncFolder, EIO, text::kWriteFailed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        SCOPED_TRACE(c.error);
        testing_support::TempDir dir;
        const std::string path = dir.Path() + "/" + APlayer::kFileName;
        Harness h(In(dir.Path()));
        StartMenu(h);
        const std::string before = Bytes(path);
        ASSERT_EQ(h.GameContext().profile.DCount, 0);

        // A death while the disk fails (a folder's sync names the folder).
        h.Engine().data.fault = [&](FileStep step, const std::string& file) {
            const bool ours = step == FileStep::kSyncFolder || file.find(APlayer::kFileName) != std::string::npos;
            return step == c.step && ours ? c.error : 0;
        };
        h.GameContext().profile.DCount = 1;
        APlayer::SaveYourData(h.GameContext());
        h.Engine().files.Flush();
        if (!c.renamed) {
            EXPECT_EQ(Bytes(path), before) << "the old file stays";
        }
        EXPECT_FALSE(TemporaryLeft(dir.Path()));

        // The menu starts again over the file that could not be written: the death counts,
        // the save is tried again, and the banner says why it fails.
        StartMenu(h);
        EXPECT_EQ(h.GameContext().profile.DCount, 1);
        EXPECT_EQ(h.Object("DeathCount").text, "1");
        const auto& t = h.GameContext().texts.UiText;
        EXPECT_TRUE(h.Object("SaveNotice").activeSelf);
        EXPECT_EQ(h.Object("SaveNoticeText").text, t[text::kCannotSave] + t[c.reason]);

        // Space again: the next save moment writes it all, and the banner goes.
        h.Engine().data.fault = nullptr;
        StartMenu(h);
        EXPECT_FALSE(h.Object("SaveNotice").activeSelf);
        Harness later(In(dir.Path()));
        StartMenu(later);
        EXPECT_EQ(later.GameContext().profile.DCount, 1) << "written once the disk took it";
        EXPECT_EQ(Bytes(path + ".bak"), Bytes(path)) << "the last good copy follows";
    }
}

TEST(SaveFaults, AProfileThatCannotBeReadComesBackFromItsLastCopy) {
    testing_support::TempDir dir;
    FourDeaths(dir.Path());
    Harness h(In(dir.Path()));
    const std::string main = dir.Path() + "/" + APlayer::kFileName;
    h.Engine().data.fault = [&](FileStep step, const std::string& file) {
        return step == FileStep::kRead && file == main ? EIO : 0;
    };
    StartMenu(h);
    EXPECT_EQ(h.GameContext().profile.DCount, 4);
    EXPECT_EQ(h.Object("SaveNoticeText").text, h.GameContext().texts.UiText[text::kRestoredFromBackup]);
    EXPECT_TRUE(std::filesystem::exists(main + ".unreadable-1")) << "the file that could not be read is kept";
}

TEST(SaveFaults, AKillAtAnyStepOfARestoreLeavesTheProfileToComeBack) {
    // The process stops at `step`: that step and every one after it fail.
    const FileStep steps[] = {FileStep::kOpen,   FileStep::kWrite,  FileStep::kShortWrite, FileStep::kSync,
                              FileStep::kBackup, FileStep::kRename, FileStep::kSyncFolder};
    for (const bool missing : {true, false}) {
        for (const FileStep step : steps) {
            SCOPED_TRACE(missing ? "main file missing" : "main file damaged");
            SCOPED_TRACE(static_cast<int>(step));
            testing_support::TempDir dir;
            FourDeaths(dir.Path());
            const std::string main = dir.Path() + "/" + APlayer::kFileName;
            if (missing) std::filesystem::remove(main);
            else ASSERT_TRUE(platform::ReplaceFileAtomically(main, "damaged"));
            {
                Harness killed(In(dir.Path()));
                bool stopped = false;
                killed.Engine().data.fault = [&](FileStep at, const std::string&) {
                    stopped = stopped || at == step;
                    return stopped ? EIO : 0;
                };
                StartMenu(killed);
                EXPECT_EQ(killed.GameContext().profile.DCount, 4);
                StartMenu(killed);
            }
            for (int launch = 0; launch < 3; ++launch) {
                Harness later(In(dir.Path()));
                StartMenu(later);
                EXPECT_EQ(later.GameContext().profile.DCount, 4) << "launch " << launch;
            }
            Harness last(In(dir.Path()));
            StartMenu(last);
            last.Engine().files.Flush();
            EXPECT_EQ(Bytes(main + ".bak"), Bytes(main)) << "the last copy holds the deaths too";
        }
    }
}

TEST(SaveFaults, ABackupThatCannotBeReadIsKeptAsideToo) {
    testing_support::TempDir dir;
    FourDeaths(dir.Path());
    const std::string main = dir.Path() + "/" + APlayer::kFileName;
    std::filesystem::remove(main);
    ASSERT_TRUE(platform::ReplaceFileAtomically(main + ".bak", "damaged"));
    Harness h(In(dir.Path()));
    StartMenu(h);
    EXPECT_EQ(h.GameContext().profile.DCount, 0) << "a new player";
    StartMenu(h);
    h.Engine().files.Flush();
    EXPECT_EQ(Bytes(main + ".bak.unreadable-1"), "damaged") << "never written over";
}
