#include "app/CommandLine.h"

#include <charconv>

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    int frames = 0;  // the last --frames so far; 0 before the first
    bool framesGiven = false;
    bool speedGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                c.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") c.help = true;
        else if (a == "--headless") c.headless = true;
        else if (a == "--verbose") c.verbose = true;
        else if (a == "--dev") c.dev = true;
        else if (a == "--screenshot") value(c.screenshot);
        else if (a == "--data-dir") value(c.dataDir);
        else if (a == "--font") value(c.font);
        else if (a == "--print-texts") value(c.printTexts);
        else if (a == "--record") value(c.record);
        else if (a == "--replay") value(c.replay);
        else if (a == "--speed") {
            speedGiven = true;
            if (value(v)) {
                if (v == "1" || v == "4") c.replaySpeed = v[0] - '0';
                else if (v == "max") c.replaySpeed = 0;
                else c.error = "--speed takes 1, 4 or max";
            }
        } else if (a == "--window") {
            const std::size_t x = value(v) ? v.find('x') : 0;
            if (!c.error.empty()) return c;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), c.windowW) ||
                !ParseNumber(v.substr(x + 1), c.windowH) || c.windowW < 1 || c.windowH < 1 || c.windowW > 8192 ||
                c.windowH > 8192)
                c.error = "--window takes a size such as 1920x1080";
        } else if (a == "--press") {
            if (value(v)) c.presses.push_back({v, frames});
        } else if (a == "--frames") {
            if (value(v) && (!ParseNumber(v, frames) || frames < 1))
                c.error = "--frames takes a whole number of 1 or more";
            if (!framesGiven) c.frames = frames;
            framesGiven = true;
        } else if (a == "--seed") {
            if (value(v) && !ParseNumber(v, c.seed)) c.error = "--seed takes a whole number";
            c.hasSeed = true;
        } else {
            c.error = "unknown option: " + a;
        }
        if (!c.error.empty()) return c;
    }
    for (CommandLine::Press& p : c.presses)
        if (p.frames == 0) p.frames = c.frames;
    if (!c.screenshot.empty() && !c.headless) c.error = "--screenshot needs --headless";
    if (!c.presses.empty() && !c.headless) c.error = "--press needs --headless";
    if (c.windowW > 0 && !c.headless) c.error = "--window needs --headless";
    if (!c.replay.empty() && (!c.record.empty() || !c.presses.empty() || c.hasSeed || c.dev))
        c.error = "--replay plays what was recorded: no --record, --press, --seed or --dev with it";
    if (speedGiven && (c.replay.empty() || c.headless)) c.error = "--speed needs --replay in a window";
    return c;
}

const char* CommandLineUsage() {
    return "usage: drevan [options]\n"
           "  --headless            run without a window (software rendering)\n"
           "  --screenshot FILE     with --headless: write the screen to FILE (PNG) and quit\n"
           "  --window WxH          with --headless: lay the screen out for a window of that\n"
           "                        size and write a picture of it (default: the portrait screen)\n"
           "  --frames N            frames to run at the start and after each --press that\n"
           "                        follows, until the next --frames (default 5)\n"
           "  --press NAME          with --headless: press the button NAME, then run the frames\n"
           "                        again (repeatable)\n"
           "  --seed N              fix the random seed\n"
           "  --data-dir DIR        keep the game's files in DIR (also DREVAN_DATA_DIR)\n"
           "  --font PATH           draw text with this font file\n"
           "  --dev                 the developer shortcuts: a button in the game screen\n"
           "  --record FILE         record the session into FILE, to attach to a bug report\n"
           "  --replay FILE         play a recorded session back, from its starting files in\n"
           "                        --data-dir DIR (empty or new; default: a new temporary folder)\n"
           "  --speed 1|4|max       the pace of a replay in the window (default 1)\n"
           "  --print-texts LANG    print the text table of en_US or ru_RU and quit\n"
           "  --verbose             print the debug log to stderr\n"
           "  --help                show this help\n";
}
