#include "core/saved_progress.h"

#include <array>
#include <variant>

#include "core/person_data.h"

namespace SavedProgress {
namespace {

using Keys = std::array<const char*, 3>;
const Keys kMaxima = {PersonData::maxJsonId, PersonData::maxStageId, PersonData::maxSectionId};
const Keys kCursor = {PersonData::CurrentJsonId, PersonData::CurrentStageId, PersonData::CurrentSectionId};

const int* IntAt(const platform::StoredValues& values, const char* key) { return platform::ValueAt<int>(values, key); }

bool HasAll(const platform::StoredValues& values, const Keys& keys) {
    for (const char* key : keys)
        if (!IntAt(values, key)) return false;
    return true;
}

// The three values; `absent` stands in for a key that is missing.
Position Read(const platform::StoredValues& values, const Keys& keys, int absent) {
    int v[3];
    for (int i = 0; i < 3; ++i) {
        const int* n = IntAt(values, keys[std::size_t(i)]);
        v[i] = n ? *n : absent;
    }
    return {v[0], v[1], v[2]};
}

void Put(platform::StoredValues& values, const Keys& keys, const Position& p) {
    values[keys[0]] = p.jsonId;
    values[keys[1]] = p.stageId;
    values[keys[2]] = p.sectionId;
}

// True when `stored` holds this game's own values under all the keys.
bool Holds(const platform::StoredValues& stored, const platform::StoredValues* own, const Keys& keys) {
    if (!own) return false;
    for (const char* key : keys) {
        const int *mine = IntAt(*own, key), *there = IntAt(stored, key);
        if (!mine || !there || *mine != *there) return false;
    }
    return true;
}

}  // namespace

std::optional<Position> Maxima(const platform::StoredValues& values) {
    bool any = false;
    for (const char* key : kMaxima) any = any || IntAt(values, key);
    if (!any) return std::nullopt;
    Position p = Read(values, kMaxima, 1);
    for (int* v : {&p.jsonId, &p.stageId, &p.sectionId})
        if (*v == 0) *v = 1;
    return p;
}

bool HoldsNumber(const platform::StoredValues& values, const char* key) { return IntAt(values, key) != nullptr; }

std::vector<std::string> WrongTypes(const platform::StoredValues& values) {
    static const char* const numbers[] = {PersonData::CurrentJsonId, PersonData::CurrentStageId, PersonData::CurrentSectionId,
                                          PersonData::maxJsonId,     PersonData::maxStageId,     PersonData::maxSectionId,
                                          PersonData::isShow,        PersonData::Over,           PersonData::First};
    static const char* const texts[] = {"language", "Language"};
    std::vector<std::string> lines;
    auto check = [&](const char* key, bool number) {
        auto it = values.find(key);
        if (it == values.end() || std::holds_alternative<int>(it->second) == number) return;
        lines.push_back(std::string("Settings: \"") + key + "\" holds " + (number ? "text where the game keeps a number" : "a number where the game keeps text") +
                        "; it reads as absent");
    };
    for (const char* key : numbers) check(key, true);
    for (const char* key : texts) check(key, false);
    return lines;
}

void Merge(const platform::StoredValues& stored, const platform::StoredValues* own, platform::StoredValues& writes) {
    // A Save writes all six keys at once; anything else (the settings panel, the flags) passes.
    if (HasAll(writes, kMaxima)) {
        std::optional<Position> theirs = Maxima(stored);
        if (theirs && *theirs > Read(writes, kMaxima, 1)) Put(writes, kMaxima, *theirs);
    }
    // A cursor this game saved may go back (the player replays an earlier stage); one that
    // another game saved, or that was there before this game could read it, is never set back.
    if (HasAll(writes, kCursor) && HasAll(stored, kCursor) && !Holds(stored, own, kCursor)) {
        Position theirs = Read(stored, kCursor, 0);
        if (theirs > Read(writes, kCursor, 0)) Put(writes, kCursor, theirs);
    }
}

}  // namespace SavedProgress
