#pragma once
// Keys given twice in one JSON object. The game's reader keeps the later value without a word,
// so an author who copied a section and changed the first copy of a key sees no change.
#include <string>
#include <vector>

namespace check {

// The JSON pointer of every repeated key ("/stage/0/section/1/answer_x"), in text order; none
// for a text that does not parse (the parser names that).
std::vector<std::string> DuplicateKeys(const std::string& text);

}  // namespace check
