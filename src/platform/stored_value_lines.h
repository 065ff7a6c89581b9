#pragma once
// How the stores name a stored value they read as absent (a number beyond 32 bits, a fraction,
// text that is not UTF-8, a value of a kind the game never writes): one line naming the key.
#include <string>

namespace platform {

// A key as a log line can show it: bytes that are not UTF-8 or are control characters as \xNN.
std::string PrintableKey(const std::string& key);

// "\"<key>\" <problem>; it reads as absent".
std::string ReadsAsAbsent(const std::string& key, const std::string& problem);

}  // namespace platform
