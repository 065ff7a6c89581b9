/*
 * Changes chosen values of a level file by splicing new text over byte ranges instead of writing
 * the JSON out again. Parse checks the text and walks it, noting for each stage and section the
 * ids and the offsets of the answer values. EditNumbers and EditAreas look their changes up with
 * Find, gather replacements and apply them to a copy from the back. Offsets count from after a
 * byte-order mark, so its length must be added before they touch the original text. A change that
 * cannot be placed throws EditError before the copy is made.
 */
#include "author/level_number_edit.h"

#include <algorithm>
#include <optional>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "base/json_file.h"

namespace author {

namespace {

namespace od = simdjson::ondemand;

// Where a number token lies in the text.
struct Token {
    // Half-open byte range, counted from after any byte-order mark. Offsets rather than pointers,
    // since the parsed copy of the text is gone once Parse returns.
    std::size_t begin = 0, end = 0;
    std::string place;
    bool number = false;
};

struct SectionTokens {
    std::optional<int> id;
    std::size_t idEnd = 0;  // where the sectionId's number ends: the section's closing brace follows
    std::string place;
    std::vector<std::pair<std::string, Token>> numbers;  // the answer keys, the later of a repeated key last
    std::optional<Token> area;                           // the answer_area value, the later one if repeated
};

struct StageTokens {
    std::optional<int> id;
    std::vector<SectionTokens> sections;
};

bool AnswerKey(std::string_view key) { return key == "answer_x" || key == "answer_y" || key == "answer_w" || key == "answer_h"; }

// The range is checked before narrowing, as 4294967297 could otherwise turn into 1 and match a
// section it does not name. A string, a fraction or a value out of range gives no id, and Find
// never matches an empty one.
std::optional<int> IdOf(od::value v) {
    int64_t id = 0;
    if (v.get_int64().get(id) != simdjson::SUCCESS || id < INT32_MIN || id > INT32_MAX) return std::nullopt;
    return int(id);
}

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of `raw` without the spaces after it.
std::size_t Trimmed(std::string_view raw) {
    std::size_t end = raw.size();
    while (end > 0 && Space(raw[end - 1])) --end;
    return end;
}

// The token of a scalar, without the spaces after it, as an offset of the text.
Token TokenOf(od::value v, const char* base, std::string place) {
    // The raw token runs on to the start of the next one: 12 followed by a line break and an
    // indent must be cut back to two characters, or the replacement would swallow the line end.
    std::string_view raw = v.raw_json_token();
    std::size_t end = Trimmed(raw);
    Token t;
    t.begin = std::size_t(raw.data() - base);
    t.end = t.begin + end;
    t.place = std::move(place);
    // A quoted 12 starts with a quote and true with a letter, so neither counts. The check of end
    // keeps raw[0] from being read in an empty token.
    t.number = end > 0 && (raw[0] == '-' || (raw[0] >= '0' && raw[0] <= '9'));
    return t;
}

SectionTokens Section(od::object section, const char* base, const std::string& place) {
    SectionTokens s;
    s.place = place;
    for (auto field : section) {
        std::string_view key = field.unescaped_key();
        od::value v = field.value();
        if (key == "sectionId") {
            s.idEnd = TokenOf(v, base, "").end;
            s.id = IdOf(v);
        } else if (AnswerKey(key)) {
            s.numbers.emplace_back(std::string(key), TokenOf(v, base, place + "/" + std::string(key)));
        } else if (key == "answer_area") {
            od::array array;
            std::string_view raw;
            // raw_json consumes the array and yields its whole text, nested shapes included, plus
            // the spaces up to the next token; trimming those keeps the layout after the closing
            // bracket.
            if (v.get_array().get(array) == simdjson::SUCCESS && array.raw_json().get(raw) == simdjson::SUCCESS) {
                Token t;
                t.begin = std::size_t(raw.data() - base);
                t.end = t.begin + Trimmed(raw);
                t.place = place + "/answer_area";
                s.area = t;
            } else {
                s.area = TokenOf(v, base, place + "/answer_area");  // a scalar in its place: replaced all the same
            }
        }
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
                // Counted for items that are not objects too, so the place in an error is the
                // item's real index in the file.
                ++i;
            }
        }
    }
    return s;
}

// A later stage array replaces an earlier one, while a stage value that is not an array is
// skipped. A top level that is not an object throws simdjson_error, which Parse turns into
// EditError.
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
            // The first stage with the id settles it: a later stage of the same id is not
            // searched, even when this one lacks the section.
            return nullptr;
        }
    return nullptr;
}

// The stages of a level file's text, its byte-order mark's length in `mark`.
std::vector<StageTokens> Parse(const std::string& text, const std::string& file, std::size_t& mark) {
    try {
        engine::ParseJson(text, file);  // the place of a fault, as the game reports it
    } catch (const engine::JsonError& e) {
        throw EditError(e.what());
    }
    // A byte-order mark, which the game's reader passes over, is kept and not parsed.
    mark = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    simdjson::padded_string padded(std::string_view(text).substr(mark));
    try {
        return Stages(padded);
    } catch (const simdjson::simdjson_error& e) {
        throw EditError(file + ": " + e.what());
    }
}

// Where the section's object closes: the first brace past `from` that no bracket opened since.
std::size_t ClosingBrace(const std::string& text, std::size_t from) {
    // The search starts inside the section, at depth 0. In 7, "a": [1, {"b": 2}]} the depth climbs
    // to 2 and falls back to 0, so the last brace is the section's own. Brackets inside strings do
    // not count.
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '\\') ++i;
            else if (c == '"') quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) return i;
            --depth;
        }
    }
    return std::string::npos;
}

std::string Number(int v) { return std::to_string(v); }

}  // namespace

// The spacing is built by hand; only the shape's name goes through the JSON library, for its
// quotes and escapes. An empty area gives [], and a name other than polygon or circle is written
// with w and h.
std::string AreaJson(const std::vector<AnswerShape>& area) {
    std::string out = "[";
    for (std::size_t i = 0; i < area.size(); ++i) {
        const AnswerShape& s = area[i];
        if (i) out += ", ";
        nlohmann::json kind = s.shape;
        out += "{\"shape\": " + kind.dump();
        if (s.shape == "polygon") {
            out += ", \"points\": [";
            for (std::size_t k = 0; k < s.points.size(); ++k)
                out += std::string(k ? ", " : "") + "[" + Number(s.points[k][0]) + ", " + Number(s.points[k][1]) + "]";
            out += "]";
        } else {
            out += ", \"x\": " + Number(s.x) + ", \"y\": " + Number(s.y);
            if (s.shape == "circle") out += ", \"r\": " + Number(s.r);
            else out += ", \"w\": " + Number(s.w) + ", \"h\": " + Number(s.h);
        }
        out += "}";
    }
    return out + "]";
}

std::string EditAreas(const std::string& text, const std::string& file, const std::vector<AreaChange>& changes) {
    std::size_t mark = 0;
    std::vector<StageTokens> stages = Parse(text, file, mark);
    struct Replacement {
        std::size_t begin, end;
        std::string with;
    };
    std::vector<Replacement> replacements;
    for (const AreaChange& c : changes) {
        const SectionTokens* section = Find(stages, c.stageId, c.sectionId);
        if (!section)
            throw EditError(file + ": no section " + std::to_string(c.sectionId) + " in a stage " + std::to_string(c.stageId));
        const std::string value = AreaJson(c.area);
        if (section->area) {
            // With a byte-order mark, offset 40 of the parsed text is byte 43 here.
            replacements.push_back({mark + section->area->begin, mark + section->area->end, value});
            continue;
        }
        // No area yet: the key goes after the section's last member, before its closing brace.
        std::size_t close = ClosingBrace(text, mark + section->idEnd);
        if (close == std::string::npos) throw EditError(file + ": " + section->place + ": the section does not close");
        // The line break and indent before the brace stay in front of it. The comma can lead
        // unchecked, because a section found by its id has at least that member.
        const std::size_t last = Trimmed(std::string_view(text).substr(0, close));
        replacements.push_back({last, last, ", \"answer_area\": " + value});
    }
    // Last position first, because a new area can differ in length from the old: 50 bytes in place
    // of 20 near the front would put a later section's offsets 30 bytes off.
    std::sort(replacements.begin(), replacements.end(), [](auto& a, auto& b) { return a.begin > b.begin; });
    std::string out = text;
    for (auto& r : replacements) out.replace(r.begin, r.end - r.begin, r.with);
    return out;
}

std::string EditNumbers(const std::string& text, const std::string& file, const std::vector<NumberChange>& changes) {
    std::size_t mark = 0;
    std::vector<StageTokens> stages = Parse(text, file, mark);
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
        // A later change to the same token displaces the earlier one. Otherwise both would be
        // spliced over the same old range, the second cutting by a length that may no longer fit
        // the digits there.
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
