#include "base/json_fast_parse.h"

#if !__has_include(<simdjson.h>)
// A build without simdjson (the web build) leaves every text to nlohmann.
namespace engine {
bool FastParseJson(const std::string&, nlohmann::json&) { return false; }
}  // namespace engine
#else
#include <cstdint>
#include <simdjson.h>

namespace engine {

namespace {

using json = nlohmann::json;
namespace dom = simdjson::dom;

// Deeper texts go to nlohmann, which does not recurse; this copy into its tree does, once a level.
constexpr int kMaxDepth = 200;

// Whether the text may hold the number "-0": nlohmann makes it a signed 0, and simdjson's tree
// has the same 0 for "0" and "-0". Seen inside a string too, which only costs a slower read.
bool MayHoldMinusZero(std::string_view text) {
    for (std::size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        const char next = at + 2 < text.size() ? text[at + 2] : ' ';
        if (!(next >= '0' && next <= '9') && next != '.' && next != 'e' && next != 'E') return true;
    }
    return false;
}

struct Copier {
    bool sawZero = false;  // a whole 0, whose sign only the text tells

    // nlohmann's types: a whole number without a sign is unsigned, with one signed; a '.', 'e' or
    // 'E' makes a double. simdjson's tree has signed whole numbers up to 2^63, unsigned past it,
    // and refuses those past 64 bits (nlohmann's doubles) and doubles out of range (its error).
    bool Copy(dom::element e, json& out, int depth) {
        switch (e.type()) {
            case dom::element_type::ARRAY: {
                if (depth >= kMaxDepth) return false;
                out = json::array();
                auto& items = out.get_ref<json::array_t&>();
                dom::array array;
                if (e.get_array().get(array) != simdjson::SUCCESS) return false;
                items.reserve(array.size());
                for (dom::element item : array)
                    if (!Copy(item, items.emplace_back(), depth + 1)) return false;
                return true;
            }
            case dom::element_type::OBJECT: {
                if (depth >= kMaxDepth) return false;
                out = json::object();
                auto& members = out.get_ref<json::object_t&>();
                // A repeated key takes the later value, as nlohmann's does: Copy replaces what is there.
                dom::object object;
                if (e.get_object().get(object) != simdjson::SUCCESS) return false;
                for (dom::key_value_pair member : object)
                    if (!Copy(member.value, members[std::string(member.key)], depth + 1)) return false;
                return true;
            }
            case dom::element_type::STRING: out = std::string(e.get_string().value_unsafe()); return true;
            case dom::element_type::INT64: {
                const std::int64_t v = e.get_int64().value_unsafe();
                if (v < 0) {
                    out = v;
                } else {
                    sawZero |= v == 0;
                    out = std::uint64_t(v);
                }
                return true;
            }
            case dom::element_type::UINT64: out = e.get_uint64().value_unsafe(); return true;
            case dom::element_type::DOUBLE: out = e.get_double().value_unsafe(); return true;
            case dom::element_type::BOOL: out = e.get_bool().value_unsafe(); return true;
            case dom::element_type::NULL_VALUE: out = nullptr; return true;
        }
        return false;
    }
};

}  // namespace

bool FastParseJson(const std::string& text, nlohmann::json& out) {
    // Kept from text to text: its buffers grow to the largest read. It reads a string with room
    // for its padding where it is and copies any other.
    thread_local dom::parser parser;
    dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS) return false;
    Copier copier;
    if (!copier.Copy(root, out, 0)) return false;
    return !copier.sawZero || !MayHoldMinusZero(text);
}

}  // namespace engine
#endif
