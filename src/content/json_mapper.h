#pragma once
// Fills plain records from JSON by exact key (case included). A key that no field has is
// ignored; an absent key leaves the field at its default (0, false, empty). A value of the
// wrong kind is noted with the file and the JSON pointer of the value ("Json/Case1:
// /stage/0/stageName: expected a string, found 3") and leaves the field as it was, so one
// slip in a content file costs one field, not the file. JSON null counts as absent.
//
// Records are filled by overloads `void MapRecord(JsonMapper&, const nlohmann::json&, R&)`.
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/problem.h"

class JsonMapper {
public:
    explicit JsonMapper(std::string file) : file_(std::move(file)) {}

    void Field(const nlohmann::json& object, const char* key, int& out);
    void Field(const nlohmann::json& object, const char* key, bool& out);
    void Field(const nlohmann::json& object, const char* key, std::string& out);
    // An array of [x, y] pairs of whole numbers (a polygon's corners); a pair that is not one is
    // noted and left out.
    void Field(const nlohmann::json& object, const char* key, std::vector<std::array<int, 2>>& out);
    // Arrays of records; an element that is not an object is noted and left out.
    template <class R> void Field(const nlohmann::json& object, const char* key, std::vector<R>& out);
    template <class R> void Field(const nlohmann::json& object, const char* key, std::vector<std::shared_ptr<R>>& out);

    // True when `value` is a JSON object; otherwise notes what was found instead.
    bool ExpectObject(const nlohmann::json& value);

    // What was wrong, in file order: the file, the JSON pointer of the value, what was found.
    const std::vector<engine::Problem>& problems() const { return problems_; }

private:
    // The value under `key` (entering it in the path), or nullptr when absent or null.
    const nlohmann::json* Enter(const nlohmann::json& object, const char* key);
    void Leave() { path_.pop_back(); }
    void Note(const char* expected, const nlohmann::json& found);
    // Visits every element of the array under `key` with its index in the path.
    template <class Visit> void Each(const nlohmann::json& object, const char* key, Visit visit);
    template <class Add> void Elements(const nlohmann::json& object, const char* key, Add add);

    std::string file_;
    std::vector<std::string> path_;
    std::vector<engine::Problem> problems_;
};

template <class Visit> void JsonMapper::Each(const nlohmann::json& object, const char* key, Visit visit) {
    const nlohmann::json* v = Enter(object, key);
    if (!v) return;
    if (!v->is_array()) {
        Note("an array", *v);
    } else {
        for (std::size_t i = 0; i < v->size(); ++i) {
            path_.push_back(std::to_string(i));
            visit((*v)[i]);
            path_.pop_back();
        }
    }
    Leave();
}

template <class Add> void JsonMapper::Elements(const nlohmann::json& object, const char* key, Add add) {
    Each(object, key, [&](const nlohmann::json& element) {
        if (ExpectObject(element)) add(element);
    });
}

template <class R> void JsonMapper::Field(const nlohmann::json& object, const char* key, std::vector<R>& out) {
    out.clear();
    Elements(object, key, [&](const nlohmann::json& element) { MapRecord(*this, element, out.emplace_back()); });
}

template <class R>
void JsonMapper::Field(const nlohmann::json& object, const char* key, std::vector<std::shared_ptr<R>>& out) {
    out.clear();
    Elements(object, key, [&](const nlohmann::json& element) {
        auto record = std::make_shared<R>();
        MapRecord(*this, element, *record);
        out.push_back(std::move(record));
    });
}
