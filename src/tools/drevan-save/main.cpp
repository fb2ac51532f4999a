// drevan-save: inspect, check and rewrite the game's save files.
#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "persistence/Records.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"
#include "platform/DataFolder.h"

namespace {

constexpr int kOk = 0;
constexpr int kInvalid = 1;
constexpr int kUsage = 2;

const char kUsageText[] =
    "Usage: drevan-save COMMAND ...\n"
    "Inspect, check and rewrite the game's files (PlayerData.dat, MySaveData.dat).\n"
    "\n"
    "  dump FILE          print the file's records as JSON\n"
    "  check FILE         exit 0 when FILE is a valid profile or run save; otherwise\n"
    "                     print the reason and exit 1\n"
    "  rewrite IN OUT     read IN and write it to OUT, replacing OUT atomically\n"
    "  --max-size N       refuse an input file bigger than N bytes before reading it;\n"
    "                     N may end in K, M or G (KiB, MiB, GiB); default 256M\n"
    "  --help             print this text\n"
    "\n"
    "Exit status: 0 success, 1 invalid input, 2 usage error.\n";

constexpr uint64_t kDefaultMaxSize = uint64_t{256} << 20;

// "4096", "64K", "256M", "1G".
std::optional<uint64_t> ParseSize(const std::string& text) {
    uint64_t n = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc{} || rest == text.data()) return std::nullopt;
    int shift = 0;
    if (rest != end) {
        if (rest + 1 != end) return std::nullopt;
        switch (*rest) {
            case 'K':
            case 'k': shift = 10; break;
            case 'M':
            case 'm': shift = 20; break;
            case 'G':
            case 'g': shift = 30; break;
            default: return std::nullopt;
        }
    }
    if (n > (UINT64_MAX >> shift)) return std::nullopt;
    return n << shift;
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "drevan-save: %s\n%s", problem.c_str(), kUsageText);
    return kUsage;
}

int Invalid(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), reason.c_str());
    return kInvalid;
}

std::string TooBig(uint64_t size, uint64_t maxSize) {
    return "file of " + std::to_string(size) + " bytes, more than --max-size " + std::to_string(maxSize);
}

nrbf::Result<nrbf::Document> Load(const std::string& file, uint64_t maxSize) {
    // A save file is a few kilobytes: a big one is refused before a byte of it is read.
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > maxSize)
        return platform::Error{TooBig(static_cast<uint64_t>(st.st_size), maxSize)};
    auto bytes = platform::ReadWholeFile(file);
    if (!bytes) return platform::Error{bytes.error()};
    if (bytes->size() > maxSize) return platform::Error{TooBig(bytes->size(), maxSize)};
    return nrbf::Read(std::move(*bytes));
}

int Dump(const std::string& file, uint64_t maxSize) {
    auto doc = Load(file, maxSize);
    if (!doc) return Invalid(file, doc.error());
    // Written as it is made: the text of a large file would cost more than its document.
    bool written = true;
    nrbf::WriteJson(*doc, [&written](std::string_view piece) {
        written = written && std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    return written && std::fflush(stdout) == 0 ? kOk : kInvalid;
}

int Check(const std::string& file, uint64_t maxSize) {
    auto doc = Load(file, maxSize);
    if (!doc) return Invalid(file, doc.error());
    auto known = records::CheckKnownRecord(*doc);
    if (!known) return Invalid(file, known.error());
    std::printf("%s: valid %.*s record\n", file.c_str(), static_cast<int>(known->size()), known->data());
    return kOk;
}

int Rewrite(const std::string& in, const std::string& out, uint64_t maxSize) {
    auto doc = Load(in, maxSize);
    if (!doc) return Invalid(in, doc.error());
    if (auto s = platform::ReplaceFileAtomically(out, nrbf::Write(*doc)); !s) return Invalid(out, s.error());
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    uint64_t maxSize = kDefaultMaxSize;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(kUsageText, stdout);
            return kOk;
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--max-size") {
            if (i + 1 == args.size()) return Usage("--max-size needs a size");
            value = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (args[i].rfind("--max-size=", 0) == 0) {
            value = args[i].substr(11);
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            continue;
        }
        const auto size = ParseSize(value);
        if (!size) return Usage("--max-size " + value + " is not a size");
        maxSize = *size;
        --i;
    }
    if (args.empty()) return Usage("no command given");
    const std::string& command = args[0];
    const size_t operands = args.size() - 1;
    if (command == "dump" && operands == 1) return Dump(args[1], maxSize);
    if (command == "check" && operands == 1) return Check(args[1], maxSize);
    if (command == "rewrite" && operands == 2) return Rewrite(args[1], args[2], maxSize);
    if (command == "dump" || command == "check" || command == "rewrite")
        return Usage("wrong number of arguments for " + command);
    return Usage("unknown command \"" + command + "\"");
}
