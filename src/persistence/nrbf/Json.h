#pragma once
// The record tree of a document as JSON, for people reading a save file: the header,
// then the records in file order with their offsets and ids, class names, member names,
// types and values. Records written in place appear as the value they stand for;
// references show as {"ref": id}. TimeSpan and DateTime show their raw 64-bit values,
// Decimal its text, and bytes that are not UTF-8 as U+FFFD.
#include <functional>
#include <string>
#include <string_view>

#include "persistence/nrbf/Document.h"

namespace nrbf {

std::string ToJson(const Document& doc);
// The same text, handed to `sink` piece by piece as it is made.
using JsonSink = std::function<void(std::string_view)>;
void WriteJson(const Document& doc, const JsonSink& sink);

}  // namespace nrbf
