#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "platform/SystemLanguage.h"
#include "support/Harness.h"

using platform::DataFolder;
using testing_support::TempDir;

TEST(DataFolder, ReplaceReadDeleteRoundTrip) {
    TempDir dir;
    DataFolder data(dir.Path());
    EXPECT_FALSE(data.Exists("a.dat"));
    ASSERT_TRUE(data.Replace("a.dat", std::string("x\0y", 3)).ok());
    EXPECT_TRUE(data.Exists("a.dat"));
    EXPECT_EQ(*data.Read("a.dat"), std::string("x\0y", 3));
    ASSERT_TRUE(data.Replace("a.dat", "new").ok());
    EXPECT_EQ(*data.Read("a.dat"), "new");
    EXPECT_FALSE(data.Exists("a.dat.tmp"));
    ASSERT_TRUE(data.Delete("a.dat").ok());
    EXPECT_FALSE(data.Exists("a.dat"));
    EXPECT_TRUE(data.Delete("a.dat").ok()) << "deleting a missing file is not an error";
    EXPECT_FALSE(data.Read("a.dat").ok());
}

TEST(DataFolder, FailedReplaceLeavesTheOldFile) {
    if (geteuid() == 0) {
        // Root writes through permissions; block the temporary name with a folder instead.
        TempDir dir;
        DataFolder data(dir.Path());
        ASSERT_TRUE(data.Replace("p.dat", "old").ok());
        std::filesystem::create_directory(dir.Path() + "/p.dat.tmp");
        std::filesystem::create_directory(dir.Path() + "/p.dat.tmp/x");
        EXPECT_FALSE(data.Replace("p.dat", "new").ok());
        EXPECT_EQ(*data.Read("p.dat"), "old");
        return;
    }
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "old").ok());
    chmod(dir.Path().c_str(), 0500);
    EXPECT_FALSE(data.Replace("p.dat", "new").ok());
    chmod(dir.Path().c_str(), 0700);
    EXPECT_EQ(*data.Read("p.dat"), "old");
}

TEST(DataFolder, KeepAsideFindsAFreeName) {
    TempDir dir;
    DataFolder data(dir.Path());
    ASSERT_TRUE(data.Replace("p.dat", "one").ok());
    EXPECT_EQ(*data.KeepAside("p.dat"), "p.dat.unreadable-1");
    ASSERT_TRUE(data.Replace("p.dat", "two").ok());
    EXPECT_EQ(*data.KeepAside("p.dat"), "p.dat.unreadable-2");
    EXPECT_FALSE(data.Exists("p.dat"));
    EXPECT_EQ(*data.Read("p.dat.unreadable-1"), "one");
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
    TempDir dir;
    DataFolder data(dir.Path() + "/inner");
    for (const char* bad : {"../escape", "a/b", "..", ""}) EXPECT_FALSE(data.Replace(bad, "x").ok()) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/escape"));
}

TEST(Preferences, ValuesSurviveAReload) {
    TempDir dir;
    const std::string path = dir.Path() + "/cfg/preferences";
    {
        platform::Preferences p(path, nullptr);
        EXPECT_FALSE(p.HasKey("Language"));
        p.SetString("Language", "ru_RU");
        p.SetString("odd=key", "line\nbreak");
    }
    platform::Preferences p(path, nullptr);
    EXPECT_TRUE(p.HasKey("Language"));
    EXPECT_EQ(p.GetString("Language"), "ru_RU");
    EXPECT_EQ(p.GetString("odd=key"), "line\nbreak");
}

TEST(SystemLanguage, FirstSetVariableCounts) {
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
