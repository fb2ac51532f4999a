// Where an engine keeps its files: a data folder of its own holds the preferences too.
#include "platform/Engine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(Engine, AGivenDataFolderKeepsThePreferences) {
    const fs::path base = fs::temp_directory_path() / ("drevan-engine-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "config");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", (base / "config").c_str(), 1);
    {
        platform::EngineOptions options;
        options.dataDir = (base / "data").string();
        platform::Engine engine(options);
        engine.prefs.SetString("Language", "ru_RU");
    }
    EXPECT_TRUE(fs::exists(base / "data" / "preferences"));
    EXPECT_TRUE(fs::is_empty(base / "config")) << "the player's own settings were touched";
    {
        platform::EngineOptions options;
        options.dataDir = (base / "data").string();
        platform::Engine engine(options);
        EXPECT_EQ(engine.prefs.GetString("Language"), "ru_RU");
    }
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(base);
}
