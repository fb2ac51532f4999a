#pragma once
// Tests that run once per file of a folder (the golden traces, the recorded sessions): the
// files, and a test name made of each.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The names of the files in `dir` that end in `extension` (".trace"), sorted.
inline std::vector<std::string> FilesEndingIn(const std::filesystem::path& dir, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == extension) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A parameterised test's name for a file: its stem, with what a name cannot hold as '_'.
inline std::string TestNameOf(const std::string& file) {
    std::string name = std::filesystem::path(file).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace testing_support
