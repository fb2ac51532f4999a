#pragma once
// The options of `drevan`.
#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::string screenshot;  // PNG to write (with --headless)
    // With --headless: the window's size in points, 0 for none: the screen is then the
    // portrait canvas itself.
    int windowW = 0, windowH = 0;
    int frames = 5;  // frames run at the start: the first --frames given
    bool hasSeed = false;
    uint64_t seed = 0;
    std::string dataDir;  // empty: DREVAN_DATA_DIR, then the default folder
    bool verbose = false;
    std::string font;
    bool dev = false;
    std::string printTexts;  // language whose table to print
    // With --headless: buttons to press by name, in order, each followed by the frames of the
    // last --frames before it (or, when none comes before it, of the first one given).
    struct Press {
        std::string name;
        int frames = 5;
    };
    std::vector<Press> presses;
    std::string record;   // the session is recorded into this file
    std::string replay;   // a recorded session to play back
    int replaySpeed = 1;  // times the recorded pace in a window; 0: as fast as it goes
    std::string error;    // set when the arguments cannot be used
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
const char* CommandLineUsage();
