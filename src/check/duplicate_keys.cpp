/*
 * Streams a JSON text through the library's event parser without building a document, because a
 * built one has already merged repeated keys. A stack of frames, one for each object or array
 * still open, tracks where the parser stands. Each key is checked against those its object has
 * shown so far, and a repeat is recorded as a pointer built from the whole stack. A failed parse
 * discards whatever was found.
 */
#include "check/duplicate_keys.h"

#include <nlohmann/json.hpp>
#include <set>

namespace check {

namespace {

class DuplicateKeyFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<std::string> found;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        Frame& f = frames_.back();
        // Stored before the check, because Pointer() reads the current key of every open object.
        f.key = key;
        if (!f.keys.insert(key).second) found.push_back(Pointer());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    struct Frame {
        bool object = false;
        std::set<std::string> keys;
        std::string key;
        std::size_t index = 0;
    };

    bool Open(bool object) {
        frames_.push_back({object, {}, {}, 0});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        // Popping comes first, so the finished container counts as one value of its parent: in
        // [[1,2],3] the inner end moves the outer index from 0 to 1.
        return Value();
    }
    // A value is done: the next element of an array has the next index.
    bool Value() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
        return true;
    }
    std::string Pointer() const {
        std::string pointer;
        for (const Frame& f : frames_) {
            std::string part = f.object ? f.key : std::to_string(f.index);
            // Stepping by 2 skips the inserted pair, so its own ~ is not escaped again: "a/b~"
            // becomes "a~1b~0".
            for (std::size_t at = 0; (at = part.find_first_of("~/", at)) != std::string::npos; at += 2)
                part.replace(at, 1, part[at] == '~' ? "~0" : "~1");
            pointer += "/" + part;
        }
        return pointer;
    }

    std::vector<Frame> frames_;
};

}  // namespace

std::vector<std::string> DuplicateKeys(const std::string& text) {
    const std::size_t mark = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;  // passed over by the game's reader
    DuplicateKeyFinder finder;
    if (!nlohmann::json::sax_parse(text.begin() + std::ptrdiff_t(mark), text.end(), &finder)) return {};
    return finder.found;
}

}  // namespace check
