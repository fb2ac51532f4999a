// Where an engine keeps its files: a data folder of its own holds the preferences too.
#include "platform/Engine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// Reads the path directly instead of through an engine, so it shows what the file system holds. A
// failed read becomes a marker text that makes the mismatch easy to read.
std::string OnDisk(const fs::path& path) {
    auto bytes = platform::ReadWholeFile(path.string());
    return bytes ? *bytes : std::string("(absent)");
}
}  // namespace

TEST(Engine, AGivenDataFolderKeepsThePreferences) {
    // The process id keeps parallel runs apart, and the removal clears what an earlier process
    // with the same id may have left.
    const fs::path base = fs::temp_directory_path() / ("drevan-engine-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "config");
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; later on, old only tells
    // whether the variable was set.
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
        // A second engine on the same folder has to find the value on disk, since the first one is
        // already gone.
        platform::EngineOptions options;
        options.dataDir = (base / "data").string();
        platform::Engine engine(options);
        EXPECT_EQ(engine.prefs.GetString("Language"), "ru_RU");
    }
    if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(base);
}

// Leaving a scene waits for the disk unless the options say not; the files are written
// either way, and reads through the engine never see an older file.
TEST(Engine, LeavingASceneFlushesTheFilesUnlessToldNot) {
    for (const bool flush : {true, false}) {
        SCOPED_TRACE(flush ? "flushed" : "not flushed");
        const fs::path base = fs::temp_directory_path() / ("drevan-engine-flush-" + std::to_string(::getpid()));
        fs::remove_all(base);
        const std::string bytes(100000, 'x');
        {
            platform::EngineOptions options;
            options.dataDir = base.string();
            options.memoryPrefs = true;
            options.flushOnSceneLeft = flush;
            platform::Engine engine(options);
            // The first load enters A. Loading A again after the write leaves it, and that is the
            // moment the flush option governs.
            engine.scenes.Register("A", [](platform::Scene&) {});
            engine.scenes.LoadScene("A");
            engine.scenes.CarryOutLoad();
            engine.files.Write("Run.dat", bytes);
            engine.scenes.LoadScene("A");
            engine.scenes.CarryOutLoad();
            auto read = engine.files.Read("Run.dat");
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(*read, bytes);
            // Without the flush the file may not be on disk yet, so this is checked only in the
            // flushed case. The check after the block covers both, once the engine has been
            // destroyed.
            if (flush) {
                EXPECT_EQ(OnDisk(base / "Run.dat"), bytes);
            }
        }
        EXPECT_EQ(OnDisk(base / "Run.dat"), bytes);
        fs::remove_all(base);
    }
}
