#pragma once
// The saved progress as the game compares it: the cursor and the furthest position reached, each
// a (case, stage, section) ordered as play goes, and the rule by which a commit meets a save that
// changed behind the game's back (another game on the same save folder, or a save that could only
// be read later in the run). Nothing a player has saved is lowered by it.
#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

struct Position {
    int jsonId = 0, stageId = 0, sectionId = 0;
    auto operator<=>(const Position&) const = default;
};

namespace SavedProgress {

// The furthest position in stored values, read as the start reads it (1 where absent or 0), or
// none when the values hold no maximum at all.
std::optional<Position> Maxima(const platform::StoredValues& values);

// The store's merge rule: the maxima written are never below the stored ones; when the stored
// cursor is not this game's own (another game saved it), the cursor written is whichever of the
// two is further on.
void Merge(const platform::StoredValues& stored, const platform::StoredValues* own, platform::StoredValues& writes);

// The game's keys that hold a value of the other type than the game keeps under them (text where
// a number belongs, or the reverse), one line each naming the key. Such a value reads as absent.
std::vector<std::string> WrongTypes(const platform::StoredValues& values);

// True when the key holds a number: what the game's flags mean by being present.
bool HoldsNumber(const platform::StoredValues& values, const char* key);

}  // namespace SavedProgress
