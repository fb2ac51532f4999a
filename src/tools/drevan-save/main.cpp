// drevan-save: inspect, check and rewrite the game's save files.
#include <cstdio>
#include <cstring>
#include <string>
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
    "  --help             print this text\n"
    "\n"
    "Exit status: 0 success, 1 invalid input, 2 usage error.\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "drevan-save: %s\n%s", problem.c_str(), kUsageText);
    return kUsage;
}

int Invalid(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), reason.c_str());
    return kInvalid;
}

nrbf::Result<nrbf::Document> Load(const std::string& file) {
    auto bytes = platform::ReadWholeFile(file);
    if (!bytes) return platform::Error{bytes.error()};
    return nrbf::Read(*bytes);
}

int Dump(const std::string& file) {
    auto doc = Load(file);
    if (!doc) return Invalid(file, doc.error());
    const std::string json = nrbf::ToJson(*doc);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? kOk : kInvalid;
}

int Check(const std::string& file) {
    auto doc = Load(file);
    if (!doc) return Invalid(file, doc.error());
    auto known = records::CheckKnownRecord(*doc);
    if (!known) return Invalid(file, known.error());
    std::printf("%s: valid %.*s record\n", file.c_str(), static_cast<int>(known->size()), known->data());
    return kOk;
}

int Rewrite(const std::string& in, const std::string& out) {
    auto doc = Load(in);
    if (!doc) return Invalid(in, doc.error());
    if (auto s = platform::ReplaceFileAtomically(out, nrbf::Write(*doc)); !s) return Invalid(out, s.error());
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("no command given");
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(kUsageText, stdout);
            return kOk;
        }
    }
    const std::string& command = args[0];
    const size_t operands = args.size() - 1;
    if (command == "dump" && operands == 1) return Dump(args[1]);
    if (command == "check" && operands == 1) return Check(args[1]);
    if (command == "rewrite" && operands == 2) return Rewrite(args[1], args[2]);
    if (command == "dump" || command == "check" || command == "rewrite")
        return Usage("wrong number of arguments for " + command);
    return Usage("unknown command \"" + command + "\"");
}
