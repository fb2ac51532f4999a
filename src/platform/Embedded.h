#pragma once
// Files of data/ compiled into the binaries, by their path below data/
// ("text/en_US.txt"). Empty when there is no such file.
#include <string_view>
#include <vector>

namespace platform {

std::string_view EmbeddedFile(std::string_view path);
std::vector<std::string_view> EmbeddedFiles();

}  // namespace platform
