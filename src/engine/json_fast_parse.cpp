/*
 * Builds a JSON tree in one forward pass by recursive descent: Document reads one value, Value
 * picks a reader by its first byte, and Object and Array call Value again for what they hold. The
 * readers share one cursor that never moves back, and on success each leaves it just past what it
 * took. A false from a reader ends the whole parse with the tree half built, so the caller must
 * parse the text again from the start.
 */
#include "engine/json_fast_parse.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/utf8_sequence.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Deeper texts go to nlohmann, which does not recurse.
constexpr int kMaxDepth = 200;

class Reader {
public:
    // Keeps pointers into the text, which must outlive the reader and needs no closing NUL, since
    // end_ bounds the reads.
    explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) return false;
        SkipSpace();
        // Anything left after the value fails the text: "1 2" stops at the 2.
        return p_ == end_;
    }

private:
    void SkipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Literal(const char* word, std::size_t n) {
        // The length test comes first so that memcmp stays inside the text. What follows the word
        // is left to the caller: "truex" passes here and fails at the x.
        if (std::size_t(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
        p_ += n;
        return true;
    }

    bool Value(json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't':
                if (!Literal("true", 4)) return false;
                out = true;
                return true;
            case 'f':
                if (!Literal("false", 5)) return false;
                out = false;
                return true;
            case 'n':
                if (!Literal("null", 4)) return false;
                out = nullptr;
                return true;
            // Bytes that start no JSON value, such as the ']' after the comma in "[1,]", end up
            // here too and are refused for want of a digit.
            default: return Number(out);
        }
    }

    bool Object(json& out, int depth) {
        // The outermost container has depth 1, so 200 nested levels pass and the 201st is refused
        // before its members are read.
        if (depth > kMaxDepth) return false;
        ++p_;  // '{'
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return true;
        }
        std::string key;
        while (true) {
            // Also reached after a comma, so {"a":1,} fails here on the brace.
            if (p_ == end_ || *p_ != '"') return false;
            key.clear();
            if (!String(key)) return false;
            SkipSpace();
            if (p_ == end_ || *p_ != ':') return false;
            ++p_;
            SkipSpace();
            // A repeated key takes the later value, as nlohmann's does.
            if (!Value(members[key], depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == '}') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    bool Array(json& out, int depth) {
        if (depth > kMaxDepth) return false;
        ++p_;  // '['
        out = json::array();
        auto& items = out.get_ref<json::array_t&>();
        SkipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return true;
        }
        while (true) {
            // The new element is null until Value fills it. Deeper calls grow only their own
            // containers, so the reference stays valid.
            if (!Value(items.emplace_back(), depth)) return false;
            SkipSpace();
            if (p_ == end_) return false;
            if (*p_ == ']') {
                ++p_;
                return true;
            }
            if (*p_ != ',') return false;
            ++p_;
            SkipSpace();
        }
    }

    bool Hex4(unsigned& out) {
        if (end_ - p_ < 4) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            // Each digit moves the earlier ones up four bits: "20AC" goes 0x2, 0x20, 0x20A,
            // 0x20AC.
            out <<= 4;
            if (c >= '0' && c <= '9') out |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') out |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') out |= unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    // The lead byte tells the length and each further byte carries six bits: U+20AC gives E2 82
    // AC. No surrogate arrives here, because Escape refuses it or joins the pair first.
    static void AppendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += char(cp);
        } else if (cp < 0x800) {
            s += char(0xC0 | (cp >> 6));
            s += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += char(0xE0 | (cp >> 12));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        } else {
            s += char(0xF0 | (cp >> 18));
            s += char(0x80 | ((cp >> 12) & 0x3F));
            s += char(0x80 | ((cp >> 6) & 0x3F));
            s += char(0x80 | (cp & 0x3F));
        }
    }

    bool Escape(std::string& s) {
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': s += '"'; return true;
            case '\\': s += '\\'; return true;
            case '/': s += '/'; return true;
            case 'b': s += '\b'; return true;
            case 'f': s += '\f'; return true;
            case 'n': s += '\n'; return true;
            case 'r': s += '\r'; return true;
            case 't': s += '\t'; return true;
            case 'u': {
                unsigned cp = 0;
                if (!Hex4(cp)) return false;
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low surrogate alone
                if (cp >= 0xD800 && cp <= 0xDBFF) {                // needs its low half next
                    unsigned low = 0;
                    // Both characters are checked before either is skipped, so a high half
                    // followed by plain text or another kind of escape fails.
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
                    p_ += 2;
                    if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(s, cp);
                return true;
            }
            default: return false;
        }
    }

    // Expects the cursor on the opening quote and appends to s, which is why Object clears its
    // reused key before each call.
    bool String(std::string& s) {
        ++p_;  // '"'
        while (true) {
            // Plain bytes and well-formed UTF-8 go over in runs.
            const char* run = p_;
            while (p_ != end_) {
                const auto c = static_cast<unsigned char>(*p_);
                if (c >= 0x80) {
                    const std::size_t n = Utf8SequenceLength(p_, end_);
                    if (n == 0) return false;
                    p_ += n;
                } else if (c >= 0x20 && c != '"' && c != '\\') {
                    ++p_;
                } else {
                    break;
                }
            }
            // Copies everything up to the byte that stopped the run in one go; the run is empty
            // when two escapes touch.
            s.append(run, std::size_t(p_ - run));
            if (p_ == end_) return false;
            if (*p_ == '"') {
                ++p_;
                return true;
            }
            if (*p_ != '\\') return false;  // a control character
            ++p_;
            if (!Escape(s)) return false;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // nlohmann's rules: a whole number without a sign is unsigned, with one signed, and one past
    // 64 bits becomes a double; a double out of range is its error.
    bool Number(json& out) {
        // The grammar is walked by hand first, since from_chars alone would take forms JSON
        // forbids, such as "1." or "01".
        const char* start = p_;
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !Digit(*p_)) return false;
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        bool whole = true;
        if (p_ != end_ && *p_ == '.') {
            whole = false;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            // An exponent alone makes the number a double: 1e2 is stored as 100.0, not as an
            // integer.
            whole = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return false;
            while (p_ != end_ && Digit(*p_)) ++p_;
        }
        if (p_ != end_ && (Digit(*p_) || *p_ == '.')) return false;  // "01", "1.2.3": nlohmann's errors
        if (whole) {
            if (negative) {
                std::int64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            } else {
                std::uint64_t v = 0;
                if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
                    out = v;
                    return true;
                }
            }
        }
        // Fractions, exponents and whole numbers that did not fit arrive here:
        // 18446744073709551615 still fits the unsigned branch, while 18446744073709551616 becomes
        // a double near 1.8e19.
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(d)) return false;  // underflow, overflow
        out = d;
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

bool FastParseJson(std::string_view text, nlohmann::json& out) { return Reader(text).Document(out); }

}  // namespace engine
