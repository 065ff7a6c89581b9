#include "author/level_number_edit.h"

#include <algorithm>
#include <optional>
#include <simdjson.h>

#include "base/json_file.h"

namespace author {

namespace {

namespace od = simdjson::ondemand;

// Where a number token lies in the text.
struct Token {
    std::size_t begin = 0, end = 0;
    std::string place;
    bool number = false;
};

struct SectionTokens {
    std::optional<int> id;
    std::string place;
    std::vector<std::pair<std::string, Token>> numbers;  // the answer keys, the later of a repeated key last
};

struct StageTokens {
    std::optional<int> id;
    std::vector<SectionTokens> sections;
};

bool AnswerKey(std::string_view key) { return key == "answer_x" || key == "answer_y" || key == "answer_w" || key == "answer_h"; }

std::optional<int> IdOf(od::value v) {
    int64_t id = 0;
    if (v.get_int64().get(id) != simdjson::SUCCESS || id < INT32_MIN || id > INT32_MAX) return std::nullopt;
    return int(id);
}

// The token of a scalar, without the spaces after it, as an offset of the text.
Token TokenOf(od::value v, const char* base, std::string place) {
    std::string_view raw = v.raw_json_token();
    std::size_t end = raw.size();
    while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\t' || raw[end - 1] == '\n' || raw[end - 1] == '\r')) --end;
    Token t;
    t.begin = std::size_t(raw.data() - base);
    t.end = t.begin + end;
    t.place = std::move(place);
    t.number = end > 0 && (raw[0] == '-' || (raw[0] >= '0' && raw[0] <= '9'));
    return t;
}

SectionTokens Section(od::object section, const char* base, const std::string& place) {
    SectionTokens s;
    s.place = place;
    for (auto field : section) {
        std::string_view key = field.unescaped_key();
        od::value v = field.value();
        if (key == "sectionId") s.id = IdOf(v);
        else if (AnswerKey(key)) s.numbers.emplace_back(std::string(key), TokenOf(v, base, place + "/" + std::string(key)));
    }
    return s;
}

StageTokens Stage(od::object stage, const char* base, const std::string& place) {
    StageTokens s;
    for (auto field : stage) {
        std::string_view key = field.unescaped_key();
        od::value v = field.value();
        if (key == "stageId") s.id = IdOf(v);
        else if (key == "section") {
            od::array sections;
            if (v.get_array().get(sections) != simdjson::SUCCESS) continue;
            s.sections.clear();  // a repeated key: the later one counts
            std::size_t i = 0;
            for (auto item : sections) {
                od::object o;
                if (item.get_object().get(o) == simdjson::SUCCESS)
                    s.sections.push_back(Section(o, base, place + "/section/" + std::to_string(i)));
                ++i;
            }
        }
    }
    return s;
}

std::vector<StageTokens> Stages(const simdjson::padded_string& text) {
    od::parser parser;
    od::document doc = parser.iterate(text);
    std::vector<StageTokens> stages;
    for (auto field : doc.get_object()) {
        if (field.unescaped_key().value() != "stage") continue;
        od::array array;
        if (field.value().get_array().get(array) != simdjson::SUCCESS) continue;
        stages.clear();
        std::size_t i = 0;
        for (auto item : array) {
            od::object o;
            if (item.get_object().get(o) == simdjson::SUCCESS) stages.push_back(Stage(o, text.data(), "/stage/" + std::to_string(i)));
            ++i;
        }
    }
    return stages;
}

// The first stage and section of those ids, as the game's lookups take them.
const SectionTokens* Find(const std::vector<StageTokens>& stages, int stageId, int sectionId) {
    for (auto& stage : stages)
        if (stage.id == stageId) {
            for (auto& section : stage.sections)
                if (section.id == sectionId) return &section;
            return nullptr;
        }
    return nullptr;
}

}  // namespace

std::string EditNumbers(const std::string& text, const std::string& file, const std::vector<NumberChange>& changes) {
    try {
        engine::ParseJson(text, file);  // the place of a fault, as the game reports it
    } catch (const engine::JsonError& e) {
        throw EditError(e.what());
    }
    // A byte-order mark, which the game's reader passes over, is kept and not parsed.
    const std::size_t mark = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    simdjson::padded_string padded(std::string_view(text).substr(mark));
    std::vector<StageTokens> stages;
    try {
        stages = Stages(padded);
    } catch (const simdjson::simdjson_error& e) {
        throw EditError(file + ": " + e.what());
    }
    struct Replacement {
        Token token;
        std::string digits;
    };
    std::vector<Replacement> replacements;
    for (const NumberChange& c : changes) {
        const SectionTokens* section = Find(stages, c.stageId, c.sectionId);
        if (!section)
            throw EditError(file + ": no section " + std::to_string(c.sectionId) + " in a stage " + std::to_string(c.stageId));
        const Token* token = nullptr;
        for (auto& [key, t] : section->numbers)
            if (key == c.key) token = &t;
        if (!token) throw EditError(file + ": " + section->place + ": no " + c.key + " to change; write it into the file once");
        if (!token->number) throw EditError(file + ": " + token->place + ": " + c.key + " is not a number");
        std::erase_if(replacements, [&](const Replacement& r) { return r.token.begin == token->begin; });
        replacements.push_back({*token, std::to_string(c.value)});
    }
    // From the end backwards, so the offsets still ahead stay true.
    std::sort(replacements.begin(), replacements.end(), [](auto& a, auto& b) { return a.token.begin > b.token.begin; });
    std::string out = text;
    for (auto& r : replacements) out.replace(mark + r.token.begin, r.token.end - r.token.begin, r.digits);
    return out;
}

}  // namespace author
