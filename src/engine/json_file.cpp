#include "engine/json_file.h"

#include <optional>

namespace engine {

namespace {

// The bytes of a well-formed UTF-8 sequence starting at s[i], or 0 (overlong forms, surrogates
// and code points past U+10FFFF are not well formed).
std::size_t SequenceAt(const std::string& s, std::size_t i) {
    auto at = [&](std::size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    unsigned c = at(0);
    if (c < 0x80) return 1;
    std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    unsigned lo = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
    unsigned hi = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
    if (at(1) < lo || at(1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((at(k) & 0xC0) != 0x80) return 0;
    return n;
}

// nlohmann quotes the bytes it read last, broken ones included (a file saved in another
// encoding); the message goes to the log and the driver's JSON report, which take UTF-8 only.
std::string WellFormed(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = SequenceAt(s, i);
        if (n == 0) {
            out += '?';
            ++i;
        } else {
            out.append(s, i, n);
            i += n;
        }
    }
    return out;
}

// nlohmann's message without its own "[json.exception.parse_error.101] parse error at ...: ".
std::string Reason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    if (auto tag = what.find("] "); what.rfind("[json.exception.", 0) == 0 && tag != std::string::npos) what = what.substr(tag + 2);
    if (auto colon = what.find(": "); what.rfind("parse error", 0) == 0 && colon != std::string::npos) what = what.substr(colon + 2);
    return WellFormed(what);
}

// "line L, column C" of a byte of the text.
std::string Place(const std::string& text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the text opens its (kMaxDepth + 1)th nested array or object, if it does. Everything
// that walks a tree (printing a value in an error line, checking content) recurses once a
// level, so a file nested a hundred thousand deep would overflow the stack.
constexpr int kMaxDepth = 512;
std::optional<std::size_t> TooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

}  // namespace

nlohmann::json ParseJson(const std::string& text, const std::string& file) {
    if (auto at = TooDeepAt(text))
        throw JsonError(file + ": " + Place(text, *at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonError(file + ": " + Place(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + Reason(e));
    } catch (const nlohmann::json::out_of_range& e) {  // a number past the range of a double: 1e999
        throw JsonError(file + ": " + Reason(e));
    }
}

}  // namespace engine
