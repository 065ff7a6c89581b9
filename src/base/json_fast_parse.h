#pragma once
// A quick read of well-formed JSON, by simdjson, into the same tree nlohmann's parser makes: the
// game's content is hundreds of kilobytes of JSON (the scene, a level file per case) read at every
// start, and nlohmann's reader, which keeps what it read for its error messages, is the better
// part of loading it. Anything simdjson does not simply accept (a malformed text, a byte-order
// mark, a whole number past 64 bits, a number out of range, nesting deeper than 200 levels), and
// a text with a whole 0 that may also hold -0 (simdjson's tree has one 0 for both, nlohmann makes
// -0 signed), is left to nlohmann, whose result or message stands.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// True with the tree in `out` when the whole text is one JSON value nlohmann would read the same;
// false (with `out` unspecified) when nlohmann must read it.
bool FastParseJson(const std::string& text, nlohmann::json& out);

}  // namespace engine
