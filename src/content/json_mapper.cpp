/*
 * Copies JSON values into record fields, noting each misfit instead of stopping. The Field
 * overloads reach their value through Enter, directly or by way of Each, which pushes the key on
 * the shared path_; Note joins path_ into the place of a problem. Enter and Leave must stay
 * paired, or later problems would carry a wrong place.
 */
#include "content/json_mapper.h"

#include <cmath>
#include <limits>
#include <optional>

#include "base/utf8.h"

// The key is pushed only when a value is returned, so a caller that gets nullptr must return
// without calling Leave.
const nlohmann::json* JsonMapper::Enter(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    path_.push_back(key);
    return &*it;
}

bool JsonMapper::ExpectObject(const nlohmann::json& value) {
    if (value.is_object()) return true;
    Note("an object", value);
    return false;
}

void JsonMapper::Note(const char* expected, const nlohmann::json& found) {
    std::string pointer;
    for (auto& p : path_) pointer += "/" + p;
    if (pointer.empty()) pointer = "/";
    std::string shown = found.dump();
    // 37 bytes and the three dots together come to the limit of 40.
    if (shown.size() > 40) {
        // Cut between characters: the line reaches the driver's JSON report, which takes UTF-8 only.
        shown = std::string(utf8::CutBetweenCharacters(shown, 37)) + "...";
    }
    problems_.push_back({file_, pointer, std::string("expected ") + expected + ", found " + shown});
}

// Whole numbers of 32 bits only; 12.0 is a whole number, 12.5 is not.
static std::optional<int> WholeNumber(const nlohmann::json& v) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for it as well: 18446744073709551615
    // read as long long would become -1 and pass the range check.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        return u <= (unsigned long long)hi ? std::optional<int>(int(u)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<long long>();
        return i >= lo && i <= hi ? std::optional<int>(int(i)) : std::nullopt;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined.
        return std::isfinite(d) && d == std::floor(d) && d >= double(lo) && d <= double(hi) ? std::optional<int>(int(d)) : std::nullopt;
    }
    return std::nullopt;
}

void JsonMapper::Field(const nlohmann::json& object, const char* key, int& out) {
    const nlohmann::json* v = Enter(object, key);
    if (!v) return;
    if (auto n = WholeNumber(*v))
        out = *n;
    else
        Note("a whole number of 32 bits", *v);
    Leave();
}

void JsonMapper::Field(const nlohmann::json& object, const char* key, bool& out) {
    const nlohmann::json* v = Enter(object, key);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        Note("true or false", *v);
    Leave();
}

void JsonMapper::Field(const nlohmann::json& object, const char* key, std::string& out) {
    const nlohmann::json* v = Enter(object, key);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        Note("a string", *v);
    Leave();
}

void JsonMapper::Field(const nlohmann::json& object, const char* key, std::vector<std::array<int, 2>>& out) {
    // Cleared before the lookup, so an absent key or a value that is no array leaves an empty
    // list, not the old one.
    out.clear();
    Each(object, key, [&](const nlohmann::json& pair) {
        std::optional<int> x, y;
        // Both numbers must hold: [3, 4.5] leaves y empty, so the whole pair is noted and dropped.
        if (pair.is_array() && pair.size() == 2) x = WholeNumber(pair[0]), y = WholeNumber(pair[1]);
        if (x && y)
            out.push_back({*x, *y});
        else
            Note("a pair [x, y] of whole numbers", pair);
    });
}
