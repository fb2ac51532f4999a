#include "app/Replay.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/SystemLanguage.h"

namespace replay {

namespace {

const char* const kMagic = "drevan-replay";

struct Word {
    Input::Kind kind;
    const char* word;
};
const Word kWords[] = {
    {Input::Kind::Canvas, "canvas"}, {Input::Kind::Down, "down"},           {Input::Kind::Move, "move"},
    {Input::Kind::Up, "up"},         {Input::Kind::Text, "text"},           {Input::Kind::Key, "key"},
    {Input::Kind::Escape, "escape"}, {Input::Kind::Backspace, "backspace"}, {Input::Kind::Enter, "enter"},
    {Input::Kind::Away, "away"},     {Input::Kind::Back, "back"},           {Input::Kind::Quit, "quit"},
    {Input::Kind::Press, "press"},   {Input::Kind::Frame, "frame"},         {Input::Kind::Wheel, "wheel"},
    {Input::Kind::Pad, "pad"},
};
constexpr int kLastKey = static_cast<int>(Key::Right);
constexpr int kLastPad = static_cast<int>(PadButton::Right);

std::string Hex(float v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", static_cast<double>(v));
    return buffer;
}

// Reads the file item by item; any item that does not read is damage.
class Reader {
public:
    explicit Reader(const std::string& s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    bool Line(std::vector<std::string>& words) {
        const std::size_t end = s_.find('\n', i_);
        if (end == std::string::npos) return false;
        words.clear();
        const std::string_view line = std::string_view(s_).substr(i_, end - i_);
        constexpr std::string_view kSpace = " \t\v\f\r";
        for (std::size_t at = line.find_first_not_of(kSpace); at != std::string_view::npos;) {
            const std::size_t stop = std::min(line.find_first_of(kSpace, at), line.size());
            words.emplace_back(line.substr(at, stop - at));
            at = line.find_first_not_of(kSpace, stop);
        }
        i_ = end + 1;
        return !words.empty();
    }
    bool Bytes(std::size_t size, std::string& out) {
        if (s_.size() - i_ < size + 1 || s_[i_ + size] != '\n') return false;
        out = s_.substr(i_, size);
        i_ += size + 1;
        return true;
    }

private:
    const std::string& s_;
    std::size_t i_ = 0;
};

template <class T>
bool Number(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool Real(const std::string& s, float& out) {
    const bool minus = !s.empty() && s[0] == '-';
    const std::size_t at = minus ? 1 : 0;
    if (s.compare(at, 2, "0x") != 0) return false;
    // strtod, not from_chars: the browser build's library reads no floating point with
    // from_chars. The game never changes the C locale, so the point is a point.
    char* end = nullptr;
    const double v = std::strtod(s.c_str() + at, &end);
    if (end != s.c_str() + s.size()) return false;
    out = static_cast<float>(minus ? -v : v);
    return true;
}

bool Flag(const std::string& s, bool& out) {
    if (s != "0" && s != "1") return false;
    out = s == "1";
    return true;
}

bool FileItem(Reader& r, const std::vector<std::string>& w, std::map<std::string, std::string>& files) {
    // Only the game's own files: a recording names no other place to write.
    bool known = false;
    for (const char* name : kStartingFiles) known = known || (w.size() == 3 && w[1] == name);
    std::size_t size = 0;
    if (!known || !Number(w[2], size) || size > platform::kMaxFileSize) return false;
    return r.Bytes(size, files[w[1]]);
}

bool InputItem(const std::vector<std::string>& w, Input& in) {
    const Word* word = nullptr;
    for (const Word& k : kWords)
        if (w[0] == k.word) word = &k;
    if (!word) return false;
    in.kind = word->kind;
    switch (in.kind) {
        case Input::Kind::Canvas:
            // The text's share of the scale comes last, and only when there is one.
            return (w.size() == 4 || (w.size() == 5 && Real(w[4], in.canvas.textScale))) && Real(w[1], in.canvas.w) &&
                   Real(w[2], in.canvas.h) && Flag(w[3], in.canvas.landscape);
        case Input::Kind::Down:
        case Input::Kind::Move:
        case Input::Kind::Up:
        case Input::Kind::Frame: return w.size() == 3 && Real(w[1], in.x) && Real(w[2], in.y);
        case Input::Kind::Wheel: return w.size() == 4 && Real(w[1], in.x) && Real(w[2], in.y) && Real(w[3], in.notches);
        case Input::Kind::Text:
            if (w.size() != 2 || w[1].size() % 2 != 0) return false;
            for (std::size_t i = 0; i < w[1].size(); i += 2) {
                unsigned byte = 0;
                auto [end, ec] = std::from_chars(w[1].data() + i, w[1].data() + i + 2, byte, 16);
                if (ec != std::errc() || end != w[1].data() + i + 2) return false;
                in.text += static_cast<char>(byte);
            }
            return true;
        case Input::Kind::Key: {
            int key = 0;
            if (w.size() != 2 || !Number(w[1], key) || key < 0 || key > kLastKey) return false;
            in.key = static_cast<Key>(key);
            return true;
        }
        case Input::Kind::Pad: {
            int button = 0;
            if (w.size() != 2 || !Number(w[1], button) || button < 0 || button > kLastPad) return false;
            in.pad = static_cast<PadButton>(button);
            return true;
        }
        case Input::Kind::Press:
            if (w.size() != 2) return false;
            in.text = w[1];
            return true;
        default: return w.size() == 1;
    }
}

}  // namespace

std::map<std::string, std::string> ReadFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : kStartingFiles) {
        auto bytes = platform::ReadWholeFile(folder + "/" + name, platform::kMaxFileSize);
        if (bytes) files[name] = std::move(*bytes);
    }
    return files;
}

platform::Result<Recording> Parse(const std::string& bytes) {
    Reader r(bytes);
    std::vector<std::string> w;
    int version = 0;
    if (!r.Line(w) || w.size() != 2 || w[0] != kMagic || !Number(w[1], version))
        return platform::Error{"not a Drevan recording"};
    if (version != kVersion)
        return platform::Error{"a recording of format " + w[1] + ", this game plays " + std::to_string(kVersion)};
    Recording rec;
    auto damaged = [] { return platform::Error{"the recording is damaged"}; };
    if (!r.Line(w) || w.size() != 2 || w[0] != "seed" || !Number(w[1], rec.seed)) return damaged();
    if (!r.Line(w) || w.size() != 2 || w[0] != "language") return damaged();
    rec.language = w[1];
    if (!r.Line(w) || w.size() != 3 || w[0] != "options" || !Flag(w[1], rec.dev) || !Flag(w[2], rec.skipVideo))
        return damaged();
    while (!r.AtEnd()) {
        if (!r.Line(w)) return damaged();
        if (w[0] == "file") {
            if (!rec.inputs.empty() || !FileItem(r, w, rec.files)) return damaged();
        } else if (w[0] == "final") {
            if (!rec.finals) rec.finals.emplace();
            if (!FileItem(r, w, *rec.finals)) return damaged();
        } else if (w[0] == "end") {
            // The finals count only with the end after them.
            if (w.size() != 1 || !r.AtEnd()) return damaged();
            if (!rec.finals) rec.finals.emplace();
            return rec;
        } else {
            Input in;
            if (rec.finals || !InputItem(w, in)) return damaged();
            rec.inputs.push_back(std::move(in));
        }
    }
    rec.finals.reset();
    return rec;
}

platform::Result<Recording> Load(const std::string& path) {
    // About eight hours of play, a frame after another; a replay holds some ten times its
    // recording in memory while it plays.
    constexpr std::size_t kLargest = std::size_t{64} << 20;
    auto bytes = platform::ReadWholeFile(path, kLargest);
    if (!bytes && bytes.code() == EFBIG)
        return platform::Error{path + ": a recording over 64 MiB is not played (the game records about 8 MiB an hour)"};
    if (!bytes) return platform::Error{bytes.error()};
    auto recording = Parse(*bytes);
    if (!recording) return platform::Error{path + ": " + recording.error()};
    return recording;
}

platform::Result<std::string> FreshFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/drevan-replay-XXXXXX";
    if (!::mkdtemp(pattern.data())) return platform::Error{"cannot make a folder for the replay: " + pattern};
    return pattern;
}

platform::Result<Recorder> Recorder::Start(const std::string& path, const Recording& start) {
    Recorder recorder(std::fopen(path.c_str(), "wb"));
    if (!recorder.out_) return platform::Error{"cannot write " + path};
    std::string head = std::string(kMagic) + ' ' + std::to_string(kVersion) + "\nseed " + std::to_string(start.seed) +
                       "\nlanguage " + start.language + "\noptions " + (start.dev ? '1' : '0') + ' ' +
                       (start.skipVideo ? '1' : '0') + '\n';
    for (const auto& [name, bytes] : start.files)
        head += "file " + name + ' ' + std::to_string(bytes.size()) + '\n' + bytes + '\n';
    recorder.Write(head);
    std::fflush(recorder.out_.get());
    return recorder;
}

void Recorder::Write(const std::string& s) { std::fwrite(s.data(), 1, s.size(), out_.get()); }

void Recorder::Note(const Input& in) {
    std::string line;
    for (const Word& k : kWords)
        if (k.kind == in.kind) line = k.word;
    switch (in.kind) {
        case Input::Kind::Canvas:
            line += ' ' + Hex(in.canvas.w) + ' ' + Hex(in.canvas.h) + ' ' + (in.canvas.landscape ? '1' : '0');
            if (in.canvas.textScale != 1) line += ' ' + Hex(in.canvas.textScale);
            break;
        case Input::Kind::Down:
        case Input::Kind::Move:
        case Input::Kind::Up:
        case Input::Kind::Frame: line += ' ' + Hex(in.x) + ' ' + Hex(in.y); break;
        case Input::Kind::Wheel: line += ' ' + Hex(in.x) + ' ' + Hex(in.y) + ' ' + Hex(in.notches); break;
        case Input::Kind::Text: {
            line += ' ';
            static const char* const kHex = "0123456789abcdef";
            for (const char c : in.text) {
                const auto u = static_cast<unsigned char>(c);
                line += kHex[u >> 4];
                line += kHex[u & 15];
            }
            break;
        }
        case Input::Kind::Key: line += ' ' + std::to_string(static_cast<int>(in.key)); break;
        case Input::Kind::Pad: line += ' ' + std::to_string(static_cast<int>(in.pad)); break;
        case Input::Kind::Press: line += ' ' + in.text; break;
        default: break;
    }
    line += '\n';
    Write(line);
    // Each frame reaches the disk, for the game that is killed in the next.
    if (in.kind == Input::Kind::Frame) std::fflush(out_.get());
}

void Recorder::Finish(const std::string& folder) {
    for (const auto& [name, bytes] : ReadFiles(folder))
        Write("final " + name + ' ' + std::to_string(bytes.size()) + '\n' + bytes + '\n');
    Write("end\n");
    std::fflush(out_.get());
}

Session::Session(platform::Engine& engine, Recorder* recorder)
    : engine_(engine), recorder_(recorder), scene_(engine.scenes.Current()) {}

bool Session::Apply(const Input& in) {
    if (recorder_) recorder_->Note(in);
    platform::Scene* scene = engine_.scenes.Current();
    if (in.kind == Input::Kind::Canvas) {
        canvas = in.canvas;
        return true;
    }
    if (in.kind == Input::Kind::Frame) {
        engine_.Frame(in.x);
        if (engine_.scenes.Current() != scene_) {
            input.Reset();
            keys.Reset();
            scene_ = engine_.scenes.Current();
        }
        input.Advance(in.y);
        return true;
    }
    if (!scene) return false;
    platform::UiObject& root = scene->root;
    switch (in.kind) {
        case Input::Kind::Down:
            // An item the keys lifted goes back before the pointer takes over.
            keys.Cancel(root, input);
            keys.Reset();
            input.Down(root, in.x, in.y);
            return true;
        case Input::Kind::Move: input.Move(root, in.x, in.y); return true;
        case Input::Kind::Up: input.Up(root, in.x, in.y); return true;
        case Input::Kind::Wheel: input.Wheel(root, in.x, in.y, in.notches); return true;
        case Input::Kind::Text: input.Text(in.text); return true;
        case Input::Kind::Key: return keys.Press(root, in.key, input);
        case Input::Kind::Pad: return Gamepad::Press(root, in.pad, keys, input);
        case Input::Kind::Escape: keys.Escape(root, input); return true;
        case Input::Kind::Backspace: input.Backspace(); return true;
        case Input::Kind::Enter: input.Enter(); return true;
        // The game stands still while the player is away from it.
        case Input::Kind::Away: engine_.away = true; return true;
        case Input::Kind::Back: engine_.away = false; return true;
        case Input::Kind::Quit: engine_.Quit(); return true;
        case Input::Kind::Press: {
            platform::UiObject* button = root.Find(in.text);
            return button && button->Press();
        }
        default: return false;
    }
}

bool Playback::Step(Session& session, float& seconds) {
    while (next_ < recording_.inputs.size()) {
        const Input& in = recording_.inputs[next_++];
        session.Apply(in);
        if (in.kind == Input::Kind::Frame) {
            seconds = in.x;
            return true;
        }
    }
    return false;
}

Recording StartOf(const platform::EngineOptions& options, bool dev) {
    Recording start;
    start.seed = options.seed;
    start.language = platform::SystemLanguage();
    start.dev = dev;
    start.skipVideo = options.skipVideoCountdown;
    start.files = ReadFiles(options.dataDir.empty() ? platform::DataFolder::DefaultPath() : options.dataDir);
    // Away from its folder the player's preferences are elsewhere, and they choose the language.
    if (options.dataDir.empty()) {
        auto prefs = platform::ReadWholeFile(platform::Preferences::DefaultPath(), platform::kMaxFileSize);
        if (prefs) start.files["preferences"] = *prefs;
    }
    return start;
}

platform::Status PlaybackOptions(const Recording& recording, const std::string& dataDir,
                                 platform::EngineOptions& options) {
    std::string folder = dataDir;
    if (folder.empty()) {
        auto fresh = FreshFolder();
        if (!fresh) return platform::Error{fresh.error()};
        folder = *fresh;
    }
    platform::Status laid = Prepare(recording, folder);
    if (!laid) return laid;
    options.dataDir = folder;
    options.prefsPath.clear();
    options.seed = recording.seed;
    options.skipVideoCountdown = recording.skipVideo;
    return platform::Ok();
}

platform::Status Prepare(const Recording& recording, const std::string& folder) {
    std::error_code ec;
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_empty(folder, ec))
        return platform::Error{folder + " is not empty: a replay starts in an empty folder"};
    for (const auto& [name, bytes] : recording.files) {
        platform::Status done = platform::ReplaceFileAtomically(folder + "/" + name, bytes);
        if (!done) return done;
    }
    return platform::Ok();
}

std::vector<std::string> Differences(const Recording& recording, const std::string& folder) {
    std::vector<std::string> differ;
    if (!recording.finals) return differ;
    const auto now = ReadFiles(folder);
    for (const char* name : kGameFiles) {
        auto was = recording.finals->find(name);
        auto is = now.find(name);
        const bool same = (was == recording.finals->end()) == (is == now.end()) &&
                          (was == recording.finals->end() || was->second == is->second);
        if (!same) differ.push_back(name);
    }
    return differ;
}

int Report(const Recording& recording, const std::string& folder, std::ostream& out) {
    if (!recording.finals) {
        out << "drevan: the recording stopped short, so its files cannot be compared; the replay's are in " << folder
            << "\n";
        return 0;
    }
    const std::vector<std::string> differ = Differences(recording, folder);
    if (differ.empty()) {
        out << "drevan: the replay left the recorded session's files, byte for byte, in " << folder << "\n";
        return 0;
    }
    out << "drevan: the replay's files differ from the recorded session's:";
    for (const std::string& name : differ) out << ' ' << name;
    out << " (in " << folder << ")\n";
    return 1;
}

}  // namespace replay
