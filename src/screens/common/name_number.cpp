/*
 * Strips a word from an object's name and parses all that is left as an int, throwing
 * std::invalid_argument otherwise.
 */
#include "screens/common/name_number.h"

#include <charconv>
#include <stdexcept>

namespace Varo {

int NumberInName(const std::string& name, const std::string& word) {
    std::string rest = name;
    // An empty word is skipped because find would match it forever. The search goes on from the
    // cut, so a word formed by joining the two sides stays: "ab" taken from "aabb1" leaves "ab1",
    // which then fails.
    if (!word.empty())
        for (auto at = rest.find(word); at != std::string::npos; at = rest.find(word, at)) rest.erase(at, word.size());
    const char* begin = rest.data();
    const char* end = begin + rest.size();
    bool plus = begin != end && *begin == '+';  // from_chars takes "-" but not "+"
    if (plus) ++begin;
    int value = 0;
    auto [stop, error] = std::from_chars(begin, end, value);
    // After a skipped "+", from_chars would still accept "-5", so "+-5" is refused here. Requiring
    // `stop` at the end rejects trailing text such as "12a".
    if (begin == end || (plus && *begin == '-') || error != std::errc() || stop != end)
        throw std::invalid_argument("Input string was not in a correct format: \"" + rest + "\" (object \"" + name + "\")");
    return value;
}

}  // namespace Varo
