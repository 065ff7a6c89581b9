#include "platform/web/snapshot_settings_store.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/stored_value_lines.h"

namespace platform {
namespace {

// The snapshot's shape; a snapshot without a version is of this one, as the first ones were.
constexpr int kVersion = 1;

// The snapshot: {"version": 1, "values": {key: number or string, ...}}, each value with its type.
std::string Serialize(const StoredValues& values) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) out[key] = *i;
        else out[key] = std::get<std::string>(value);
    }
    return nlohmann::json{{"version", kVersion}, {"values", std::move(out)}}.dump();
}

struct Unreadable {
    std::string why;
};

// Why a value is not one the game wrote, or empty when it is.
std::string Problem(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        return n > std::uint64_t(INT_MAX) ? "holds " + std::to_string(n) + ", beyond the range of a 32-bit integer" : "";
    }
    if (value.is_number_integer()) {
        auto n = value.get<std::int64_t>();
        return n < INT_MIN || n > INT_MAX ? "holds " + std::to_string(n) + ", beyond the range of a 32-bit integer" : "";
    }
    if (value.is_string()) return "";
    if (value.is_number_float()) return "holds a fraction (" + value.dump() + ") where a whole number belongs";
    return std::string("holds ") + value.type_name() + ", which the game never saves";
}

StoredValues Parse(const std::string& text, std::vector<std::string>& odd) {
    nlohmann::json in;
    try {
        in = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Unreadable{e.what()};
    }
    if (!in.is_object()) throw Unreadable{"it is not a snapshot of the game's settings"};
    if (auto v = in.find("version"); v != in.end() && *v != kVersion)
        throw Unreadable{"it is a snapshot of another version (" + v->dump() + ")"};
    auto values = in.find("values");
    if (values == in.end() || !values->is_object()) throw Unreadable{"it holds no settings"};
    StoredValues out;
    for (const auto& [key, value] : values->items()) {
        if (std::string problem = Problem(value); !problem.empty()) odd.push_back(ReadsAsAbsent(key, problem));
        else if (value.is_string()) out[key] = value.get<std::string>();
        else out[key] = value.get<int>();
    }
    return out;
}

}  // namespace

SnapshotSettingsStore::SnapshotSettingsStore(std::unique_ptr<SnapshotPlace> place, ErrorReport report)
    : place_(std::move(place)), report_(std::move(report)) {
    if (!place_) return;
    StoredValues values;
    if (ReadPlace(values) == Reading::Read) Started(std::move(values));
}

SnapshotSettingsStore::Reading SnapshotSettingsStore::ReadPlace(StoredValues& values) {
    std::string text, error;
    if (!place_->Read(text, error)) {
        Fail("Progress will not be kept: the saved progress cannot be read (" + error + ").");
        return Reading::Refused;
    }
    if (text.empty()) return Reading::Read;
    std::vector<std::string> odd;
    try {
        values = Parse(text, odd);
    } catch (const Unreadable& e) {
        // Kept as it was under a name of its own, as the native game keeps a damaged file: the
        // player's progress may yet be read out of it. Never written over.
        std::string aside;
        if (!place_->SetAside(aside, error)) {
            stuck_ = true;
            Fail("Progress will not be kept: the saved progress cannot be read (" + e.why + ") nor set aside (" + error +
                 "); it is left as it is.");
            return Reading::Unreadable;
        }
        setAside_ = true;
        report_("The saved progress cannot be read (" + e.why + "); it is kept as \"" + aside + "\" and the game starts anew.");
        values.clear();
        return Reading::Read;
    }
    for (const auto& line : odd)
        if (oddTold_.insert(line).second) report_("Settings: " + line);
    return Reading::Read;
}

void SnapshotSettingsStore::Reload() {
    if (!place_ || stuck_) return;
    StoredValues values;
    if (ReadPlace(values) != Reading::Read) return;
    Met(values);
    // Another tab could save: what this one could not save may fit now.
    if (failing_ && HasPending()) Save();
}

void SnapshotSettingsStore::Commit() {
    // A failed save is tried again by the next commit that has something new to save.
    if (TakeFresh() && place_ && !stuck_ && HasPending()) Save();
}

void SnapshotSettingsStore::Save() {
    // Another tab may have saved since: its snapshot is what this one's writes merge with.
    StoredValues stored;
    if (ReadPlace(stored) != Reading::Read) return;
    StoredValues written = Settle(stored);
    StoredValues whole = ClearsFirst() ? StoredValues() : stored;
    for (const auto& [key, value] : written) whole[key] = value;
    std::string error;
    if (!place_->Write(Serialize(whole), error)) {
        Fail("Progress is kept in memory only: it cannot be saved (" + error + "); the next save tries again.");
        return;
    }
    Landed(stored, written);
    failing_ = false;
}

// One line per run of failures, not one per frame.
void SnapshotSettingsStore::Fail(const std::string& line) {
    if (!failing_) report_(line);
    failing_ = true;
}

}  // namespace platform
