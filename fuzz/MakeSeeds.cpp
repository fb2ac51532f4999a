// Writes the fuzzer's first corpus: documents as the writer makes them.
#include <cstdio>
#include <fstream>
#include <string>

#include "persistence/nrbf/Builder.h"
#include "persistence/nrbf/Samples.h"
#include "persistence/nrbf/Writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nrbf_fuzz_seeds DIR\n");
        return 2;
    }
    std::vector<std::optional<std::string>> names(300);
    names[0] = "a";
    names[3] = "a";
    names[299] = "";
    const std::vector<float> singles = {1.5f, -0.f};
    const nrbf::Document docs[] = {
        nrbf::samples::RunSave(),
        nrbf::samples::Profile(),
        nrbf::ClassBuilder("Small", "Lib")
            .Int32("a", 1)
            .String("s", "x")
            .Boolean2D("g", {2, 2, {true, false, false, true}})
            .Build(),
        nrbf::ClassBuilder("Nulls", "Lib").StringArray("names", names).SingleArray("f", singles).Build(),
    };
    int n = 0;
    for (const nrbf::Document& doc : docs) {
        const std::string path = std::string(argv[1]) + "/seed-" + std::to_string(n++) + ".dat";
        std::ofstream out(path, std::ios::binary);
        out << nrbf::Write(doc);
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
