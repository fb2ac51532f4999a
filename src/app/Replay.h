#pragma once
// Sessions recorded for bug reports and played back. A recording holds what the game starts
// from (the seed, the options that decide play, the system's language and the starting
// files' bytes), then every input in the order it came with the frames between, then the
// files the session left. Played back from the same files, the same inputs before the same
// frames give the same game, byte for byte.
//
// The file is text, one item a line, numbers of time and place as hexadecimal floats:
//   drevan-replay 1             the format and its version, always first
//   seed <n>
//   language <code>             what the system said when the game asked
//   options <dev> <skipVideo>   0 or 1 each
//   file <name> <size>          a starting file: <size> bytes follow, then a line's end
//   canvas <w> <h> <landscape>  the canvas the scene is laid out on from here
//   down|move|up <x> <y>        the pointer, in canvas coordinates
//   wheel <x> <y> <notches>     the wheel over a place, positive away from the player
//   text <hex>                  typed text, its bytes in hexadecimal
//   key <n>                     a game key by its number in Key
//   pad <n>                     a game controller's press by its number in PadButton
//   escape|backspace|enter|away|back|quit
//   press <name>                a button pressed by its name (headless runs)
//   frame <engine> <pointer>    a frame: the engine's seconds and the pointer's
//   final <name> <size>         a file the session left, as a starting file
//   end
// A session that stopped short (the game was killed) ends after any whole item; its
// playback cannot compare the files it leaves.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Gamepad.h"
#include "app/KeyBindings.h"
#include "platform/Canvas.h"
#include "platform/PointerInput.h"
#include "platform/Result.h"

namespace platform {
class Engine;
struct EngineOptions;
}  // namespace platform

namespace replay {

inline constexpr int kVersion = 1;
// The files a session starts from and leaves; the last two decide play only when they are there.
inline const char* const kStartingFiles[] = {"PlayerData.dat",     "MySaveData.dat",     "MySaveData.evo",
                                             "PlayerData.dat.bak", "MySaveData.dat.bak", "preferences"};
inline const char* const kGameFiles[] = {"PlayerData.dat", "MySaveData.dat"};

struct Input {
    enum class Kind {
        Canvas,
        Down,
        Move,
        Up,
        Text,
        Key,
        Escape,
        Backspace,
        Enter,
        Away,
        Back,
        Quit,
        Press,
        Frame,
        Wheel,
        Pad
    };
    Kind kind = Kind::Frame;
    float x = 0, y = 0;  // a pointer's place; a frame's engine and pointer seconds
    float notches = 0;   // the wheel's turn
    platform::Canvas canvas{};
    std::string text{};  // typed text, or the name of a pressed button
    Key key = Key::Space;
    PadButton pad = PadButton::A;
};

struct Recording {
    uint64_t seed = 0;
    std::string language;
    bool dev = false;
    bool skipVideo = false;
    std::map<std::string, std::string> files;  // starting files by name
    std::vector<Input> inputs;
    std::optional<std::map<std::string, std::string>> finals;  // none: the session stopped short
};

// The files of `kStartingFiles` found in the folder.
std::map<std::string, std::string> ReadFiles(const std::string& folder);
// The recording in `bytes`; an error line for a foreign or damaged one.
platform::Result<Recording> Parse(const std::string& bytes);
// The recording in the file at `path`, as Parse gives it.
platform::Result<Recording> Load(const std::string& path);
// A new empty folder below the system's temporary folder, for a playback.
platform::Result<std::string> FreshFolder();

// Writes a session as it goes, so a game that stops short still leaves what led there.
class Recorder {
public:
    static platform::Result<Recorder> Start(const std::string& path, const Recording& start);
    void Note(const Input& in);
    // The files the session left, and the end.
    void Finish(const std::string& folder);

private:
    // A plain C file: the browser build then carries no stream library.
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    explicit Recorder(std::FILE* out) : out_(out) {}
    void Write(const std::string& s);
    std::unique_ptr<std::FILE, Close> out_;
};

// Hands the front end's inputs and frames to the game, the same way live and played back.
class Session {
public:
    Session(platform::Engine& engine, Recorder* recorder);

    // Carries out an input (recorded first). False for a press of no shown button.
    bool Apply(const Input& in);

    platform::PointerInput input;
    KeyBindings keys;
    // The canvas the front end lays the scene out on.
    platform::Canvas canvas{};

private:
    platform::Engine& engine_;
    Recorder* recorder_;
    const void* scene_ = nullptr;
};

// Plays a recording's inputs through a session, frame by frame.
class Playback {
public:
    explicit Playback(const Recording& recording) : recording_(recording) {}
    // The inputs up to the next frame and the frame; false once none is left. `seconds` is
    // the frame's engine time.
    bool Step(Session& session, float& seconds);

private:
    const Recording& recording_;
    std::size_t next_ = 0;
};

// What a recording starts from: the engine's options, the game's and its folder's files.
Recording StartOf(const platform::EngineOptions& options, bool dev);
// The options of a playback: the recorded seed and pace, in `dataDir` (a fresh folder when
// empty) where the starting files are laid.
platform::Status PlaybackOptions(const Recording& recording, const std::string& dataDir,
                                 platform::EngineOptions& options);

// Lays the starting files into `folder`, which must be empty or missing: a playback never
// writes over anyone's files.
platform::Status Prepare(const Recording& recording, const std::string& folder);
// The game files that differ from the recording's finals, by name.
std::vector<std::string> Differences(const Recording& recording, const std::string& folder);
// Tells where the playback's files are and whether they are the recorded session's; the
// exit status: 1 when they differ.
int Report(const Recording& recording, const std::string& folder, std::ostream& out);

}  // namespace replay
