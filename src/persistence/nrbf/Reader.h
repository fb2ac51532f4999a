#pragma once
// Reads an MS-NRBF stream: any data a binary formatter writes, from any writer of
// the format. Malformed input gives an error that names the problem
// and its byte offset ("... at offset 37"); the reader never allocates more than the
// input's length justifies and limits how deep records nest.
#include <string>
#include <string_view>

#include "persistence/nrbf/Document.h"

namespace nrbf {

// Object records nested in place inside each other, the top level counting as 1.
inline constexpr int kMaxDepth = 64;

// The document's names and strings point into `bytes`, which must outlive it.
Result<Document> Read(std::string_view bytes);
// The document keeps the bytes: for a stream that would not outlive it.
Result<Document> Read(std::string&& bytes);

}  // namespace nrbf
