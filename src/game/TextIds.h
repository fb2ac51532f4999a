#pragma once
// The texts' names, generated at build time from the keys in data/text/en_US.txt: a key
// FoundFood is text::kFoundFood, its index in its array; a run Name[0], Name[1]... is
// text::kName, the array of their indices; text::kPATextSize is PAText's size, one past
// its highest index; text::kEntries lists every entry a text file must carry.
#include "text_ids.h"
