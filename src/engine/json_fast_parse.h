#pragma once
// A quick reader of well-formed JSON into the same tree nlohmann's parser makes: the game's
// content is hundreds of kilobytes of JSON (the scene, a level file per case) read at every
// start, and nlohmann's reader, which keeps what it read for its error messages, is the better
// part of loading it. Anything it does not simply accept (a malformed text, a byte-order mark, a
// number out of range, nesting deeper than 200 levels) it leaves to nlohmann, whose result or
// message stands.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// True with the tree in `out` when the whole text is one JSON value nlohmann would read the same;
// false (with `out` unspecified) when nlohmann must read it.
bool FastParseJson(std::string_view text, nlohmann::json& out);

}  // namespace engine
