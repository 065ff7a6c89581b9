#pragma once
// UTF-8 to code points. Broken sequences (stray bytes, overlong forms, surrogates, values past
// U+10FFFF, cut-off endings) become U+FFFD, one per bad byte sequence, so a text never loses
// its good characters around a bad one.
#include <string>
#include <string_view>

namespace platform {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace platform
