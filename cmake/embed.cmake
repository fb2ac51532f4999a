# Writes OUT, a C++ source holding every file named in FILES (relative to ROOT).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" files "${FILES}")
set(body "")
set(table "")
set(i 0)
foreach(rel IN LISTS files)
  file(READ "${ROOT}/${rel}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR len "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "static const char f${i}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${rel}\", std::string_view(f${i}, ${len})},\n")
  math(EXPR i "${i} + 1")
endforeach()
file(WRITE "${OUT}.new" "// Generated from data/ at build time.
#include <string_view>
#include <utility>
#include <vector>
#include \"platform/Embedded.h\"
namespace {
${body}
const std::pair<std::string_view, std::string_view> kFiles[] = {
${table}    {\"\", std::string_view()},
};
}  // namespace
namespace platform {
std::string_view EmbeddedFile(std::string_view path) {
    for (const auto& [name, bytes] : kFiles)
        if (!name.empty() && name == path) return bytes;
    return {};
}
std::vector<std::string_view> EmbeddedFiles() {
    std::vector<std::string_view> out;
    for (const auto& [name, bytes] : kFiles)
        if (!name.empty()) out.push_back(name);
    return out;
}
}  // namespace platform
")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
