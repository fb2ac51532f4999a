// Recorded sessions: a session driven through the harness, played back from its starting
// files, leaves the same game files byte for byte; foreign and damaged recordings and
// folders that are not empty are refused.
#include "app/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/DataFolder.h"
#include "support/Harness.h"

namespace {

using replay::Input;
using Kind = replay::Input::Kind;
using testing_support::Harness;
using testing_support::TempDir;

constexpr uint64_t kSeed = 11;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A player's session: a run begun, the guide read, ways and fights pressed with the
// pointer and the keys, the game saved and left for the menu.
void Play(replay::Session& s, Harness& h) {
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) s.Apply({.kind = Kind::Frame, .x = 1.0f / 60, .y = 1.0f / 60});
    };
    auto click = [&](const std::string& name) {
        platform::UiObject* o = h.Find(name);
        if (!o || !o->ActiveInHierarchy()) return;
        float x = 0, y = 0;
        o->WorldCenter(x, y);
        s.Apply({.kind = Kind::Down, .x = x, .y = y});
        frames(2);
        s.Apply({.kind = Kind::Up, .x = x, .y = y});
    };
    frames(5);
    s.Apply({.kind = Kind::Press, .text = "PlayButton"});
    frames(5);
    for (int i = 0; i < 8; ++i) {
        click("TutorialNext");
        frames(5);
    }
    for (int round = 0; round < 12; ++round) {
        frames(360);
        click("Button1");
        click("Resume");
        for (int i = 0; i < 6; ++i) {
            s.Apply({.kind = Kind::Key, .key = Key::Space});
            frames(20);
        }
    }
    s.Apply({.kind = Kind::Escape});
    frames(10);
}

TEST(Replay, ARecordedSessionReplaysToTheSameFiles) {
    TempDir dir;
    const std::string recorded = dir.Path() + "/recorded", replayed = dir.Path() + "/replayed";
    const std::string file = dir.Path() + "/session.drevan-replay";
    // An earlier session leaves the files the recorded one starts from.
    {
        Harness earlier({.seed = 3, .dataDir = recorded});
        earlier.GameContext().texts.systemLanguage = [] { return "ru"; };
        earlier.LoadGameScene("Menu");
        replay::Session s(earlier.Engine(), nullptr);
        Play(s, earlier);
    }
    replay::Recording start;
    start.seed = kSeed;
    start.language = "ru";
    start.files = replay::ReadFiles(recorded);
    ASSERT_EQ(start.files.count("PlayerData.dat"), 1u);
    {
        auto recorder = replay::Recorder::Start(file, start);
        ASSERT_TRUE(recorder) << recorder.error();
        {
            Harness h({.seed = kSeed, .dataDir = recorded});
            h.GameContext().texts.systemLanguage = [] { return "ru"; };
            h.LoadGameScene("Menu");
            replay::Session s(h.Engine(), &*recorder);
            Play(s, h);
        }
        recorder->Finish(recorded);
    }

    auto recording = replay::Load(file);
    ASSERT_TRUE(recording) << recording.error();
    ASSERT_TRUE(recording->finals);
    auto playBack = [&](const std::string& folder, uint64_t seed) {
        ASSERT_TRUE(replay::Prepare(*recording, folder));
        Harness h({.seed = seed, .dataDir = folder});
        h.GameContext().texts.systemLanguage = [&] { return recording->language; };
        h.LoadGameScene("Menu");
        replay::Session s(h.Engine(), nullptr);
        replay::Playback playback(*recording);
        float seconds = 0;
        int frames = 0;
        while (playback.Step(s, seconds)) ++frames;
        EXPECT_GT(frames, 4000);
    };
    playBack(replayed, recording->seed);
    // The session played: under other draws it ends elsewhere.
    playBack(dir.Path() + "/other", recording->seed + 1);
    EXPECT_FALSE(replay::Differences(*recording, dir.Path() + "/other").empty());
    for (const char* name : replay::kGameFiles) {
        SCOPED_TRACE(name);
        const std::string bytes = Slurp(recorded + "/" + name);
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(Slurp(replayed + "/" + name), bytes);
    }
    EXPECT_TRUE(replay::Differences(*recording, replayed).empty());
    std::ostringstream report;
    EXPECT_EQ(replay::Report(*recording, replayed, report), 0);
    // A file changed after the session no longer matches.
    ASSERT_TRUE(platform::ReplaceFileAtomically(replayed + "/PlayerData.dat", "changed"));
    EXPECT_EQ(replay::Differences(*recording, replayed), std::vector<std::string>{"PlayerData.dat"});
    EXPECT_EQ(replay::Report(*recording, replayed, report), 1);
}

TEST(Replay, EveryInputComesBackFromTheFile) {
    const Input inputs[] = {
        {.kind = Kind::Canvas, .canvas = {2132.5f, 1200, true}},
        {.kind = Kind::Canvas, .canvas = {1080, 1920, false, 1.75f}},
        {.kind = Kind::Down, .x = -0.1f, .y = 1e-7f},
        {.kind = Kind::Move, .x = 539.75f, .y = -960},
        {.kind = Kind::Up, .x = 1, .y = 2},
        {.kind = Kind::Text, .text = "a b\n\"ё\""},
        {.kind = Kind::Key, .key = Key::BackTab},
        {.kind = Kind::Key, .key = Key::PageDown},
        {.kind = Kind::Wheel, .x = 3, .y = -250.5f, .notches = -1.25f},
        {.kind = Kind::Key, .key = Key::Right},
        {.kind = Kind::Pad, .pad = PadButton::RightShoulder},
        {.kind = Kind::Pad, .pad = PadButton::Right},
        {.kind = Kind::Escape},
        {.kind = Kind::Backspace},
        {.kind = Kind::Enter},
        {.kind = Kind::Away},
        {.kind = Kind::Back},
        {.kind = Kind::Press, .text = "PlayButton"},
        {.kind = Kind::Frame, .x = 0.016667f, .y = 0},
        {.kind = Kind::Quit},
    };
    TempDir dir;
    const std::string file = dir.Path() + "/r";
    {
        replay::Recording start;
        start.seed = 42;
        start.language = "en";
        start.files["MySaveData.dat"] = std::string("\0\n\nbytes", 8);
        auto recorder = replay::Recorder::Start(file, start);
        ASSERT_TRUE(recorder);
        for (const Input& in : inputs) recorder->Note(in);
    }
    auto back = replay::Load(file);
    ASSERT_TRUE(back) << back.error();
    EXPECT_FALSE(back->finals);  // it stopped short
    EXPECT_EQ(back->seed, 42u);
    EXPECT_EQ(back->files.at("MySaveData.dat"), std::string("\0\n\nbytes", 8));
    ASSERT_EQ(back->inputs.size(), std::size(inputs));
    for (std::size_t i = 0; i < std::size(inputs); ++i) {
        SCOPED_TRACE(i);
        const Input& a = inputs[i];
        const Input& b = back->inputs[i];
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.canvas, b.canvas);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.notches, b.notches);
        EXPECT_EQ(a.pad, b.pad);
    }
}

TEST(Replay, ForeignAndDamagedRecordingsAreRefused) {
    const std::string head = "drevan-replay 1\nseed 5\nlanguage en\noptions 0 0\n";
    const struct {
        const char* why;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "not a Drevan recording"},
        {"foreign", "PK\x03\x04 zip", "not a Drevan recording"},
        {"another version", "drevan-replay 2\n", "a recording of format 2, this game plays 1"},
        {"no seed", "drevan-replay 1\nlanguage en\n", "the recording is damaged"},
        {"an unknown item", head + "jump 1 2\n", "the recording is damaged"},
        {"a pointer without its place", head + "down 0x1p+0\n", "the recording is damaged"},
        {"a wheel without its turn", head + "wheel 0x1p+0 0x1p+0\n", "the recording is damaged"},
        {"a decimal place", head + "down 1.5 2\n", "the recording is damaged"},
        {"a key out of range", head + "key 99\n", "the recording is damaged"},
        {"a controller's button out of range", head + "pad 12\n", "the recording is damaged"},
        {"a file cut short", head + "file PlayerData.dat 10\nabc\n", "the recording is damaged"},
        {"a file of another place", head + "file ../../etc/x 1\na\n", "the recording is damaged"},
        {"a file after the inputs", head + "escape\nfile PlayerData.dat 1\na\n", "the recording is damaged"},
        {"an input after the finals", head + "final PlayerData.dat 1\na\nescape\n", "the recording is damaged"},
        {"bytes after the end", head + "end\nescape\n", "the recording is damaged"},
        {"a last line cut", head + "frame 0x1p+0 0x1p+0\nfra", "the recording is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto r = replay::Parse(c.bytes);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), c.error);
    }
    EXPECT_TRUE(replay::Parse(head + "frame 0x1p+0 0x1p+0\nend\n"));
}

TEST(Replay, PlaysBackOnlyIntoAnEmptyFolder) {
    TempDir dir;
    replay::Recording r;
    r.files["PlayerData.dat"] = "profile";
    const std::string used = dir.Path() + "/used";
    ASSERT_TRUE(platform::ReplaceFileAtomically(used + "/PlayerData.dat", "the player's own"));
    EXPECT_FALSE(replay::Prepare(r, used));
    EXPECT_EQ(Slurp(used + "/PlayerData.dat"), "the player's own");

    ASSERT_TRUE(replay::Prepare(r, dir.Path() + "/new"));
    EXPECT_EQ(Slurp(dir.Path() + "/new/PlayerData.dat"), "profile");
    std::filesystem::create_directories(dir.Path() + "/empty");
    EXPECT_TRUE(replay::Prepare(r, dir.Path() + "/empty"));
}

}  // namespace
