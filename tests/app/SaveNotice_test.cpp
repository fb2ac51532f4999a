// The save notice: a file that came back from its last good copy is told once, over the
// scene, for a few seconds; its texts fit the banner in both languages.
#include "app/SaveNotice.h"

#include <gtest/gtest.h>

#include "game/TextIds.h"
#include "persistence/APlayer.h"
#include "platform/DataFolder.h"
#include "support/Harness.h"
#include "support/Layout.h"

namespace {

using testing_support::Harness;

Harness::Options In(const std::string& dataDir) {
    Harness::Options o;
    o.dataDir = dataDir;
    return o;
}

void StartMenu(Harness& h, const std::string& language) {
    h.Engine().prefs.SetString("Language", language);
    h.LoadGameScene("Menu");
}

}  // namespace

TEST(SaveNotice, AProfileBackFromItsLastCopyIsToldOnce) {
    testing_support::TempDir dir;
    {
        Harness first(In(dir.Path()));
        StartMenu(first, "en_US");
        first.Engine().files.Flush();
    }
    const std::string path = dir.Path() + "/" + APlayer::kFileName;
    auto good = platform::ReadWholeFile(path);
    ASSERT_TRUE(good);
    ASSERT_TRUE(platform::ReplaceFileAtomically(path + ".bak", *good));
    ASSERT_TRUE(platform::ReplaceFileAtomically(path, "damaged"));

    Harness h(In(dir.Path()));
    StartMenu(h, "en_US");
    h.Advance(0.1f);
    EXPECT_TRUE(h.Object("SaveNotice").activeSelf);
    EXPECT_EQ(h.Object("SaveNoticeText").text, h.GameContext().texts.UiText[text::kRestoredFromBackup]);
    h.Advance(SaveNotice::kRestoredShownFor + 0.1f);
    EXPECT_FALSE(h.Object("SaveNotice").activeSelf);
    // The next menu start has nothing to tell.
    h.LoadGameScene("Menu");
    h.Advance(0.1f);
    EXPECT_FALSE(h.Object("SaveNotice").activeSelf);
}

TEST(SaveNotice, ItsTextsFitTheBannerInBothLanguages) {
    for (const std::string language : {"en_US", "ru_RU"}) {
        SCOPED_TRACE(language);
        Harness h;
        StartMenu(h, language);
        const auto& t = h.GameContext().texts.UiText;
        for (int reason :
             {text::kDiskFull, text::kFolderNotWritable, text::kDanglingLink, text::kFolderTaken, text::kWriteFailed})
            testing_support::ExpectFits(h.Object("SaveNoticeText"), t[text::kCannotSave] + t[reason]);
        testing_support::ExpectFits(h.Object("SaveNoticeText"), t[text::kRestoredFromBackup]);
    }
}
