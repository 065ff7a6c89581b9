#include "base/json_file.h"

#include <optional>

#include "base/json_fast_parse.h"
#include "base/utf8.h"

namespace engine {

namespace {

// nlohmann quotes the bytes it read last, broken ones included (a file saved in another
// encoding); the message goes to the log and the driver's JSON report, which take UTF-8 only.
std::string WellFormed(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8::SequenceLength(s.data() + i, s.data() + s.size());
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
    // What the quick reader takes is nested far less than kMaxDepth.
    if (nlohmann::json tree; FastParseJson(text, tree)) return tree;
    if (auto at = TooDeepAt(text))
        throw JsonError(file, Place(text, *at), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw JsonError(file, Place(text, e.byte > 0 ? e.byte - 1 : 0), Reason(e));
    } catch (const nlohmann::json::out_of_range& e) {  // a number past the range of a double: 1e999
        throw JsonError(file, "", Reason(e));
    }
}

}  // namespace engine
