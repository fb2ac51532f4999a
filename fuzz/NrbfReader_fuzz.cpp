// libFuzzer target for the save-format reader: any input must give a document or an
// error, never a crash; a document must write back as the very bytes it was read from,
// and the tool's views of it (JSON, the record check, typed members) must hold up too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persistence/Records.h"
#include "persistence/nrbf/Json.h"
#include "persistence/nrbf/Members.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto doc = nrbf::Read(bytes);
    if (!doc) return 0;
    if (nrbf::Write(*doc) != bytes) __builtin_trap();
    (void)nrbf::ToJson(*doc);
    (void)records::CheckKnownRecord(*doc);
    if (auto root = nrbf::Members::Root(*doc)) {
        for (std::string_view name : root->Layout().memberNames) {
            (void)root->Int32(name);
            (void)root->Single(name);
            (void)root->Boolean(name);
            (void)root->String(name);
            (void)root->Int32Array(name);
            (void)root->SingleArray(name);
            (void)root->BooleanArray(name);
            (void)root->StringArray(name);
            (void)root->Boolean2D(name);
        }
    }
    return 0;
}
