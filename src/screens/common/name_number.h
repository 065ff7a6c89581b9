#pragma once
// List entries learn their id from their object name: "Stage12" is case 12, "Section3" stage 3.
#include <string>

namespace Varo {

// `name` with every occurrence of `word` removed, read as a decimal 32-bit integer (an optional
// sign, then digits only). Anything else fails with a number-format error.
int NumberInName(const std::string& name, const std::string& word);

}  // namespace Varo
