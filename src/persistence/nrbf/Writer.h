#pragma once
// Writes a document as an MS-NRBF stream. A document that Read made comes out as the
// bytes it was read from; one that ClassBuilder made comes out as the .NET binary
// formatter lays it out.
#include <string>

#include "persistence/nrbf/Document.h"

namespace nrbf {

std::string Write(const Document& doc);

}  // namespace nrbf
